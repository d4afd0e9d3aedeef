#include "core/history/History.h"

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "core/dialogs/FrmSplash.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/history/HistoryForm.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/mainwindow/SeriesForm.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/widgets/SkinButton.h"
#include "platform/Formats.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

std::unique_ptr<TSaveHistoryDlg> SaveHistoryDlg;
TDispHistoryForm* DispHistoryForm = nullptr;

namespace {

// While the History button opens a file: what the launched form's restores took from it.
struct OpenSession {
    bool active = false;
    int restores = 0;
    int applied = 0;
    int choicesOutOfRange = 0;   // after the latest restore
};
OpenSession g_session;

QMetaObject::Connection g_quitConnection;

QString text(const char* id) {
    return MessageTextOrBuiltIn(BaseClass ? BaseClass->Lan : nullptr, QLatin1String(id));
}

int box(const QString& message, const char* caption, platform::MsgKind kind, unsigned buttons) {
    return ShowLangMessageDlg(message, text(caption), kind, buttons, DlgButtonTexts, 1, true);
}

// A file larger than any form writes, or no regular file at all, is not read.
bool readFile(const QString& fileName, QByteArray& data) {
    platform::RegularFileRead read = platform::ReadRegularFile(fileName, history::MaxFileSize);
    data = std::move(read.data);
    return read.ok();
}

void removeHistoryIni() {
    if (QFileInfo::exists(HistoryIniPath()))
        QFile::remove(HistoryIniPath());
    // And the temporary file of a copy the program was killed in writing.
    platform::RemoveAtomicWriteLeftovers(HistoryIniPath());
}

// A file worth launching a form for: a [History] section that ends with the separator line the
// writer always puts last (a file cut short has lost it) and holds at least one component entry.
bool isCompleteHistoryFile(const QString& fileName) {
    QByteArray data;
    if (!readFile(fileName, data))
        return false;
    const HistoryDocument doc = ParseHistoryText(data);
    return doc.hasSection && doc.complete && doc.componentEntries > 0 && doc.withinLimits();
}

// The file gave the launched form nothing of its own: a form made for it goes again, a form that
// was there already goes back into hiding, and the main page shows as before. A form the file was
// applied to before it was refused goes too, whoever made it: it holds part of a file that does not
// fit it.
void undoLaunch(TFrmMainShell& shell, const QPointer<TSeriesForm>& before, bool applied) {
    TSeriesForm* form = shell.CurrentSeriesForm.data();
    if (form && (form != before.data() || applied)) {
        if (BaseClass && BaseClass->HighlightShape && form->isAncestorOf(BaseClass->HighlightShape))
            BaseClass->HighlightShape->setParent(nullptr);
        delete form;
        shell.setCurrentSeriesForm(before.data());
    } else if (form) {
        form->hide();
    }
    shell.ShowMainPage();
}

struct SessionScope {
    SessionScope() { g_session = OpenSession{true, 0, 0, 0}; }
    ~SessionScope() { g_session = OpenSession{}; }
};

} // namespace

QString HistoryIniPath() { return AppPath + QStringLiteral("History.ini"); }

// ---------------------------------------------------------------------------------------------
// Saving

TSaveHistoryDlg::TSaveHistoryDlg(const QString& HistoryKey, TForm* OwnerForm) : Key(HistoryKey), Form(OwnerForm) {
    SaveDialog.directory = HistoryDir;
    SaveDialog.filter = Key + QStringLiteral(" (*.") + Key + QLatin1Char(')');
    SaveDialog.defaultSuffix = Key;

    const QString chosen = platform::dialogs().saveFile(OwnerForm, SaveDialog);
    if (chosen.isEmpty())
        return;   // cancelled
    // The name without the key the dialog may have added must not be blank.
    QString base = QFileInfo(chosen).fileName();
    if (QFileInfo(chosen).suffix().compare(Key, Qt::CaseInsensitive) == 0)
        base.chop(Key.size() + 1);
    if (base.trimmed().isEmpty()) {
        box(text("INFILENAME"), "INFORMATION", platform::MsgKind::Warning, platform::mbOK);
        return;
    }
    QString name = chosen;
    if (QFileInfo(name).suffix().compare(Key, Qt::CaseInsensitive) != 0)
        name += QLatin1Char('.') + Key;
    SaveToFile(name);
}

bool TSaveHistoryDlg::SaveToFile(const QString& fileName) {
    FileName = fileName;
    if (QFileInfo::exists(FileName) &&
        box(text("FILEOVER"), "INFORMATION", platform::MsgKind::Information, platform::mbYes | platform::mbNo) !=
            platform::mrYes)
        return false;
    if (!WriteHistoryFile()) {
        box(text("SAVEFILEFAIL"), "INFORMATION", platform::MsgKind::Warning, platform::mbOK);
        return false;
    }
    box(text("SAVEFILESUC"), "INFORMATION", platform::MsgKind::Confirmation, platform::mbOK);
    return true;
}

bool TSaveHistoryDlg::WriteHistoryFile() {
    if (!Form || FileName.isEmpty())
        return false;
    QByteArray data = BuildHistoryText(CollectHistoryEntries(*Form), platform::decimalSeparator());
    ScrambleHistoryData(data);
    // A save of this file the program was killed in left its temporary file beside it.
    platform::RemoveAtomicWriteLeftovers(FileName);
    return platform::WriteFileAtomically(FileName, data);
}

void SaveFormHistory(const QString& HistoryKey, TForm* form) {
    SaveHistoryDlg = std::make_unique<TSaveHistoryDlg>(HistoryKey, form);
}

// ---------------------------------------------------------------------------------------------
// Reading

TDispHistoryForm::TDispHistoryForm(QWidget* parent) : TForm(QStringLiteral("DispHistoryForm"), parent) {
    hide();
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->TranslateForm(this, nullptr, MouseMoveHandler());
    TFrmSplash::StepProgress(20);
}

bool TDispHistoryForm::UnscrambleHistoryFile(const QString& FileName) const {
    return ::UnscrambleHistoryFile(FileName);
}

bool RestoreFormHistory(TForm* Form) {
    if (!Form)
        return false;
    QByteArray data;
    if (!QFileInfo::exists(HistoryIniPath()) || !readFile(HistoryIniPath(), data))
        return false;
    const HistoryDocument doc = ParseHistoryText(data);
    if (!doc.hasSection || !doc.withinLimits())
        return false;
    const int applied = ApplyHistory(*Form, doc);
    if (g_session.active) {
        ++g_session.restores;
        g_session.applied += applied;
        // A form restores again once its lists follow the restored choices: the last restore counts.
        g_session.choicesOutOfRange = applied > 0 ? ChoicesOutOfRange(*Form, doc) : 0;
    }
    return applied > 0;
}

bool OpenHistoryFile(TFrmMainShell* shell) {
    if (!shell)
        return false;
    platform::FileRequest request;
    request.directory = HistoryDir;
    request.filter = QStringLiteral("ALL Files (*)");
    const QString chosen = platform::dialogs().openFile(shell, request);
    if (chosen.isEmpty()) {
        removeHistoryIni();
        return false;   // cancelled
    }
    if (chosen.trimmed().isEmpty()) {
        box(text("MSG0031"), "MSG001", platform::MsgKind::Warning, platform::mbOK);
        return false;
    }
    if (!QFileInfo(chosen).isFile()) {
        box(text("MSG0032"), "MSG001", platform::MsgKind::Warning, platform::mbOK);
        return false;
    }

    bool opened = false;
    QByteArray data;
    const bool unscrambled =
        readFile(chosen, data) && platform::WriteFileAtomically(HistoryIniPath(), data) &&
        (DispHistoryForm ? DispHistoryForm->UnscrambleHistoryFile(HistoryIniPath())
                         : UnscrambleHistoryFile(HistoryIniPath()));
    if (unscrambled && isCompleteHistoryFile(HistoryIniPath())) {
        const SeriesLauncher* launcher = LauncherForHistoryKey(HistoryKeyOfFile(chosen));
        TSkinButton* button = launcher ? shell->SeriesButton(QLatin1String(launcher->code)) : nullptr;
        if (button) {
            const QPointer<TSeriesForm> before = shell->CurrentSeriesForm;
            const SessionScope session;
            bool launched = false;
            try {
                launched = shell->RunSeriesButton(button);
            } catch (...) {
                launched = false;   // a failing launch is reported below like any other
            }
            opened = launched && g_session.applied > 0 && g_session.choicesOutOfRange == 0;
            if (launched && !opened)
                undoLaunch(*shell, before, g_session.applied > 0);
        }
    }
    removeHistoryIni();
    if (!opened)
        box(text("MSG0040") + QFileInfo(chosen).fileName() + text("MSG0041"), "MSG001", platform::MsgKind::Warning,
            platform::mbOK);
    return opened;
}

void RemoveStaleHistoryIni() {
    if (!AppPath.isEmpty())
        removeHistoryIni();
}

void InstallHistory() {
    RemoveStaleHistoryIni();
    if (!DispHistoryForm)
        DispHistoryForm = new TDispHistoryForm();
    TFrmMainShell::HistoryOpenHandler = [](TFrmMainShell& shell) { OpenHistoryFile(&shell); };
    if (QCoreApplication* app = QCoreApplication::instance(); app && !g_quitConnection)
        g_quitConnection = QObject::connect(app, &QCoreApplication::aboutToQuit, [] { UninstallHistory(); });
}

void UninstallHistory() {
    TFrmMainShell::HistoryOpenHandler = nullptr;
    delete DispHistoryForm;
    DispHistoryForm = nullptr;
    SaveHistoryDlg.reset();
    if (g_quitConnection) {
        QObject::disconnect(g_quitConnection);
        g_quitConnection = {};
    }
}
