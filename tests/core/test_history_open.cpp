// The History button end to end on the main window: save a series form, free it, open the file
// again; files that cannot be opened; the extension of every launcher; two copies of the program
// opening files at once; an old History.ini.
#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/StartUp.h"
#include "core/XMLLan.h"
#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/mainwindow/SeriesForm.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"
#include "core/accessibility/InputAccessible.h"
#include "support/QStringPrinter.h"
#include "support/SaidFocused.h"
#include "support/UnnamedStops.h"
#include "support/UseLanguage.h"
#include "support/BusCensus.h"
#include "support/WindowKeys.h"
#include "support/WindowState.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// A series form in miniature that shows itself as the engine does: lists filled, history restored,
// mounting reset, history restored again.
class HistoryTestForm : public TSeriesForm {
public:
    explicit HistoryTestForm(QWidget* parent) : TSeriesForm(QStringLiteral("FrmHist"), parent) {
        CBType = own(new TComboBox(this), QStringLiteral("CBType"), 0);
        CBLx = own(new TComboBox(this), QStringLiteral("CBLx"), 0);
        SBLx = own(new TSpeedButtonEx(this), QStringLiteral("SBLx"), 0);
        CBLoad = own(new TrichEditNew(this), QStringLiteral("CBLoad"), 0);
        RBShuiping = own(new TRadioButton(this), QStringLiteral("RBShuiping"), 0);
        RBTianjing = own(new TRadioButton(this), QStringLiteral("RBTianjing"), 0);
        EdtValue0 = own(new TrichEditNew(this), QStringLiteral("EdtValue0"), 0);
        skbSave = own(new TSkinButton(this), QStringLiteral("skbSave"), 0);
        CBLx->setEditable(true);
        EdtValue0->setReadOnly(true);
        // Any input change clears the results, as in every series form.
        connect(CBLx, &QComboBox::editTextChanged, this, [this] { ClearResults(); });
        connect(CBLoad, &TRichEdit::textChanged, this, [this] { ClearResults(); });
        resize(300, 200);
    }
    void ClearResults() {
        EdtValue0->clear();
        skbSave->setEnabled(false);
    }
    void FormShow() override {
        CBType->clear();
        CBType->addItems({QStringLiteral("KTN6"), QStringLiteral("KTN8"), QStringLiteral("KTN12")});
        CBType->setCurrentIndex(0);
        CBLx->clear();
        CBLx->addItems({QStringLiteral("10"), QStringLiteral("20")});
        if (BeforeRestore)
            BeforeRestore();
        restored += RestoreFormHistory(this);
        RBShuiping->setChecked(true);
        ClearResults();
        restored += RestoreFormHistory(this);
    }
    TComboBox* CBType;
    TComboBox* CBLx;
    TSpeedButtonEx* SBLx;
    TrichEditNew* CBLoad;
    TRadioButton* RBShuiping;
    TRadioButton* RBTianjing;
    TrichEditNew* EdtValue0;
    TSkinButton* skbSave;
    int restored = 0;
    // What happens meanwhile outside this process, while the form is being built.
    static inline std::function<void()> BeforeRestore;
};

class HistoryOpen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Language"));
        root.mkpath(QStringLiteral("data"));
        root.mkpath(QStringLiteral("Desktop"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_TEST_DATA_DIR "/../Language/English.xml"),
                                dir.filePath(QStringLiteral("Language/English.xml"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/data/VorskData.db"),
                                dir.filePath(QStringLiteral("data/VorskData.db"))));
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[System]\nDefaultLanguage=English\nDisplayAgree=0\nAreaProduct=0\n");
        ini.close();
        for (const SeriesLauncher& l : SeriesLaunchers())
            RegisterSeriesForm(QLatin1String(l.code), [](QWidget* parent) { return new HistoryTestForm(parent); });

        InitCommonUnit(dir.path());
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
        HistoryDir = dir.filePath(QStringLiteral("Desktop"));
    }
    void TearDown() override {
        HistoryTestForm::BeforeRestore = nullptr;
        UninstallHistory();
        window.reset();
        DestroyCoreObjects();
        for (const SeriesLauncher& l : SeriesLaunchers())
            RegisterSeriesForm(QLatin1String(l.code), {});
    }

    QString desktop(const QString& name) const { return QDir(HistoryDir).filePath(name); }
    HistoryTestForm* current() const { return dynamic_cast<HistoryTestForm*>(window->CurrentSeriesForm.data()); }
    HistoryTestForm* launch(const char* code) {
        window->RunSeriesButton(window->SeriesButton(QLatin1String(code)));
        return current();
    }
    // Saves the current form through its Save path under the given name on the desktop.
    QString save(const QString& key, const QString& name) {
        boxes.answerFile(desktop(name));
        SaveFormHistory(key, window->CurrentSeriesForm.data());
        return desktop(name + QLatin1Char('.') + key);
    }
    bool open(const QString& path) {
        boxes.clear();
        boxes.answerFile(path);
        window->SkbHistory->click();
        return current() && window->nbMainShell->currentIndex() == 1 && boxes.messages().empty();
    }
    QString failureText(const QString& name) const {
        const TXMLLan* lan = BaseClass->Lan;
        return lan->GetMessageText(QStringLiteral("MSG0040")) + name + lan->GetMessageText(QStringLiteral("MSG0041"));
    }
    void writeFile(const QString& path, const QByteArray& data) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A scrambled file that the test form can use.
    QByteArray validFile() {
        QByteArray data("[History]\r\nCBType.ItemIndex=1\r\nDecimalSeparator=.\r\n");
        ScrambleHistoryData(data);
        return data;
    }

    // Clicks the History button with Qt's own file dialog (the real dialog service), has `look` at the
    // dialog once it shows and closes it; false when it never showed.
    bool lookAtFileDialog(const std::function<void(QFileDialog*)>& look) {
        platform::QtDialogService real;
        platform::setDialogService(&real);
        bool seen = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            watch.stop();
            seen = true;
            look(d);
            d->reject();
        });
        watch.start();
        window->SkbHistory->click();
        watch.stop();
        platform::setDialogService(&boxes);
        return seen;
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
    std::unique_ptr<TFrmMainShell> window;
};

TEST_F(HistoryOpen, SavedFormComesBackAfterItWasFreed) {
    ASSERT_TRUE(window->SkbHistory->isEnabled());
    HistoryTestForm* f = launch("KTN");
    ASSERT_NE(f, nullptr);
    f->CBType->setCurrentIndex(2);
    f->CBLx->setEditText(QStringLiteral("-7.5"));
    f->SBLx->CurNum = -7.5;
    f->SBLx->setCaption(QStringLiteral("mm"));
    f->CBLoad->setText(QStringLiteral("4"));
    f->RBTianjing->setChecked(true);
    f->EdtValue0->setText(QStringLiteral("0.75"));   // a result, after the inputs
    f->skbSave->setEnabled(true);
    const QString file = save(QStringLiteral("KTN"), QStringLiteral("calc"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(readAll(file).startsWith("[History]"));   // stored scrambled
    f->SkbReturnClick();
    window->FreeSeriesForms();
    ASSERT_EQ(current(), nullptr);

    ASSERT_TRUE(open(file));
    HistoryTestForm* g = current();
    EXPECT_EQ(window->CurrentSeriesForm.data(), SeriesFormGlobal(QStringLiteral("TFrmKTN")).data());
    EXPECT_EQ(g->restored, 2);
    EXPECT_EQ(g->CBType->currentIndex(), 2);
    EXPECT_EQ(g->CBLx->currentText(), "-7.5");
    EXPECT_EQ(g->SBLx->CurNum, -7.5);
    EXPECT_EQ(g->SBLx->Caption(), "mm");
    EXPECT_EQ(g->CBLoad->Text(), "4");
    EXPECT_TRUE(g->RBTianjing->isChecked());
    EXPECT_EQ(g->EdtValue0->Text(), "0.75");
    EXPECT_TRUE(g->skbSave->isEnabled());
    EXPECT_FALSE(QFile::exists(HistoryIniPath()));

    // A form shown later, without a file being opened, restores nothing.
    g->SkbReturnClick();
    launch("KTN");
    EXPECT_EQ(g->restored, 2);
    EXPECT_EQ(g->EdtValue0->Text(), "");
}

TEST_F(HistoryOpen, UnusableFilesAreReportedAndChangeNothing) {
    // A form of another series is the current one, hidden on the main page.
    HistoryTestForm* before = launch("KTD");
    ASSERT_NE(before, nullptr);
    before->SkbReturnClick();
    const QList<TSeriesForm*> liveBefore = LiveSeriesForms();

    QByteArray valid("[History]\r\nCBType.ItemIndex=1\r\nCBLx.Text=12\r\nDecimalSeparator=.\r\n");
    QByteArray truncated = valid.left(valid.size() - 12);
    ScrambleHistoryData(truncated);
    QByteArray foreign("[History]\r\nCBOther.ItemIndex=1\r\nEdtOther.Text=3\r\nDecimalSeparator=.\r\n");
    ScrambleHistoryData(foreign);
    QByteArray plainText = valid;   // never scrambled: reads as garbage
    QByteArray scrambledValid = valid;
    ScrambleHistoryData(scrambledValid);
    // Within the limits but for one grid of 10^8 cells, or larger than any history file.
    QByteArray hugeGrid("[History]\r\nCBType.ItemIndex=1\r\nGrdList.RowCount=10000\r\nGrdList.ColCount=10000\r\n"
                        "DecimalSeparator=.\r\n");
    ScrambleHistoryData(hugeGrid);
    QByteArray oversized = "[History]\r\nCBType.ItemIndex=1\r\nCBLx.Text=" +
                           QByteArray(int(history::MaxFileSize), '7') + "\r\nDecimalSeparator=.\r\n";
    ScrambleHistoryData(oversized);
    // Choices no list of the form holds: past any list, past this one.
    const auto scrambled = [](QByteArray data) {
        ScrambleHistoryData(data);
        return data;
    };
    const QByteArray farChoice =
        scrambled("[History]\r\nCBType.ItemIndex=2147483647\r\nCBLx.Text=12\r\nDecimalSeparator=.\r\n");
    const QByteArray pastChoice =
        scrambled("[History]\r\nCBType.ItemIndex=3\r\nCBLx.Text=12\r\nDecimalSeparator=.\r\n");
    QByteArray garbage(300, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char(i * 37 + 11);

    struct Case {
        const char* name;
        QByteArray data;
    };
    const Case cases[] = {
        {"truncated.KTN", truncated}, {"foreign.KTN", foreign}, {"plain.KTN", plainText},
        {"garbage.KTN", garbage},     {"empty.KTN", QByteArray()}, {"calc.txt", scrambledValid},
        {"noext", scrambledValid},   {"huge-grid.KTN", hugeGrid}, {"oversized.KTN", oversized},
        {"far-choice.KTN", farChoice}, {"past-choice.KTN", pastChoice},
    };
    for (const Case& c : cases) {
        const QString path = desktop(QLatin1String(c.name));
        writeFile(path, c.data);
        EXPECT_FALSE(open(path)) << c.name;
        const std::vector<platform::MessageRequest> shown = boxes.messages();
        ASSERT_EQ(shown.size(), 1u) << c.name;
        const platform::MessageRequest& m = shown[0];
        EXPECT_EQ(m.text, failureText(QLatin1String(c.name)));
        EXPECT_EQ(m.kind, platform::MsgKind::Warning);
        EXPECT_EQ(m.buttons, unsigned(platform::mbOK));
        EXPECT_EQ(m.caption, BaseClass->Lan->GetMessageText(QStringLiteral("MSG001")));
        EXPECT_EQ(window->CurrentSeriesForm.data(), before) << c.name;
        EXPECT_EQ(LiveSeriesForms(), liveBefore) << c.name;
        EXPECT_TRUE(before->isHidden()) << c.name;
        EXPECT_EQ(window->nbMainShell->currentIndex(), 0) << c.name;
        EXPECT_FALSE(QFile::exists(HistoryIniPath())) << c.name;
        EXPECT_EQ(readAll(path), c.data) << c.name;   // the chosen file itself is never touched
    }
}

TEST_F(HistoryOpen, ChoosingNothingBlankOrMissing) {
    // Cancelled: no message.
    EXPECT_FALSE(open(QString()));
    EXPECT_TRUE(boxes.messages().empty());
    ASSERT_FALSE(boxes.calls().empty());
    EXPECT_EQ(boxes.calls().front().file.directory, HistoryDir);

    struct Case {
        QString path;
        const char* message;
    };
    for (const Case& c : {Case{QStringLiteral("   "), "MSG0031"}, Case{desktop(QStringLiteral("gone.KTN")), "MSG0032"}}) {
        EXPECT_FALSE(open(c.path));
        ASSERT_EQ(boxes.messages().size(), 1u) << c.message;
        EXPECT_EQ(boxes.messages()[0].text, BaseClass->Lan->GetMessageText(QLatin1String(c.message)));
        EXPECT_EQ(window->CurrentSeriesForm.data(), nullptr);
    }
}

TEST_F(HistoryOpen, EveryExtensionOfTheLauncherTableOpensItsSeries) {
    // The keys that differ from their button's code.
    struct Mapped {
        const char* key;
        const char* code;
    };
    for (const Mapped& m : {Mapped{"LW4N-Z", "LW4N"}, Mapped{"KTE-Z", "KTE2"}, Mapped{"KTE-W7KV", "KTEW7KV"},
                            Mapped{"NQA-Z", "NQA"}, Mapped{"NQAH-Z", "NQAH"}, Mapped{"NQAK-Z", "NQAK"},
                            Mapped{"KTB-Z", "KTB"}, Mapped{"LW6E-Z", "LW6EZ"}, Mapped{"RV4E-Z1", "RV4EZ1"}}) {
        const SeriesLauncher* l = LauncherForHistoryKey(QLatin1String(m.key));
        ASSERT_NE(l, nullptr) << m.key;
        EXPECT_STREQ(l->code, m.code);
    }

    writeFile(desktop(QStringLiteral("probe")), validFile());
    for (const SeriesLauncher& l : SeriesLaunchers()) {
        for (const QString& ext : QString::fromLatin1(l.historyExtensions).split(QLatin1Char(','))) {
            // Folders with dots do not count; letter case of the extension does not matter.
            const QString path = desktop(QStringLiteral("a.b/calc.") + ext.toLower());
            QDir().mkpath(QFileInfo(path).path());
            QFile::remove(path);
            ASSERT_TRUE(QFile::copy(desktop(QStringLiteral("probe")), path));
            ASSERT_TRUE(open(path)) << ext.toStdString();
            EXPECT_EQ(window->CurrentSeriesForm.data(), SeriesFormGlobal(QLatin1String(l.formClass)).data())
                << ext.toStdString();
            EXPECT_EQ(current()->CBType->currentIndex(), 1) << ext.toStdString();
            if (l.variant) {
                EXPECT_EQ(current()->VariantCode, QLatin1String(l.variant)) << ext.toStdString();
            }
            current()->SkbReturnClick();
        }
    }
}

// The working copy earlier versions unscrambled a file into: one left behind goes at start and is
// never read.
TEST_F(HistoryOpen, StaleHistoryIniIsRemovedAtStart) {
    UninstallHistory();
    writeFile(HistoryIniPath(), "[History]\r\nCBType.ItemIndex=2\r\nDecimalSeparator=.\r\n");
    const QString users = HistoryIniPath() + QStringLiteral(".backup");
    writeFile(users, "kept");
    InstallHistory();
    EXPECT_FALSE(QFile::exists(HistoryIniPath()));
    EXPECT_TRUE(QFile::exists(users));
    ASSERT_NE(DispHistoryForm, nullptr);
    EXPECT_TRUE(DispHistoryForm->isHidden());
    HistoryTestForm* f = launch("KTN");
    EXPECT_EQ(f->restored, 0);
    EXPECT_EQ(f->CBType->currentIndex(), 0);
}

// Two copies of the program in one folder open history files at about the same time. What the other
// copy does meanwhile, as the program once did it through the one History.ini of the program folder
// (its own file unscrambled there, then removed), reaches neither form: each gets its own file.
TEST_F(HistoryOpen, TwoCopiesOpeningAtOnceEachGetTheirOwnFile) {
    const QByteArray h1("[History]\r\nCBType.ItemIndex=1\r\nCBLx.Text=50\r\nDecimalSeparator=.\r\n");
    const QByteArray h2("[History]\r\nCBType.ItemIndex=2\r\nCBLx.Text=77\r\nDecimalSeparator=.\r\n");
    for (const auto& [name, plain] : {std::pair{"h1.KTD", h1}, std::pair{"h2.KTD", h2}}) {
        QByteArray data = plain;
        ScrambleHistoryData(data);
        writeFile(desktop(QLatin1String(name)), data);
    }
    struct Case {
        const char* file;
        const char* otherCopy;
        std::function<void()> meanwhile;
        int type;
        const char* lx;
    };
    const Case cases[] = {
        {"h1.KTD", "writes h2's text", [&] { writeFile(HistoryIniPath(), h2); }, 1, "50"},
        {"h2.KTD", "removes its copy", [&] { QFile::remove(HistoryIniPath()); }, 2, "77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << ", the other copy " << c.otherCopy);
        HistoryTestForm::BeforeRestore = c.meanwhile;
        ASSERT_TRUE(open(desktop(QLatin1String(c.file)))) << boxes.messages().size() << " message(s)";
        HistoryTestForm::BeforeRestore = nullptr;
        EXPECT_EQ(current()->CBType->currentIndex(), c.type);
        EXPECT_EQ(current()->CBLx->currentText(), QLatin1String(c.lx));
        current()->SkbReturnClick();
        QFile::remove(HistoryIniPath());
    }
}

TEST_F(HistoryOpen, AFileOfRV4EZ1ReplacesTheStartUpInstance) {
    CreateStartupSeriesForms();
    const QString file = desktop(QStringLiteral("calc.RV4E-Z1"));
    writeFile(file, validFile());
    boxes.clear();
    boxes.answerFile(file);
    QTest::mouseClick(window->SkbHistory, Qt::LeftButton);
    HistoryTestForm* f = current();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(SeriesFormGlobal(QStringLiteral("TFrmRV4EZ1")).data(), f);
    EXPECT_EQ(f->parentWidget(), window->workPanel());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->CBType->currentIndex(), 1);
    EXPECT_EQ(LiveSeriesForms(), QList<TSeriesForm*>{f});
}

// Every call a client of the accessibility bus can make, sent raw over the bus to every kind of
// object of History's file dialog (its file list and side bar, their cells among them), and every
// list reached with no current item: each answered, nothing changed, no file renamed.
TEST_F(HistoryOpen, TheFileDialogAnswersEveryCallOverTheBus) {
    testsupport::BusClient client;
    REQUIRE_BUS(client);
    HistoryTestForm* f = launch("KTN");
    ASSERT_NE(f, nullptr);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_TRUE(lookAtFileDialog([&](QFileDialog* d) {
        testsupport::ExpectEveryBusCallAnsweredAndNothingChanged(client, d);
        testsupport::ExpectEveryViewReachedWithNoCurrentItemAnswered(client, d);
    }));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), files);
}

// In the main window and in History's file dialog (Qt's own; its files as a list and in detail), only
// the control with the keys says it is focused, and of a view with the keys its current item: the keys
// moved by Tab round each window, and by a click on a file.
TEST_F(HistoryOpen, OnlyTheControlWithTheKeysSaysItIsFocused) {
    QFile file(QDir(HistoryDir).filePath(QStringLiteral("calc.KTN")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(testsupport::Activate(*window));
    window->SkbHistory->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 10; ++i) {
        testsupport::PressKey(Qt::Key_Tab);
        testsupport::ExpectOnlyTheKeysSayFocused(window.get(), "main window, Tab " + std::to_string(i + 1));
    }
    EXPECT_TRUE(lookAtFileDialog([&](QFileDialog* d) {
        if (!testsupport::Activate(*d)) {
            ADD_FAILURE() << "the file dialog never had the keys";
            return;
        }
        for (const char* name : {"listView", "treeView"}) {
            SCOPED_TRACE(name);
            auto* view = d->findChild<QAbstractItemView*>(QLatin1String(name));
            ASSERT_TRUE(view);
            d->setViewMode(qobject_cast<QTreeView*>(view) ? QFileDialog::Detail : QFileDialog::List);
            ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible() && view->model()->rowCount(view->rootIndex()) > 0; }));
            const QRect first = view->visualRect(view->model()->index(0, 0, view->rootIndex()));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.center());
            testsupport::ExpectOnlyTheKeysSayFocused(d, "a click on the file");
            for (int i = 0; i < 12; ++i) {
                testsupport::PressKey(Qt::Key_Tab);
                testsupport::ExpectOnlyTheKeysSayFocused(d, "file dialog, Tab " + std::to_string(i + 1));
            }
        }
    }));
}

// The History button's file dialog is Qt's own, which captions its lists and its name field with
// labels beside them: a screen reader reads each by that caption ("Look in:", "Files of type:"), not
// as a bare "combo box", and every other stop of the dialog by a name. Captions, buttons and names
// are in the program's language (Qt's own catalogue of it; the file type the program's own text),
// and in English again once the language changes back.
TEST_F(HistoryOpen, TheFileDialogReadsItsListsAndFieldsByTheirCaptions) {
    struct Words {
        const char* language;
        const char* lookIn;
        const char* fileType;
        const char* fileName;
        const char* open;
        const char* cancel;
        const char* back;
        const char* filter;   // the one entry of "Files of type:", the program's own text
    };
    const Words english{"English", "Look in:", "Files of type:", "File name:",
                        "Open",    "Cancel",   "Back",           "All files (*)"};
    const Words languages[] = {
        english,
        {"German", "Suchen in:", "Dateien des Typs:", "Dateiname:", "Öffnen", "Abbrechen", "Zurück",
         "Alle Dateien (*)"},
        english,
    };
    for (const Words& words : languages) {
        SCOPED_TRACE(words.language);
        ASSERT_NO_FATAL_FAILURE(testsupport::UseLanguage(dir.path(), words.language));
        EXPECT_TRUE(lookAtFileDialog([&](QFileDialog* d) {
            EXPECT_EQ(testsupport::UnnamedStops(d), QStringList());
            struct Captioned {
                const char* control;
                const char* caption;
                const char* text;
            };
            const Captioned captioned[] = {{"lookInCombo", "lookInLabel", words.lookIn},
                                           {"fileTypeCombo", "fileTypeLabel", words.fileType},
                                           {"fileNameEdit", "fileNameLabel", words.fileName}};
            for (const auto& [control, caption, text] : captioned) {
                QWidget* c = d->findChild<QWidget*>(QLatin1String(control));
                const QLabel* l = d->findChild<QLabel*>(QLatin1String(caption));
                EXPECT_TRUE(c && l) << control;
                if (!c || !l)
                    continue;
                EXPECT_EQ(accessibility::CaptionWithoutMnemonic(l->text()).trimmed(), QString::fromUtf8(text)) << caption;
                EXPECT_EQ(testsupport::SpokenName(c), QString::fromUtf8(text)) << control;
            }
            const auto* buttons = d->findChild<QDialogButtonBox*>();
            EXPECT_TRUE(buttons);
            if (buttons) {
                EXPECT_EQ(testsupport::SpokenName(buttons->button(QDialogButtonBox::Open)),
                          QString::fromUtf8(words.open));
                EXPECT_EQ(testsupport::SpokenName(buttons->button(QDialogButtonBox::Cancel)),
                          QString::fromUtf8(words.cancel));
            }
            EXPECT_EQ(testsupport::SpokenName(d->findChild<QToolButton*>(QStringLiteral("backButton"))),
                      QString::fromUtf8(words.back));
            EXPECT_EQ(d->nameFilters(), QStringList(QString::fromUtf8(words.filter)));
            QAccessibleInterface* types =
                QAccessible::queryAccessibleInterface(d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")));
            EXPECT_EQ(types ? types->text(QAccessible::Value) : QString(), QString::fromUtf8(words.filter));
        }));
    }
}

// No object of the History button's file dialog (Qt's own, over the files on disk) takes a client's
// text where no hand types, whatever edit call it is sent: no file's cell (Qt's would write the text
// as the file's new name, and the file's name would be lost), no list, label or button.
TEST_F(HistoryOpen, TheFileDialogTakesNoClientTextWhereNoHandTypes) {
    const QString file = desktop(QStringLiteral("calc.KTE-Z"));
    writeFile(file, validFile());
    EXPECT_TRUE(lookAtFileDialog([&](QFileDialog* d) {
        // Once the dialog has read the file, a hand could rename it there (F2).
        auto* files = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        EXPECT_TRUE(files && QTest::qWaitFor([files] {
            return files->isVisible() &&
                   files->model()->index(0, 0, files->rootIndex()).flags().testFlag(Qt::ItemIsEditable);
        })) << "the file never listed";
        testsupport::ExpectEditsOnlyWhereAHandTypes(d);
        QTest::qWait(50);
        EXPECT_EQ(QDir(HistoryDir).entryList(QDir::Files), QStringList{QStringLiteral("calc.KTE-Z")});
    }));
    EXPECT_EQ(readAll(file), validFile());
}

} // namespace
