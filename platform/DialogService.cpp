#include "platform/DialogService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

QtDialogService g_qtService;
DialogService* g_service = nullptr;

struct ButtonInfo {
    MsgButton button;
    QMessageBox::StandardButton standard;
    int result;
};

// Also the order in which an unscripted box picks its answer and the box its default button.
constexpr ButtonInfo kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbNo, QMessageBox::No, mrNo},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
};

unsigned effectiveButtons(unsigned buttons) { return buttons ? buttons : unsigned(mbOK); }

int firstButtonResult(unsigned buttons) {
    buttons = effectiveButtons(buttons);
    for (const ButtonInfo& b : kButtons)
        if (buttons & b.button)
            return b.result;
    return mrOk;
}

QString customCaption(const MessageRequest& r, MsgButton b) {
    switch (b) {
    case mbYes:
        return r.yesText;
    case mbNo:
        return r.noText;
    case mbOK:
        return r.okText;
    case mbCancel:
        return r.cancelText;
    default:
        return {};
    }
}

QMessageBox::Icon iconOf(MsgKind kind) {
    switch (kind) {
    case MsgKind::Warning:
        return QMessageBox::Warning;
    case MsgKind::Error:
        return QMessageBox::Critical;
    case MsgKind::Information:
        return QMessageBox::Information;
    case MsgKind::Confirmation:
        return QMessageBox::Question;
    case MsgKind::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

// A save dialog completes a bare name with the default suffix, as the file dialog would.
QString withDefaultSuffix(const QString& path, const QString& defaultSuffix) {
    QString suffix = defaultSuffix;
    while (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

template <typename T> T takeFirst(std::vector<T>& queue) {
    T value = std::move(queue.front());
    queue.erase(queue.begin());
    return value;
}

} // namespace

DialogService& dialogs() { return g_service ? *g_service : g_qtService; }

void setDialogService(DialogService* service) { g_service = service; }

QMessageBox* buildMessageBox(const MessageRequest& request, QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setIcon(iconOf(request.kind));
    box->setWindowTitle(request.caption);
    box->setTextFormat(Qt::PlainText);   // message texts come from language files
    box->setText(request.text);

    const unsigned buttons = effectiveButtons(request.buttons);
    QAbstractButton* defaultButton = nullptr;
    for (const ButtonInfo& b : kButtons) {
        if (!(buttons & b.button))
            continue;
        QPushButton* button = box->addButton(b.standard);
        if (const QString caption = customCaption(request, b.button); !caption.isEmpty())
            button->setText(caption);
        if (!defaultButton)
            defaultButton = button;
    }
    box->setDefaultButton(static_cast<QPushButton*>(defaultButton));
    // One width for the row: the one its longest caption (in any language) needs.
    int common = 0;
    for (QAbstractButton* b : box->buttons())
        common = std::max(common, b->sizeHint().width());
    for (QAbstractButton* b : box->buttons())
        b->setMinimumWidth(common);
    for (auto escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (QAbstractButton* b = box->button(escape)) {
            box->setEscapeButton(b);
            break;
        }
    }

    if (!request.borderIcons) {
        // Title only: no close button and no system menu.
        box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    return box;
}

namespace {

// The window a finished run last handed the activation back to. The window system answers such a
// request later; a box opened before the answer arrives finds no active window, yet belongs over
// this one. Never cleared: it is asked only when no window is active, and only while it is shown (a
// closed window drops out of the pointer), so a stale one does no harm.
QPointer<QWidget> g_handedBackTo;

// Twice the time the X toolkit waits for a focus-in after a focus-out (see letFocusLossSettle).
constexpr int kFocusLossSettleMs = 200;

// The window the activation goes back to when the dialog is answered: the one active as it opens,
// else the one the last run handed it back to, else the window the dialog was opened from.
QWidget* windowBeneath(const QDialog* dialog) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != dialog)
        return active;
    if (g_handedBackTo && g_handedBackTo != dialog && g_handedBackTo->isVisible())
        return g_handedBackTo;
    QWidget* parent = dialog->parentWidget();
    return parent && parent->window()->isVisible() ? parent->window() : nullptr;
}

// Closes the popups a closing dialog leaves open (a file name's completion list outlives its dialog;
// nothing beneath a modal dialog can have opened one): while a popup is up, Qt's widgets ignore the
// activation the window system hands on, and the window beneath would have the keyboard with no
// widget of it knowing.
void closeLeftPopups() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// Watches one modal run: whether the dialog held the activation, and the modal windows opened over it
// that are not run through this service (the print set-up's own file dialog). When one of those closes
// while it held the activation and nothing holds it now, the modal window left on top takes it.
class RunWatch : public QObject {
public:
    explicit RunWatch(QDialog* dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~RunWatch() override { qApp->removeEventFilter(this); }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    bool dialogWasActive() const { return m_dialogWasActive; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return false;
        if (event->type() == QEvent::WindowActivate) {
            m_lastActive = window;
            m_dialogWasActive = m_dialogWasActive || window == m_dialog;
        } else if (event->type() == QEvent::Hide && window == m_dialog) {
            closeLeftPopups();   // before the window system's answer to the hide is read
        } else if (event->type() == QEvent::Hide && window != m_dialog && window == m_lastActive &&
                   window->windowModality() != Qt::NonModal) {
            QWidget* now = QApplication::activeWindow();
            QWidget* top = QApplication::activeModalWidget();
            if ((!now || now == window) && top && top != window && top->isVisible())
                top->activateWindow();
        }
        return false;
    }

private:
    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_lastActive;
    bool m_dialogWasActive = false;
};

// On X the toolkit takes the keyboard leaving a window as leaving the program unless a focus-in
// event follows within a tenth of a second, and it destroys a dialog's window as the dialog hides: the
// dialog's going starts that count. An activation asked for meanwhile arrives as the window manager's
// activation message, which does not stop it: the window beneath, active for a moment, then loses the
// activation again while the window system gives it the keys (no focus events reach its controls,
// and a screen reader hears the focus come, go and come again once the window manager's own focus-in
// arrives). So the hand-back waits that count out first; the window manager may hand the activation
// back itself meanwhile. User input waits too: it belongs to the window beneath.
void letFocusLossSettle() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QEventLoop loop;
    QTimer::singleShot(kFocusLossSettleMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void CentreWindow(QWidget* window, const QRect& area) {
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = window->screen();
    QRect placed(QPoint(), window->size());
    placed.moveCenter(area.center());
    if (screen) {
        const QRect inside = screen->availableGeometry();
        placed.moveLeft(qMax(inside.left(), qMin(placed.left(), inside.right() + 1 - placed.width())));
        placed.moveTop(qMax(inside.top(), qMin(placed.top(), inside.bottom() + 1 - placed.height())));
    }
    window->setGeometry(placed);
}

namespace {

// Over the window the dialog belongs to, as Qt would place it, but measured: beside a borderless owner
// Qt guesses a frame of 10 x 40 pixels and sets the dialog off by that much.
void CentreOverOwner(QDialog* dialog) {
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();   // the size its showing would give it
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        CentreWindow(dialog, owner->geometry());
    else if (const QScreen* screen = dialog->screen())
        CentreWindow(dialog, screen->availableGeometry());
}

} // namespace

int ExecGivingActivationBack(QDialog* dialog) {
    if (!dialog->testAttribute(Qt::WA_Moved))
        CentreOverOwner(dialog);
    // A box or dialog the user worked in holds the activation when it is answered. Handing it back
    // to the window beneath is left to the window manager, and not every one does (nor does every
    // platform): a window left inactive gets no focus events and no keys, so the form under the box
    // would no longer hear that the user left a field, and Tab would move nothing.
    const QPointer<QWidget> beneath = windowBeneath(dialog);
    int result = 0;
    bool taken = false;
    {
        RunWatch watch(dialog);
        result = dialog->exec();
        taken = watch.dialogWasActive();
    }
    if (taken && (!QApplication::activeWindow() || QApplication::activeWindow() == dialog))
        letFocusLossSettle();
    // Only while nothing else has it (a window manager that handed it on already is not overruled),
    // and never to a window another modal one still blocks.
    QWidget* now = QApplication::activeWindow();
    QWidget* modal = QApplication::activeModalWidget();
    if (taken && beneath && beneath != dialog && beneath->isVisible() && (!modal || modal == beneath) &&
        (!now || now == dialog)) {
        beneath->activateWindow();
        g_handedBackTo = beneath;
    }
    return result;
}

int modalResultOf(int standardButton) {
    for (const ButtonInfo& b : kButtons)
        if (b.standard == standardButton)
            return b.result;
    return mrCancel;
}

// ---- QtDialogService

int QtDialogService::message(QWidget* parent, const MessageRequest& request) {
    std::unique_ptr<QMessageBox> box(buildMessageBox(request, parent));
    ExecGivingActivationBack(box.get());
    QAbstractButton* clicked = box->clickedButton();
    return clicked ? modalResultOf(box->standardButton(clicked)) : mrCancel;
}

namespace {

// Runs a file dialog through the hand-back and answers the first chosen path, empty when cancelled.
QString runFileDialog(QFileDialog& dialog) {
    if (ExecGivingActivationBack(&dialog) != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

QString QtDialogService::openFile(QWidget* parent, const FileRequest& request) {
    QString start = request.directory;
    if (!request.fileName.isEmpty())
        start = QDir(request.directory).filePath(request.fileName);
    QFileDialog dialog(parent, request.caption, start, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

QString QtDialogService::saveFile(QWidget* parent, const FileRequest& request) {
    // The overwrite question then sees the name with its default suffix.
    QFileDialog dialog(parent, request.caption, request.directory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The callers ask about overwriting themselves, in the user's language.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QString suffix = request.defaultSuffix;
    while (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    return withDefaultSuffix(runFileDialog(dialog), suffix);
}

QString QtDialogService::chooseFolder(QWidget* parent, const QString& caption, const QString& directory) {
    QFileDialog dialog(parent, caption, directory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return runFileDialog(dialog);
}

int QtDialogService::exec(QDialog* dialog) { return dialog ? ExecGivingActivationBack(dialog) : 0; }

// ---- ScriptedDialogService

ScriptedDialogService::ScriptedDialogService() { setDialogService(this); }

ScriptedDialogService::~ScriptedDialogService() {
    if (g_service == this)
        setDialogService(nullptr);
}

std::vector<MessageRequest> ScriptedDialogService::messages() const {
    std::vector<MessageRequest> out;
    for (const Call& c : m_calls)
        if (c.kind == Call::Message)
            out.push_back(c.message);
    return out;
}

void ScriptedDialogService::clear() {
    m_calls.clear();
    m_messageAnswers.clear();
    m_fileAnswers.clear();
    m_execAnswers.clear();
}

int ScriptedDialogService::message(QWidget*, const MessageRequest& request) {
    m_calls.push_back(Call{Call::Message, request, {}, {}});
    return m_messageAnswers.empty() ? firstButtonResult(request.buttons) : takeFirst(m_messageAnswers);
}

QString ScriptedDialogService::openFile(QWidget*, const FileRequest& request) {
    m_calls.push_back(Call{Call::OpenFile, {}, request, {}});
    return m_fileAnswers.empty() ? QString() : takeFirst(m_fileAnswers);
}

QString ScriptedDialogService::saveFile(QWidget*, const FileRequest& request) {
    m_calls.push_back(Call{Call::SaveFile, {}, request, {}});
    return m_fileAnswers.empty() ? QString()
                                 : withDefaultSuffix(takeFirst(m_fileAnswers), request.defaultSuffix);
}

QString ScriptedDialogService::chooseFolder(QWidget*, const QString& caption, const QString& directory) {
    FileRequest request;
    request.caption = caption;
    request.directory = directory;
    m_calls.push_back(Call{Call::ChooseFolder, {}, request, {}});
    return m_fileAnswers.empty() ? QString() : takeFirst(m_fileAnswers);
}

int ScriptedDialogService::exec(QDialog* dialog) {
    m_calls.push_back(Call{Call::Exec, {}, {}, dialog ? dialog->objectName() : QString()});
    if (m_execAnswers.empty())
        return 0;
    const int result = takeFirst(m_execAnswers)(dialog);
    if (dialog)
        dialog->setResult(result);
    return result;
}

} // namespace platform
