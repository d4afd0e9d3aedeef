// The settings dialog through the user's hands: commit and rollback of one opening (value lists and
// schemes, the title-bar close included), a value still being typed when OK is answered, the
// language and area page, the scheme page's rows and unit list, and the hints.
#include "SettingsFixture.h"

#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "core/widgets/Elision.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/StdControls.h"
#include "platform/FileReason.h"
#include "platform/IniFile.h"
#include "settings/FrmModifyXML.h"
#include "settings/FrmUnitAdd.h"
#include "support/BusCensus.h"
#include "support/WindowState.h"
#include "support/QueuedActions.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/PointerClicks.h"
#include "support/SaidFocused.h"
#include "support/UnnamedStops.h"
#include "support/WindowKeys.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionButton>

#include <cerrno>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <unistd.h>

using settingstest::ArrowTo;
using settingstest::CatalogueCount;
using settingstest::ClickRow;

namespace {

const QString kKtnPressureMPa = QStringLiteral(
    "SELECT COUNT(*) FROM CommonValue WHERE SeriesID=1 AND ParaID=10 AND UnitCategoryID=1 AND SubUnitCategoryID=1");
const QString kSchemes = QStringLiteral("SELECT COUNT(*) FROM UnitSchemeMaster");

class Dialog : public settingstest::SettingsDialog {
protected:
    // Lets what the dialog queued (a refused value's message) happen.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Names the new scheme in the name dialog, as the user types it.
    void answerNameDialog(const QString& name, const QString& memo) {
        boxes.answerExec([name, memo](QDialog* host) {
            host->show();
            auto* form = host->findChild<TFrmUnitAdd*>();
            EXPECT_NE(form, nullptr);
            if (!form)
                return 0;
            QTest::keyClicks(form->EdiSchemeName, name);
            QTest::keyClicks(form->EdiMemo, memo);
            QTest::mouseClick(form->BitBtnOK, Qt::LeftButton);
            return host->result();
        });
    }
    // A cell of the value grid opened for typing (click, then F2); its editor.
    static QLineEdit* editCell(TFrmAllSetting& d, int row, int column) {
        ClickRow(d.dbgUnitItem, row, column);
        QTest::keyClick(d.dbgUnitItem, Qt::Key_F2);
        auto* editor = d.dbgUnitItem->viewport()->findChild<QLineEdit*>();
        EXPECT_NE(editor, nullptr);
        if (editor)
            editor->selectAll();
        return editor;
    }
    static QLineEdit* editValue(TFrmAllSetting& d, int row) { return editCell(d, row, 1); }
    // The program in a language, its file the build's unless the folder has one.
    void useLanguage(const char* language) {
        const QString file = QStringLiteral("Language/%1.xml").arg(QLatin1String(language));
        if (!QFile::exists(dir.filePath(file))) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/") + file, dir.filePath(file)));
        }
        BaseClass->Language = QLatin1String(language);
        BaseClass->LoadLanguage();
        ASSERT_EQ(BaseClass->Language, QLatin1String(language));
    }
};

// Each way out of the dialog with an added value, a new scheme and a deleted one.
TEST_F(Dialog, OnlyYesKeepsTheOpeningsChanges) {
    const int values = CatalogueCount(kKtnPressureMPa);
    const int schemes = CatalogueCount(kSchemes);
    enum End { Yes, No, TitleBar, Escape };
    for (const End end : {No, TitleBar, Escape, Yes}) {
        boxes.answerMessage(platform::mrYes);   // delete the scheme
        if (end == Yes || end == No)
            boxes.answerMessage(end == Yes ? platform::mrYes : platform::mrNo);
        Run([&](TFrmAllSetting& d) {
            QTest::mouseClick(d.sbAdd, Qt::LeftButton);
            QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
            ClickRow(d.SgUnitGroup, 2);
            QTest::mouseClick(d.BitBtnDel, Qt::LeftButton);
            answerNameDialog(QStringLiteral("Site"), QStringLiteral("bar"));
            QTest::mouseClick(d.BitBtnAdd, Qt::LeftButton);
            if (end == TitleBar)
                QTest::mouseClick(d.CloseButton, Qt::LeftButton);
            else if (end == Escape)
                QTest::keyClick(d.SgUnitGroup, Qt::Key_Escape);
            else
                QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
        const bool kept = end == Yes;
        EXPECT_EQ(FrmAllSetting->Accepted, kept) << end;
        EXPECT_EQ(FrmAllSetting->LanguageChanged, kept) << end;
        EXPECT_TRUE(FrmAllSetting->ValueListsChanged) << end;   // a value was added
        EXPECT_EQ(CatalogueCount(kKtnPressureMPa), values + (kept ? 1 : 0)) << end;
        EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeID=2")), kept ? 0 : 1);
        EXPECT_EQ(CatalogueCount(kSchemes), schemes) << end;   // one deleted, one added
        EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeName='Site'")),
                  kept ? 1 : 0);
        delete FrmAllSetting;
        FrmAllSetting = nullptr;
    }
    EXPECT_TRUE(MessageTexts().contains(BaseClass->Lan->GetMessageText(QStringLiteral("MSG0035"))));
}

TEST_F(Dialog, YesStoresAValueStillBeingTyped) {
    boxes.answerMessage(platform::mrYes);
    Run([&](TFrmAllSetting& d) {
        QLineEdit* editor = editValue(d, 2);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("0.45"));
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_TRUE(FrmAllSetting->Accepted);
    EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM CommonValue WHERE SeriesID=1 AND ParaID=10 "
                                             "AND SubUnitCategoryID=1 AND NumPopData=0.45 AND SortNo=3")),
              1);
}

TEST_F(Dialog, AValueFailingItsCheckOnYesKeepsTheDialogOpenOnItsCell) {
    const QString range = BaseClass->Lan->GetMessageText(QStringLiteral("MSG0017")) + QStringLiteral("0.15 - 0.7");
    boxes.answerMessage(platform::mrYes);   // save?
    boxes.answerMessage(platform::mrOk);    // the range
    boxes.answerMessage(platform::mrNo);    // save? the second time
    Run([&](TFrmAllSetting& d) {
        QLineEdit* editor = editValue(d, 2);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("0.71"));
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        settle();
        EXPECT_FALSE(d.Accepted);
        EXPECT_EQ(MessageTexts().count(range), 1);
        EXPECT_EQ(d.dbgUnitItem->currentIndex(), d.valueList()->index(2, 1));
        EXPECT_EQ(d.valueList()->data(d.valueList()->index(2, 1)).toString(), "0.71");
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_FALSE(FrmAllSetting->Accepted);
    EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM CommonValue WHERE NumPopData=0.71")), 0);
    EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM CommonValue WHERE SeriesID=1 AND ParaID=10 "
                                             "AND SubUnitCategoryID=1 AND NumPopData=0.4 AND SortNo=3")),
              1);
}

// ---- a catalogue that refuses writes

namespace {

// The catalogue opened again as a user who may not write it (the file read-only, its folders open):
// SQLite opens it read-only. Root may write every file, so as root it is opened under the file
// rights of the user "nobody" (for this thread, while it opens). False, with the reason, where the
// system allows no such user here.
bool ReopenCatalogueReadOnly(const QTemporaryDir& dir, std::string& why) {
    const QString file = DM->databasePath();
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                      QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (!QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther) ||
        !QFile::setPermissions(dir.path(), open) || !QFile::setPermissions(QFileInfo(file).absolutePath(), open)) {
        why = "the catalogue's rights cannot be set";
        return false;
    }
    DM->Disconnect();
    const bool root = ::geteuid() == 0;
    if (root && (::setfsuid(65534), ::setfsuid(uid_t(-1))) != 65534) {
        why = "the system refuses another user's file rights";
        return false;
    }
    const bool connected = DM->ConnectDatabase();
    if (root)
        ::setfsuid(0);
    if (!connected) {
        why = "the user nobody cannot reach the catalogue here: " + DM->lastError().toStdString();
        return false;
    }
    return true;
}

} // namespace

// A write the catalogue refuses (a file size limit, a full disk) is told, naming the catalogue and the
// system's reason: a value added stays in the grid, a refused save keeps the dialog open with every
// change (to be saved again, or left without saving), and the catalogue is left as it was, without a journal.
TEST_F(Dialog, AWriteTheCatalogueRefusesIsToldAndLosesNothing) {
    const QString file = DM->databasePath();
    const QString journal = file + QStringLiteral("-journal");
    const QString changeNotSaved = BaseClass->Lan->GetMessageText(QStringLiteral("MSGChangeNotSaved"));
    const QString changesNotSaved = BaseClass->Lan->GetMessageText(QStringLiteral("MSGChangesNotSaved"));
    const QString stored = QStringLiteral("SELECT COUNT(*) FROM CommonValue WHERE SeriesID=1 AND ParaID=10 "
                                          "AND SubUnitCategoryID=1 AND NumPopData=0.45 AND SortNo=3");

    // Under a file size limit below the catalogue's size (a shell's `ulimit -f`), Save writes
    // nothing: the dialog stays open; once the limit is gone, Save saves.
    {
        const QByteArray before = testsupport::FileBytes(file);
        boxes.answerMessage(platform::mrYes);   // save?
        boxes.answerMessage(platform::mrOk);    // not saved
        boxes.answerMessage(platform::mrYes);   // save? again
        Run([&](TFrmAllSetting& d) {
            QLineEdit* editor = editValue(d, 2);
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, QStringLiteral("0.45"));
            QTest::keyClick(editor, Qt::Key_Return);
            settle();
            {
                const FileSizeLimit limit{rlim_t(QFileInfo(file).size() / 2)};
                ASSERT_TRUE(limit.active());
                QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
            }
            EXPECT_FALSE(d.Accepted);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(MessageTexts().value(1), changesNotSaved + file + QStringLiteral(": ") + platform::SystemReason(EFBIG));
            EXPECT_EQ(testsupport::FileBytes(file), before);
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
        EXPECT_TRUE(FrmAllSetting->Accepted);
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_EQ(CatalogueCount(stored), 1);
        EXPECT_EQ(MessageTexts().size(), 3);
    }

    // A full disk: values added until the disk takes no more. The one refused is told and stays in
    // the grid as it was added, and so does the dialog on Save; once there is room, Save saves them all.
    {
        boxes.clear();
        const int values = CatalogueCount(kKtnPressureMPa);
        int added = 0;
        boxes.answerMessage(platform::mrOk);    // not saved (Add)
        boxes.answerMessage(platform::mrYes);   // save?
        boxes.answerMessage(platform::mrOk);    // not saved (Save)
        boxes.answerMessage(platform::mrYes);   // save? again
        Run([&](TFrmAllSetting& d) {
            DM->Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(CatalogueCount(QStringLiteral("PRAGMA page_count"))));
            while (MessageTexts().isEmpty() && added < 1000) {
                QTest::mouseClick(d.sbAdd, Qt::LeftButton);
                ++added;
            }
            const QString full = file + QStringLiteral(": ") + platform::SystemReason(ENOSPC);
            ASSERT_EQ(MessageTexts(), QStringList{changeNotSaved + full});
            EXPECT_EQ(d.valueList()->rowCount(), values + added);
            EXPECT_TRUE(d.valueList()->hasPending());
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
            settle();
            EXPECT_FALSE(d.Accepted);
            EXPECT_EQ(MessageTexts().value(2), changeNotSaved + full);
            DM->Execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
        EXPECT_TRUE(FrmAllSetting->Accepted);
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_EQ(CatalogueCount(kKtnPressureMPa), values + added);
    }
}

// A refused write after which the catalogue will not take the opening's earlier changes again (the
// limit still stands while they are made again): the user is told that they are lost too, and the
// pages show the catalogue as it is; what is saved afterwards is saved.
TEST_F(Dialog, ChangesTheCatalogueCannotTakeAgainAreToldLost) {
    const QString file = DM->databasePath();
    const int schemes = CatalogueCount(kSchemes);
    const QString lost = BaseClass->Lan->GetMessageText(QStringLiteral("MSGChangeNotSaved")) + file + QStringLiteral(": ") +
                         platform::SystemReason(EFBIG) + QStringLiteral("\n\n") +
                         BaseClass->Lan->GetMessageText(QStringLiteral("MSGChangesLost"));
    boxes.answerMessage(platform::mrOk);    // not saved, and lost
    boxes.answerMessage(platform::mrYes);   // save?
    Run([&](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        answerNameDialog(QStringLiteral("Site"), QStringLiteral("bar"));
        QTest::mouseClick(d.BitBtnAdd, Qt::LeftButton);
        ASSERT_EQ(d.SgUnitGroup->rowCount(), settings::kBuiltInSchemes + schemes + 1);
        QTest::mouseClick(d.BitBtnGenaral, Qt::LeftButton);
        QLineEdit* editor = editValue(d, 2);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("0.45"));
        {
            const FileSizeLimit limit(100);   // the journal takes no page more
            ASSERT_TRUE(limit.active());
            QTest::keyClick(editor, Qt::Key_Return);
            settle();
        }
        EXPECT_EQ(MessageTexts(), QStringList{lost});
        EXPECT_EQ(d.SgUnitGroup->rowCount(), settings::kBuiltInSchemes + schemes);
        EXPECT_EQ(d.valueList()->data(d.valueList()->index(2, 1)).toString(), u"0.4");
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_TRUE(FrmAllSetting->Accepted);
    EXPECT_EQ(CatalogueCount(kSchemes), schemes);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
}

// A catalogue the user may not write: a typed value is refused as soon as it is ended, and stays in
// its cell; Save is refused too; Don't save leaves the file as it was. An opening that changed nothing in
// it is confirmed as ever.
TEST_F(Dialog, ACatalogueTheUserMayNotWriteRefusesEveryWriteAndLosesNothing) {
    const QString file = DM->databasePath();
    const QString journal = file + QStringLiteral("-journal");
    const QString changeNotSaved = BaseClass->Lan->GetMessageText(QStringLiteral("MSGChangeNotSaved"));
    std::string why;
    if (!ReopenCatalogueReadOnly(dir, why))
        GTEST_SKIP() << why;
    ASSERT_EQ(sqlite3_db_readonly(DM->handle(), "main"), 1);
    const QByteArray before = testsupport::FileBytes(file);
    const QString refused = changeNotSaved + file + QStringLiteral(": ") + platform::SystemReason(EACCES);
    boxes.answerMessage(platform::mrOk);    // not saved (the value)
    boxes.answerMessage(platform::mrYes);   // save?
    boxes.answerMessage(platform::mrOk);    // not saved (Save)
    boxes.answerMessage(platform::mrNo);    // save? No
    Run([&](TFrmAllSetting& d) {
        QLineEdit* editor = editValue(d, 1);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("0.35"));
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        EXPECT_EQ(MessageTexts(), QStringList{refused});
        EXPECT_EQ(d.valueList()->data(d.valueList()->index(1, 1)).toString(), u"0.35");
        EXPECT_EQ(d.dbgUnitItem->currentIndex(), d.valueList()->index(1, 1));
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        settle();
        EXPECT_FALSE(d.Accepted);
        EXPECT_EQ(MessageTexts().value(2), refused);
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_FALSE(FrmAllSetting->Accepted);
    EXPECT_EQ(testsupport::FileBytes(file), before);
    EXPECT_FALSE(QFileInfo::exists(journal));

    // An opening that changed nothing in it is confirmed as ever (its language and schemes).
    boxes.clear();
    boxes.answerMessage(platform::mrYes);
    Run([&](TFrmAllSetting& d) { QTest::mouseClick(d.BitBtnClose, Qt::LeftButton); });
    EXPECT_TRUE(FrmAllSetting->Accepted);
    EXPECT_EQ(MessageTexts().size(), 1);
    EXPECT_EQ(testsupport::FileBytes(file), before);
}

// Each write of the pages that the catalogue file refuses is told at once, naming the catalogue and
// the system's reason, and leaves its row, unit or scheme as it was. The limit lets no journal be
// written, so the change is refused at its first page.
TEST_F(Dialog, EveryRefusedWriteOfThePagesIsToldAndChangesNothing) {
    const QString file = DM->databasePath();
    const QString refused = BaseClass->Lan->GetMessageText(QStringLiteral("MSGChangeNotSaved")) + file +
                            QStringLiteral(": ") + platform::SystemReason(EFBIG);
    const QString itemUnit = QStringLiteral(
        "SELECT SubUnitCategoryID FROM UnitSchemeDetail WHERE SchemeID=2 AND SeriesID=1 AND ItemID=1");
    const int values = CatalogueCount(kKtnPressureMPa);
    const int schemes = CatalogueCount(kSchemes);
    const auto onScheme = [](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        ClickRow(d.SgUnitGroup, 2);   // "Metric, bar"
    };
    const auto schemesAsBefore = [&](TFrmAllSetting& d) {
        EXPECT_EQ(d.SgUnitGroup->rowCount(), settings::kBuiltInSchemes + schemes);
        EXPECT_EQ(d.SgUnitGroup->Cell(0, 2), "Metric, bar");
        EXPECT_EQ(CatalogueCount(kSchemes), schemes);
        EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeName='Metric, bar'")), 1);
    };
    const QString deleteQuestion = BaseClass->Lan->GetMessageText(QStringLiteral("MSG0018"));
    const struct {
        const char* write;
        std::function<void(TFrmAllSetting&)> before, write_, asBefore;
        QStringList told;
    } cases[] = {
        {"Delete",
         [](TFrmAllSetting& d) { ClickRow(d.dbgUnitItem, 0); },
         [](TFrmAllSetting& d) { QTest::mouseClick(d.sbDelete, Qt::LeftButton); },
         [&](TFrmAllSetting& d) {
             EXPECT_EQ(d.valueList()->rowCount(), values);
             EXPECT_EQ(CatalogueCount(kKtnPressureMPa), values);
         },
         {refused}},
        {"a scheme's unit",
         [&](TFrmAllSetting& d) {
             onScheme(d);
             ClickRow(d.SgUnitGroupDetail, 0, 1);
             ASSERT_TRUE(d.CmbCheck->isVisible());
             ASSERT_EQ(d.CmbCheck->currentText(), "bar");
             d.CmbCheck->setFocus();
         },
         [](TFrmAllSetting& d) { QTest::keyClick(d.CmbCheck, Qt::Key_Down); },
         [&](TFrmAllSetting& d) {
             EXPECT_EQ(d.CmbCheck->currentText(), "bar");
             EXPECT_EQ(d.SgUnitGroupDetail->Cell(1, 0), "bar");
             EXPECT_EQ(CatalogueCount(itemUnit), 2);
         },
         {refused}},
        {"scheme add",
         [&](TFrmAllSetting& d) {
             QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
             answerNameDialog(QStringLiteral("Site"), QStringLiteral("bar"));
         },
         [](TFrmAllSetting& d) { QTest::mouseClick(d.BitBtnAdd, Qt::LeftButton); }, schemesAsBefore, {refused}},
        {"scheme rename",
         [&](TFrmAllSetting& d) {
             onScheme(d);
             boxes.answerExec([](QDialog* host) {
                 host->show();
                 auto* form = host->findChild<TFrmUnitAdd*>();
                 EXPECT_NE(form, nullptr);
                 if (!form)
                     return 0;
                 form->EdiSchemeName->clear();
                 QTest::keyClicks(form->EdiSchemeName, QStringLiteral("Site"));
                 QTest::mouseClick(form->BitBtnOK, Qt::LeftButton);
                 return host->result();
             });
         },
         [](TFrmAllSetting& d) { QTest::mouseClick(d.BitBtnMod, Qt::LeftButton); },
         [&](TFrmAllSetting& d) {
             schemesAsBefore(d);
             EXPECT_EQ(d.LabNewUnit->text(), "Metric, bar");
         },
         {refused}},
        {"scheme delete",
         [&](TFrmAllSetting& d) {
             onScheme(d);
             boxes.answerMessage(platform::mrYes);   // delete it?
         },
         [](TFrmAllSetting& d) { QTest::mouseClick(d.BitBtnDel, Qt::LeftButton); }, schemesAsBefore,
         {deleteQuestion, refused}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        boxes.clear();
        const QByteArray before = testsupport::FileBytes(file);
        Run([&](TFrmAllSetting& d) {
            ASSERT_NO_FATAL_FAILURE(c.before(d));
            const int asked = int(MessageTexts().size());
            {
                const FileSizeLimit limit(100);
                ASSERT_TRUE(limit.active());
                c.write_(d);
                settle();
            }
            EXPECT_EQ(MessageTexts().mid(asked), c.told);
            c.asBefore(d);
            QTest::mouseClick(d.CloseButton, Qt::LeftButton);
        });
        EXPECT_EQ(testsupport::FileBytes(file), before);
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
    }
}

// Another connection (another copy's All Settings) holds the catalogue, with a change of its own
// written, past the busy time: the dialog's transaction cannot begin when it opens and is begun at
// its first write. A write the lock refuses is told with SQLite's reason and kept, and stored once
// the other lets go; a change made after that stays within the dialog's transaction, so leaving
// without saving leaves the catalogue byte for byte; an opening that changed nothing is confirmed.
TEST_F(Dialog, ACatalogueAnotherConnectionHoldsRefusesOnlyWhatItMustAndLosesNothing) {
    const QString file = DM->databasePath();
    const QString locked = BaseClass->Lan->GetMessageText(QStringLiteral("MSGChangeNotSaved")) + file +
                           QStringLiteral(": database is locked");
    const QString stored = QStringLiteral("SELECT COUNT(*) FROM CommonValue WHERE SeriesID=1 AND ParaID=10 "
                                          "AND SubUnitCategoryID=1 AND NumPopData=0.45 AND SortNo=3");
    sqlite3_busy_timeout(DM->handle(), 50);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto hold = [other] {
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE UnitSchemeMaster SET Memol='theirs'", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
    };
    const auto letGo = [other] { ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK); };

    // Held all along: the typed value is refused and kept; once the other lets go, Save stores it.
    ASSERT_NO_FATAL_FAILURE(hold());
    boxes.answerMessage(platform::mrOk);    // not saved
    boxes.answerMessage(platform::mrYes);   // save?
    Run([&](TFrmAllSetting& d) {
        QLineEdit* editor = editValue(d, 2);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("0.45"));
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        EXPECT_EQ(MessageTexts(), QStringList{locked});
        EXPECT_EQ(d.valueList()->data(d.valueList()->index(2, 1)).toString(), u"0.45");
        EXPECT_TRUE(d.valueList()->hasPending());
        letGo();
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_TRUE(FrmAllSetting->Accepted);
    EXPECT_EQ(CatalogueCount(stored), 1);

    // Held while the dialog opens, let go before the change: the change is the dialog's until Save,
    // so leaving by Escape leaves the file as it was.
    boxes.clear();
    const QByteArray before = testsupport::FileBytes(file);
    const int values = CatalogueCount(kKtnPressureMPa);
    ASSERT_NO_FATAL_FAILURE(hold());
    Run([&](TFrmAllSetting& d) {
        letGo();
        QTest::mouseClick(d.sbAdd, Qt::LeftButton);
        EXPECT_EQ(d.valueList()->rowCount(), values + 1);
        EXPECT_TRUE(MessageTexts().isEmpty());
        QTest::keyClick(d.dbgUnitItem, Qt::Key_Escape);
    });
    EXPECT_FALSE(FrmAllSetting->Accepted);
    EXPECT_EQ(testsupport::FileBytes(file), before);
    EXPECT_EQ(CatalogueCount(kKtnPressureMPa), values);

    // Held all along, nothing changed: Save is accepted and writes nothing.
    boxes.clear();
    ASSERT_NO_FATAL_FAILURE(hold());
    boxes.answerMessage(platform::mrYes);
    Run([&](TFrmAllSetting& d) { QTest::mouseClick(d.BitBtnClose, Qt::LeftButton); });
    EXPECT_TRUE(FrmAllSetting->Accepted);
    EXPECT_EQ(MessageTexts().size(), 1);
    letGo();
    sqlite3_close(other);
    EXPECT_EQ(testsupport::FileBytes(file), before);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
}

// Save writes AppSet.ini only where the dialog's answer differs from the file; a write that fails
// (here the file cannot be replaced: a folder stands where it was) is told, and the copy uses what
// was chosen all the same.
TEST_F(Dialog, ARefusedLanguageOrAreaWriteIsTold) {
    const QString notSaved = BaseClass->Lan->GetMessageText(QStringLiteral("MSGSettingsNotSaved"));
    const struct {
        const char* change;
        std::function<void(TFrmAllSetting&)> hands;
        std::function<void()> used;
    } cases[] = {
        {"the area",
         [](TFrmAllSetting& d) {
             QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
             d.cboAreaProduct->setFocus();
             QTest::keyClick(d.cboAreaProduct, Qt::Key_Down);
             ASSERT_EQ(d.cboAreaProduct->currentIndex(), 1);
         },
         [] { EXPECT_EQ(BaseClass->AreaProduct, 1); }},
        {"the default language",
         [](TFrmAllSetting& d) {
             QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
             ClickRow(d.lvLanguage, 6);   // German
             QTest::mouseClick(d.cbDefault, Qt::LeftButton);
             ASSERT_TRUE(d.cbDefault->isChecked());
         },
         [] { EXPECT_EQ(BaseClass->DefaultLanguage, "German"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        boxes.clear();
        boxes.answerMessage(platform::mrYes);
        Run([&](TFrmAllSetting& d) {
            ASSERT_NO_FATAL_FAILURE(c.hands(d));
            ASSERT_TRUE(QFile::remove(AppSetIniPath()));
            ASSERT_TRUE(QDir().mkpath(AppSetIniPath()));
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
        EXPECT_TRUE(FrmAllSetting->Accepted);
        EXPECT_EQ(MessageTexts().mid(1), QStringList{notSaved});
        c.used();
        EXPECT_TRUE(QFileInfo(AppSetIniPath()).isDir());
        ASSERT_TRUE(QDir(AppSetIniPath()).removeRecursively());
        settingstest::WriteIni(dir, system());
    }
}

TEST_F(Dialog, TheValuePageTellsWhyAValueIsRefused) {
    boxes.answerMessage(platform::mrOk);   // MSG0019
    boxes.answerMessage(platform::mrOk);   // MSG0068
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        EXPECT_EQ(d.labInputRange->text(), "0.15 - 0.7");
        EXPECT_EQ(d.labUnitItem->text(), "Megapascal");
        // Enter stores a typed position; one already in the list is refused and stays as typed.
        QLineEdit* editor = editCell(d, 0, 0);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("2"));
        QSignalSpy failures(d.valueList(), &settings::ValueListModel::checkFailed);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        EXPECT_EQ(failures.count(), 1);
        EXPECT_EQ(MessageTexts().value(0), BaseClass->Lan->GetMessageText(QStringLiteral("MSG0019")));
        EXPECT_EQ(d.valueList()->data(d.valueList()->index(0, 0)).toString(), "2");
        d.valueList()->cancelPending();
        // Delete down to the last value, which stays.
        for (int left = d.valueList()->rowCount(); left > 1; --left) {
            ClickRow(d.dbgUnitItem, 0);
            QTest::mouseClick(d.sbDelete, Qt::LeftButton);
            ASSERT_EQ(d.valueList()->rowCount(), left - 1);
        }
        ClickRow(d.dbgUnitItem, 0);
        QTest::mouseClick(d.sbDelete, Qt::LeftButton);
        EXPECT_EQ(d.valueList()->rowCount(), 1);
        EXPECT_EQ(MessageTexts().value(1), BaseClass->Lan->GetMessageText(QStringLiteral("MSG0068")));
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_EQ(CatalogueCount(kKtnPressureMPa), 6);
}

TEST_F(Dialog, ASeriesOutsideTheSalesAreaShowsItsListsLocked) {
    settingstest::OtherCopySaves(dir, "AreaProduct=2\n");   // Europe: NUR is not sold there
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        ASSERT_NO_FATAL_FAILURE(ArrowTo(d.cboModel, QStringLiteral("NUR")));
        EXPECT_FALSE(d.sbAdd->isEnabled());
        EXPECT_FALSE(d.sbDelete->isEnabled());
        EXPECT_FALSE(d.dbgUnitItem->isEnabled());
        EXPECT_FALSE(d.cboUnitList->isEnabled());
        ClickRow(d.SgUnit, 1);   // the parameters stay selectable; a list with units opens its unit list
        EXPECT_TRUE(d.cboUnitList->isEnabled());
        EXPECT_FALSE(d.sbAdd->isEnabled());
        QTest::keyClick(d.cboModel, Qt::Key_Up);
        EXPECT_TRUE(d.sbAdd->isEnabled());
        EXPECT_TRUE(d.dbgUnitItem->isEnabled());
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}

TEST_F(Dialog, TheLanguagePageFollowsTheChosenLanguage) {
    boxes.answerMessage(platform::mrYes);
    Run([&](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
        EXPECT_EQ(d.labTitle->text(), d.TitleText + "-" + d.BitBtnLanguage->text());
        EXPECT_TRUE(d.cbDefault->isChecked());   // English is the default
        EXPECT_FALSE(d.cbDefault->isEnabled());
        ClickRow(d.lvLanguage, 6);   // German
        EXPECT_FALSE(d.cbDefault->isChecked());
        EXPECT_TRUE(d.cbDefault->isEnabled());
        ClickRow(d.lvLanguage, 9);   // Russian is not available
        EXPECT_TRUE(d.lvLanguage->selectedItems().isEmpty());
        EXPECT_FALSE(d.cboAreaProduct->isEnabled());
        EXPECT_FALSE(d.cbDefault->isEnabled());
        ClickRow(d.lvLanguage, 6);
        // At its middle, far from its caption, and at its corners: the whole box as the page sizes it
        // takes the click.
        ASSERT_GT(d.cbDefault->width(), 2 * d.cbDefault->sizeHint().width());
        for (const testsupport::Spot& spot : testsupport::kMiddleAndCorners) {
            d.cbDefault->setChecked(false);
            testsupport::ClickAtAccessible(d.cbDefault, spot);
            EXPECT_TRUE(d.cbDefault->isChecked()) << spot.name;
        }
        EXPECT_TRUE(d.cboAreaProduct->isEnabled());
        ASSERT_NE(d.lvLanguage->currentItem(), nullptr);
        EXPECT_EQ(d.lvLanguage->indexOfTopLevelItem(d.lvLanguage->currentItem()), 6);
        EXPECT_TRUE(d.lvLanguage->currentItem()->isSelected());
        EXPECT_TRUE(d.cbDefault->isChecked());
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_TRUE(FrmAllSetting->Accepted) << MessageTexts().join("|").toStdString();
    EXPECT_EQ(BaseClass->Language, "German");
    EXPECT_EQ(BaseClass->DefaultLanguage, "German");
    const platform::IniFile ini(AppSetIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage")), "German");
}

TEST_F(Dialog, YesWithoutTheLanguagePageKeepsLanguageAndArea) {
    boxes.answerMessage(platform::mrYes);
    settingstest::OtherCopySaves(dir, "DefaultLanguage=English\nAreaProduct=2\n");
    Run([](TFrmAllSetting& d) { QTest::mouseClick(d.BitBtnClose, Qt::LeftButton); });
    EXPECT_TRUE(FrmAllSetting->LanguageChanged && FrmAllSetting->Accepted && FrmAllSetting->ValueListsChanged);
    EXPECT_EQ(BaseClass->Language, "English");
    EXPECT_EQ(BaseClass->AreaProduct, 2);
    const platform::IniFile ini(AppSetIniPath());
    EXPECT_EQ(ini.readInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), -1), 2);
    EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage")), "English");
}

// The area shown for a stored one, and what Yes stores in memory and in AppSet.ini: the same value,
// also for a language file with a single area.
TEST_F(Dialog, TheAreaStoredIsTheAreaShown) {
    const struct {
        int areasInList;
        int stored;
        int shown;
    } cases[] = {{4, 2, 2}, {4, 7, 0}, {4, -1, 0}, {1, 0, 0}, {1, 3, 0}};
    for (const auto& c : cases) {
        settingstest::OtherCopySaves(dir, "AreaProduct=" + QByteArray::number(c.stored) + "\n");
        boxes.answerMessage(platform::mrYes);
        Run([&](TFrmAllSetting& d) {
            while (d.cboAreaProduct->count() > c.areasInList)
                d.cboAreaProduct->removeItem(d.cboAreaProduct->count() - 1);
            QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
            EXPECT_EQ(d.cboAreaProduct->currentIndex(), c.shown) << c.stored;
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
        EXPECT_EQ(BaseClass->AreaProduct, c.shown) << c.stored;
        EXPECT_EQ(platform::IniFile(AppSetIniPath()).readInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), -1),
                  c.shown)
            << c.stored;
        delete FrmAllSetting;
        FrmAllSetting = nullptr;
    }
}

TEST_F(Dialog, TheSchemeInUseIsSelectedAndOnlyUserSchemesAreEdited) {
    const struct {
        int defaultScheme;
        int row;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {77, 0}};
    for (const auto& c : cases) {
        settingstest::OtherCopySaves(dir, "UnitFreedom=0\nDefaultSchemeID=" + QByteArray::number(c.defaultScheme) + "\n");
        boxes.answerMessage(platform::mrNo);
        Run([&](TFrmAllSetting& d) {
            QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
            EXPECT_EQ(d.SgUnitGroup->currentRow(), c.row) << c.defaultScheme;
            const bool user = c.row >= 2;
            EXPECT_EQ(d.BitBtnMod->isEnabled(), user);
            EXPECT_EQ(d.BitBtnDel->isEnabled(), user);
            ASSERT_GT(d.SgUnitGroupDetail->rowCount(), 0);
            ClickRow(d.SgUnitGroupDetail, 0, 1);
            EXPECT_EQ(d.CmbCheck->isVisible(), user);
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
        EXPECT_EQ(settingstest::StoredSettings().value(3), QString::number(c.defaultScheme));   // Don't save changes nothing
        EXPECT_EQ(BaseClass->DefaultSchemeID, 0);
        delete FrmAllSetting;
        FrmAllSetting = nullptr;
    }
}

TEST_F(Dialog, ChoosingAUnitStoresItAndYesMakesTheSchemeTheOneInUse) {
    const QString itemUnit = QStringLiteral(
        "SELECT SubUnitCategoryID FROM UnitSchemeDetail WHERE SchemeID=2 AND SeriesID=1 AND ItemID=1");
    ASSERT_EQ(CatalogueCount(itemUnit), 2);   // bar
    boxes.answerMessage(platform::mrYes);
    Run([&](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        ClickRow(d.SgUnitGroup, 2);
        ClickRow(d.SgUnitGroupDetail, 0, 1);
        ASSERT_TRUE(d.CmbCheck->isVisible());
        EXPECT_EQ(d.CmbCheck->currentText(), "bar");
        const int psi = d.CmbCheck->findText(QStringLiteral("psi"));
        ASSERT_GE(psi, 0);
        // Chosen with the keyboard, as from the open list.
        d.CmbCheck->setFocus();
        while (d.CmbCheck->currentIndex() < psi)
            QTest::keyClick(d.CmbCheck, Qt::Key_Down);
        EXPECT_EQ(d.SgUnitGroupDetail->Cell(1, 0), "psi");
        EXPECT_EQ(CatalogueCount(itemUnit), 4);
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_EQ(BaseClass->DefaultSchemeID, 2);
    EXPECT_FALSE(BaseClass->UnitFreedom);
    EXPECT_EQ(CatalogueCount(itemUnit), 4);
}

// A scheme's rows follow the series chosen above them: after the series changed, a row's unit list and
// the unit chosen there are its new item's, not the item that stood in that row before.
TEST_F(Dialog, AUnitChosenAfterTheSeriesChangedIsThatSeriesItems) {
    // Row 7 of scheme 2 holds a pressure of series 1 (item 8) and a length of series 20 (its item 8).
    const int row = 7, before = 1, after = 20;
    const QString itemAt = QStringLiteral(
        "SELECT a.%1 FROM UnitSchemeDetail AS a JOIN SeriesDetail AS b ON a.ItemID=b.ItemID AND b.SeriesID=a.SeriesID "
        "WHERE a.SchemeID=2 AND a.SeriesID=? ORDER BY a.ItemID LIMIT 1 OFFSET ?");
    const int item = CatalogueCount(itemAt.arg(QStringLiteral("ItemID")), {after, row});
    const int category = CatalogueCount(itemAt.arg(QStringLiteral("UnitCategoryID")), {after, row});
    ASSERT_NE(CatalogueCount(itemAt.arg(QStringLiteral("UnitCategoryID")), {before, row}), category);
    const QString unitOf = QStringLiteral(
        "SELECT SubUnitCategoryID FROM UnitSchemeDetail WHERE SchemeID=2 AND SeriesID=? AND ItemID=?");
    const int oldItem = CatalogueCount(itemAt.arg(QStringLiteral("ItemID")), {before, row});
    const int oldItemUnit = CatalogueCount(unitOf, {before, oldItem});
    const int unitBefore = CatalogueCount(unitOf, {after, item});
    QString chosen;
    boxes.answerMessage(platform::mrYes);
    Run([&](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        ClickRow(d.SgUnitGroup, 2);
        ASSERT_EQ(d.CmbModule->currentData().toInt(), before);
        ArrowTo(d.CmbModule, d.CmbModule->itemText(d.CmbModule->findData(after)));
        ASSERT_EQ(d.CmbModule->currentData().toInt(), after);
        ClickRow(d.SgUnitGroupDetail, row, 1);
        ASSERT_TRUE(d.CmbCheck->isVisible());
        // Only units of the row's own quantity are offered, its current one chosen.
        ASSERT_GT(d.CmbCheck->count(), 1);
        for (int i = 0; i < d.CmbCheck->count(); ++i)
            EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM UnitCategory WHERE UnitCategoryId=? AND UnitName=?"),
                                     {category, d.CmbCheck->itemText(i)}),
                      1)
                << d.CmbCheck->itemText(i).toStdString();
        EXPECT_EQ(d.CmbCheck->currentText(), d.SgUnitGroupDetail->Cell(1, row));
        d.CmbCheck->setFocus();
        QTest::keyClick(d.CmbCheck, d.CmbCheck->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        chosen = d.CmbCheck->currentText();
        EXPECT_EQ(d.SgUnitGroupDetail->Cell(1, row), chosen);
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    const int stored = CatalogueCount(unitOf, {after, item});
    EXPECT_NE(stored, unitBefore);
    EXPECT_EQ(stored, CatalogueCount(QStringLiteral("SELECT SubUnitCategoryId FROM UnitCategory WHERE UnitCategoryId=? AND UnitName=?"),
                                     {category, chosen}));
    EXPECT_EQ(CatalogueCount(unitOf, {before, oldItem}), oldItemUnit);
}

TEST_F(Dialog, OnlyYesToTheDeleteQuestionDeletesAScheme) {
    for (const int answer : {int(platform::mrCancel), int(platform::mrNo), int(platform::mrYes)}) {
        boxes.answerMessage(answer);
        boxes.answerMessage(platform::mrYes);
        Run([&](TFrmAllSetting& d) {
            QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
            ClickRow(d.SgUnitGroup, 2);
            QTest::mouseClick(d.BitBtnDel, Qt::LeftButton);
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
        EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeID=2")),
                  answer == platform::mrYes ? 0 : 1)
            << answer;
        delete FrmAllSetting;
        FrmAllSetting = nullptr;
    }
}

TEST_F(Dialog, RenameAndTheNameDialogsChecks) {
    boxes.answerMessage(platform::mrOk);    // MSG0020
    boxes.answerMessage(platform::mrYes);
    Run([&](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        ClickRow(d.SgUnitGroup, 2);
        boxes.answerExec([](QDialog* host) {   // blank memo first, then filled
            host->show();
            auto* form = host->findChild<TFrmUnitAdd*>();
            EXPECT_EQ(form->EdiSchemeName->text(), "Metric, bar");
            form->EdiMemo->clear();
            QTest::mouseClick(form->BitBtnOK, Qt::LeftButton);
            EXPECT_FALSE(form->Confirmed);
            EXPECT_EQ(form->focusWidget(), form->EdiMemo);
            form->EdiSchemeName->clear();
            QTest::keyClicks(form->EdiSchemeName, QStringLiteral("It's \"mine\""));
            QTest::keyClicks(form->EdiMemo, QStringLiteral("quoted 'memo'"));
            QTest::mouseClick(form->BitBtnOK, Qt::LeftButton);
            return host->result();
        });
        QTest::mouseClick(d.BitBtnMod, Qt::LeftButton);
        EXPECT_EQ(d.SgUnitGroup->Cell(0, 2), "It's \"mine\"");
        EXPECT_EQ(d.LabNewUnit->text(), "It's \"mine\"");
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    EXPECT_EQ(MessageTexts().first(), BaseClass->Lan->GetMessageText(QStringLiteral("MSG0020")));
    EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeName=? AND Memol=?"),
                             {QStringLiteral("It's \"mine\""), QStringLiteral("quoted 'memo'")}),
              1);
}

TEST_F(Dialog, HintsOfCombosTheCloseButtonAndTheBuiltInSchemes) {
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        QWindow* window = d.window()->windowHandle();
        auto pointAt = [&](QWidget* w, QPoint at) { QTest::mouseMove(window, w->mapTo(d.window(), at)); };
        pointAt(d.cboModel, QPoint(10, 5));
        EXPECT_EQ(d.LabHint->text(), hintOf(d.cboModel));
        EXPECT_FALSE(d.LabHint->text().isEmpty());
        pointAt(d.CloseButton, QPoint(3, 3));
        EXPECT_EQ(d.LabHint->text(), hintOf(d.sbClose));
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        pointAt(d.SgUnitGroup->viewport(), d.SgUnitGroup->visualRect(d.SgUnitGroup->model()->index(1, 0)).center());
        EXPECT_EQ(d.LabHint->text(), d.SgUnitGroup->Cell(3, 1));
        EXPECT_FALSE(d.LabHint->text().isEmpty());
        pointAt(d.SgUnitGroup->viewport(), d.SgUnitGroup->visualRect(d.SgUnitGroup->model()->index(2, 0)).center());
        EXPECT_TRUE(d.LabHint->text().isEmpty());
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}

// In German the title-bar close buttons are heard in German: All Settings' by its own hint, the unit
// window's and the text dialog's, which have none of their own, by the skinned dialogs' common one.
TEST_F(Dialog, TheTitleBarCloseButtonsAreNamedInTheUsersLanguage) {
    ASSERT_NO_FATAL_FAILURE(useLanguage("German"));
    const TXMLLan german(dir.filePath(QStringLiteral("Language/German.xml")));
    const QString ownClose = german.GetItemValue(QStringLiteral("FrmAllSetting"), QStringLiteral("sbClose.Hint"));
    const QString close = german.GetItemValue(QStringLiteral("FrmShell"), QStringLiteral("sbClose.Hint"));
    ASSERT_FALSE(ownClose.isEmpty());
    ASSERT_FALSE(close.isEmpty());
    ASSERT_NE(close, "Close");
    const auto spoken = [](TFrmShell* shell) {
        return QAccessible::queryAccessibleInterface(shell->CloseButton)->text(QAccessible::Name);
    };
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        EXPECT_EQ(spoken(&d), ownClose);
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        boxes.answerExec([&](QDialog* host) {
            host->show();
            auto* unitWindow = host->findChild<TFrmUnitAdd*>();
            EXPECT_NE(unitWindow, nullptr);
            if (!unitWindow)
                return 0;
            EXPECT_EQ(spoken(unitWindow), close);
            QTest::mouseClick(unitWindow->CloseButton, Qt::LeftButton);
            return host->result();
        });
        QTest::mouseClick(d.BitBtnAdd, Qt::LeftButton);
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
    TFrmModifyXML text;
    boxes.answerExec([&](QDialog* host) {
        host->show();
        EXPECT_EQ(spoken(&text), close);
        QTest::mouseClick(text.CloseButton, Qt::LeftButton);
        return host->result();
    });
    EXPECT_EQ(text.ShowModal(), int(platform::mrCancel));
}

// Each page behind its button, with the title naming it. KVS_GRAB_DIR keeps a picture of each.
// Clicked, or toggled by assistive technology (the buttons are checkable, one down at a time).
TEST_F(Dialog, PageButtonsShowTheirPages) {
    for (const bool byTool : {false, true}) {
        SCOPED_TRACE(byTool ? "Toggle action" : "click");
        boxes.answerMessage(platform::mrNo);
        Run([&](TFrmAllSetting& d) {
            const QString grabs = qEnvironmentVariable("KVS_GRAB_DIR");
            // From the last page back to the first, so that every button is a change but the first.
            int page = 3;
            for (QAbstractButton* b : {d.BitBtnAbout, d.BitBtnUnit, d.BitBtnLanguage, d.BitBtnGenaral}) {
                if (byTool) {
                    QAccessible::queryAccessibleInterface(b)->actionInterface()->doAction(
                        QAccessibleActionInterface::toggleAction());
                    testsupport::RunQueuedActions();
                } else
                    QTest::mouseClick(b, Qt::LeftButton);
                EXPECT_EQ(d.nbMain->currentIndex(), page);
                EXPECT_EQ(d.labTitle->text(), d.TitleText + "-" + b->text());
                EXPECT_TRUE(b->isChecked());
                if (!grabs.isEmpty() && !byTool)
                    d.window()->grab().save(QStringLiteral("%1/settings-page%2.png").arg(grabs).arg(page));
                --page;
            }
            EXPECT_TRUE(d.LblVersion->text().startsWith("Version: "));
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
    }
}

// The room a push button gives its caption.
int CaptionRoom(const QPushButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
}

// The page buttons in each of the ten languages: every one at least its designed 120 x 29, within the
// row, and as wide as its caption needs, which it shows whole. A caption the row has no room for is
// cut with "…" and is the button's tool tip.
TEST_F(Dialog, PageButtonsAreAsWideAsTheirCaptionsInEveryLanguage) {
    const auto expectPageButtons = [](TFrmAllSetting& d, const TXMLLan& texts, const QString& cut) {
        QCoreApplication::processEvents();
        for (const TButton* b : {d.BitBtnGenaral, d.BitBtnLanguage, d.BitBtnUnit, d.BitBtnAbout}) {
            const QString caption = texts.GetItemValue(QStringLiteral("FrmAllSetting"), b->objectName() + ".Caption");
            SCOPED_TRACE(caption.toStdString());
            ASSERT_EQ(b->text(), caption);
            EXPECT_GE(b->width(), 120);
            EXPECT_EQ(b->height(), 29);
            EXPECT_LE(b->geometry().right(), d.panTitle->contentsRect().right());
            if (caption == cut) {
                EXPECT_TRUE(elision::ElidedText(b).endsWith(QChar(0x2026)));
                EXPECT_EQ(b->toolTip(), caption);
            } else {
                EXPECT_LE(b->fontMetrics().horizontalAdvance(caption), CaptionRoom(b));
                EXPECT_EQ(elision::ElidedText(b).toStdString(), "");
            }
        }
    };
    for (const char* language : TBaseClass::LanguageNames) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        boxes.answerMessage(platform::mrNo);
        Run([&](TFrmAllSetting& d) {
            expectPageButtons(d, *BaseClass->Lan, {});
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
    }

    // A caption longer than the row.
    QFile english(dir.filePath(QStringLiteral("Language/English.xml")));
    ASSERT_TRUE(english.open(QIODevice::ReadWrite));
    QByteArray xml = english.readAll();
    const QByteArray caption = "\"BitBtnUnit.Caption\" value=\"Unit schemes\"";
    const QString longCaption = QStringLiteral("Unit schemes") + QStringLiteral(" of every series").repeated(30);
    ASSERT_TRUE(xml.contains(caption));
    xml.replace(caption, "\"BitBtnUnit.Caption\" value=\"" + longCaption.toUtf8() + "\"");
    english.resize(0);
    english.write(xml);
    english.close();
    delete BaseClass->Lan;
    BaseClass->Lan = nullptr;
    BaseClass->Language = QStringLiteral("English");
    BaseClass->LoadLanguage();
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        expectPageButtons(d, *BaseClass->Lan, longCaption);
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}

// In German, a screen reader reads each list and table of the dialog by the caption or heading shown
// beside it, in German: the languages by their page, the schemes by theirs, the series lists by the
// series caption, a scheme's units by the scheme's caption (not by the series list's above them);
// and a list by the entry it shows, through its text, as a reader reads a list that cannot be edited.
// The language list's current cell is the language's name, not its flag; the value grid is labelled
// by the captions beside it and tells its range, which a reader would otherwise read as loose text;
// every stop of every page has a name.
TEST_F(Dialog, ListsAndTablesAreReadByTheirCaptionsInTheUsersLanguage) {
    ASSERT_NO_FATAL_FAILURE(useLanguage("German"));
    const TXMLLan german(dir.filePath(QStringLiteral("Language/German.xml")));
    ASSERT_TRUE(german.isOpen());
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);   // fills the sales areas
        const struct {
            QWidget* control;
            const char* caption;   // the item of the language file it is read by
        } named[] = {
            {d.lvLanguage, "BitBtnLanguage.Caption"},   {d.SgUnitGroup, "BitBtnUnit.Caption"},
            {d.cboModel, "LabModule.Caption"},          {d.CmbModule, "LabModule.Caption"},
            {d.cboUnitList, "LabUnitList.Caption"},     {d.cboAreaProduct, "LabAreaProduct.Caption"},
        };
        for (const auto& n : named) {
            const QString caption = german.GetItemValue(QStringLiteral("FrmAllSetting"), QLatin1String(n.caption));
            SCOPED_TRACE(n.control->objectName().toStdString() + " read as " + caption.toStdString());
            ASSERT_FALSE(caption.isEmpty());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(n.control);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->text(QAccessible::Name), caption);
            if (auto* list = qobject_cast<QComboBox*>(n.control)) {
                ASSERT_TRUE(a->textInterface());
                EXPECT_FALSE(list->currentText().isEmpty());
                EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), list->currentText());
            }
        }
        EXPECT_NE(d.BitBtnUnit->text(), "Unit schemes");   // German indeed

        // The language list: its current cell holds the language's name, also after a click on a
        // flag.
        const auto languageCell = [&] {
            const QModelIndex current = d.lvLanguage->currentIndex();
            return current.column() == 1 ? current.data().toString() : QStringLiteral("column %1").arg(current.column());
        };
        EXPECT_EQ(languageCell(), german.GetItemValue(QStringLiteral("FrmAllSetting"),
                                                      QStringLiteral("lvLanguage.Items.Item[6].SubItems[0]")));
        for (const int row : {3, 6}) {   // English, then German again
            ClickRow(d.lvLanguage, row, 0);
            EXPECT_EQ(languageCell(), d.lvLanguage->topLevelItem(row)->text(1));
        }
        EXPECT_EQ(testsupport::UnnamedStops(d.window()), QStringList());

        // A scheme's units, by the scheme's caption and the scheme shown: the one the dialog opened
        // with, then the one clicked.
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        const QString schemeCaption =
            german.GetItemValue(QStringLiteral("FrmAllSetting"), QStringLiteral("LabScheme.Caption"));
        for (const int row : {d.SgUnitGroup->currentRow(), 2}) {
            if (row != d.SgUnitGroup->currentRow())
                ClickRow(d.SgUnitGroup, row);
            ASSERT_FALSE(d.SgUnitGroup->Cell(0, row).isEmpty());
            EXPECT_EQ(QAccessible::queryAccessibleInterface(d.SgUnitGroupDetail)->text(QAccessible::Name),
                      schemeCaption + QLatin1Char(' ') + d.SgUnitGroup->Cell(0, row));
        }
        EXPECT_EQ(testsupport::UnnamedStops(d.window()), QStringList());

        // The value grid: labelled by the captions beside it, its range told.
        QTest::mouseClick(d.BitBtnGenaral, Qt::LeftButton);
        ASSERT_FALSE(d.labInputRange->text().isEmpty());
        for (const QLabel* label : {d.LabInput, d.labInputRange}) {
            QAccessibleInterface* l = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
            ASSERT_TRUE(l);
            bool labels = false;
            for (const auto& [other, relation] : l->relations(QAccessible::Labelled))
                labels = labels || other->object() == d.dbgUnitItem;
            EXPECT_TRUE(labels) << label->objectName().toStdString();
        }
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(d.dbgUnitItem);
        EXPECT_EQ(grid->text(QAccessible::Name), d.labDrop->text());
        EXPECT_TRUE(grid->text(QAccessible::Description).contains(d.labInputRange->text()))
            << grid->text(QAccessible::Description).toStdString();
        EXPECT_EQ(testsupport::UnnamedStops(d.window()), QStringList());
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}

// A grid's columns lie within its width; every cell shows its text whole or has it as tool tip.
void ExpectGridReadable(const QTableWidget* grid, const char* what) {
    int total = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        total += grid->columnWidth(c);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QTableWidgetItem* item = grid->item(r, c);
            if (!item || item->text().isEmpty())
                continue;
            const bool whole = GridCellWidthNeeded(grid, r, c) <= grid->columnWidth(c);
            EXPECT_EQ(item->toolTip(), whole ? QString() : item->text())
                << what << " cell " << r << "," << c << " \"" << item->text().toStdString() << "\"";
        }
    }
    EXPECT_LE(total, grid->viewport()->width()) << what;
}

// In languages with texts of their own, the headings of the value list and of the grids are the
// language file's, as shown and as a screen reader reads them, and the scheme grids fit their columns
// to their texts: the built-in schemes' names whole, anything cut readable as tool tip. KVS_GRAB_DIR
// keeps a picture of each page per language.
TEST_F(Dialog, TheValueListAndSchemeGridsInOtherLanguages) {
    const QString grabs = qEnvironmentVariable("KVS_GRAB_DIR");
    for (const char* language : {"English", "German", "Russian", "Japanese"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        const TXMLLan texts(dir.filePath(QStringLiteral("Language/%1.xml").arg(QLatin1String(language))));
        ASSERT_TRUE(texts.isOpen());
        boxes.answerMessage(platform::mrNo);
        Run([&](TFrmAllSetting& d) {
            const QAbstractItemModel* values = d.dbgUnitItem->horizontalHeader()->model();
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(values->headerData(c, Qt::Horizontal).toString(),
                          texts.GetItemValue(QStringLiteral("FrmAllSetting"),
                                             QStringLiteral("dbgUnitItem.Columns.Items[%1].Title.Caption").arg(c)));
            if (QLatin1String(language) == QLatin1String("Russian")) {
                EXPECT_NE(values->headerData(1, Qt::Horizontal).toString(), "Data");
            }
            QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
            QCoreApplication::processEvents();
            ExpectGridReadable(d.SgUnitGroup, "schemes");
            for (int r = 0; r < 2; ++r)
                EXPECT_TRUE(d.SgUnitGroup->item(r, 0)->toolTip().isEmpty()) << d.SgUnitGroup->Cell(0, r).toStdString();
            ClickRow(d.SgUnitGroup, 2);   // "Metric, bar": its items
            ExpectGridReadable(d.SgUnitGroupDetail, "scheme items");
            settingstest::ExpectGridHeadings(d, texts);
            if (!grabs.isEmpty()) {
                int page = 0;
                for (QAbstractButton* b : {d.BitBtnGenaral, d.BitBtnLanguage, d.BitBtnUnit, d.BitBtnAbout}) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    d.window()->grab().save(QStringLiteral("%1/settings-%2-page%3.png").arg(grabs, QLatin1String(language)).arg(page++));
                }
            }
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
    }
}

// A scheme's units are heard as they are seen: the columns the grid shows, each by its heading from
// the language file, as many as a screen reader counts; no column hidden from sight, nor a heading
// Qt would number.
TEST_F(Dialog, ASchemesUnitsAreHeardInTheColumnsSeen) {
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        const TXMLLan texts(dir.filePath(QStringLiteral("Language/%1.xml").arg(QLatin1String(language))));
        QStringList headings;
        for (int c = 0; c < 2; ++c)
            headings << texts.GetItemValue(QStringLiteral("FrmAllSetting"), QStringLiteral("SgUnitGroupDetail.Cells[%1,0]").arg(c));
        boxes.answerMessage(platform::mrNo);
        Run([&](TFrmAllSetting& d) {
            QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
            ClickRow(d.SgUnitGroup, 2);   // a scheme of the user's
            const TStringGrid* units = d.SgUnitGroupDetail;
            ASSERT_GT(units->rowCount(), 0);
            QStringList seen;
            for (int c = 0; c < units->columnCount(); ++c)
                if (!units->isColumnHidden(c))
                    seen << units->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(seen, headings);
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(d.SgUnitGroupDetail);
            ASSERT_TRUE(table && table->tableInterface());
            QAccessibleTableInterface* told = table->tableInterface();
            EXPECT_EQ(told->columnCount(), seen.size());
            EXPECT_EQ(told->rowCount(), units->rowCount());
            EXPECT_EQ(settingstest::SpokenHeadings(d.SgUnitGroupDetail), seen);
            for (int c = 0; c < told->columnCount(); ++c) {
                EXPECT_EQ(told->columnDescription(c), seen.value(c)) << c;
                EXPECT_EQ(told->cellAt(0, c)->text(QAccessible::Name), units->Cell(c, 0)) << c;
            }
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
    }
}

} // namespace

namespace {

TEST_F(Dialog, TheTextDialogAnswersOkOrCancel) {
    for (const bool ok : {true, false}) {
        TFrmModifyXML d;
        d.LblOldText->setText(QStringLiteral("Old text"));
        boxes.answerExec([&d, ok](QDialog* host) {
            host->show();
            EXPECT_EQ(d.Label1->text(), BaseClass->Lan->GetItemValue(QStringLiteral("FrmModifyXML"),
                                                                     QStringLiteral("Label1.Caption")));
            QTest::keyClicks(d.EdtNewText, QStringLiteral("New text"));
            QTest::mouseClick(ok ? d.BtnOk : d.BtnCancel, Qt::LeftButton);
            return host->result();
        });
        EXPECT_EQ(d.ShowModal(), ok ? int(platform::mrOk) : int(platform::mrCancel));
        EXPECT_EQ(d.EdtNewText->text(), "New text");
    }
}

} // namespace

// On every page only the control with the keys says it is focused, and of a table with the keys its
// current row: with the keys in the value grid, the value lists' current "10" and the schemes' current
// one said so too, and a screen reader started then read the value lists as where the keys were. The
// keys moved as a hand moves them: clicks, the arrow keys, Tab, a cell's editor opened and closed.
TEST_F(Dialog, OnlyTheControlWithTheKeysSaysItIsFocusedOnEveryPage) {
    using testsupport::PressKey;
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        QWidget* dialog = d.window();
        if (!settingstest::TakeKeyboard(dialog))
            return;
        const struct {
            const char* step;
            std::function<void()> hand;
        } steps[] = {
            {"a click on the value lists", [&] { ClickRow(d.SgUnit, 1); }},
            {"Down in the value lists", [] { PressKey(Qt::Key_Down); }},
            {"a click on the value grid", [&] { ClickRow(d.dbgUnitItem, 0, 1); }},
            {"F2 in the value grid", [] { PressKey(Qt::Key_F2); }},
            {"Escape out of the cell's editor", [] { PressKey(Qt::Key_Escape); }},
            {"Tab on from the value grid", [] { PressKey(Qt::Key_Tab); }},
            {"Tab on again", [] { PressKey(Qt::Key_Tab); }},
            {"the language page's tree clicked", [&] {
                 QTest::mouseClick(d.BitBtnLanguage, Qt::LeftButton);
                 ClickRow(d.lvLanguage, 3, 1);
             }},
            {"Up in the language tree", [] { PressKey(Qt::Key_Up); }},
            {"Tab on from the language tree", [] { PressKey(Qt::Key_Tab); }},
            {"the schemes page's list clicked", [&] {
                 QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
                 ClickRow(d.SgUnitGroup, 1);
             }},
            {"a click on the scheme's units", [&] { ClickRow(d.SgUnitGroupDetail, 0); }},
            {"Down in the scheme's units", [] { PressKey(Qt::Key_Down); }},
            {"Tab on from the scheme's units", [] { PressKey(Qt::Key_Tab); }},
            {"the about page", [&] { QTest::mouseClick(d.BitBtnAbout, Qt::LeftButton); }},
        };
        for (const auto& s : steps) {
            s.hand();
            QCoreApplication::processEvents();
            testsupport::ExpectOnlyTheKeysSayFocused(dialog, s.step);
        }
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}

// No heading a sighted user does not see: the value lists, the schemes and a scheme's units hide
// their row numbers, and tell none (as a cell's row header, as the row header Qt's bridge gives a row,
// from its first cell, nor among the table's children); the value grid shows them and tells them.
// The "ID" a reader says before a value list's number is its column's heading, shown above it.
TEST_F(Dialog, TheGridsTellTheRowNumbersTheyShowOnly) {
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        QTest::mouseClick(d.BitBtnUnit, Qt::LeftButton);
        ClickRow(d.SgUnitGroup, 1);
        QTest::mouseClick(d.BitBtnGenaral, Qt::LeftButton);
        const struct {
            QTableView* grid;
            bool rowNumbers;
        } grids[] = {{d.SgUnit, false}, {d.SgUnitGroup, false}, {d.SgUnitGroupDetail, false}, {d.dbgUnitItem, true}};
        for (const auto& g : grids) {
            SCOPED_TRACE(g.grid->objectName().toStdString());
            EXPECT_EQ(!g.grid->verticalHeader()->isHidden(), g.rowNumbers);
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(g.grid);
            ASSERT_TRUE(table && table->tableInterface());
            const int rows = table->tableInterface()->rowCount();
            ASSERT_GT(rows, 1);
            for (int r = 0; r < rows; ++r) {
                QAccessibleInterface* first = table->tableInterface()->cellAt(r, 0);
                ASSERT_TRUE(first && first->tableCellInterface()) << r;
                const QList<QAccessibleInterface*> header = first->tableCellInterface()->rowHeaderCells();
                ASSERT_EQ(header.size(), g.rowNumbers ? 1 : 0) << r;
                if (g.rowNumbers)
                    EXPECT_EQ(header[0]->text(QAccessible::Name), g.grid->model()->headerData(r, Qt::Vertical).toString());
            }
            int rowHeaders = 0;
            for (int i = 0; i < table->childCount(); ++i)
                rowHeaders += table->child(i)->role() == QAccessible::RowHeader;
            EXPECT_EQ(rowHeaders, g.rowNumbers ? rows : 0);
        }
        // "ID": the heading of the value lists' first column, both shown.
        ASSERT_FALSE(d.SgUnit->horizontalHeader()->isHidden());
        ASSERT_FALSE(d.SgUnit->isColumnHidden(0));
        EXPECT_GT(d.SgUnit->columnWidth(0), 0);
        QAccessibleInterface* id = QAccessible::queryAccessibleInterface(d.SgUnit)->tableInterface()->cellAt(1, 0);
        const QList<QAccessibleInterface*> heading = id->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(heading.size(), 1);
        EXPECT_EQ(heading[0]->text(QAccessible::Name), QStringLiteral("ID"));
        EXPECT_EQ(id->text(QAccessible::Name), d.SgUnit->Cell(0, 1));
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}

// No object of any page takes a client's text where no hand types, whatever edit call it is sent: no
// cell of the value lists, the value grid (a hand edits it in the editor it opens), the language tree,
// the scheme list or the built-in scheme's units table, nor a label or a list that cannot be edited.
TEST_F(Dialog, NoPageTakesAClientsTextWhereNoHandTypes) {
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        for (QAbstractButton* page : {d.BitBtnGenaral, d.BitBtnLanguage, d.BitBtnUnit, d.BitBtnAbout}) {
            SCOPED_TRACE(page->objectName().toStdString());
            QTest::mouseClick(page, Qt::LeftButton);
            if (page == d.BitBtnUnit)
                ClickRow(d.SgUnitGroup, 1);   // a built-in scheme, its units shown
            testsupport::ExpectEditsOnlyWhereAHandTypes(d.window());
        }
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}

// Every call a client of the accessibility bus can make, sent raw over the bus to every kind of
// object of each page (the value lists, the units and the schemes' tables, their cells and headings),
// and every table and list reached with no current item: each answered, nothing changed.
TEST_F(Dialog, EveryPageAnswersEveryCallOverTheBus) {
    testsupport::BusClient client;
    REQUIRE_BUS(client);
    Run([&](TFrmAllSetting& d) {
        QWidget* dialog = d.window();
        for (QAbstractButton* page : {d.BitBtnGenaral, d.BitBtnLanguage, d.BitBtnUnit, d.BitBtnAbout}) {
            SCOPED_TRACE(page->objectName().toStdString());
            QTest::mouseClick(page, Qt::LeftButton);
            testsupport::ExpectEveryBusCallAnsweredAndNothingChanged(client, dialog);
            testsupport::ExpectEveryViewReachedWithNoCurrentItemAnswered(client, dialog);
        }
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}

// Behind a window a modal window blocks (a question, a name dialog), no object of any page of the
// dialog, the program's or Qt's (the value grids, the language tree and their cells, the schemes
// table), offers or takes an action, text, caret, selection or value, and each such call leaves the
// dialog as it was.
TEST_F(Dialog, NothingIsTakenBehindAModalWindowOnAnyPage) {
    boxes.answerMessage(platform::mrNo);
    Run([&](TFrmAllSetting& d) {
        QWidget* dialog = d.window();
        for (QAbstractButton* page : {d.BitBtnGenaral, d.BitBtnLanguage, d.BitBtnUnit, d.BitBtnAbout}) {
            SCOPED_TRACE(page->objectName().toStdString());
            QTest::mouseClick(page, Qt::LeftButton);
            const testsupport::Offered offered = testsupport::OfferedBy(dialog);
            QDialog modal(dialog);
            modal.setWindowModality(Qt::WindowModal);
            modal.show();
            QApplication::setActiveWindow(&modal);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
            testsupport::ExpectNothingTakenBehindAModalWindow(dialog, offered);
            modal.close();
            QApplication::setActiveWindow(dialog);
        }
        QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
    });
}
