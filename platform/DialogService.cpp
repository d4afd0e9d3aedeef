#include "platform/DialogService.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <qpa/qwindowsysteminterface.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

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

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// On X, gives the keyboard focus to `to` if `from` holds it, at once: the server then sends every key
// typed from this moment to `to`. Asked before `from` is unmapped: once it is, the server hands the
// focus to the root window, where the keys typed until someone asks for it again are lost. A client
// may move the focus between its own windows while it holds it; the window manager sees the move.
bool handKeyboardOver(QWindow* from, QWindow* to) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !from || !to || !from->handle() || !to->handle() || !to->isExposed())
        return false;
    xcb_connection_t* connection = x11->connection();
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool held = focus && focus->focus == xcb_window_t(from->winId());
    std::free(focus);
    if (!held)
        return false;
    // The current time: the focus is ours, so no later focus change of another client is overruled.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(to->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
    return true;
}

// The keys that come after a dialog is answered, on X. The keyboard was handed to the window beneath
// before the dialog's window went; the keys typed meanwhile, that Qt had taken for the dialog, and
// those it reads before the code that ran the dialog is done (a field's check that puts the focus back
// into its field) are held and given, in their order, once the event loop turns again, to the window
// that then has the keyboard: they land where the focus then is. A closed dialog's native window is
// destroyed right after it hides, and the keys the server sent to it before it had the hand-over, that
// Qt reads only then, would name a window Qt no longer knows: they are read as keys of the window the
// keyboard went to. Qt's accessibility bridge hands each key to a screen reader first and sends it back
// to its receiver later: one the dialog's window was to receive goes to the window with the keyboard
// too, as long as the dialog is kept (`keep`).
class KeysAfterAnswer : public QObject, public QAbstractNativeEventFilter {
public:
    // The application's own: whatever is still held or kept when it goes goes with it.
    KeysAfterAnswer(QDialog* owner, QWindow* dialog, QWindow* to)
        : QObject(qApp), m_owner(owner), m_dialog(dialog), m_dialogX(xcb_window_t(dialog->winId())), m_to(to) {
        qApp->installEventFilter(this);   // in front of every filter installed before, the bridge's too
        qApp->installNativeEventFilter(this);
    }
    ~KeysAfterAnswer() override {
        if (QCoreApplication* app = QCoreApplication::instance()) {   // none as the application goes
            app->removeEventFilter(this);
            app->removeNativeEventFilter(this);
        }
        for (const QPointer<QDialog>& d : m_kept)
            delete d.data();
    }
    KeysAfterAnswer(const KeysAfterAnswer&) = delete;
    KeysAfterAnswer& operator=(const KeysAfterAnswer&) = delete;

    const QDialog* dialog() const { return m_owner; }

    // The dialog, deleted once the keys sent back for its window can no longer come.
    void keep(QDialog* dialog) { m_kept.emplace_back(dialog); }

    // Called as the run returns: the held keys go once the caller is done and the event loop turns.
    void releaseWhenLoopTurns() {
        QMetaObject::invokeMethod(this, [this] { release(); }, Qt::QueuedConnection);
    }

    // A key the server sent to the dialog's window, read once that window is destroyed: Qt would drop
    // it. It is read as the server now sends every key, for the window that has the keyboard.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const int kind = event->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);   // a release has the same layout
        if (key->event != m_dialogX || (m_dialog && m_dialog->handle()))
            return false;
        QWindow* to = keyboardWindow();
        if (to && to->handle())
            key->event = xcb_window_t(to->winId());
        return false;
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !receiver->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(receiver);
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_holding) {
            m_held.push_back(Held{window, copyOf(key), event->spontaneous()});
            return true;
        }
        if (!gone(window))
            return false;   // the dialog shown again takes its own keys
        deliver(Held{window, copyOf(key), event->spontaneous()});
        return true;
    }

private:
    struct Held {
        QPointer<QWindow> receiver;
        std::unique_ptr<QKeyEvent> key;
        bool spontaneous;
    };

    static std::unique_ptr<QKeyEvent> copyOf(const QKeyEvent* k) {
        auto copy = std::make_unique<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->nativeScanCode(),
                                                k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
                                                k->isAutoRepeat(), ushort(k->count()));
        copy->setTimestamp(k->timestamp());
        return copy;
    }

    // Whether `window` is the answered dialog's, still hidden: keys for it go to the window with the
    // keyboard. Shown again, the dialog has its keys.
    bool gone(const QWindow* window) const { return window == m_dialog && !window->isVisible(); }

    // The window with the keyboard: the one Qt has activated, else the one the keyboard was handed to.
    QWindow* keyboardWindow() const {
        QWindow* focus = QGuiApplication::focusWindow();
        if (focus && !gone(focus))
            return focus;
        return m_to && m_to->isVisible() ? m_to.data() : nullptr;
    }

    void deliver(const Held& h) {
        QWindow* to = h.receiver && !gone(h.receiver) ? h.receiver.data() : keyboardWindow();
        if (!to)
            return;
        const QKeyEvent& k = *h.key;
        if (h.spontaneous) {
            // As the window system sends a key: past the shortcuts and the accessibility bridge, as
            // any other key. Qt's window-system interface takes no native codes with immediate
            // delivery; nothing beneath asks for them.
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                to, k.timestamp(), k.type(), k.key(), k.modifiers(), k.text(), k.isAutoRepeat(), ushort(k.count()));
        } else {
            QCoreApplication::sendEvent(to, copyOf(&k).get());
        }
    }

    void release() {
        m_holding = false;
        std::vector<Held> held;
        held.swap(m_held);
        for (const Held& h : held)
            deliver(h);
        // Keys may still come for the dialog's window: the server's, read late on a busy machine, and
        // the bridge's, sent back once the screen reader answered or its call timed out (a tenth of a
        // second). Nothing is held any more: they pass through as they come.
        QTimer::singleShot(kLateKeysMs, this, [this] { deleteLater(); });
    }

    static constexpr int kLateKeysMs = 2000;

    QPointer<QDialog> m_owner;
    QPointer<QWindow> m_dialog;
    xcb_window_t m_dialogX;
    QPointer<QWindow> m_to;
    bool m_holding = true;
    std::vector<Held> m_held;
    std::vector<QPointer<QDialog>> m_kept;
};

// The last answered dialog's keys, while they are held or may come back.
QPointer<KeysAfterAnswer> g_keysAfterAnswer;

// Watches one modal run: whether the dialog held the activation, and the modal windows opened over it
// that are not run through this service (the print set-up's own file dialog). When one of those closes
// while it held the activation and nothing holds it now, the modal window left on top takes it. On X,
// as the dialog's window is about to go, the keyboard goes to the window beneath (KeysAfterAnswer).
class RunWatch : public QObject {
public:
    RunWatch(QDialog* dialog, QWidget* beneath) : m_dialog(dialog), m_beneath(beneath) {
        qApp->installEventFilter(this);
    }
    ~RunWatch() override { qApp->removeEventFilter(this); }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    bool dialogWasActive() const { return m_dialogWasActive; }
    bool keyboardHandedOver() const { return m_handedOver; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return false;
        if (event->type() == QEvent::WindowActivate) {
            m_lastActive = window;
            m_dialogWasActive = m_dialogWasActive || window == m_dialog;
        } else if (event->type() == QEvent::Show && window == m_dialog && window->windowHandle() &&
                   m_watched != window->windowHandle()) {
            // Told after the dialog hides, before its native window does.
            m_watched = window->windowHandle();
            connect(m_watched, &QWindow::visibleChanged, this, [this](bool visible) {
                if (!visible)
                    goingAway();
            });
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
    void goingAway() {
        if (m_handedOver || !onX() || !m_dialog || !m_beneath || !m_beneath->isVisible())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != m_dialog && modal != m_beneath)
            return;   // another modal window still blocks the one beneath
        QWindow* from = m_dialog->windowHandle();
        QWindow* to = m_beneath->windowHandle();
        if (!handKeyboardOver(from, to))
            return;
        m_handedOver = true;
        g_keysAfterAnswer = new KeysAfterAnswer(m_dialog, from, to);
    }

    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_beneath;
    QPointer<QWidget> m_lastActive;
    QPointer<QWindow> m_watched;
    bool m_dialogWasActive = false;
    bool m_handedOver = false;
};

const char* const kCentredHere = "kvsCentredOverOwner";

// Where a window of `size` stands centred over `area` (screen coordinates), inside the available area of
// the screen there; a window larger than that keeps its top left on the screen.
QRect centredOver(const QWidget* window, const QSize& size, const QRect& area) {
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = window->screen();
    QRect placed(QPoint(), size);
    placed.moveCenter(area.center());
    if (screen) {
        const QRect inside = screen->availableGeometry();
        placed.moveLeft(qMax(inside.left(), qMin(placed.left(), inside.right() + 1 - placed.width())));
        placed.moveTop(qMax(inside.top(), qMin(placed.top(), inside.bottom() + 1 - placed.height())));
    }
    return placed;
}

// Over the window the dialog belongs to, measured: beside a borderless owner Qt's own placing guesses
// a frame of 10 x 40 pixels and sets the dialog off by that much.
QRect centredOverOwner(const QDialog* dialog) {
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        return centredOver(dialog, dialog->size(), owner->geometry());
    const QScreen* screen = dialog->screen();
    return centredOver(dialog, dialog->size(), screen ? screen->availableGeometry() : dialog->geometry());
}

// Places the client area (a move places the frame: a window manager would add its frame's size to it),
// leaving the size to the window's own showing if nobody sized it.
void placeClientArea(QWidget* window, const QRect& placed) {
    const bool sized = window->testAttribute(Qt::WA_Resized);
    window->setGeometry(placed);
    window->setAttribute(Qt::WA_Resized, sized);
}

} // namespace

void CentreWindow(QWidget* window, const QRect& area) { window->setGeometry(centredOver(window, window->size(), area)); }

namespace {

// Every dialog, whoever opens it (Qt's print preview opens its own), stands centred over its owner
// unless its opener placed it: placed again as its native window is about to show, once its showing
// gave it its size (a box sizes itself to its text as it shows, Qt's print dialog lists its printers),
// and placed anew at each showing, as Qt places a dialog.
class DialogPlacement : public QObject {
public:
    static void install() {
        static DialogPlacement* placement = [] {
            auto* p = new DialogPlacement(qApp);
            qApp->installEventFilter(p);
            return p;
        }();
        (void)placement;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->windowHandle())
            return false;
        if (dialog->testAttribute(Qt::WA_Moved) && !dialog->property(kCentredHere).toBool())
            return false;   // its opener placed it
        dialog->setProperty(kCentredHere, true);
        dialog->setAttribute(Qt::WA_Moved);   // Qt's own placing stands aside
        QWindow* native = dialog->windowHandle();
        if (!native->property(kCentredHere).toBool()) {
            native->setProperty(kCentredHere, true);
            connect(native, &QWindow::visibleChanged, dialog, [dialog](bool visible) {
                if (!visible || !dialog->property(kCentredHere).toBool())
                    return;
                placeClientArea(dialog, centredOverOwner(dialog));
                dialog->setAttribute(Qt::WA_Moved, false);   // not its opener's place: placed anew next time
            });
        }
        return false;
    }

private:
    using QObject::QObject;
};

} // namespace

int ExecGivingActivationBack(QDialog* dialog) {
    DialogPlacement::install();
    // Its native window made over its owner, at the size it has; centred exactly once its showing has
    // sized it (DialogPlacement). Asking its size here would fix it too early: a list sizes itself to
    // its entries once, and Qt's print dialog adds "Print to File (PDF)" to its printer list only as it
    // shows.
    if (!dialog->testAttribute(Qt::WA_Moved)) {
        placeClientArea(dialog, centredOverOwner(dialog));
        dialog->setProperty(kCentredHere, true);
    }
    // A box or dialog the user worked in holds the activation when it is answered. Handing it back
    // to the window beneath is left to the window manager, and not every one does (nor does every
    // platform): a window left inactive gets no focus events and no keys, so the form under the box
    // would no longer hear that the user left a field, and Tab would move nothing.
    const QPointer<QWidget> beneath = windowBeneath(dialog);
    int result = 0;
    bool taken = false;
    bool handedOver = false;
    {
        RunWatch watch(dialog, beneath);
        result = dialog->exec();
        taken = watch.dialogWasActive();
        handedOver = watch.keyboardHandedOver();
    }
    if (handedOver) {
        // On X the keyboard went to the window beneath as the dialog's window went; Qt activates that
        // window as the server's word of it arrives.
        if (g_keysAfterAnswer)
            g_keysAfterAnswer->releaseWhenLoopTurns();
        g_handedBackTo = beneath;
        return result;
    }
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

namespace {

// A dialog this service made, deleted once no key can come back for it.
void disposeOf(QDialog* dialog) {
    if (g_keysAfterAnswer && dialog && g_keysAfterAnswer->dialog() == dialog)
        g_keysAfterAnswer->keep(dialog);
    else
        delete dialog;
}

struct DisposeOfDialog {
    void operator()(QDialog* d) const { disposeOf(d); }
};

} // namespace

int modalResultOf(int standardButton) {
    for (const ButtonInfo& b : kButtons)
        if (b.standard == standardButton)
            return b.result;
    return mrCancel;
}

// ---- QtDialogService

int QtDialogService::message(QWidget* parent, const MessageRequest& request) {
    std::unique_ptr<QMessageBox, DisposeOfDialog> box(buildMessageBox(request, parent));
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

using FileDialog = std::unique_ptr<QFileDialog, DisposeOfDialog>;

} // namespace

QString QtDialogService::openFile(QWidget* parent, const FileRequest& request) {
    QString start = request.directory;
    if (!request.fileName.isEmpty())
        start = QDir(request.directory).filePath(request.fileName);
    FileDialog dialog(new QFileDialog(parent, request.caption, start, request.filter));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(*dialog);
}

QString QtDialogService::saveFile(QWidget* parent, const FileRequest& request) {
    // The overwrite question then sees the name with its default suffix.
    FileDialog dialog(new QFileDialog(parent, request.caption, request.directory, request.filter));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The callers ask about overwriting themselves, in the user's language.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    QString suffix = request.defaultSuffix;
    while (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    dialog->setDefaultSuffix(suffix);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return withDefaultSuffix(runFileDialog(*dialog), suffix);
}

QString QtDialogService::chooseFolder(QWidget* parent, const QString& caption, const QString& directory) {
    FileDialog dialog(new QFileDialog(parent, caption, directory));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return runFileDialog(*dialog);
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
