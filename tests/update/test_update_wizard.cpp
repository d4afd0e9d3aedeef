// The wizard and the proxy dialog driven by clicks, against the fake server and a proxy on 127.0.0.1
// that asks for a login.
#include "UpdateFixture.h"
#include "support/FaultyDisk.h"
#include "support/FileSizeLimit.h"
#include "support/Unprivileged.h"
#include "support/WindowKeys.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/StartUp.h"
#include "core/XMLLan.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/StdControls.h"
#include "platform/FileReason.h"
#include "update/FrmSetProxy.h"
#include "update/FrmUpdate.h"
#include "update/ProxyPassword.h"
#include "update/UpdateFlow.h"

#include <QApplication>
#include <QDialog>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <optional>

using namespace updatetest;

namespace {

struct MemoryPasswords : update::ProxyPasswordStore {
    MemoryPasswords() { update::setProxyPasswordStore(this); }
    ~MemoryPasswords() override { update::setProxyPasswordStore(nullptr); }
    QString read() override { return value; }
    void write(const QString& p) override { value = p; }
    QString value;
};

void Click(QWidget* w) {
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QString PageName(const TFrmUpdate& w) { return w.nbMain->currentWidget()->objectName(); }

// The pictures looked at while developing go to the build tree, never compared.
void Grab(QWidget* w, const char* name) {
    w->grab().save(QStringLiteral(KVS_APP_DIR "/../update-%1.png").arg(QLatin1String(name)));
}

} // namespace

class WizardTest : public UpdateServerTest {
protected:
    void SetUp() override {
        UpdateServerTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Language")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/Language/English.xml"), folder + QStringLiteral("/Language/English.xml")));
        WriteFile(folder + QStringLiteral("/AppSet.ini"),
                  "[System]\nIniFileVersion=5\nDefaultLanguage=English\nDisplayAgree=0\n[HTTPURL]\nUrl=" + server.base().toUtf8() +
                      "\nFilePath=KVSUpdate\nUseProxy=0\n[DBModle]\nDownloadModle=0\n");
        ASSERT_TRUE(platform::restoreFileTime(folder + QStringLiteral("/AppSet.ini"), QStringLiteral("2026-01-02 03:04")));
        PrepareProgram(folder);
        CreateCoreObjects();
    }
    void TearDown() override {
        delete wizard;
        DestroyCoreObjects();
    }
    TFrmUpdate* Open() {
        wizard = new TFrmUpdate();
        wizard->PublicKey = keys.publicKey;
        wizard->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(wizard));
        return wizard;
    }

    // Opens the wizard, installs, and answers the lines of the Cancel page the run ends on.
    // `ready` runs on the page before Install is clicked.
    QStringList InstallUntilTheCancelPage(const std::function<void(TFrmUpdate&)>& ready = {}) {
        TFrmUpdate& w = *Open();
        Click(w.btnNext);
        Click(w.btnNext);
        if (ready)
            ready(w);
        Click(w.btnNext);
        EXPECT_EQ(PageName(w), u"Cancel");
        return w.mem7Cancel->toPlainText().split(u'\n');
    }

    // The Cancel page's lines held against the folder as it was before the run: a page that says
    // nothing changed has nothing changed; MSG0078 names, above its blank line, exactly the files
    // that differ, each sequence number as the file now records it.
    void ExpectThePageTrueToTheFolder(const QStringList& lines, const QMap<QString, QByteArray>& before) {
        const QStringList changed = ChangedFiles(before, Contents(folder));
        ASSERT_FALSE(lines.isEmpty());
        if (lines[0] == BaseClass->Lan->GetItemValue(QStringLiteral("FrmUpdate"), QStringLiteral("mem7Cancel.Lines.Strings[0]"))) {
            EXPECT_TRUE(changed.isEmpty()) << changed.join(u',').toStdString();
            return;
        }
        EXPECT_EQ(lines[0], BaseClass->Lan->GetMessageText(QStringLiteral("MSG0078")));
        const auto recordedLine = [](const QString& file, const QString& sequence) {
            return BaseClass->Lan->GetMessageText(QStringLiteral("MSG0079")).arg(file, sequence);
        };
        const QString release = recordedLine(update::ReleaseFileName,
                                             platform::IniFile(folder + u'/' + update::ReleaseFileName)
                                                 .readString(update::ReleaseSection, update::SequenceKey));
        const QString settings = recordedLine(QStringLiteral("AppSet.ini"),
                                              platform::IniFile(folder + QStringLiteral("/AppSet.ini"))
                                                  .readString(QStringLiteral("Update"), QStringLiteral("ListSequence")));
        QStringList named;
        for (qsizetype i = 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
            if (lines[i] == release)
                named << update::ReleaseFileName;
            else if (lines[i] == settings)
                named << QStringLiteral("AppSet.ini");
            else
                named << lines[i].section(QStringLiteral(" (table "), 0, 0);   // a table: its catalogue
        }
        named.removeDuplicates();
        named.sort();
        EXPECT_EQ(named, changed) << lines.join(u'\n').toStdString();
    }

    // Serves a catalogue with tables newer than the program folder's, signed in `tables`; with
    // `withRefusedRow` one of them holds a row the local catalogue refuses.
    void ServeTables(bool withRefusedRow);

    platform::ScriptedDialogService boxes;
    MemoryPasswords passwords;
    TFrmUpdate* wizard = nullptr;
    QByteArray tables;   // the [Tables] section of the list
};

TEST_F(WizardTest, StepsBackAndForthAndFolderChecks) {
    TFrmUpdate& w = *Open();
    EXPECT_EQ(PageName(w), u"Welcome");
    EXPECT_FALSE(w.btnBack->isEnabled());
    Grab(&w, "1-welcome");
    Click(w.btnNext);
    EXPECT_EQ(PageName(w), u"SelectPath");
    EXPECT_EQ(w.lbl4InstallFolder->text(), QDir(folder).absolutePath());
    Grab(&w, "2-folder");
    boxes.answerFile(dir.filePath(QStringLiteral("data")) + u'/');
    Click(w.btnChangeFolder);
    EXPECT_EQ(w.lbl4InstallFolder->text(), dir.filePath(QStringLiteral("data")));
    Click(w.btnNext);
    EXPECT_EQ(PageName(w), u"BeforeCopyFile");
    EXPECT_EQ(w.btnNext->text(), u"Install");
    Grab(&w, "3-ready");
    // Back to the folder step forgets the folder chosen with Change.
    Click(w.btnBack);
    EXPECT_EQ(w.lbl4InstallFolder->text(), QDir(folder).absolutePath());
    Click(w.btnBack);
    EXPECT_EQ(PageName(w), u"Welcome");

    // No server address: refused at the folder step.
    w.Settings.UrlInfo.Url = QStringLiteral("  ");
    Click(w.btnNext);
    Click(w.btnNext);
    EXPECT_EQ(PageName(w), u"SelectPath");
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text, BaseClass->Lan->GetMessageText(QStringLiteral("MSG0063")));

    // Cancel answered No changes nothing; Yes shows the Cancel page, whose button closes.
    boxes.answerMessage(platform::mrNo);
    Click(w.btnCancel);
    EXPECT_EQ(PageName(w), u"SelectPath");
    boxes.answerMessage(platform::mrYes);
    Click(w.btnCancel);
    EXPECT_EQ(PageName(w), u"Cancel");
    EXPECT_EQ(w.btnNext->text(), u"Finish");
    EXPECT_FALSE(w.btnCancel->isEnabled());
}

TEST_F(WizardTest, InstallRunsTheUpdateAndShowsTheLog) {
    WriteFile(folder + QStringLiteral("/KVS"), "old");
    Publish({{QStringLiteral("KVS"), Pattern(7000)}, {QStringLiteral("Help\\index.html"), "<p>", QStringLiteral("2026-11-02 10:15"), true}});
    TFrmUpdate& w = *Open();
    Click(w.btnNext);
    Click(w.btnNext);
    Click(w.btnNext);   // Install: the run ends on the Finish page
    EXPECT_EQ(PageName(w), u"Finish");
    EXPECT_EQ(w.sgLog->rowCount(), 2);
    EXPECT_EQ(w.sgLog->Cell(1, 0), u"KVS");
    EXPECT_EQ(w.sgLog->Cell(2, 0), u"7000 B");
    EXPECT_EQ(w.sgLog->Cell(4, 1), u"2026-11-02 10:15");
    EXPECT_EQ(w.lblLog->text(), u"Files updated:    2");
    EXPECT_EQ(w.sgCopyLog->rowCount(), 2);
    EXPECT_EQ(w.pbarMain->value(), w.pbarMain->maximum());
    EXPECT_TRUE(BaseClass->UpdatePending);
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS.bak")), Pattern(7000));
    Grab(&w, "5-finish");
    Click(w.btnNext);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WizardTest, CancelBetweenPiecesStopsTheDownloadAndChangesNothing) {
    WriteFile(folder + QStringLiteral("/KVS"), "old");
    Publish({{QStringLiteral("KVS"), Pattern(400 * 1024)}});
    TFrmUpdate& w = *Open();
    Click(w.btnNext);
    Click(w.btnNext);
    bool clicked = false;
    QObject::connect(w.pbarSecondary, &QProgressBar::valueChanged, &w, [&](int value) {
        if (value < 2048 || clicked)
            return;
        clicked = true;
        Click(w.btnDetailed1);
        Grab(&w, "4-copy");
        boxes.answerMessage(platform::mrYes);
        QTimer::singleShot(0, &w, [&] { Click(w.btnCancel); });
    });
    Click(w.btnNext);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(PageName(w), u"Cancel");
    const int pieces = int(FileRequests().size()) - 1;
    EXPECT_GE(pieces, 1);
    EXPECT_LT(pieces, 200);   // far fewer than the file's 200 pieces
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/KVS.bak")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/.update-staging")));
    EXPECT_FALSE(BaseClass->UpdatePending);
    Grab(&w, "6-cancel");
}

// Escape as a user presses it: to the window's focus widget, or the window when nothing has focus.
void PressEscape(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Escape);
}

// The wizard as the main window runs it: modally, in its host dialog, which `drive` works while it is shown.
int RunModal(TFrmUpdate& w, platform::ScriptedDialogService& boxes, std::function<void(QDialog*)> drive) {
    boxes.answerExec([drive](QDialog* host) {
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host));
        host->activateWindow();
        drive(host);
        return host->isVisible() ? -1 : host->result();
    });
    return w.ShowModal();
}

TEST_F(WizardTest, EscapeAsksBeforeStoppingAndNeverHidesTheWizard) {
    wizard = new TFrmUpdate();
    TFrmUpdate& w = *wizard;
    const int result = RunModal(w, boxes, [&](QDialog* host) {
        Click(w.btnNext);
        ASSERT_EQ(PageName(w), u"SelectPath");
        boxes.answerMessage(platform::mrNo);
        PressEscape(host);
        EXPECT_TRUE(host->isVisible());
        EXPECT_EQ(PageName(w), u"SelectPath");
        ASSERT_EQ(boxes.messages().size(), 1u);
        EXPECT_EQ(boxes.messages()[0].text, BaseClass->Lan->GetMessageText(QStringLiteral("MSG0061")));
        boxes.answerMessage(platform::mrYes);
        PressEscape(host);
        EXPECT_TRUE(host->isVisible());
        EXPECT_EQ(PageName(w), u"Cancel");
        EXPECT_TRUE(w.Cancelled);
        // On the last page there is nothing left to stop: Escape closes, without a question.
        PressEscape(host);
        EXPECT_FALSE(host->isVisible());
    });
    EXPECT_EQ(result, int(platform::mrCancel));
    EXPECT_EQ(boxes.messages().size(), 2u);
}

TEST_F(WizardTest, EscapeDuringTheRunStopsItThereAndNothingShowsAfterwards) {
    // The version list never comes: the run waits on it, where a failure would offer the proxy dialog.
    WriteFile(folder + QStringLiteral("/KVS"), "old");
    Publish({{QStringLiteral("KVS"), Pattern(7000)}});
    server.stallOnRequest = 0;
    wizard = new TFrmUpdate();
    TFrmUpdate& w = *wizard;
    bool pressed = false;
    RunModal(w, boxes, [&](QDialog* host) {
        Click(w.btnNext);
        Click(w.btnNext);
        // Once the list was asked for: the window's close and the close button answered No, then Escape and Yes.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, host, [&] {
            if (pressed || server.log.isEmpty())
                return;
            pressed = true;
            EXPECT_TRUE(w.Running);
            // The window's close and the title bar's close button ask the same question; No goes on.
            boxes.answerMessage(platform::mrNo);
            host->close();
            boxes.answerMessage(platform::mrNo);
            Click(w.CloseButton);
            EXPECT_TRUE(host->isVisible());
            EXPECT_EQ(PageName(w), u"CopyFile");
            boxes.answerMessage(platform::mrYes);
            PressEscape(host);
            EXPECT_TRUE(host->isVisible());
            EXPECT_EQ(PageName(w), u"Cancel");
            EXPECT_FALSE(w.btnNext->isEnabled());   // closes only once the run has stopped
        });
        poll.start(10);
        Click(w.btnNext);   // Install: returns when the run has ended
        poll.stop();
        EXPECT_TRUE(host->isVisible());
        EXPECT_EQ(PageName(w), u"Cancel");
        EXPECT_TRUE(w.btnNext->isEnabled());
        Click(w.btnNext);
    });
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(w.Running);
    // The three questions, and no window of the run after them: no proxy dialog, no box.
    ASSERT_EQ(boxes.messages().size(), 3u);
    for (const auto& box : boxes.messages())
        EXPECT_EQ(box.text, BaseClass->Lan->GetMessageText(QStringLiteral("MSG0061")));
    int windows = 0;
    for (const auto& call : boxes.calls())
        windows += call.kind == platform::ScriptedDialogService::Call::Exec;
    EXPECT_EQ(windows, 1);   // the wizard's own
    EXPECT_EQ(server.log, QStringList{"GET /KVSUpdate/Vorsk_VERSION.ini"});
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/TmpVersion.ini")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/.update-staging")));
    EXPECT_EQ(w.mem7Cancel->toPlainText(), BaseClass->Lan->GetItemValue(QStringLiteral("FrmUpdate"), QStringLiteral("mem7Cancel.Lines.Strings[0]")));
}

TEST_F(WizardTest, AFailedRunSaysWhyOnItsLastPage) {
    WriteFile(folder + QStringLiteral("/KVS"), "old");
    Publish({{QStringLiteral("KVS"), Pattern(7000)}});
    server.setFile(QStringLiteral("KVSUpdate/KVS"), Pattern(7000, 5));   // not the file the list names
    const QStringList lines = InstallUntilTheCancelPage();
    TFrmUpdate& w = *wizard;
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], BaseClass->Lan->GetItemValue(QStringLiteral("FrmUpdate"), QStringLiteral("mem7Cancel.Lines.Strings[0]")));
    EXPECT_EQ(lines.last(), u"KVS: the file is not the one the list names");
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/TmpVersion.ini")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/.update-staging")));
    Grab(&w, "8-failed");
}

// T1 newer on the server; T5 newer too, but with a NULL the local NOT NULL refuses.
void WizardTest::ServeTables(bool withRefusedRow) {
    const QString serverDb = dir.filePath(QStringLiteral("server.db"));
    ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/data/VorskData.db"), serverDb));
    for (const char* sql : {"CREATE TABLE T1 (ID INTEGER, D DOUBLE)", "INSERT INTO T1 VALUES (1, 1.0)",
                            "CREATE TABLE T5 (ID INTEGER, SeriesName TEXT NOT NULL)", "INSERT INTO T5 VALUES (50, 'x')",
                            "INSERT INTO Version VALUES ('T1', 3), ('T5', 1)"})
        DM->Execute(QLatin1String(sql));
    {
        TDM serverSide(nullptr, serverDb);
        for (const char* sql : {"CREATE TABLE T1 (ID INTEGER, D DOUBLE)", "INSERT INTO T1 VALUES (1, 2.0)",
                                "CREATE TABLE T5 (ID INTEGER, SeriesName TEXT)", "INSERT INTO T5 VALUES (51, NULL)",
                                "INSERT INTO Version VALUES ('T1', 4)"})
            serverSide.Execute(QLatin1String(sql));
        serverSide.Execute(QStringLiteral("INSERT INTO Version VALUES ('T5', ?)"), {withRefusedRow ? 2 : 1});
    }
    ASSERT_TRUE(server.setCatalogue(serverDb));
    ASSERT_TRUE(platform::IniFile(folder + QStringLiteral("/AppSet.ini")).writeString(QStringLiteral("DBModle"), QStringLiteral("DownloadModle"), QStringLiteral("1")));
    tables = withRefusedRow ? TablesSection(serverDb, {{"T1", 4}, {"T5", 2}}) : TablesSection(serverDb, {{"T1", 4}});
}

TEST_F(WizardTest, ARowTheCatalogueRefusesChangesNothingAndThePageSaysSo) {
    ServeTables(true);
    Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}}, tables);
    const QStringList lines = InstallUntilTheCancelPage();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], BaseClass->Lan->GetItemValue(QStringLiteral("FrmUpdate"), QStringLiteral("mem7Cancel.Lines.Strings[0]")));
    EXPECT_TRUE(lines[2].startsWith(u"T5: ")) << lines[2].toStdString();
    // True to its word: no file, no table, no sequence.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Help/new.html")));
    QueryRows rows;
    ASSERT_TRUE(DM->QueryToData(QStringLiteral("SELECT D FROM T1"), {}, rows));
    EXPECT_EQ(rows.rows, (QList<QVariantList>{{1.0}}));
    EXPECT_EQ(DM->QueryScalar(QStringLiteral("SELECT VersionID FROM Version WHERE ModelName = 'T1'"), {}), 3);
    EXPECT_FALSE(platform::IniFile(folder + QStringLiteral("/AppSet.ini")).valueExists(QStringLiteral("Update"), QStringLiteral("ListSequence")));
    EXPECT_TRUE(boxes.messages().empty());
}

// Under a shell's file size limit below the catalogue's size a commit the limit refuses could not
// be rolled back either: the catalogue would stay half-written beside its journal, and the program,
// started again under the same limit, could not open it. The run stops before it writes anything.
TEST_F(WizardTest, AFileSizeLimitBelowTheCataloguesSizeStopsTheRunBeforeAnythingIsWritten) {
    ServeTables(false);
    Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}}, tables);
    const QString catalogue = folder + QStringLiteral("/data/VorskData.db");
    constexpr rlim_t limit = 10 * 1024;   // `ulimit -f 10`
    ASSERT_GT(QFileInfo(catalogue).size(), qint64(limit));
    const QMap<QString, QByteArray> before = Contents(folder);
    // In this process, as the program meets it from its start (the signal ignored): a child would
    // inherit none of the painting threads the wizard's pictures wait for.
    std::optional<FileSizeLimit> shellLimit;
    const QStringList lines = InstallUntilTheCancelPage([&](TFrmUpdate&) { shellLimit.emplace(limit); });
    shellLimit.reset();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], BaseClass->Lan->GetItemValue(QStringLiteral("FrmUpdate"), QStringLiteral("mem7Cancel.Lines.Strings[0]")));
    EXPECT_EQ(lines[2], platform::FileReason(catalogue, QStringLiteral("cannot be written, so the tables could not be copied: ") +
                                                            platform::SystemReason(EFBIG)));
    EXPECT_TRUE(boxes.messages().empty());
    // Every file byte for byte as it was, the catalogue without a journal, its table as it was.
    EXPECT_EQ(ChangedFiles(before, Contents(folder)), QStringList());
    EXPECT_EQ(DM->QueryScalar(QStringLiteral("SELECT D FROM T1"), {}), 1.0);
}

// Another copy of the program holds the catalogue with a change not yet saved (All Settings open, its
// journal beside the catalogue): the tables' transaction is refused before it writes anything. The
// last page says that no file was changed, and why; the other copy's change is left to it.
TEST_F(WizardTest, ACatalogueAnotherCopyIsWritingStopsTheRunBeforeAnythingIsWritten) {
    ServeTables(false);
    Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}}, tables);
    const QString catalogue = folder + QStringLiteral("/data/VorskData.db");
    TDM otherCopy(nullptr, catalogue);
    otherCopy.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    otherCopy.Execute(QStringLiteral("UPDATE T1 SET D = 5"));
    ASSERT_TRUE(QFileInfo::exists(catalogue + QStringLiteral("-journal")));
    const QMap<QString, QByteArray> before = Contents(folder);
    const QStringList lines = InstallUntilTheCancelPage();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], BaseClass->Lan->GetItemValue(QStringLiteral("FrmUpdate"), QStringLiteral("mem7Cancel.Lines.Strings[0]")));
    EXPECT_EQ(lines[2], platform::FileReason(catalogue, QStringLiteral("the tables were not written: database is locked")));
    // True to its word: every file byte for byte, the catalogue and the other copy's journal too.
    ExpectThePageTrueToTheFolder(lines, before);
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(DM->QueryScalar(QStringLiteral("SELECT D FROM T1"), {}), 1.0);
    otherCopy.Execute(QStringLiteral("COMMIT"));
    EXPECT_FALSE(QFileInfo::exists(catalogue + QStringLiteral("-journal")));
    EXPECT_EQ(DM->QueryScalar(QStringLiteral("SELECT D FROM T1"), {}), 5.0);
}

// A catalogue the user may not write, beside the journal a copy killed while All Settings held a
// change left (one SQLite ignores): the first table write is refused, and since nothing was written
// the last page says that no file was changed, and why; the journal is not taken for the run's own.
TEST_F(WizardTest, ACatalogueTheUserMayNotWriteBesideAnOldJournalChangesNothing) {
    ServeTables(false);
    Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}}, tables);
    const QString catalogue = folder + QStringLiteral("/data/VorskData.db");
    ASSERT_TRUE(testsupport::LeaveKilledWritersJournal(catalogue, "UPDATE T1 SET D = 5"));
    testsupport::FaultyDisk disk(catalogue);
    ASSERT_TRUE(disk.active());
    disk.openReadOnly();
    ASSERT_TRUE(DM->ConnectDatabase());
    const QMap<QString, QByteArray> before = Contents(folder);
    const QStringList lines = InstallUntilTheCancelPage();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], BaseClass->Lan->GetItemValue(QStringLiteral("FrmUpdate"), QStringLiteral("mem7Cancel.Lines.Strings[0]")));
    EXPECT_EQ(lines[2], platform::FileReason(catalogue, QStringLiteral("the tables were not written: ") +
                                                            platform::SystemReason(EACCES)));
    ExpectThePageTrueToTheFolder(lines, before);
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(DM->QueryScalar(QStringLiteral("SELECT D FROM T1"), {}), 1.0);
}

// A commit the disk stops part-way whose catalogue cannot be put back either (the disk refuses the
// pages written back too): the last page lists the catalogue as changed beside its journal, and says
// why; the program's next opening of it, with room on the disk, makes it whole.
TEST_F(WizardTest, ACatalogueThatCannotBePutBackIsListedChangedBesideItsJournal) {
    ServeTables(false);
    Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}}, tables);
    const QString catalogue = folder + QStringLiteral("/data/VorskData.db");
    const QByteArray bytes = ReadFile(catalogue);
    testsupport::FaultyDisk disk(catalogue);
    ASSERT_TRUE(disk.active());
    ASSERT_TRUE(DM->ConnectDatabase());   // through the faulty disk
    const long long page = (long long)DM->QueryScalar(QStringLiteral("PRAGMA page_size"), {});
    ASSERT_GT(page, 0);
    // The catalogue's first page only: the commit writes it, then is refused at the next.
    const QStringList lines = InstallUntilTheCancelPage([&](TFrmUpdate&) { disk.refuseWritesPast(page); });
    EXPECT_GT(disk.written(), 0);
    ASSERT_GE(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], BaseClass->Lan->GetMessageText(QStringLiteral("MSG0078")));
    EXPECT_TRUE(lines.contains(QStringLiteral("data/VorskData.db (changed, beside its journal, until the program opens it again)")))
        << lines.join(u'\n').toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("data/VorskData.db (table T1)"))) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.last(), platform::FileReason(catalogue, QStringLiteral("the tables were not written: ") +
                                                                platform::SystemReason(ENOSPC)) +
                                QStringLiteral("; it could not be put back as it was: its journal is left beside it"));
    EXPECT_TRUE(boxes.messages().empty());
    // True to its word: the journal is hot, and a reading cannot play it back while the disk refuses.
    EXPECT_TRUE(QFileInfo::exists(catalogue + QStringLiteral("-journal")));
    QueryRows rows;
    EXPECT_FALSE(DM->QueryToData(QStringLiteral("SELECT D FROM T1"), {}, rows));
    // The program opens it again with room on the disk: whole, as before the run.
    disk.refuseWritesPast(-1);
    ASSERT_TRUE(DM->ConnectDatabase());
    EXPECT_EQ(DM->QueryScalar(QStringLiteral("SELECT D FROM T1"), {}), 1.0);
    EXPECT_FALSE(QFileInfo::exists(catalogue + QStringLiteral("-journal")));
    EXPECT_EQ(ReadFile(catalogue), bytes);
}

// Past the record of the list's sequence the run has changed the folder: the last page says what it
// recorded and replaced, nothing it did not, and the reason names the file it stopped at.
TEST_F(WizardTest, AFailureAfterFilesWereReplacedNamesThemOnTheLastPage) {
    ServeTables(false);
    // The second file cannot take its place: a folder full of things stands there.
    WriteFile(folder + QStringLiteral("/Help/new.html"), "old");
    WriteFile(folder + QStringLiteral("/img/a.bin/inside"), "x");
    Publish({{QStringLiteral("Help\\new.html"), "new"}, {QStringLiteral("img\\a.bin"), "bytes"}}, tables);
    QMap<QString, QByteArray> before;
    const QStringList lines = InstallUntilTheCancelPage([&](TFrmUpdate&) { before = Contents(folder); });
    TFrmUpdate& w = *wizard;
    ExpectThePageTrueToTheFolder(lines, before);
    EXPECT_EQ(lines.value(lines.size() - 2), QString());
    EXPECT_EQ(lines.last(), platform::FileReason(folder + QStringLiteral("/img/a.bin"),
                                                 QStringLiteral("not replaced: ") + platform::SystemReason(EISDIR)));
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/Help/new.html")), "new");
    // The tables' transaction was not committed: T1 is not among what was replaced, nor changed.
    EXPECT_EQ(DM->QueryScalar(QStringLiteral("SELECT D FROM T1"), {}), 1.0);
    EXPECT_TRUE(boxes.messages().empty());
    Grab(&w, "9-partly");
}

// The disk fills between the two records of the list's sequence: Release.ini holds it, AppSet.ini
// does not, and the last page says just that.
TEST_F(WizardTest, AFullDiskBetweenTheRecordsOfTheSequenceNamesTheOneWritten) {
    constexpr qint64 listed = 1800000000;
    Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}}, {}, nullptr, listed);
    QMap<QString, QByteArray> before;
    std::optional<FileSizeLimit> disk;
    const QStringList lines = InstallUntilTheCancelPage([&](TFrmUpdate& w) {
        before = Contents(folder);
        // Once the file is fetched the disk takes no more than a Release.ini.
        QObject::connect(w.pbarMain, &QProgressBar::valueChanged, &w, [&](int value) {
            if (value > 0 && value == w.pbarMain->maximum() && !disk)
                disk.emplace(rlim_t(update::ReleaseFileText(listed).size()));
        });
    });
    disk.reset();
    ExpectThePageTrueToTheFolder(lines, before);
    EXPECT_EQ(ChangedFiles(before, Contents(folder)), QStringList{update::ReleaseFileName});
    EXPECT_EQ(ReadFile(folder + u'/' + update::ReleaseFileName), update::ReleaseFileText(listed));
    EXPECT_EQ(lines.last(), platform::FileReason(folder + QStringLiteral("/AppSet.ini"),
                                                 QStringLiteral("the list's sequence number not written: ") +
                                                     platform::SystemReason(EFBIG)));
    EXPECT_TRUE(boxes.messages().empty());
}

// A folder chosen with Change that never ran an update, without settings of its own, still refuses
// a list signed before the running program's release.
TEST_F(WizardTest, AFolderChosenWithChangeRefusesAListOlderThanTheRelease) {
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    WriteFile(other.filePath(QStringLiteral("KVS")), "another copy");
    WriteFile(folder + u'/' + update::ReleaseFileName, update::ReleaseFileText(1700000000));
    Publish({{QStringLiteral("KVS"), Pattern(7000)}}, {}, nullptr, 1699999999);
    TFrmUpdate& w = *Open();
    Click(w.btnNext);
    boxes.answerFile(other.path());
    Click(w.btnChangeFolder);
    Click(w.btnNext);
    Click(w.btnNext);   // Install
    EXPECT_EQ(PageName(w), u"Cancel");
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text, BaseClass->Lan->GetMessageText(QStringLiteral("MSG0077")));
    EXPECT_EQ(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"KVS"});
    EXPECT_EQ(ReadFile(other.filePath(QStringLiteral("KVS"))), "another copy");
    EXPECT_TRUE(FileRequests().isEmpty()) << FileRequests().join(u'|').toStdString();
}

// A Release.ini the user running the program may not write is found out before anything is placed:
// the Cancel page's "No file was changed" is true.
TEST_F(WizardTest, AReadOnlyReleaseIniStopsTheRunBeforeAnythingIsPlaced) {
    const QString release = folder + u'/' + update::ReleaseFileName;
    WriteFile(release, update::ReleaseFileText(1700000000));
    ASSERT_TRUE(QFile::setPermissions(release, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}}, {}, nullptr, 1700000001);
    testsupport::RunUnprivileged({folder}, [&] {
        const QStringList lines = InstallUntilTheCancelPage();
        ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines[0], BaseClass->Lan->GetItemValue(QStringLiteral("FrmUpdate"), QStringLiteral("mem7Cancel.Lines.Strings[0]")));
        EXPECT_TRUE(lines[2].contains(QStringLiteral("Release.ini: cannot be written"))) << lines[2].toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Help/new.html")));
        EXPECT_EQ(ReadFile(release), update::ReleaseFileText(1700000000));
        EXPECT_FALSE(platform::IniFile(folder + QStringLiteral("/AppSet.ini")).valueExists(QStringLiteral("Update"), QStringLiteral("ListSequence")));
        EXPECT_TRUE(boxes.messages().empty());
    });
}

TEST_F(WizardTest, AnUpdateIntoAnotherFolderCompletesThereAndAsksNoRestart) {
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    WriteFile(other.filePath(QStringLiteral("KVS")), "another copy");
    WriteFile(folder + QStringLiteral("/KVS"), "running");
    Publish({{QStringLiteral("KVS"), Pattern(7000)}});
    InstallUpdate();
    TFrmMainShell window;
    window.show();
    bool finished = false;
    boxes.answerExec([&](QDialog* host) {
        host->show();
        TFrmUpdate& w = *FrmUpdate;
        w.PublicKey = keys.publicKey;
        Click(w.btnNext);
        boxes.answerFile(other.path());
        Click(w.btnChangeFolder);
        Click(w.btnNext);
        Click(w.btnNext);   // Install
        finished = PageName(w) == u"Finish";
        Click(w.btnNext);
        return host->result();
    });
    RunUpdateWizard(window);
    EXPECT_TRUE(finished);
    // The new program is in place there, with the record of the list it came with (the folder has no
    // settings file to keep it in), and nothing else was made, there or here.
    EXPECT_EQ(ReadFile(other.filePath(QStringLiteral("KVS"))), Pattern(7000));
    EXPECT_TRUE(QFileInfo(other.filePath(QStringLiteral("KVS"))).isExecutable());
    EXPECT_EQ(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"KVS", update::ReleaseFileName}));
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS")), "running");
    for (const char* name : {"KVS.bak", "TmpVersion.ini", ".update-staging", "update.bat"})
        EXPECT_FALSE(QFileInfo::exists(folder + u'/' + QLatin1String(name))) << name;
    // The running program was not updated: no question says it was.
    EXPECT_FALSE(BaseClass->UpdatePending);
    EXPECT_TRUE(boxes.messages().empty());
    FinishUpdateAtExit();
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS")), "running");
    TFrmMainShell::UpdateHandler = nullptr;
}

// The wizard and its proxy dialog are named by their titles and open on their first control, never on
// the title bar's close button (Return would close them), tell only their own default button as the default, and Shift+Tab goes
// round the controls Tab goes round.
TEST_F(WizardTest, TheWizardAndTheProxyDialogOpenOnTheirFirstControl) {
    wizard = new TFrmUpdate();
    TFrmUpdate& w = *wizard;
    RunModal(w, boxes, [&](QDialog* host) {
        ASSERT_TRUE(QTest::qWaitFor([host] { return QApplication::activeWindow() == host; }, 2000));
        testsupport::ExpectWindowOpened(host, w.mem2Welcome, w.btnNext);   // its welcome text first
        EXPECT_EQ(testsupport::WindowName(host), "Update");   // the title its title bar shows
        host->hide();
    });
    TFrmSetProxy proxy;
    proxy.FormShow();
    boxes.answerExec([&](QDialog* host) {
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host));
        host->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([host] { return QApplication::activeWindow() == host; }, 2000));
        testsupport::ExpectWindowOpened(host, proxy.cboxUseProxy, proxy.btnOk);
        EXPECT_EQ(testsupport::WindowName(host), "Set Proxy");
        host->hide();
        return int(platform::mrCancel);
    });
    proxy.ShowModal();
}

class ProxyTest : public WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        ASSERT_TRUE(server.setCatalogue(folder + QStringLiteral("/data/VorskData.db")));
        proxy.actAsProxyFor(&server, "alice", "s3cret");
    }
    // Fills the dialog as a user would and presses Ok.
    static void Type(TFrmSetProxy& d, quint16 port, const QString& password) {
        if (!d.cboxUseProxy->isChecked())
            Click(d.cboxUseProxy);
        d.edtProxyAddress->setText(QStringLiteral("127.0.0.1"));
        d.edtProxyPort->setText(QString::number(port));
        if (!d.cboxProxyLogin->isChecked())
            Click(d.cboxProxyLogin);
        d.edtUseName->setText(QStringLiteral("alice"));
        d.edtUsePassword->setText(password);
    }
    FakeUpdateServer proxy;
};

TEST_F(ProxyTest, ClickRulesAndWhatOkWrites) {
    TFrmSetProxy d;
    d.UrlInfo.UseProxy = true;
    d.FormShow();
    d.show();
    EXPECT_TRUE(d.edtProxyAddress->isEnabled());
    EXPECT_FALSE(d.edtUseName->isEnabled());
    Click(d.cboxProxyLogin);
    EXPECT_TRUE(d.edtUsePassword->isEnabled());
    Click(d.cboxUseProxy);
    for (QWidget* c : {static_cast<QWidget*>(d.cboxProxyLogin), static_cast<QWidget*>(d.edtProxyAddress),
                       static_cast<QWidget*>(d.edtProxyPort), static_cast<QWidget*>(d.edtUseName),
                       static_cast<QWidget*>(d.edtUsePassword)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    Click(d.cboxUseProxy);
    EXPECT_TRUE(d.edtUseName->isEnabled());   // the login box's rule again

    Type(d, 3128, QStringLiteral("s3cret"));
    Grab(&d, "7-proxy");
    Click(d.btnOk);   // DownloadModle 0: saved and confirmed without a test
    EXPECT_TRUE(d.Confirmed);
    EXPECT_EQ(proxy.log.size(), 0);
    const platform::IniFile ini(folder + QStringLiteral("/AppSet.ini"));
    EXPECT_EQ(ini.readString(QStringLiteral("HTTPURL"), QStringLiteral("UseProxy")), u"1");
    EXPECT_EQ(ini.readString(QStringLiteral("HTTPURL"), QStringLiteral("UserLogin")), u"1");
    EXPECT_EQ(ini.readString(QStringLiteral("HTTPURL"), QStringLiteral("ProxyAddress")), u"127.0.0.1");
    EXPECT_EQ(ini.readString(QStringLiteral("HTTPURL"), QStringLiteral("ProxyPort")), u"3128");
    EXPECT_EQ(ini.readString(QStringLiteral("HTTPURL"), QStringLiteral("UserName")), u"alice");
    EXPECT_TRUE(ini.valueExists(QStringLiteral("HTTPURL"), QStringLiteral("UserPassword")));
    EXPECT_EQ(ini.readString(QStringLiteral("HTTPURL"), QStringLiteral("UserPassword")), u"");
    EXPECT_FALSE(ReadFile(folder + QStringLiteral("/AppSet.ini")).contains("s3cret"));
    EXPECT_EQ(passwords.value, u"s3cret");
    EXPECT_EQ(platform::fileStamp(folder + QStringLiteral("/AppSet.ini")), u"2026-01-02 03:04");
}

// A port that is no port number is refused with the conversion message before anything is written or
// asked, and the focus stays on it for the correction.
TEST_F(ProxyTest, APortThatIsNoPortNumberIsRefusedOnItsField) {
    const QByteArray before = ReadFile(folder + QStringLiteral("/AppSet.ini"));
    TFrmSetProxy d;
    d.DownloadModle = 1;
    d.UrlInfo.Url = update::WsdlAddress(server.base());
    d.FormShow();
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    Type(d, 3128, QStringLiteral("s3cret"));
    for (const char* port : {"abc", "0", "65536", "", " ", "80x", "-1"}) {
        SCOPED_TRACE(port);
        boxes.clear();
        d.edtProxyPort->clear();
        QTest::keyClicks(d.edtProxyPort, QLatin1String(port));
        d.btnOk->setFocus();
        Click(d.btnOk);
        EXPECT_FALSE(d.Confirmed);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(boxes.messages().size(), 1u);
        EXPECT_EQ(boxes.messages()[0].text,
                  QString::fromLatin1(port).trimmed() + BaseClass->Lan->GetMessageText(QStringLiteral("MSGConvertError")));
        EXPECT_EQ(boxes.messages()[0].caption, BaseClass->Lan->GetMessageText(QStringLiteral("MSG001")));
        EXPECT_TRUE(d.edtProxyPort->hasFocus());
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/AppSet.ini")), before);
        EXPECT_TRUE(server.log.isEmpty()) << server.log.join(u'\n').toStdString();
        EXPECT_TRUE(proxy.log.isEmpty());
    }
    // Both ends of the range pass; without a test the values are stored and confirmed.
    d.DownloadModle = 0;
    for (const char* port : {"1", "65535"}) {
        d.show();
        d.edtProxyPort->clear();
        QTest::keyClicks(d.edtProxyPort, QLatin1String(port));
        boxes.clear();
        Click(d.btnOk);
        EXPECT_TRUE(d.Confirmed) << port;
        EXPECT_TRUE(boxes.messages().empty()) << port;
        EXPECT_EQ(platform::IniFile(folder + QStringLiteral("/AppSet.ini")).readString(QStringLiteral("HTTPURL"),
                                                                                     QStringLiteral("ProxyPort")),
                  QLatin1String(port));
    }
}

TEST_F(ProxyTest, TestThroughAProxyThatAsksForALogin) {
    TFrmSetProxy d;
    d.DownloadModle = 1;
    d.UrlInfo.Url = update::WsdlAddress(server.base());
    d.FormShow();
    d.show();
    Type(d, proxy.port(), QStringLiteral("wrong"));
    Click(d.btnOk);   // not reached: the error box, the dialog stays
    EXPECT_FALSE(d.Confirmed);
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(proxy.log.value(0).startsWith(u"PROXY refused")) << proxy.log.join(u'\n').toStdString();

    proxy.log.clear();
    d.edtUsePassword->setText(QStringLiteral("s3cret"));
    Click(d.btnOk);
    EXPECT_TRUE(d.Confirmed);
    EXPECT_TRUE(proxy.log.join(u'\n').contains(QStringLiteral("PROXY authorised POST"))) << proxy.log.join(u'\n').toStdString();

    // The service's own answers: 1 keeps the dialog open, 2 closes it unconfirmed with MSG0074.
    EXPECT_FALSE(d.isVisible());
    server.serviceAnswersOne = true;
    d.show();
    Click(d.btnOk);
    EXPECT_FALSE(d.Confirmed);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(boxes.messages().size(), 1u);
}

TEST_F(ProxyTest, WizardOffersTheProxyAndTestsAgainBeforeGoingOn) {
    // Nothing answers at the stored address; through the proxy the update server does.
    WriteFile(folder + QStringLiteral("/AppSet.ini"),
              "[System]\nIniFileVersion=5\n[HTTPURL]\nUrl=http://127.0.0.1:1/\nFilePath=KVSUpdate\n[DBModle]\nDownloadModle=1\n");
    Publish({{QStringLiteral("Help\\x.html"), "x", QStringLiteral("2026-11-02 10:15"), true}});
    TFrmUpdate& w = *Open();
    boxes.answerExec([&](QDialog* host) {
        host->show();
        Type(*w.FrmSetProxy, proxy.port(), QStringLiteral("s3cret"));
        Click(w.FrmSetProxy->btnOk);
        return host->result();
    });
    Click(w.btnNext);
    Click(w.btnNext);
    Click(w.btnNext);
    EXPECT_EQ(PageName(w), u"Finish");
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/Help/x.html")), "x");
    // The dialog's test, then the run's own test of the new values, then the version comparison.
    const QStringList soap = server.log.filter(QStringLiteral("POST /VorskWebService_qpx.dll/soap"));
    EXPECT_GE(soap.size(), 2);
    EXPECT_TRUE(proxy.log.join(u'\n').contains(QStringLiteral("authorised GET http://127.0.0.1:1/KVSUpdate/Vorsk_VERSION.ini")))
        << proxy.log.join(u'\n').toStdString();
}

TEST_F(WizardTest, MainWindowKeepsUpdateHiddenAndRestartsAfterYes) {
    InstallUpdate();
    TFrmMainShell window;
    window.show();
    EXPECT_FALSE(window.skbUpdate->isVisible());
    EXPECT_FALSE(window.skbUpdate->isEnabled());
    // The wizard closed at once; a waiting program file brings the restart question.
    BaseClass->UpdatePending = true;
    boxes.answerExec([](QDialog*) { return int(platform::mrCancel); });
    boxes.answerMessage(platform::mrNo);
    RunUpdateWizard(window);
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text, BaseClass->Lan->GetMessageText(QStringLiteral("MSG0075")));
    EXPECT_TRUE(window.isVisible());
    boxes.answerExec([](QDialog*) { return int(platform::mrCancel); });
    boxes.answerMessage(platform::mrYes);   // restart
    boxes.answerMessage(platform::mrNo);    // the exit question keeps the program
    RunUpdateWizard(window);
    ASSERT_EQ(boxes.messages().size(), 3u);
    EXPECT_EQ(boxes.messages()[2].text, BaseClass->Lan->GetMessageText(QStringLiteral("MSG0034")));
    TFrmMainShell::UpdateHandler = nullptr;
}
