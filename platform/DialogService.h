#pragma once
// Every modal box and file dialog of the program goes through this service, so tests answer
// them by script and the whole program runs headless. The Qt implementation runs each of them
// through ExecGivingActivationBack, so the keys come back to the window beneath when it closes.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QDialog;
class QRect;
class QMessageBox;
class QWidget;

namespace platform {

enum class MsgKind { Warning, Error, Information, Confirmation, Custom };

// Buttons of a message box (a set); results are the modal results of the original run time.
enum MsgButton : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3,
    mbAbort = 1u << 4, mbRetry = 1u << 5, mbIgnore = 1u << 6
};
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

struct MessageRequest {
    QString text;
    QString caption;
    MsgKind kind = MsgKind::Information;
    unsigned buttons = mbOK;
    // Captions replacing the standard ones; an empty entry keeps the standard caption.
    QString yesText, noText, okText, cancelText;
    bool borderIcons = true;
};

struct FileRequest {
    QString caption;
    QString directory;    // initial folder
    QString fileName;     // proposed name (save)
    QString filter;       // Qt filter text, e.g. "History files (*.KTN);;ALL Files (*)"
    QString defaultSuffix;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows a modal message box; answers the ModalResult of the pressed button.
    virtual int message(QWidget* parent, const MessageRequest& request) = 0;
    // Answer the chosen path, or an empty text when cancelled. The file and folder dialogs give the
    // activation back as every other dialog does (ExecGivingActivationBack).
    virtual QString openFile(QWidget* parent, const FileRequest& request) = 0;
    virtual QString saveFile(QWidget* parent, const FileRequest& request) = 0;
    virtual QString chooseFolder(QWidget* parent, const QString& caption, const QString& directory) = 0;
    // Runs a dialog modally and answers its result code.
    virtual int exec(QDialog* dialog) = 0;
};

// The service in use; a Qt implementation unless a test installed another one.
DialogService& dialogs();
// Installs a service (not owned); nullptr restores the Qt implementation.
void setDialogService(DialogService* service);

// The box QtDialogService shows, configured but not run (the caller owns it): icon by kind,
// standard buttons with the request's captions, default and escape buttons set.
QMessageBox* buildMessageBox(const MessageRequest& request, QWidget* parent = nullptr);
// The modal result of a standard button of a box built above (mrCancel for none).
int modalResultOf(int standardButton);
// Runs a modal dialog or box. When the user answered it while it was the active window, the window
// beneath gets the keys back (its focus widget its focus): the window active as it opened, else the one
// the last run handed the activation back to (a box opened before the window system answered that),
// else the window it was opened from; never a window another modal one still blocks. On X the keyboard
// focus goes to that window as the dialog's window goes, before the server could send a key nowhere,
// and the keys Qt read meanwhile land, in their order, where the focus is once the caller is done;
// elsewhere the activation is asked for once the dialog is answered, only while no other window holds
// it. A modal window that Qt itself opens over the dialog while it runs (the print set-up's file
// dialog) gives the activation back to the modal window left on top when it closes, and the popups the
// dialog leaves open (a completion list) close with it.
// Unless its caller placed it (Qt::WA_Moved), a dialog run here stands centred over the window it
// belongs to, else on its screen, at the size its own showing gives it; so does every dialog Qt opens
// over it by itself.
int ExecGivingActivationBack(QDialog* dialog);

// Places a window that is not yet shown centred over `area` (in screen coordinates), inside the
// available area of the screen there; a window larger than that keeps its top left on the screen. Its
// client area is placed (a frame goes around it). Call it before the window shows: its native window
// is then made where it stands. A borderless window placed once it was made (as Qt places a dialog
// as it shows it) tells the window system its move while a window manager takes it into a frame of
// its own, and Qt reads where the window landed from the frame's place a moment before: the program
// then believes it at the screen's corner (and tells assistive technology so), and no word from the
// window manager corrects it.
void CentreWindow(QWidget* window, const QRect& area);

// The Qt implementation (QMessageBox, QFileDialog, QDialog::exec).
class QtDialogService : public DialogService {
public:
    int message(QWidget* parent, const MessageRequest& request) override;
    QString openFile(QWidget* parent, const FileRequest& request) override;
    QString saveFile(QWidget* parent, const FileRequest& request) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& directory) override;
    int exec(QDialog* dialog) override;
};

// Test double: answers from a script and records every call. With an empty script a message
// answers its first button (Yes, OK, ...), a file dialog answers empty (cancel) and exec answers 0.
class ScriptedDialogService : public DialogService {
public:
    struct Call {
        enum Kind { Message, OpenFile, SaveFile, ChooseFolder, Exec } kind;
        MessageRequest message;     // Message
        FileRequest file;           // OpenFile / SaveFile / ChooseFolder (caption, directory)
        QString dialogName;         // Exec: objectName of the dialog
    };

    ScriptedDialogService();                // installs itself
    ~ScriptedDialogService() override;      // restores the Qt implementation

    void answerMessage(int result) { m_messageAnswers.push_back(result); }
    void answerFile(const QString& path) { m_fileAnswers.push_back(path); }
    // The handler runs instead of the modal loop (it may click, fill in, accept...).
    void answerExec(std::function<int(QDialog*)> handler) { m_execAnswers.push_back(std::move(handler)); }

    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<MessageRequest> messages() const;
    void clear();

    int message(QWidget* parent, const MessageRequest& request) override;
    QString openFile(QWidget* parent, const FileRequest& request) override;
    QString saveFile(QWidget* parent, const FileRequest& request) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& directory) override;
    int exec(QDialog* dialog) override;

private:
    std::vector<Call> m_calls;
    std::vector<int> m_messageAnswers;
    std::vector<QString> m_fileAnswers;
    std::vector<std::function<int(QDialog*)>> m_execAnswers;
};

} // namespace platform
