/*
 * Shows the user agreement as a picture at start-up and records whether the user agreed.
 * RunAgreement skips the dialog when DisplayAgree is off; otherwise it builds TFrmAgreement. The
 * dialog reads the default language from AppSet.ini and takes the picture decoded ahead by
 * ReadAgreementPictureAhead, or else decodes it itself. It also translates its captions from that
 * language's section. Agreeing asks whether to show the agreement next time; any answer but Yes
 * clears DisplayAgree. Printing slices the picture into pages given by AgreementPageRows, and the
 * Japanese button opens a second dialog on Japanese.bmp that uses the caller's captions.
 */
#include "settings/FrmAgreement.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/dialogs/ModalForm.h"
#include "core/print/DialogChrome.h"
#include "core/print/PreviewPages.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SkinImages.h"
#include "core/widgets/StdControls.h"
#include "platform/ApplicationWorkers.h"
#include "platform/DialogService.h"
#include "platform/FileAhead.h"
#include "platform/IniFile.h"
#include "settings/logic/AgreementPages.h"
#include "settings/logic/LanguageChoice.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>

namespace {
// This is the AppSet.ini section that holds DefaultLanguage and DisplayAgree.
const QString kSystem = QStringLiteral("System");
// Width of the band the picture is printed in, and its left margin, as parts of the page width.
constexpr double kPrintBandWidth = 718.0;
// Both are in band units: the picture starts 75 in and is 598 wide within the 718-unit band, which
// leaves 45 on the right.
constexpr double kPrintPictureLeft = 75.0;
constexpr double kPrintPictureWidth = 598.0;
} // namespace

namespace {

// Only the ten language names make a file name; anything else shows the English agreement.
QString agreementPictureFile(const QString& folder, const QString& language) {
    // A known language L gives folder + "Language/L.bmp", and an unknown one gives
    // Language/English.bmp. Nothing is inserted after folder, so folder must already end in a
    // separator.
    const QString pictureLanguage = settings::LanguageRowOf(language) >= 0 ? language : QStringLiteral("English");
    return folder + QStringLiteral("Language/") + pictureLanguage + QStringLiteral(".bmp");
}

// This is one read-ahead slot for the whole process: ReadAgreementPictureAhead fills it, the
// dialog's constructor takes from it, and DropAgreementPictureAhead empties it.
platform::FileAhead<QImage>& pictureAhead() {
    static platform::FileAhead<QImage> ahead;
    return ahead;
}

// The agreement picture in its scroll box, at the top of the client area.
void ShowAgreementPicture(QScrollArea* box, TImage* image, const QImage& picture) {
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setWidget(image);
    // The box is fixed at 516 by 450 and only offers vertical scrolling. The image takes the
    // picture's own size, so a taller picture scrolls within the box.
    box->setFixedSize(516, 450);
    image->setPicture(QPixmap::fromImage(picture));
    image->setFixedSize(picture.size());
}

// The font the language's section of AppSet.ini names, for the form and its labels and buttons.
QString SectionFontFamily(const platform::IniFile& ini, const QString& section, const QString& fallback) {
    // Falls back to the caller's family when the section has no FontName key.
    return ini.readString(section, QStringLiteral("FontName"), fallback);
}

} // namespace

// Builds and lays out the widgets, reads the language and starts or joins the picture read. It
// then translates fonts and captions, and only then takes the picture, so the decoding overlaps
// the caption work.
TFrmAgreement::TFrmAgreement(QWidget* parent) : TFrmShell(QStringLiteral("FrmAgreement"), parent, QSize(528, 593)) {
    labTitle = own(new TLabel(panTop), QStringLiteral("labTitle"), vkLabel);
    ScrollBox1 = own(new QScrollArea(panClient), QStringLiteral("ScrollBox1"), vkNone);
    imgAgree = own(new TImage, QStringLiteral("imgAgree"), vkImage);
    skbPrint = own(new TSkinButton(panClient), QStringLiteral("skbPrint"), vkSkinButton);
    skbJapen = own(new TSkinButton(panClient), QStringLiteral("skbJapen"), vkSkinButton);
    skbUnAgree = own(new TSkinButton(panClient), QStringLiteral("skbUnAgree"), vkSkinButton);
    skbAgree = own(new TSkinButton(panClient), QStringLiteral("skbAgree"), vkSkinButton);
    Confirme = own(new TLabel(panClient), QStringLiteral("Confirme"), vkLabel);
    Message1 = own(new TLabel(panClient), QStringLiteral("Message1"), vkLabel);
    Message2 = own(new TLabel(panClient), QStringLiteral("Message2"), vkLabel);
    Display = own(new TLabel(panClient), QStringLiteral("Display"), vkLabel);
    UnDisplay = own(new TLabel(panClient), QStringLiteral("UnDisplay"), vkLabel);

    // Design-time captions: a language section without keys keeps them.
    labTitle->setText(QStringLiteral("User agreement"));
    skbPrint->setCaption(QStringLiteral("print"));
    skbJapen->setCaption(QStringLiteral("japanese"));
    skbUnAgree->setCaption(QStringLiteral("disagree"));
    skbAgree->setCaption(QStringLiteral("agree"));
    Confirme->setText(QStringLiteral("Confirm"));
    Message1->setText(QStringLiteral("Show the agreement again"));
    Message2->setText(QStringLiteral("at the next start?"));
    Display->setText(QStringLiteral("Show"));
    UnDisplay->setText(QStringLiteral("Don't show"));
    // These labels are never shown; they only supply the translated texts for the question asked
    // in skbAgreeClick.
    for (QWidget* hidden : {Confirme, Message1, Message2, Display, UnDisplay})
        hidden->hide();
    for (TSkinButton* b : {skbPrint, skbJapen, skbUnAgree, skbAgree})
        b->setSkinButtonStyle(sbsBtn);

    printdialogs::StyleTitle(labTitle, QPoint(24, 14), 400);
    auto* client = new QVBoxLayout(panClient);
    client->setContentsMargins(0, 0, 0, 6);
    client->addWidget(ScrollBox1, 0, Qt::AlignHCenter);
    auto* middle = new QHBoxLayout;
    for (TSkinButton* b : {skbPrint, skbJapen}) {
        b->setFixedWidth(122);
        middle->addWidget(b);
    }
    middle->addStretch();
    client->addLayout(middle);
    auto* bottom = new QHBoxLayout;
    // The two answer buttons sit at the ends of the bottom row, each 250 wide, with the stretch
    // between them.
    skbUnAgree->setFixedWidth(250);
    skbAgree->setFixedWidth(250);
    bottom->addWidget(skbUnAgree);
    bottom->addStretch();
    bottom->addWidget(skbAgree);
    client->addLayout(bottom);

    // ProgramFolder and AgreementLanguage are kept as members, because RunAgreement builds its
    // error text from them.
    ProgramFolder = AppPath;
    const platform::IniFile ini(AppSetIniPath());
    // When the key is missing, the language is English.
    AgreementLanguage = ini.readString(kSystem, QStringLiteral("DefaultLanguage"), QStringLiteral("English"));
    // Decoded ahead since start-up (ReadAgreementPictureAhead), or else on a worker thread while the
    // fonts below are set up; taken once they are.
    const QString pictureFile = agreementPictureFile(ProgramFolder, AgreementLanguage);
    platform::FileAhead<QImage>& picture = pictureAhead();
    // If no read is pending, one is started here for this file; a read already pending from
    // start-up is left running.
    if (!picture.pending())
        picture = platform::FileAhead<QImage>(pictureFile, ReadBitmapPicture);
    // The Japanese agreement is shown only where its picture ships.
    skbJapen->setVisible(AgreementLanguage != QLatin1String("Japanese") &&
                         QFileInfo::exists(ProgramFolder + QStringLiteral("Language/Japanese.bmp")));

    // The language name doubles as its ini section; for example, DefaultLanguage=English takes its
    // captions from the [English] section.
    const QString section = AgreementLanguage;
    QFont f = font();
    f.setFamily(SectionFontFamily(ini, section, f.family()));
    setFont(f);
    labTitle->setText(ini.readString(section, QStringLiteral("labTitle"), labTitle->text()));
    // This caption is passed on to the Japanese dialog's close button in skbJapenClick.
    CloseCaption = ini.readString(section, QStringLiteral("skbClose"));
    // Every owned label and skin button gets the section's font family and the text stored under
    // its object name, and keeps its current text when that key is absent. The hidden confirmation
    // labels are translated here too, which skbAgreeClick relies on.
    for (int i = 0; i < componentCount(); ++i) {
        QObject* c = component(i);
        auto* label = qobject_cast<QLabel*>(c);
        auto* button = qobject_cast<TSkinButton*>(c);
        // Skips null components and any that are neither label-kind nor skin buttons, such as the
        // scroll box and the image.
        if (!c || (!(vclKinds(c) & vkLabel) && !button))
            continue;
        QWidget* w = qobject_cast<QWidget*>(c);
        QFont wf = w->font();
        wf.setFamily(f.family());
        w->setFont(wf);
        if (label)
            label->setText(ini.readString(section, c->objectName(), label->text()));
        else
            button->setCaption(ini.readString(section, c->objectName(), button->Caption()));
    }
    std::optional<QImage> decoded = picture.take(pictureFile);
    // If take yields no image for pictureFile, ReadBitmapPicture reads the file here, on the
    // calling thread.
    m_picture = decoded ? std::move(*decoded) : ReadBitmapPicture(pictureFile);
    ShowAgreementPicture(ScrollBox1, imgAgree, m_picture);
    // The window opens on the picture of the agreement's text: a screen reader names it by its title.
    ScrollBox1->setAccessibleName(labTitle->text());

    connect(skbAgree, &QAbstractButton::clicked, this, &TFrmAgreement::skbAgreeClick);
    connect(skbUnAgree, &QAbstractButton::clicked, this, &TFrmAgreement::skbUnAgreeClick);
    connect(skbPrint, &QAbstractButton::clicked, this, &TFrmAgreement::PrintClick);
    connect(skbJapen, &QAbstractButton::clicked, this, &TFrmAgreement::skbJapenClick);
}

// Asks whether to show the agreement again, using the hidden translated labels as its text,
// caption and button names. Any answer but Yes writes DisplayAgree=false, then sets the ini file's
// time back to IniFileDate. In every case the user counts as agreeing, and the dialog ends with
// mrOk.
void TFrmAgreement::skbAgreeClick() {
    platform::MessageRequest r;
    r.text = Message1->text() + QStringLiteral("\r\n") + Message2->text();
    r.caption = Confirme->text();
    r.kind = platform::MsgKind::Custom;
    r.buttons = platform::mbYes | platform::mbNo;
    r.yesText = Display->text();
    r.noText = UnDisplay->text();
    r.borderIcons = false;
    if (platform::dialogs().message(this, r) != platform::mrYes) {
        platform::IniFile(AppSetIniPath()).writeBool(kSystem, QStringLiteral("DisplayAgree"), false);
        RestoreFileTime(AppSetIniPath(), IniFileDate);
    }
    Agreed = true;
    EndModalForm(this, platform::mrOk);
}

// Disagreeing ends the dialog with mrCancel and leaves Agreed false, and RunAgreement returns that
// value.
void TFrmAgreement::skbUnAgreeClick() {
    Agreed = false;
    EndModalForm(this, platform::mrCancel);
}

// Prints the same picture that is shown, under the translated title.
void TFrmAgreement::PrintClick() { PreviewAgreement(this, m_picture, labTitle->text()); }

// Opens the Japanese dialog modally and hands it this dialog's translated title, its print caption
// and the close caption read from the ini.
void TFrmAgreement::skbJapenClick() {
    TFrmAgreement_Japen japanese(this);
    japanese.labTitle1->setText(labTitle->text());
    japanese.ScrollBox1->setAccessibleName(labTitle->text());
    japanese.skbPrint1->setCaption(skbPrint->Caption());
    japanese.skbClose->setCaption(CloseCaption);
    japanese.ShowModal(this);
}

// Uses the same frame size as TFrmAgreement. It reads Japanese.bmp synchronously and takes only
// the font family from AppSet.ini, because the caller sets its captions after construction.
TFrmAgreement_Japen::TFrmAgreement_Japen(QWidget* parent)
    : TFrmShell(QStringLiteral("FrmAgreement_Japen"), parent, QSize(528, 593)) {
    labTitle1 = own(new TLabel(panTop), QStringLiteral("labTitle1"), vkLabel);
    ScrollBox1 = own(new QScrollArea(panClient), QStringLiteral("ScrollBox1"), vkNone);
    imgAgree = own(new TImage, QStringLiteral("imgAgree"), vkImage);
    skbPrint1 = own(new TSkinButton(panClient), QStringLiteral("skbPrint1"), vkSkinButton);
    skbClose = own(new TSkinButton(panClient), QStringLiteral("skbClose"), vkSkinButton);
    printdialogs::StyleTitle(labTitle1, QPoint(24, 14), 400);
    for (TSkinButton* b : {skbPrint1, skbClose}) {
        b->setSkinButtonStyle(sbsBtn);
        b->setFixedWidth(125);
    }
    // Always loads the Japanese picture, whatever the default language.
    m_picture = ReadBitmapPicture(AppPath + QStringLiteral("Language/Japanese.bmp"));
    ShowAgreementPicture(ScrollBox1, imgAgree, m_picture);
    auto* client = new QVBoxLayout(panClient);
    client->setContentsMargins(0, 0, 0, 6);
    client->addWidget(ScrollBox1, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(skbPrint1);
    buttons->addStretch();
    buttons->addWidget(skbClose);
    client->addLayout(buttons);

    // Only the font comes from AppSet.ini; the captions are the calling dialog's.
    const platform::IniFile ini(AppSetIniPath());
    const QString language = ini.readString(kSystem, QStringLiteral("DefaultLanguage"), QStringLiteral("English"));
    QFont f = font();
    f.setFamily(SectionFontFamily(ini, language, f.family()));
    setFont(f);
    connect(skbPrint1, &QAbstractButton::clicked, this, &TFrmAgreement_Japen::skbPrint1Click);
    connect(skbClose, &QAbstractButton::clicked, this, &TFrmAgreement_Japen::skbCloseClick);
}

void TFrmAgreement_Japen::skbPrint1Click() { PreviewAgreement(this, m_picture, labTitle1->text()); }
void TFrmAgreement_Japen::skbCloseClick() { EndModalForm(this, platform::mrCancel); }
// The close hint is simply the close button's current caption.
QString TFrmAgreement_Japen::CloseHint() const { return skbClose->Caption(); }

// Sets up A4 portrait at high resolution with 10 mm margins. Each repaint of the preview calls
// PrintAgreementPicture, and the picture is captured by reference, so it must outlive the preview.
void PreviewAgreement(QWidget* parent, const QImage& picture, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("FrmPrintAgree"));
    printdialogs::PreparePreview(preview, title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&picture](QPrinter* p) { PrintAgreementPicture(*p, picture); });
    platform::dialogs().exec(&preview);
}

void PrintAgreementPicture(QPrinter& printer, const QImage& picture) {
    QPainter painter;
    // When the painter cannot start on this printer, nothing is printed.
    if (!painter.begin(&printer))
        return;
    // The painter's origin is the printable area's corner.
    const QRectF printable(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // newPage is called between pages, and a false result stops the output.
    PaintAgreementPages(painter, printable, picture, [&printer] { return printer.newPage(); });
    painter.end();
}

void PaintAgreementPages(QPainter& painter, const QRectF& printable, const QImage& picture,
                         const std::function<bool()>& newPage) {
    // One band unit in device pixels is the printable width divided by 718. For example, a width
    // of 7000 gives about 9.75 per unit, so the picture starts about 731 pixels in and may be up
    // to 5830 wide. The scale then takes the smaller of that width per picture pixel and the
    // height per page row. qMax(1, …) keeps a zero-width picture from dividing by zero.
    const double band = printable.width() / kPrintBandWidth;
    // The picture fills its band across; where a page's rows would then run past the paper, it is
    // made smaller, so no row falls off the bottom or into the margin.
    const double scale = qMin(band * kPrintPictureWidth / qMax(1, picture.width()),
                              printable.height() / settings::kAgreementPageRows);
    // Each entry is a [top, end) range of picture rows for one page; when the list is empty, no
    // page is drawn.
    const auto pages = settings::AgreementPageRows(picture.height());
    for (int i = 0; i < pages.size(); ++i) {
        // The first page is already open, and each later page needs newPage to succeed.
        if (i > 0 && !newPage())
            return;
        const auto [top, end] = pages.at(i);
        const QRect slice(0, top, picture.width(), end - top);
        // The slice is drawn at the band's picture offset from the top of the printable area, with
        // both its sides scaled by the same factor.
        const QRectF target(printable.left() + band * kPrintPictureLeft, printable.top(), picture.width() * scale,
                            slice.height() * scale);
        painter.drawImage(target, picture, slice);
    }
}

// Starts decoding only when the agreement will be shown. It uses the same language lookup and file
// name as the dialog, so the dialog's take(pictureFile) can match it. Dropping the read is
// arranged for when the application finishes.
void ReadAgreementPictureAhead() {
    if (!DisplayAgree)
        return;
    const QString language =
        platform::IniFile(AppSetIniPath()).readString(kSystem, QStringLiteral("DefaultLanguage"), QStringLiteral("English"));
    pictureAhead() = platform::FileAhead<QImage>(agreementPictureFile(AppPath, language), ReadBitmapPicture);
    platform::FinishWithApplication(DropAgreementPictureAhead);
}

// Clears the shared read-ahead slot.
void DropAgreementPictureAhead() { pictureAhead().drop(); }

// Returns true without showing anything when DisplayAgree is off. Returns false, after an error
// message naming the expected file, when the picture could not be loaded. Otherwise it returns the
// user's answer.
bool RunAgreement() {
    if (!DisplayAgree)
        return true;
    TFrmAgreement dialog;
    if (!dialog.PictureLoaded()) {
        platform::MessageRequest r;
        r.kind = platform::MsgKind::Error;
        r.caption = QStringLiteral("KVS");
        r.text = QStringLiteral("The user agreement could not be read: ") + dialog.ProgramFolder +
                 QStringLiteral("Language/") + dialog.AgreementLanguage + QStringLiteral(".bmp");
        platform::dialogs().message(nullptr, r);
        return false;
    }
    // Agreed is set by the two answer buttons before the modal loop ends.
    dialog.ShowModal();
    return dialog.Agreed;
}
