// Settings of AppSet.ini, the two first-run language steps, Qt's own texts in the chosen language
// and the common routines.
#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/QtTexts.h"
#include "core/XMLLan.h"
#include "platform/FileTimes.h"
#include "platform/IniFile.h"
#include "support/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder with an AppSet.ini of the given text and a copy of the shipped English.xml.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Language"));
        QFile::copy(QStringLiteral(KVS_TEST_DATA_DIR "/../Language/English.xml"),
                    dir.filePath(QStringLiteral("Language/English.xml")));
        InitCommonUnit(dir.path());
        IniFileDate.clear();
    }
    void writeIni(const QByteArray& text) {
        QFile f(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString installerFile(const QByteArray& code) {
        const QString p = dir.filePath(QStringLiteral("lan.txt"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(code + "\nsecond line\n");
        return p;
    }
    platform::IniFile ini() const { return platform::IniFile(dir.filePath(QStringLiteral("AppSet.ini"))); }

    QTemporaryDir dir;
};

// Qt's word for the file dialog's "Look in:" in the catalogue installed now.
QString QtLookIn() { return QCoreApplication::translate("QFileDialog", "Look in:"); }

// Counts the language changes Qt tells the application object of.
struct LanguageChanges : QObject {
    LanguageChanges() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange ? 1 : 0;
        return false;
    }
    int count = 0;
};

TEST_F(ProgramFolder, MissingSettingsFileGivesDefaults) {
    TBaseClass b;
    EXPECT_EQ(b.Language, "English");
    EXPECT_EQ(b.AreaProduct, 0);
    EXPECT_EQ(b.DefaultSchemeID, 0);
    EXPECT_TRUE(b.UnitFreedom);
    EXPECT_TRUE(b.DeBug);
    for (int i = 0; i < TBaseClass::LanguageCount; ++i)
        EXPECT_EQ(b.LanguageAvailable[i], QLatin1String(TBaseClass::LanguageNames[i]) != QLatin1String("Russian"));
    EXPECT_TRUE(b.Lan->isOpen());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("AppSet.ini"))));   // nothing written
}

TEST_F(ProgramFolder, OnlyTheValueOneSwitchesFlagsOn) {
    writeIni("[system]\nunitfreedom=2\nDeBug=0\nGerman=0\nAreaProduct=3\nDefaultSchemeID=4\n");
    TBaseClass b;
    EXPECT_FALSE(b.UnitFreedom);
    EXPECT_FALSE(b.DeBug);
    EXPECT_FALSE(b.LanguageAvailable[2]);   // German
    EXPECT_FALSE(b.LanguageAvailable[9]);   // Russian absent
    EXPECT_EQ(b.AreaProduct, 3);
    EXPECT_EQ(b.DefaultSchemeID, 4);
}

TEST_F(ProgramFolder, UnknownOrMissingLanguageFallsBackToEnglishOnce) {
    struct Case { QByteArray language; };
    for (const Case& c : {Case{"Klingon"}, Case{"German"}, Case{"../../etc/passwd"}, Case{"english"}}) {
        writeIni("[System]\nDefaultLanguage=" + c.language + "\n");
        TBaseClass b;
        EXPECT_EQ(b.Language, "English") << c.language.constData();
        EXPECT_TRUE(b.Lan->isOpen());
        EXPECT_FALSE(b.LanguageFallbackNotice.isEmpty()) << c.language.constData();
    }
    writeIni("[System]\nDefaultLanguage=English\n");
    EXPECT_TRUE(TBaseClass().LanguageFallbackNotice.isEmpty());
}

// Without any language file the program still has its words: the English it was built with.
TEST_F(ProgramFolder, NoLanguageFileAtAllAnswersTheBuiltInEnglish) {
    QFile::remove(dir.filePath(QStringLiteral("Language/English.xml")));
    TBaseClass b;
    EXPECT_FALSE(b.Lan->isOpen());
    b.CacheMessageTexts();
    EXPECT_EQ(InformationText, QStringLiteral("Information"));
    EXPECT_EQ(InRangeText, BuiltInMessageText(QStringLiteral("MSGINRange")));
    const QStringList buttons = DlgButtonTexts.split(QLatin1Char(';'));
    ASSERT_EQ(buttons.size(), 6);
    EXPECT_EQ(buttons.first(), QStringLiteral("Yes"));
    for (const QString& text : buttons)
        EXPECT_FALSE(text.trimmed().isEmpty()) << DlgButtonTexts.toStdString();
}

TEST_F(ProgramFolder, CachedButtonTextsHoldSixItemsYesFirst) {
    TBaseClass b;
    b.CacheMessageTexts();
    const QStringList items = DlgButtonTexts.split(';');
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items.first(), b.Lan->GetMessageText("MSGYES"));
    EXPECT_EQ(items.last(), b.Lan->GetMessageText("MSGNOSAVE"));
    // Every cached text is found in the shipped file (a missing ID would answer the ID itself).
    for (const char* id : {"MSGINRange", "MSGOutRange", "MSGLianJie", "SELECTTYPE", "INFORMATION", "MSGYES",
                           "MSGNO", "MSGOK", "MSGCANCEL", "MSGSAVE", "MSGNOSAVE", "CONNDATABASE", "MSGLanFallback"})
        EXPECT_NE(b.Lan->GetMessageText(id), QLatin1String(id)) << id;
    EXPECT_EQ(InRangeText, b.Lan->GetMessageText("MSGINRange"));
}

// Qt's own texts (the words of the dialogs Qt builds) follow the program's language, each of the ten
// by Qt's catalogue of its locale; English, and the program's European Portuguese (Qt has Brazilian
// only), keep Qt's English, as does a name that is none of the ten. Set-up installs the catalogues
// (qt6-translations-l10n): one missing fails here.
TEST(QtTexts, EachLanguageHasQtsOwnWordsAndEnglishTakesThemBack) {
    struct Case {
        const char* language;
        const char* locale;
        const char* lookIn;   // Qt's word for "Look in:"
    };
    const Case cases[] = {
        {"German", "de", "Suchen in:"},       {"English", "", "Look in:"},
        {"Chinese", "zh_CN", "查找范围："},   {"Japanese", "ja", "アドレス:"},
        {"Korean", "ko", "다음에서 찾기:"},   {"French", "fr", "Voir dans :"},
        {"Italian", "it", "Cerca in:"},       {"Spanish", "es", "Ver en:"},
        {"Russian", "ru", "Перейти к:"},      {"Portuguese", "pt_PT", "Look in:"},
        {"Klingon", "", "Look in:"},          {"german", "", "Look in:"},
    };
    QStringList named;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromUtf8(c.language);
        const QString lookIn = QString::fromUtf8(c.lookIn);
        named << language;
        EXPECT_EQ(QtLocaleOfLanguage(language), QString::fromUtf8(c.locale));
        const bool translated = lookIn != QLatin1String("Look in:");
        if (translated) {
            const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                                      QString::fromUtf8(c.locale) + QStringLiteral(".qm");
            EXPECT_TRUE(QFileInfo(catalogue).isFile())
                << catalogue.toStdString() << " is missing: scripts/setup.sh installs qt6-translations-l10n";
        }
        EXPECT_EQ(UseQtTranslation(language), translated);
        EXPECT_EQ(QtLookIn(), lookIn);
    }
    for (const char* name : TBaseClass::LanguageNames)
        EXPECT_TRUE(named.contains(QLatin1String(name))) << name;

    // The same language again tells the windows of no change; another tells them (Qt tells the
    // removal and the installation each; the windows hear one change, Qt folds them).
    ASSERT_TRUE(UseQtTranslation(QStringLiteral("German")));
    LanguageChanges changes;
    EXPECT_TRUE(UseQtTranslation(QStringLiteral("German")));
    EXPECT_EQ(changes.count, 0);
    EXPECT_TRUE(UseQtTranslation(QStringLiteral("French")));
    EXPECT_GT(changes.count, 0);
    EXPECT_EQ(QtLookIn(), QStringLiteral("Voir dans :"));
    EXPECT_FALSE(UseQtTranslation(QStringLiteral("English")));
    EXPECT_EQ(QtLookIn(), QStringLiteral("Look in:"));
}

// The application object loads Qt's catalogue with its language file, at its start and at every
// change, and takes it along when it goes; a language file that falls back to English falls back
// with Qt's texts too.
TEST_F(ProgramFolder, QtsTextsComeAndGoWithTheLanguageFile) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/Language/German.xml"),
                            dir.filePath(QStringLiteral("Language/German.xml"))));
    writeIni("[System]\nDefaultLanguage=German\n");
    {
        TBaseClass b;
        ASSERT_EQ(b.Language, "German");
        EXPECT_EQ(QtLookIn(), QStringLiteral("Suchen in:"));
        b.Language = QStringLiteral("English");
        b.LoadLanguage();
        EXPECT_EQ(QtLookIn(), QStringLiteral("Look in:"));
        b.Language = QStringLiteral("German");
        b.LoadLanguage();
        EXPECT_EQ(QtLookIn(), QStringLiteral("Suchen in:"));
        b.Language = QStringLiteral("French");   // no French.xml here: English.xml instead
        b.LoadLanguage();
        EXPECT_EQ(b.Language, "English");
        EXPECT_EQ(QtLookIn(), QStringLiteral("Look in:"));
        b.Language = QStringLiteral("German");
        b.LoadLanguage();
        EXPECT_EQ(QtLookIn(), QStringLiteral("Suchen in:"));
    }
    EXPECT_EQ(QtLookIn(), QStringLiteral("Look in:"));
    // No file at all: the built-in English, and Qt's.
    QFile::remove(dir.filePath(QStringLiteral("Language/German.xml")));
    QFile::remove(dir.filePath(QStringLiteral("Language/English.xml")));
    TBaseClass none;
    EXPECT_FALSE(none.Lan->isOpen());
    EXPECT_EQ(QtLookIn(), QStringLiteral("Look in:"));
}

TEST(LanguageToLCID, NamesCompareExactly) {
    EXPECT_EQ(TBaseClass::LanguageToLCID("Japanese"), 1041);
    EXPECT_EQ(TBaseClass::LanguageToLCID("Chinese"), 2052);
    EXPECT_EQ(TBaseClass::LanguageToLCID("english"), 0);
    EXPECT_EQ(TBaseClass::LanguageToLCID(""), 0);
}

// The installer step of the main routine, then the second step of the application object.
TEST_F(ProgramFolder, FirstRunAppliesInstallerLanguage) {
    struct Case {
        QByteArray code;
        int startNum;
        QString expectDefault;   // DefaultLanguage in the file afterwards (empty: not written)
        int expectStartNum;
    };
    const Case cases[] = {
        {"1033", 0, "English", 1},
        {"1044", 0, "Portuguese", 1},
        {"1033", 1, "", 1},        // already applied: file deleted, nothing written
    };
    for (const Case& c : cases) {
        const QString lan = installerFile(c.code);
        writeIni("[System]\nInstallLanPath=" + lan.toUtf8() + "\nStartNum=" + QByteArray::number(c.startNum) + "\n");
        platform::restoreFileTime(dir.filePath("AppSet.ini"), "2024-03-05 10:20");
        ApplyInstallLanguage();
        EXPECT_FALSE(QFileInfo::exists(lan)) << c.code.constData();
        EXPECT_EQ(ini().readString("System", "DefaultLanguage"), c.expectDefault) << c.code.constData();
        EXPECT_EQ(ini().readInteger("System", "StartNum", -1), c.expectStartNum) << c.code.constData();
        EXPECT_EQ(platform::fileStamp(dir.filePath("AppSet.ini")), "2024-03-05 10:20") << c.code.constData();
    }
}

// InstallLanPath may name any file: only the installer's own file (small, its first line the code of
// one of the ten languages) is ever removed, and only once the choice it carries is written.
TEST_F(ProgramFolder, InstallLanPathRemovesNothingButTheInstallersFile) {
    struct Case { const char* name; QByteArray content; };
    const Case cases[] = {
        {"text", "Dear diary\n1033\n"},
        {"empty", ""},
        {"large file starting with a code", "1033\n" + QByteArray(4096, 'x')},
        {"signed number", "+1033\n"},
        {"a number that names no language", "9999\nsecond line\n"},
        {"a language's number with text after it", "1033 English\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString other = dir.filePath(QStringLiteral("notes.txt"));
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        const QByteArray iniText = "[System]\nInstallLanPath=" + other.toUtf8() + "\nStartNum=0\n";
        writeIni(iniText);
        ApplyInstallLanguage();
        TBaseClass b;
        EXPECT_TRUE(QFileInfo::exists(other));
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_EQ(ini.readAll(), iniText);
    }
    // A folder is no installer file either.
    const QString folder = dir.filePath(QStringLiteral("keep"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeIni("[System]\nInstallLanPath=" + folder.toUtf8() + "\n");
    ApplyInstallLanguage();
    TBaseClass b;
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// AppSet.ini cannot take the choice (the disk is full): the installer's file stays, so the next
// start applies the choice; nothing is lost silently.
TEST_F(ProgramFolder, InstallerChoiceThatCannotBeWrittenIsKeptForTheNextStart) {
    const QString lan = installerFile("1031");
    const QByteArray iniText = "[System]\nInstallLanPath=" + lan.toUtf8() + "\nStartNum=0\n";
    writeIni(iniText);
    QFile::copy(dir.filePath("Language/English.xml"), dir.filePath("Language/German.xml"));
    for (bool mainRoutineStep : {true, false}) {
        SCOPED_TRACE(mainRoutineStep ? "main routine" : "application object");
        {
            const FileSizeLimit full(0);
            ASSERT_TRUE(full.active());
            if (mainRoutineStep)
                ApplyInstallLanguage();
            else
                TBaseClass b;
        }
        EXPECT_TRUE(QFileInfo::exists(lan));
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_EQ(ini.readAll(), iniText);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"AppSet.ini", "lan.txt"}));
    }
    ApplyInstallLanguage();
    EXPECT_FALSE(QFileInfo::exists(lan));
    EXPECT_EQ(ini().readString("System", "DefaultLanguage"), "German");
    EXPECT_EQ(ini().readInteger("System", "StartNum", 0), 1);
}

TEST_F(ProgramFolder, SecondStepChecksAvailability) {
    // Japanese is not selectable: the installer's 1041 gives English, written only if it differs.
    const QString lan = installerFile("1041");
    writeIni("[System]\nInstallLanPath=" + lan.toUtf8() + "\nJapanese=0\n");
    TBaseClass b;
    EXPECT_EQ(b.DefaultLanguage, "English");
    EXPECT_EQ(b.Language, "English");
    EXPECT_FALSE(QFileInfo::exists(lan));
    EXPECT_FALSE(ini().valueExists("System", "DefaultLanguage"));
    EXPECT_EQ(ini().readInteger("System", "StartNum", 0), 1);

    // A selectable language is taken and written.
    const QString lan2 = installerFile("1031");
    writeIni("[System]\nInstallLanPath=" + lan2.toUtf8() + "\n");
    QFile::copy(dir.filePath("Language/English.xml"), dir.filePath("Language/German.xml"));
    TBaseClass g;
    EXPECT_EQ(g.Language, "German");
    EXPECT_EQ(ini().readString("System", "DefaultLanguage"), "German");
}

TEST(CommonRoutines, GetDelimitedItem) {
    struct Case { QString text; int index; QString expected; };
    const Case cases[] = {
        {"A;B;;D", 1, "A"}, {"A;B;;D", 3, ""}, {"A;B;;D", 4, "D"}, {"A;B;;D", 5, ""},
        {"  A;B  ", 2, "B"}, {"  A;B  ", 0, ""}, {"Yes;No;OK", 3, "OK"}, {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDelimitedItem(c.text, ";", c.index), c.expected) << c.text.toStdString() << " " << c.index;
}

TEST(CommonRoutines, AreaColumnNames) {
    QString name = "unchanged";
    GetAreaColumnName(4, name);
    EXPECT_EQ(name, "unchanged");
    const char* expected[] = {"ALLAREA", "ASIA", "EUROPE", "NORTHAMERICA"};
    for (int a = 0; a < 4; ++a) {
        GetAreaColumnName(a, name);
        EXPECT_EQ(name, expected[a]);
    }
}

TEST(CommonRoutines, VersionTextOfTheProgramOnly) {
    const QStringList v = QStringLiteral(KVS_VERSION).split('.');
    EXPECT_EQ(GetFileVersionText(QCoreApplication::applicationFilePath(), 2), v.mid(0, 2).join('.'));
    EXPECT_EQ(GetFileVersionText(QCoreApplication::applicationFilePath(), 3), v.mid(0, 3).join('.'));
    EXPECT_EQ(GetFileVersionText(QCoreApplication::applicationFilePath(), 4), "");
    EXPECT_EQ(GetFileVersionText(QStringLiteral(KVS_TEST_DATA_DIR "/CMakeLists.txt"), 3), "");
}

} // namespace
