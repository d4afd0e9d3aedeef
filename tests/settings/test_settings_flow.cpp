// The main window's All Settings button: what a confirmed language or scheme change rebuilds, and
// what every opening leaves behind (file times, the catalogue connection).
#include "SettingsFixture.h"
#include "series/Readable.h"

#include "core/CommonUnit.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/XMLLan.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "platform/FileTimes.h"
#include "platform/IniFile.h"
#include "series/kt/KTForms.h"
#include "series/engine/SeriesFormBase.h"
#include "settings/SettingsFlow.h"
#include "settings/logic/LanguageChoice.h"
#include "support/WindowKeys.h"

#include <QComboBox>
#include <QFileInfo>
#include <QStackedWidget>

namespace {

class AllSettings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(seriestest::WriteProgramFolder(dir));
        settingstest::WriteIni(dir, "AreaProduct=0\nUnitFreedom=1\nDefaultSchemeID=0\n");
        writeGerman();
        // Files a day old, so a time left changed shows.
        for (const char* f : {"AppSet.ini", "data/VorskData.db"})
            ASSERT_TRUE(platform::restoreFileTime(dir.filePath(QLatin1String(f)), QStringLiteral("2026-01-02 03:04")));
        PrepareProgram(dir.path());
        RegisterKTForms();
        InstallSettings();
        window = std::make_unique<TFrmMainShell>();
        window->show();
    }
    void TearDown() override {
        window.reset();
        TFrmMainShell::SettingsHandler = nullptr;
        RegisterSeriesForm(QStringLiteral("KTN"), {});
        DestroyCoreObjects();
    }
    // A German file: the English one with a few texts of its own.
    void writeGerman() {
        QFile en(dir.filePath(QStringLiteral("Language/English.xml")));
        ASSERT_TRUE(en.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(en.readAll());
        text.replace(QStringLiteral("value=\"All Settings\""), QStringLiteral("value=\"Alle Einstellungen\""));
        text.replace(QStringLiteral("value=\"Calculate\""), QStringLiteral("value=\"Berechnen\""));
        QFile de(dir.filePath(QStringLiteral("Language/German.xml")));
        ASSERT_TRUE(de.open(QIODevice::WriteOnly));
        de.write(text.toUtf8());
    }
    TSeriesForm* openKtn() {
        window->RunSeriesButton(window->SeriesButton(QStringLiteral("KTN")));
        TSeriesForm* form = window->CurrentSeriesForm.data();
        EXPECT_NE(form, nullptr);
        if (form)
            QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
        return form;
    }
    // Clicks All Settings; `hands` acts on the shown dialog.
    void allSettings(const std::function<void(TFrmAllSetting&)>& hands) {
        boxes.answerExec([hands](QDialog* host) {
            host->show();
            QCoreApplication::processEvents();
            hands(*FrmAllSetting);
            return host->result();
        });
        QTest::mouseClick(window->skbOtherSet, Qt::LeftButton);
    }
    // All Settings worked by `hands`, then closed with Save.
    void saveThroughAllSettings(const std::function<void(TFrmAllSetting&)>& hands) {
        boxes.answerMessage(platform::mrYes);
        allSettings([&](TFrmAllSetting& d) {
            hands(d);
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
    }
    // AppSet.ini holds the four keys All Settings saves as `stored`, and this copy uses them, in the
    // language it showed.
    void expectStoredAndUsed(const QStringList& stored) {
        EXPECT_EQ(settingstest::StoredSettings(), stored);
        EXPECT_EQ(BaseClass->DefaultLanguage, stored.at(0));
        EXPECT_EQ(BaseClass->AreaProduct, stored.at(1).toInt());
        EXPECT_EQ(BaseClass->UnitFreedom, stored.at(2) == "1");
        EXPECT_EQ(BaseClass->DefaultSchemeID, stored.at(3).toInt());
        EXPECT_EQ(BaseClass->Language, "English");
    }
    QString caption(const char* component) const {
        auto* b = window->CurrentSeriesForm->find<QAbstractButton>(QLatin1String(component));
        return b ? b->text() : QString();
    }
    void expectStampsBack() {
        EXPECT_EQ(platform::fileStamp(AppSetIniPath()), "2026-01-02 03:04");
        EXPECT_EQ(platform::fileStamp(DatabasePath()), "2026-01-02 03:04");
        EXPECT_TRUE(DM->connected());
        EXPECT_EQ(FrmAllSetting, nullptr);
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
    std::unique_ptr<TFrmMainShell> window;
};

// In a language that runs longer than English, the main window and the settings dialog show every
// text whole or cut with the whole as tool tip.
TEST_F(AllSettings, ALongerLanguageLeavesNoTextCutWithoutItsToolTip) {
    QFile german(dir.filePath(QStringLiteral("Language/German.xml")));
    ASSERT_TRUE(german.open(QIODevice::WriteOnly | QIODevice::Truncate));
    german.write(readable::PseudoTranslation(QStringLiteral("Long")));
    german.close();
    boxes.answerMessage(platform::mrYes);
    allSettings([](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
        settingstest::ClickRow(d.lvLanguage, 6);   // German
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    ASSERT_EQ(BaseClass->Language, "German");
    readable::Settle();
    readable::ExpectWindowReadable(window.get(), "main window");
    allSettings([](TFrmAllSetting& d) {
        readable::Settle();
        readable::ExpectWindowReadable(&d, "settings");
        QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
        readable::Settle();
        readable::ExpectWindowReadable(&d, "settings, languages");
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}

TEST_F(AllSettings, ALanguageChangeRebuildsTheWindowAndTheOpenFormInTheNewLanguage) {
    const QPointer<TSeriesForm> before = openKtn();
    ASSERT_EQ(caption("sbcacle"), "Calculate");
    boxes.answerMessage(platform::mrYes);
    window->skbOtherSet->setFocus();   // where the user opened the settings from
    allSettings([this](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
        settingstest::ClickRow(d.lvLanguage, 6);   // German, not made the default
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        // The window system hands the activation back before the form is built again.
        d.window()->hide();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    });
    // The form is built again out of sight: the window's focus stays where the user left it.
    EXPECT_EQ(window->focusWidget(), window->skbOtherSet);
    EXPECT_EQ(QApplication::focusWidget(), window->skbOtherSet);
    EXPECT_EQ(BaseClass->Language, "German");
    EXPECT_EQ(window->skbOtherSet->Caption(), "Alle Einstellungen");
    // Qt's own dialogs opened from now on speak it too.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
    EXPECT_TRUE(before.isNull());   // freed, and built again
    ASSERT_NE(window->CurrentSeriesForm.data(), nullptr);
    EXPECT_EQ(caption("sbcacle"), "Berechnen");
    EXPECT_EQ(window->nbMainShell->currentIndex(), 0);   // the user stays where they were
    EXPECT_FALSE(window->CurrentSeriesForm->isVisible());   // hidden, as Return left it
    const platform::IniFile ini(AppSetIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage")), "English");
    EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("AreaProduct")), "0");
    expectStampsBack();

    // And back: the program's texts and Qt's in English again.
    boxes.answerMessage(platform::mrYes);
    allSettings([](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
        settingstest::ClickRow(d.lvLanguage, settings::LanguageRowOf(QStringLiteral("English")));
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_EQ(BaseClass->Language, "English");
    EXPECT_EQ(caption("sbcacle"), "Calculate");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

TEST_F(AllSettings, ASchemeChangeRecaptionsTheOpenFormsUnits) {
    openKtn();
    const auto pressureUnit = [this] {
        return window->CurrentSeriesForm->find<TSpeedButtonEx>(QStringLiteral("SBpress"))->Caption();
    };
    ASSERT_EQ(pressureUnit(), "MPa");
    boxes.answerMessage(platform::mrYes);
    allSettings([](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        settingstest::ClickRow(d.SgUnitGroup, 1);   // inch-pound
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_EQ(pressureUnit(), "psi");
    EXPECT_EQ(BaseClass->DefaultSchemeID, 1);
    EXPECT_FALSE(BaseClass->UnitFreedom);
    const platform::IniFile ini(AppSetIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("UnitFreedom")), "0");
    EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("DefaultSchemeID")), "1");
    expectStampsBack();
}

// The scheme and the unit freedom go to AppSet.ini in one write; when it fails the user is told.
TEST_F(AllSettings, ASchemeChangeThatCannotBeSavedIsReported) {
    boxes.answerMessage(platform::mrYes);
    allSettings([this](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        settingstest::ClickRow(d.SgUnitGroup, 1);   // inch-pound
        // From here on the file cannot be replaced: a folder stands where it was.
        ASSERT_TRUE(QFile::remove(AppSetIniPath()));
        ASSERT_TRUE(QDir().mkpath(AppSetIniPath()));
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_EQ(BaseClass->DefaultSchemeID, 1);
    ASSERT_FALSE(boxes.messages().empty());
    EXPECT_EQ(boxes.messages().back().text, BaseClass->Lan->GetMessageText(QStringLiteral("MSGSettingsNotSaved")));
    EXPECT_TRUE(QFileInfo(AppSetIniPath()).isDir());
}

TEST_F(AllSettings, AnAddedValueIsOfferedByTheRebuiltForm) {
    openKtn();
    const auto offered = [this] {
        return window->CurrentSeriesForm->find<QComboBox>(QStringLiteral("CBPress"))->findText(QStringLiteral("0.15"));
    };
    ASSERT_LT(offered(), 0);
    boxes.answerMessage(platform::mrYes);
    allSettings([](TFrmAllSetting& d) {
        QTest::mouseClick(d.sbAdd, Qt::LeftButton);   // KTN's pressure in MPa: the lower limit 0.15
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_GE(offered(), 0);
    expectStampsBack();
}

TEST_F(AllSettings, ACancelledOpeningChangesNothingAndSetsTheTimesBack) {
    const QPointer<TSeriesForm> before = openKtn();
    const QByteArray ini = [this] {
        QFile f(AppSetIniPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    boxes.answerMessage(platform::mrNo);
    allSettings([](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        settingstest::ClickRow(d.SgUnitGroup, 1);
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_EQ(before.data(), window->CurrentSeriesForm.data());   // kept, inputs and all
    EXPECT_EQ(BaseClass->DefaultSchemeID, 0);
    EXPECT_TRUE(BaseClass->UnitFreedom);
    QFile f(AppSetIniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ini);
    expectStampsBack();
}

// Each confirmed opening translates the main window again; every series button keeps its caption,
// the renamed ones ("KTR/KTRJ") included.
TEST_F(AllSettings, ConfirmedOpeningsKeepEverySeriesCaption) {
    const auto captions = [this] {
        QStringList out;
        for (const SeriesLauncher& l : SeriesLaunchers())
            out << window->SeriesButton(QLatin1String(l.code))->Caption();
        return out;
    };
    const QStringList atStart = captions();
    for (const char* renamed : {"KTR/KTRJ", "LW4T/HT", "RV4E/RV4E-Z", "RV4T/RV4T-Z", "NQA-Z", "NQAH-Z", "NQAK-Z", "RV4E-Z1"})
        EXPECT_TRUE(atStart.contains(QLatin1String(renamed))) << renamed;
    for (int opening = 1; opening <= 2; ++opening) {
        boxes.answerMessage(platform::mrYes);
        allSettings([](TFrmAllSetting& d) { QTest::mouseClick(d.BitBtnClose, Qt::LeftButton); });
        ASSERT_TRUE(FrmAllSetting == nullptr);
        EXPECT_EQ(captions(), atStart) << "after opening " << opening;
    }
}

// An opening that writes nothing leaves both files exactly as they were: a stamp holds whole minutes,
// so setting it back would move a time that has seconds.
TEST_F(AllSettings, AnOpeningThatWritesNothingTouchesNoFile) {
    const QDateTime withSeconds(QDate(2026, 1, 2), QTime(3, 4, 37));
    for (const QString& path : {AppSetIniPath(), DatabasePath()}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(f.setFileTime(withSeconds, QFileDevice::FileModificationTime));
    }
    const struct {
        const char* how;
        std::function<void(TFrmAllSetting&)> hands;
    } cases[] = {
        {"Don't save", [this](TFrmAllSetting& d) {
             boxes.answerMessage(platform::mrNo);
             QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
             settingstest::ClickRow(d.SgUnitGroup, 1);
             QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
         }},
        {"title-bar close", [](TFrmAllSetting& d) {
             QTest::mouseClick(d.sbAdd, Qt::LeftButton);   // a value added, then dropped with the dialog
             QTest::mouseClick(d.CloseButton, Qt::LeftButton);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        platform::FileIdentity ini, catalogue;
        ASSERT_TRUE(platform::identityOf(AppSetIniPath(), ini));
        ASSERT_TRUE(platform::identityOf(DatabasePath(), catalogue));
        allSettings(c.hands);
        ASSERT_EQ(FrmAllSetting, nullptr);
        platform::FileIdentity iniAfter, catalogueAfter;
        ASSERT_TRUE(platform::identityOf(AppSetIniPath(), iniAfter));
        ASSERT_TRUE(platform::identityOf(DatabasePath(), catalogueAfter));
        EXPECT_TRUE(iniAfter == ini);
        EXPECT_TRUE(catalogueAfter == catalogue);
        EXPECT_EQ(QFileInfo(AppSetIniPath()).lastModified(), withSeconds);
        EXPECT_EQ(QFileInfo(DatabasePath()).lastModified(), withSeconds);
        EXPECT_TRUE(DM->connected());
    }
    EXPECT_EQ(settingstest::CatalogueCount(QStringLiteral("select count(*) from CommonValue where NumPopData=0.15 "
                                                          "and SeriesID=1")),
              0);
}

// Another copy of the program, started from the same folder, saved its settings after this one read
// them: All Settings shows the file as it is now, Save writes only what was changed in this showing,
// and this copy then uses what the file holds.
TEST_F(AllSettings, SettingsAnotherCopySavedStayUnlessChangedHere) {
    const QByteArray theirs = "DefaultLanguage=German\nAreaProduct=2\nUnitFreedom=0\nDefaultSchemeID=2\n";
    const struct {
        const char* change;
        std::function<void(TFrmAllSetting&)> hands;
        QStringList stored;
    } cases[] = {
        {"nothing",
         [](TFrmAllSetting& d) {
             QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
             EXPECT_EQ(d.cboAreaProduct->currentIndex(), 2);
             EXPECT_FALSE(d.cbDefault->isChecked());   // English is shown, German is the default
             QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
             EXPECT_EQ(d.SgUnitGroup->currentRow(), 2);
         },
         {"German", "2", "0", "2"}},
        {"a value list",
         [](TFrmAllSetting& d) {
             const int values = d.valueList()->rowCount();
             QTest::mouseClick(d.sbAdd, Qt::LeftButton);
             EXPECT_EQ(d.valueList()->rowCount(), values + 1);
         },
         {"German", "2", "0", "2"}},
        {"the scheme",
         [](TFrmAllSetting& d) {
             QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
             settingstest::ClickRow(d.SgUnitGroup, 0);   // the catalogue's units
         },
         {"German", "2", "1", "0"}},
        {"the area",
         [](TFrmAllSetting& d) {
             QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
             d.cboAreaProduct->setFocus();
             QTest::keyClick(d.cboAreaProduct, Qt::Key_Up);
         },
         {"German", "1", "0", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_NO_FATAL_FAILURE(settingstest::OtherCopySaves(dir, theirs));
        saveThroughAllSettings(c.hands);
        expectStoredAndUsed(c.stored);
    }
}

// The other order: this copy opens All Settings, another copy saves while the dialog is up, then this
// one saves. Only the keys changed here are written over the other's, the scheme pair whole, and this
// copy then goes on with what the file holds, not with what it opened on.
TEST_F(AllSettings, SettingsAnotherCopySavesWhileTheDialogIsUpStayUnlessChangedHere) {
    const struct {
        const char* change;
        QByteArray opened;   // AppSet.ini as this copy opens the dialog
        QByteArray theirs;   // what the other copy saves meanwhile
        std::function<void(TFrmAllSetting&)> hands;
        QStringList stored;
    } cases[] = {
        {"the area",
         "DefaultLanguage=English\nAreaProduct=1\nUnitFreedom=1\nDefaultSchemeID=0\n",
         "DefaultLanguage=German\nAreaProduct=1\nUnitFreedom=0\nDefaultSchemeID=2\n",
         [](TFrmAllSetting& d) {
             QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
             d.cboAreaProduct->setFocus();
             QTest::keyClick(d.cboAreaProduct, Qt::Key_Up);
             ASSERT_EQ(d.cboAreaProduct->currentIndex(), 0);
         },
         {"German", "0", "0", "2"}},
        // Only the scheme's number differs from what was opened; the unit freedom goes with it.
        {"the scheme",
         "DefaultLanguage=English\nAreaProduct=0\nUnitFreedom=0\nDefaultSchemeID=1\n",
         "DefaultLanguage=German\nAreaProduct=0\nUnitFreedom=1\nDefaultSchemeID=0\n",
         [](TFrmAllSetting& d) {
             QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
             ASSERT_EQ(d.SgUnitGroup->currentRow(), 1);   // inch-pound, as opened
             settingstest::ClickRow(d.SgUnitGroup, 2);     // the user's scheme 2
         },
         {"German", "0", "0", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_NO_FATAL_FAILURE(settingstest::OtherCopySaves(dir, c.opened));
        saveThroughAllSettings([&](TFrmAllSetting& d) {
            ASSERT_NO_FATAL_FAILURE(settingstest::OtherCopySaves(dir, c.theirs));   // the dialog is up
            c.hands(d);
        });
        expectStoredAndUsed(c.stored);
    }
}

// All Settings run again while its dialog is up (the button reached past the modal dialog): the
// second run does nothing, and the first ends as ever, its dialog freed once.
TEST_F(AllSettings, ARunWhileTheDialogIsUpDoesNothing) {
    allSettings([this](TFrmAllSetting& d) {
        boxes.answerExec([](QDialog* host) {   // a second showing, were there one
            QTest::keyClick(host, Qt::Key_Escape);
            return host->result();
        });
        TFrmMainShell::SettingsHandler(*window);
        ASSERT_EQ(FrmAllSetting, &d);
        QTest::keyClick(d.SgUnit, Qt::Key_Escape);
    });
    EXPECT_EQ(std::count_if(boxes.calls().begin(), boxes.calls().end(),
                            [](const auto& call) { return call.kind == platform::ScriptedDialogService::Call::Exec; }),
              1);
    expectStampsBack();
}

} // namespace

// Every language file the build made: the dialog lists all ten languages, and choosing one by its row
// rebuilds the main window and the open form in that file's texts. A screen reader hears the windows
// and the value lists named as they are shown, in that language: the main window after its title
// bar, which changes while the window stays up; All Settings after the page it shows; the list of
// value lists after its page, and the values after the list they belong to, or, for a series with no
// value lists, after the page's heading in that language (not left unnamed, not in English). All
// Settings opened again after each change heads its grids in that language too, English ones after
// English is chosen back.
TEST_F(AllSettings, EveryBuiltLanguageIsChosenThroughTheDialog) {
    const QStringList built = QDir(QStringLiteral(KVS_APP_DIR "/Language")).entryList({QStringLiteral("*.xml")}, QDir::Files);
    ASSERT_TRUE(built.contains(QStringLiteral("English.xml")));
    const TXMLLan english(QStringLiteral(KVS_APP_DIR "/Language/English.xml"));
    const QString englishHeading = english.GetItemValue(QStringLiteral("FrmAllSetting"), QStringLiteral("labDrop.Caption"));
    ASSERT_FALSE(englishHeading.isEmpty());
    // Russian ships: the template offers it.
    BaseClass->LanguageAvailable[9] = true;
    for (const QString& file : built) {
        const QString language = QFileInfo(file).completeBaseName();
        SCOPED_TRACE(language.toStdString());
        const QString target = dir.filePath(QStringLiteral("Language/") + file);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/Language/") + file, target));
        const TXMLLan texts(target);
        ASSERT_TRUE(texts.isOpen());
        openKtn();
        boxes.answerMessage(platform::mrYes);
        allSettings([&](TFrmAllSetting& d) {
            QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
            ASSERT_EQ(d.lvLanguage->topLevelItemCount(), 10);
            const int row = settings::LanguageRowOf(language);
            ASSERT_GE(row, 0);
            EXPECT_FALSE(d.lvLanguage->topLevelItem(row)->text(1).isEmpty());
            settingstest::ClickRow(d.lvLanguage, row);
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
        EXPECT_EQ(BaseClass->Language, language);
        EXPECT_EQ(window->skbOtherSet->Caption(),
                  texts.GetItemValue(QStringLiteral("FrmMainShell"), QStringLiteral("skbOtherSet.Caption")));
        ASSERT_NE(window->CurrentSeriesForm.data(), nullptr);
        EXPECT_EQ(caption("sbcacle"), texts.GetItemValue(QStringLiteral("FrmKTN"), QStringLiteral("sbcacle.Caption")));
        EXPECT_EQ(window->font().family(), texts.fontName());
        EXPECT_EQ(testsupport::WindowName(window.get()),
                  texts.GetItemValue(QStringLiteral("FrmMainShell"), QStringLiteral("labMainTitle.Caption")));
        boxes.answerMessage(platform::mrNo);
        allSettings([&](TFrmAllSetting& d) {
            const auto item = [&texts](const QString& component) {
                return texts.GetItemValue(QStringLiteral("FrmAllSetting"), component + QStringLiteral(".Caption"));
            };
            const auto spoken = [](QWidget* table) {
                return QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name);
            };
            settingstest::ExpectGridHeadings(d, texts);
            EXPECT_EQ(spoken(d.SgUnit), item(QStringLiteral("BitBtnGenaral")));
            for (const int row : {0, 1}) {
                settingstest::ClickRow(d.SgUnit, row, 1);
                const QString list = d.SgUnit->Cell(1, row);
                EXPECT_FALSE(list.isEmpty());
                EXPECT_EQ(spoken(d.dbgUnitItem), list) << row;
            }
            for (const char* noLists : {"RV4KW", "RV4DW"}) {
                SCOPED_TRACE(noLists);
                ASSERT_NO_FATAL_FAILURE(settingstest::ArrowTo(d.cboModel, QLatin1String(noLists)));
                ASSERT_EQ(d.SgUnit->rowCount(), 0) << "the series has value lists";
                const QString heading = item(QStringLiteral("labDrop"));
                ASSERT_FALSE(heading.isEmpty());
                if (language != QLatin1String("English"))
                    ASSERT_NE(heading, englishHeading) << "the language file leaves the heading in English";
                EXPECT_EQ(spoken(d.dbgUnitItem), heading);
            }
            for (TButton* page : {d.BitBtnAbout, d.BitBtnUnit, d.BitBtnLanguage, d.BitBtnGenaral}) {
                QTest::mouseClick(page, Qt::LeftButton);
                EXPECT_EQ(testsupport::WindowName(d.window()), item(QStringLiteral("labTitle")) + QLatin1Char('-') +
                                                                   item(page->objectName()));
            }
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
        // Units that never change are shown in the language's own symbols as well.
        const auto* ktn = qobject_cast<const series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
        ASSERT_NE(ktn, nullptr);
        int fixedMoments = 0;
        for (const series::ResultRowDef& r : ktn->Definition().rows)
            if (r.fixedUnit && std::string_view(r.fixedUnit) == "Nm") {
                ++fixedMoments;
                EXPECT_EQ(ktn->Row(r.number).unit,
                          texts.GetTableText(QStringLiteral("UnitCategory"), QStringLiteral("71"), QStringLiteral("UnitName")));
            }
        EXPECT_GT(fixedMoments, 0);
        // Every control of the rebuilt form shows the language's font: labels, buttons, lists, grids
        // and result fields.
        for (const QWidget* w : window->CurrentSeriesForm->findChildren<QWidget*>())
            if (w->isVisibleTo(window->CurrentSeriesForm.data())) {
                EXPECT_EQ(w->font().family(), texts.fontName()) << w->objectName().toStdString();
            }
    }
}
