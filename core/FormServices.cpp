/*
 * Reads, limits and decodes the program's pictures (libjpeg-turbo for .JPG, Qt for the rest),
 * resolves program-relative names against AppPath with a letter-case fallback, and filters
 * keystrokes of numeric inputs; it also holds the TBaseClass helpers for combos, verdict colours,
 * stale results and input enabling. Pictures can be decoded ahead: ReadProgramPictureAhead stores
 * a pending decode per name in a mutex-guarded map, LoadPicture takes it out once, and
 * DropProgramPicturesAhead, registered with the application's end, empties the map. ResultsShown
 * links the series forms' calculations to ClearStaleResults.
 */
#include "core/FormServices.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/FormBase.h"
#include "core/XMLLan.h"
#include "core/dialogs/FrmMsg.h"
#include "core/units/UnitConvert.h"
#include "core/units/UnitManag.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "platform/ApplicationWorkers.h"
#include "platform/DialogService.h"
#include "platform/FileAhead.h"
#include "platform/Formats.h"
#include "platform/RegularFile.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include "core/widgets/RichEditNew.h"

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <turbojpeg.h>
#include <unordered_map>

// ClearStaleResults resets this on every call, even when a null form or panel keeps it from
// clearing anything.
bool ResultsShown = false;
std::array<bool, 5> MountingPictureFlags{};

namespace {

// Character codes the key filters compare against; the event filter passes Enter in as kReturn.
constexpr char16_t kBackspace = 8;
constexpr char16_t kReturn = 13;
constexpr char16_t kEscape = 27;

// Base colour of a disabled input in SetInputEnabled; enabling puts back the application palette's
// base colour.
const QColor kDisabledInputColour(0xC8, 0xD0, 0xD4);

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Base colour of every colour group: a disabled input must show the grey too.
void setBaseColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    w->setPalette(pal);
}

// Read from the application palette, not the widget's own, so a grey set earlier by setBaseColour
// is not read back.
QColor windowColour(const QWidget* w) {
    return QApplication::palette(w).color(QPalette::Active, QPalette::Base);
}

// Both roles are set: edits paint their text with Text, labels and panels with WindowText.
void setTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

// Widgets of any other kind are left unchanged.
void setWidgetText(QObject* c, const QString& text) {
    if (auto* rich = qobject_cast<TRichEdit*>(c))
        rich->setPlainText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(c))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(c)) {
        // For a fixed-list combo, findText gives -1 when no item matches exactly, and that clears
        // the selection.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

// A number as the program reads it; ConvertError when the text is none.
double toNumber(const QString& text) {
    double v = 0;
    if (!platform::strToFloat(text, v))
        throw ConvertError(
            QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    return v;
}

// Information box with a single OK button, shown through the platform dialog service.
void showPlainBox(QWidget* parent, const QString& text, const QString& caption) {
    platform::MessageRequest request;
    request.text = text;
    request.caption = caption;
    request.kind = platform::MsgKind::Information;
    request.buttons = platform::mbOK;
    platform::dialogs().message(parent, request);
}

// The window containing the control becomes the box's parent; no widget gives no parent.
QWidget* boxParent(QWidget* w) { return w ? w->window() : nullptr; }

// Shows a decoded picture in an image control (a TImage, or any label).
void assignPicture(QWidget* image, const QPixmap& pixmap) {
    // Any other widget kind keeps its content.
    if (auto* timage = qobject_cast<TImage*>(image))
        timage->setPicture(pixmap);
    else if (auto* label = qobject_cast<QLabel*>(image))
        label->setPixmap(pixmap);
}

} // namespace

QByteArray ReadPictureFile(const QString& path) {
    platform::RegularFileRead file = platform::ReadRegularFile(path, MaxPictureFileSize);
    return file.ok() ? std::move(file.data) : QByteArray();
}

// Only a .JPG goes through libjpeg-turbo, with its error text dropped; other bytes are refused
// when empty before Qt sees them.
QImage ReadProgramPicture(const QString& path, bool jpeg) {
    if (jpeg)
        return LoadJpegWithTurbo(path, nullptr);
    QBuffer buffer;
    buffer.setData(ReadPictureFile(path));
    if (buffer.data().isEmpty() || !buffer.open(QIODevice::ReadOnly))
        return QImage();
    return DecodePicture(&buffer);
}

// The size comes from the header alone, so an unknown format or a broken header refuses the file
// before any pixel buffer is allocated. A 5000 x 4000 header gives 20,000,000 pixels, more than
// MaxPicturePixels, and is refused. The product is taken in qint64 so large sides cannot overflow
// int.
QImage DecodePicture(QIODevice* device) {
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();   // from the header, nothing decoded yet
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxPicturePixels)
        return QImage();
    return reader.read();
}

// ---- free routines

void SetPanelsDoubleBuffered(TForm*) {}

// Only a form that is shown is resized; a hidden one keeps its size.
void FitFormToPanel(QWidget* form, QWidget* panel) {
    if (form && panel && form->isVisible())
        form->resize(panel->width(), panel->height());
}

// Worked example: AppPath "/opt/app", name "img\ktn\K_1.JPG", disk holds img/KTN/K_1.JPG. The
// backslashes become slashes and "img" exists as given. "ktn" does not, so the listing of
// /opt/app/img finds "KTN". The result is "/opt/app/img/KTN/K_1.JPG". Once a component has no
// match, the later ones are appended unchanged without listing.
QString ResolveProgramFile(const QString& relativePath) {
    QString rel = relativePath;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (rel.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(rel))
        return {};
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return {};

    QString path = AppPath.isEmpty() ? QStringLiteral("./") : AppPath;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    bool onDisk = true; // once a component is missing the rest is kept as given
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == QLatin1String("."))
            continue;
        QString name = part;
        if (onDisk && !QFileInfo::exists(path + part)) {
            // Sorted by name, so when several entries differ from the part only in letter case,
            // the first in name order wins.
            const QStringList entries = QDir(path).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            onDisk = false;
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    name = entry;
                    onDisk = true;
                    break;
                }
            }
        }
        path += name;
        if (i + 1 < parts.size())
            path += QLatin1Char('/');
    }
    return path;
}

// The file is read within MaxPictureFileSize, and a decoder error is prefixed with the path.
QImage LoadJpegWithTurbo(const QString& path, QString* error) {
    const platform::RegularFileRead file = platform::ReadRegularFile(path, MaxPictureFileSize);
    if (!file.ok()) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(path);
        return QImage();
    }
    QImage image = DecodeJpeg(file.data, error);
    if (image.isNull() && error)
        *error = path + QStringLiteral(": ") + *error;
    return image;
}

QImage DecodeJpeg(const QByteArray& data, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (data.isEmpty())
        return fail(QStringLiteral("empty file"));

    // The handle is owned with tjDestroy as deleter, so each early return below frees it.
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    if (!handle)
        return fail(QString::fromLocal8Bit(tjGetErrorStr2(nullptr)));
    auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const auto size = static_cast<unsigned long>(data.size());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    // The header gives size and colour space before anything is allocated, so the checks below run
    // on header values only.
    if (tjDecompressHeader3(handle.get(), bytes, size, &width, &height, &subsampling, &colourspace) != 0)
        return fail(QString::fromLocal8Bit(tjGetErrorStr2(handle.get())));
    // The output is an RGB32 image, so four-component CMYK or YCCK data is refused here.
    if (colourspace == TJCS_CMYK || colourspace == TJCS_YCCK)
        return fail(QStringLiteral("CMYK pictures are not supported"));
    if (width <= 0 || height <= 0 || qint64(width) * height > MaxPicturePixels)
        return fail(QStringLiteral("picture too large (%1 x %2)").arg(width).arg(height));

    // Decoded straight into the format a pixmap keeps on screen (32-bit, opaque), so showing it needs
    // no conversion pass; the alpha formats are the ones whose fourth byte turbojpeg sets to 0xFF.
    QImage image(width, height, QImage::Format_RGB32);
    // A null QImage here means the pixel buffer could not be allocated.
    if (image.isNull())
        return fail(QStringLiteral("not enough memory for %1 x %2 pixels").arg(width).arg(height));
    // A progressive file is decoded in one pass over the whole picture per scan, and a scan can be
    // ten bytes: the scan limit (500) bounds the work as the pixel limit bounds the memory.
    const int pixelFormat = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRA : TJPF_ARGB;
    // The row pitch is the image's own bytesPerLine, so turbojpeg writes straight into the QImage
    // rows.
    if (tjDecompress2(handle.get(), bytes, size, image.bits(), width, int(image.bytesPerLine()), height,
                      pixelFormat,
                      TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(handle.get()) != TJERR_WARNING) // a damaged tail still gives a usable picture
        return fail(QString::fromLocal8Bit(tjGetErrorStr2(handle.get())));
    // On success any earlier error text is cleared, so callers can test the string as well as the
    // image.
    if (error)
        error->clear();
    return image;
}

// ---- key filters

QChar TBaseClass::EditKeyFilter(QChar key, bool allowMinus) {
    // Digits, both separators, backspace and escape pass. Enter comes back null, so callers treat
    // it as refused. Minus passes only when allowed.
    const char16_t c = key.unicode();
    if (c == kBackspace || c == kReturn || c == kEscape || c == u',' || c == u'.' || isDigit(key))
        return c == kReturn ? QChar() : key; // Enter moves the focus instead
    if (c == u'-' && allowMinus)
        return key;
    return {};
}

// Return and Escape are not listed, so in Combo mode the event filter swallows Enter without
// moving the focus.
QChar TBaseClass::ComboKeyFilter(QChar key, bool allowMinus) {
    const char16_t c = key.unicode();
    if (c == kBackspace || c == u',' || c == u'.' || isDigit(key) || (c == u'-' && allowMinus))
        return key;
    return {};
}

// Only the system's decimal separator passes, and minus always passes here;
// NumericKeyFilter::filter removes it when minus is not allowed.
QChar TBaseClass::SeparatorKeyFilter(QChar key) {
    const char16_t c = key.unicode();
    const char16_t separator = platform::decimalSeparator() == QLatin1Char(',') ? u',' : u'.';
    if (c == kBackspace || c == kReturn || c == kEscape || c == u'-' || c == separator || isDigit(key))
        return key;
    return {};
}

NumericKeyFilter::NumericKeyFilter(bool allowMinus, Mode mode, QObject* parent)
    : QObject(parent), m_allowMinus(allowMinus), m_mode(mode) {}

// The widget is the filter's parent, so Qt deletes the filter along with the widget.
NumericKeyFilter* NumericKeyFilter::install(QWidget* widget, Mode mode, bool allowMinus) {
    auto* f = new NumericKeyFilter(allowMinus, mode, widget);
    widget->installEventFilter(f);
    return f;
}

QChar NumericKeyFilter::filter(QChar key) const {
    switch (m_mode) {
    case Edit: return TBaseClass::EditKeyFilter(key, m_allowMinus);
    case Combo: return TBaseClass::ComboKeyFilter(key, m_allowMinus);
    case Separator: {
        const QChar kept = TBaseClass::SeparatorKeyFilter(key);
        return kept == QLatin1Char('-') && !m_allowMinus ? QChar() : kept;
    }
    }
    // A mode outside the three enum values refuses every key.
    return {};
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Any Ctrl, Alt or Meta combination passes untouched, so copy, paste and undo still work.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false; // shortcuts (copy, paste, undo ...)
    // Edit and Combo modes refuse kReturn, so the key is consumed; in Separator mode it is kept
    // and reaches the widget. Only Edit mode also sends a synthetic Tab to the watched widget.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (!filter(QChar(kReturn)).isNull())
            return false;
        if (m_mode == Edit) {
            // Enter moves on like Tab, through the widget's own focus chain.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
        }
        return true;
    }
    const QString text = key->text();
    // One printable character that is refused consumes the whole event; for example "a" in Edit
    // mode is swallowed. Keys without printable text, such as arrows or Backspace, pass.
    for (const QChar c : text)
        if (c.isPrint() && filter(c).isNull())
            return true;
    return false;
}

// ---- pictures

namespace {

// The file of a named program picture: img/<name>.bmp, else img/<name>.JPG. Empty when neither is.
QString programPicturePath(const QString& name, bool* jpeg) {
    // Example: name "KTN\K_1" tries "img/KTN/K_1.bmp" first, then "img/KTN/K_1.JPG" with *jpeg
    // set. A path is answered only when it resolves to a regular file.
    const QString stem = QStringLiteral("img/") + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    *jpeg = false;
    QString path = ResolveProgramFile(stem + QStringLiteral(".bmp"));
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        path = ResolveProgramFile(stem + QStringLiteral(".JPG"));
        *jpeg = true;
    }
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

std::mutex g_aheadMutex;
// Pending decodes by picture name; every access holds g_aheadMutex. An entry is removed when
// taken, so each decode ahead serves at most one LoadPicture.
std::unordered_map<QString, platform::FileAhead<QImage>> g_ahead;

// The picture decoded ahead for name, when its file is still the one decoded.
std::optional<QImage> takePictureAhead(const QString& name, const QString& path) {
    // The entry is moved out under the lock and taken after releasing it, so waiting for the
    // worker never blocks other callers of the map.
    platform::FileAhead<QImage> pending;
    {
        std::lock_guard lock(g_aheadMutex);
        const auto it = g_ahead.find(name);
        if (it == g_ahead.end())
            return std::nullopt;
        pending = std::move(it->second);
        g_ahead.erase(it);
    }
    return pending.take(path);
}

} // namespace

// Nothing is queued when no picture file resolves. A second call for the same name replaces the
// earlier entry in the map.
void ReadProgramPictureAhead(const QString& name) {
    bool jpeg = false;
    const QString path = programPicturePath(name, &jpeg);
    if (path.isEmpty())
        return;
    // The worker runs ReadProgramPicture with the JPEG choice made here.
    platform::FileAhead<QImage> pending(path, [jpeg](const QString& file) { return ReadProgramPicture(file, jpeg); });
    {
        std::lock_guard lock(g_aheadMutex);
        g_ahead[name] = std::move(pending);
    }
    // Registered on every call, so pending decodes are dealt with when the application object
    // goes.
    platform::FinishWithApplication(DropProgramPicturesAhead);
}

// The map is swapped out under the lock and dropped outside it, so requests made meanwhile go into
// a fresh map.
void DropProgramPicturesAhead() {
    std::unordered_map<QString, platform::FileAhead<QImage>> pending;
    {
        std::lock_guard lock(g_aheadMutex);
        pending.swap(g_ahead);
    }
    for (auto& [name, ahead] : pending)
        ahead.drop();
}

// The path is resolved again so takePictureAhead can compare it with the decoded file; the ahead
// entry for the name is removed even when no file resolves. Without a usable ahead picture the
// file is read here on the calling thread. On failure the control keeps its old picture.
void TBaseClass::LoadPicture(QWidget* image, const QString& name, bool showError) {
    bool jpeg = false;
    const QString path = programPicturePath(name, &jpeg);
    QImage picture;
    if (std::optional<QImage> ahead = takePictureAhead(name, path))
        picture = std::move(*ahead);
    else if (!path.isEmpty())
        picture = ReadProgramPicture(path, jpeg);
    if (picture.isNull()) {
        if (showError)
            showPlainBox(boxParent(image), QStringLiteral("Load Image Error!"),
                         QGuiApplication::applicationDisplayName());
        return;
    }
    assignPicture(image, QPixmap::fromImage(picture));
}

// The caller's flag, such as an entry of MountingPictureFlags, is inverted on every call.
void TBaseClass::HighlightPicture(QWidget* image, bool& flag) {
    DrawHighlight(image);
    flag = !flag;
}

// One shared frame is created on first use and moved to whichever picture is highlighted, so only
// one picture is framed at a time.
void TBaseClass::DrawHighlight(QWidget* image) {
    if (!image)
        return;
    if (!HighlightShape) {
        auto* shape = new TShape;
        shape->setObjectName(QStringLiteral("HighlightShape"));
        shape->setBrush(Qt::NoBrush);
        shape->setPenColor(Qt::blue);
        shape->setPenWidth(4);
        // The frame lies over the picture: clicks must still reach the picture.
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The destroyed handler clears HighlightShape only while this object's alive token still
        // exists and the pointer is still this shape.
        std::weak_ptr<bool> alive = m_servicesAlive;
        QObject::connect(shape, &QObject::destroyed, [this, alive, shape] {
            if (!alive.expired() && HighlightShape == shape)
                HighlightShape = nullptr;
        });
        HighlightShape = shape;
    }
    // The frame takes the picture's parent so its geometry is in the picture's coordinates; show
    // is needed again after setParent.
    HighlightShape->setParent(image->parentWidget());
    // One pixel outside the picture on each side: a picture at (10,20) of 100 x 50 gives a frame
    // at (9,19) of 102 x 52.
    HighlightShape->setGeometry(image->x() - 1, image->y() - 1, image->width() + 2, image->height() + 2);
    HighlightShape->raise();
    HighlightShape->show();
}

// Two pixels outside on each side: a picture at (10,20) of 100 x 50 gives (8,18) of 104 x 54.
void TBaseClass::FramePicture(QWidget* image, QWidget* shape) {
    if (!image || !shape)
        return;
    shape->setGeometry(image->x() - 2, image->y() - 2, image->width() + 4, image->height() + 4);
}

// ---- information box

void TBaseClass::ShowInfoBox(const QString& line1, const QString& line2) {
    // FrmMsg is created on the first box and reused afterwards.
    if (!FrmMsg)
        FrmMsg = new TFrmMsg; // kept for the rest of the run
    // The caption is read on every use: the language may have changed since the last box.
    FrmMsg->SetTexts(Lan ? Lan->GetMessageText(QStringLiteral("MSGINFO")) : QString(), line1, line2);
    FrmMsg->ShowModal();
}

// ---- combo boxes

void TBaseClass::FillComboFromLanguage(const QString& formName, QComboBox* combo) {
    // The language keys are "<combo name>.Items.count" and ".Items.Strings[i]"; a combo "CbType"
    // with count 3 reads CbType.Items.Strings[0] to [2]. With no language object the count text is
    // empty and fails to parse, so Lan is never dereferenced below. Empty items are skipped, and
    // each item keeps its key as data.
    combo->clear();
    const QString prefix = combo->objectName() + QStringLiteral(".Items");
    const QString countText =
        Lan ? Lan->GetItemValue(formName, prefix + QStringLiteral(".count")) : QString();
    bool ok = false;
    const int count = countText.trimmed().toInt(&ok);
    if (!ok)
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(countText).toStdString());
    for (int i = 0; i < count; ++i) {
        const QString key = prefix + QStringLiteral(".Strings[%1]").arg(i);
        const QString text = Lan->GetItemValue(formName, key);
        if (!text.isEmpty())
            combo->addItem(text, key);
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

// Items are matched by numeric value with exact equality, and the last equal item wins. A blank
// current text does nothing; a current text or any item that is not a number throws ConvertError.
void TBaseClass::SelectComboItemByValue(QComboBox* combo) {
    const QString text = combo->currentText();
    if (text.trimmed().isEmpty())
        return;
    const double value = toNumber(text);
    int found = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (toNumber(combo->itemText(i)) == value)
            found = i; // the last equal item wins
    if (found >= 0)
        combo->setCurrentIndex(found);
}

// An empty text never overwrites the saved one.
void TBaseClass::SaveComboText(QComboBox* combo) {
    if (!combo->currentText().isEmpty())
        SavedComboText = combo->currentText();
}

void TBaseClass::RestoreComboText(QComboBox* combo) { restoreComboText(combo, "MSGNew02"); }

void TBaseClass::RestoreComboTextEx(QComboBox* combo) { restoreComboText(combo, "MSGNew03"); }

// The saved text is looked up exactly and case-sensitively. When absent, the box shows messageId's
// text under the MSGNew01 caption and the first item is selected.
void TBaseClass::restoreComboText(QComboBox* combo, const char* messageId) {
    const int index = combo->findText(SavedComboText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        return;
    }
    const QString text = Lan ? Lan->GetMessageText(QLatin1String(messageId)) : QString();
    const QString caption = Lan ? Lan->GetMessageText(QStringLiteral("MSGNew01")) : QString();
    showPlainBox(boxParent(combo), text, caption);
    combo->setCurrentIndex(0);
}

// ---- verdicts and results

int TBaseClass::CheckRange(double value, double minimum, double maximum) {
    // The judging code's one tolerance at the limits (a value converted from another unit may miss
    // its limit in the last bit); a value or limit that is not finite is out of range.
    return WithinLimits(value, minimum, maximum) ? 1 : -1;
}

// Only a verdict of exactly 1 or -1 acts. In range gives black text and a disabled button, out of
// range red text and an enabled button. Any other value leaves field, button and text unchanged.
void TBaseClass::SetVerdict(QWidget* field, QWidget* button, double verdict, QString& text) {
    if (verdict == 1) {
        if (field)
            setTextColour(field, Qt::black);
        if (button)
            button->setEnabled(false);
        text = InRangeText;
    } else if (verdict == -1) {
        if (field)
            setTextColour(field, Qt::red);
        if (button)
            button->setEnabled(true);
        text = OutRangeText;
    }
}

// Only registered widgets with a parent inside panel are cleared: edits lose their text and panels
// their Caption. The ancestor walk starts at the widget itself, so a registered panel clears its
// own caption. The walk stops at the form.
void TBaseClass::ClearStaleResults(TForm* form, QWidget* panel) {
    if (ResultsShown && form && panel) {
        for (int i = 0; i < form->componentCount(); ++i) {
            auto* w = qobject_cast<QWidget*>(form->component(i));
            if (!w || !w->parentWidget())
                continue;
            bool inside = false;
            for (QWidget* p = w; p; p = p->parentWidget()) {
                if (p == panel) {
                    inside = true;
                    break;
                }
                if (p == form)
                    break;
            }
            if (!inside)
                continue;
            if (qobject_cast<TRichEdit*>(w) || qobject_cast<QLineEdit*>(w))
                setWidgetText(w, QString());
            else if (vclKinds(w) & vkPanel)
                w->setProperty("Caption", QString());
        }
    }
    ResultsShown = false;
    if (panel)
        panel->update();
}

// ---- inputs

void TBaseClass::SetInputEnabled(QWidget* control, bool enable, bool clear, TForm* owner) {
    // For a combo, its Tag is the index of its unit button in owner's list; Tag 0 means none, and
    // an index out of range gives no button. The unit button is enabled or disabled along with the
    // combo.
    if (!control)
        return;
    control->setEnabled(enable);
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo) {
        if (enable) {
            setBaseColour(control, windowColour(control));
            return;
        }
        setBaseColour(control, kDisabledInputColour);
        if (clear) {
            if (auto* rich = qobject_cast<TRichEdit*>(control))
                rich->clear();
            else if (auto* edit = qobject_cast<QLineEdit*>(control))
                edit->clear();
        }
        return;
    }

    const int tag = tagOf(combo);
    QObject* unitButton = tag != 0 && owner ? owner->component(tag) : nullptr;
    if (auto* w = qobject_cast<QWidget*>(unitButton))
        w->setEnabled(enable);
    if (!enable) {
        if (clear) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->clearEditText();
        }
        setBaseColour(combo, kDisabledInputColour);
        return;
    }
    if (tag == 0) {
        combo->setCurrentIndex(0);
    } else if (auto* button = qobject_cast<TSpeedButtonEx*>(unitButton)) {
        const TSinglePara* para = button->Para;
        if (para && button->ItemIndex >= 0 && button->ItemIndex < int(para->Pops.size()))
            setWidgetText(combo, platform::floatToStr(para->Pops[size_t(button->ItemIndex)].DefNum));
    }
    setBaseColour(combo, windowColour(combo));
}
