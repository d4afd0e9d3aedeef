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

// The file being opened, while its form is launched.
HistoryOpening* g_opening = nullptr;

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

// A file worth launching a form for: a [History] section that ends with the separator line the
// writer always puts last (a file cut short has lost it) and holds at least one component entry.
bool isCompleteHistoryFile(const HistoryDocument& doc) {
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

} // namespace

HistoryOpening::HistoryOpening(const QByteArray& plain) : Document(ParseHistoryText(plain)), m_outer(g_opening) {
    g_opening = this;
}

HistoryOpening::~HistoryOpening() { g_opening = m_outer; }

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
    if (!Form || !g_opening)
        return false;
    HistoryOpening& opening = *g_opening;
    const HistoryDocument& doc = opening.Document;
    if (!doc.hasSection || !doc.withinLimits())
        return false;
    const int applied = ApplyHistory(*Form, doc);
    ++opening.Restores;
    opening.Applied += applied;
    // A form restores again once its lists follow the restored choices: the last restore counts.
    opening.ChoicesOutOfRange = applied > 0 ? ChoicesOutOfRange(*Form, doc) : 0;
    return applied > 0;
}

bool OpenHistoryFile(TFrmMainShell* shell) {
    if (!shell)
        return false;
    platform::FileRequest request;
    request.directory = HistoryDir;
    // Named in the user's language; the pattern is Qt's and never translated.
    request.filter = text("MSGAllFiles") + QStringLiteral(" (*)");
    const QString chosen = platform::dialogs().openFile(shell, request);
    if (chosen.isEmpty())
        return false;   // cancelled
    if (chosen.trimmed().isEmpty()) {
        box(text("MSG0031"), "MSG001", platform::MsgKind::Warning, platform::mbOK);
        return false;
    }
    if (!QFileInfo(chosen).isFile()) {
        box(text("MSG0032"), "MSG001", platform::MsgKind::Warning, platform::mbOK);
        return false;
    }

    // Unscrambled in memory: a file in a shared place would be another copy's to overwrite or
    // delete while this copy's form reads it.
    bool opened = false;
    QByteArray data;
    if (readFile(chosen, data)) {
        UnscrambleHistoryData(data);
        HistoryOpening opening(data);
        const SeriesLauncher* launcher = LauncherForHistoryKey(HistoryKeyOfFile(chosen));
        TSkinButton* button = launcher ? shell->SeriesButton(QLatin1String(launcher->code)) : nullptr;
        if (button && isCompleteHistoryFile(opening.Document)) {
            const QPointer<TSeriesForm> before = shell->CurrentSeriesForm;
            bool launched = false;
            try {
                launched = shell->RunSeriesButton(button);
            } catch (...) {
                launched = false;   // a failing launch is reported below like any other
            }
            opened = launched && opening.Applied > 0 && opening.ChoicesOutOfRange == 0;
            if (launched && !opened)
                undoLaunch(*shell, before, opening.Applied > 0);
        }
    }
    if (!opened)
        box(text("MSG0040") + QFileInfo(chosen).fileName() + text("MSG0041"), "MSG001", platform::MsgKind::Warning,
            platform::mbOK);
    return opened;
}

void RemoveStaleHistoryIni() {
    if (!AppPath.isEmpty() && QFileInfo::exists(HistoryIniPath()))
        QFile::remove(HistoryIniPath());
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
