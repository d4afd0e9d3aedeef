// Ini files with the profile-function semantics: lookups, defaults, and writes that leave the rest
// of the file exactly as it was.
#include "platform/IniFile.h"
#include "platform/FileReason.h"
#include "platform/FileTimes.h"
#include "support/FileReads.h"
#include "support/FileSizeLimit.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>

using platform::IniFile;

namespace {

// Comments, odd spacing and spelling, blank lines between sections, a key before any section.
const QByteArray kFixture = "orphan=0\n"
                            "; settings\n"
                            "[System]\n"
                            "DefaultLanguage = English\n"
                            "  AreaProduct=2  \n"
                            "Path=C:\\Program Files\\KVS;D:\\x\n"
                            "Formula=a=b;c\n"
                            "no equals sign here\n"
                            ";Hidden=1\n"
                            "areaproduct=9\n"
                            "\n"
                            "\n"
                            "[HTTPURL]\n"
                            "Url=http://example.invalid/upd\n"
                            "Empty=\n"
                            "[Blank]\n";

// path() always names AppSet.ini inside the test's own temporary folder, which is removed with its
// contents when the test ends.
class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path() const { return dir.filePath(QStringLiteral("AppSet.ini")); }
    // Opening WriteOnly truncates, so each call replaces the whole file with exactly these bytes.
    void write(const QByteArray& bytes) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // "<missing>" marks a file that could not be opened, so an absent file is told apart from an
    // empty one.
    QByteArray contents() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
};

TEST_F(IniFileTest, ReadsValuesWithoutRegardToCase) {
    write(kFixture);
    const IniFile ini(path());
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // The default "<def>" shows where a lookup found nothing. Values are trimmed of surrounding
    // spaces, and everything after the first '=' is the value, as "a=b;c" shows. The line "no
    // equals sign here" yields no key.
    const Case cases[] = {
        {"System", "DefaultLanguage", "English"},
        {"SYSTEM", "defaultlanguage", "English"},
        {"system", "AREAPRODUCT", "2"}, // the first of two spellings wins
        {"System", "Path", "C:\\Program Files\\KVS;D:\\x"},
        {"System", "Formula", "a=b;c"},
        {"System", ";Hidden", "<def>"}, // a comment is no key
        {"System", "orphan", "<def>"},  // keys before the first section belong to none
        {"System", "Url", "<def>"},
        {"httpurl", "url", "http://example.invalid/upd"},
        {"HTTPURL", "Empty", ""}, // present but empty: not the default
        {"Missing", "Url", "<def>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            ini.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("<def>"))
                .toStdString(),
            c.expected)
            << c.section << "/" << c.key;

    // Keys come in file order, spelled as written, so both spellings of AreaProduct appear. The
    // orphan key, the ";Hidden" comment and the line without '=' are left out.
    EXPECT_EQ(ini.readSection(QStringLiteral("system")),
              QStringList({"DefaultLanguage", "AreaProduct", "Path", "Formula", "areaproduct"}));
    // Sections come in file order. [Blank] is listed even though sectionExists reports it missing.
    EXPECT_EQ(ini.readSections(), QStringList({"System", "HTTPURL", "Blank"}));
    EXPECT_TRUE(ini.valueExists(QStringLiteral("HTTPURL"), QStringLiteral("EMPTY")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("HTTPURL"), QStringLiteral("Proxy")));
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("httpurl")));
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Blank"))); // no keys: reads like a missing one
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Missing")));
}

TEST_F(IniFileTest, IntegersAndBooleans) {
    struct Case {
        const char* text;
        int integer;  // read with default -1
        bool boolean; // read with default true
    };
    // An integer must be the whole trimmed text: an optional sign and decimal digits that fit in
    // an int. Hex, decimals, embedded spaces, double signs and overflow all fall back to -1. Among
    // these texts only "0" reads as false.
    const Case cases[] = {
        {"12", 12, true},  {" -7 ", -7, true},  {"+5", 5, true},           {"0", 0, false},
        {"abc", -1, true}, {"12abc", -1, true}, {"1.5", -1, true},         {"", -1, true},
        {"1 2", -1, true}, {"0x10", -1, true},  {"99999999999", -1, true}, {"--1", -1, true},
    };
    for (const Case& c : cases) {
        // Each case rewrites the file and opens a new IniFile on it.
        write(QByteArray("[S]\nk=") + c.text + "\n");
        const IniFile ini(path());
        EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("k"), -1), c.integer) << c.text;
        EXPECT_EQ(ini.readBool(QStringLiteral("S"), QStringLiteral("k"), true), c.boolean) << c.text;
    }

    // writeBool stores the text 1 or 0, as the readString checks below show.
    IniFile ini(path());
    ASSERT_TRUE(ini.writeBool(QStringLiteral("S"), QStringLiteral("On"), true));
    ASSERT_TRUE(ini.writeBool(QStringLiteral("S"), QStringLiteral("Off"), false));
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("S"), QStringLiteral("N"), -42));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("On")), "1");
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("Off")), "0");
    EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("N"), 0), -42);
}

// With no file, every read gives its default. deleteKey still reports success and creates nothing;
// only the first write creates the file, with a section header and LF line ends.
TEST_F(IniFileTest, MissingFileGivesDefaultsAndIsCreatedOnWrite) {
    IniFile ini(path());
    EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("A"), QStringLiteral("d")), "d");
    EXPECT_EQ(ini.readInteger(QStringLiteral("System"), QStringLiteral("A"), 7), 7);
    EXPECT_TRUE(ini.readBool(QStringLiteral("System"), QStringLiteral("A"), true));
    EXPECT_TRUE(ini.readSections().isEmpty());
    EXPECT_TRUE(ini.deleteKey(QStringLiteral("System"), QStringLiteral("A")));
    EXPECT_EQ(contents(), "<missing>"); // nothing to delete, nothing written

    ASSERT_TRUE(ini.writeString(QStringLiteral("System"), QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_EQ(contents(), "[System]\nA=1\n");
}

// Every write changes its one line and leaves every other byte of the file alone.
TEST_F(IniFileTest, WritesKeepTheRestOfTheFile) {
    struct Case {
        const char* name;
        std::function<bool(IniFile&)> edit;
        QByteArray expected;
    };
    const QString sys = QStringLiteral("system");
    // A new key goes right after the last key of its section, ahead of any blank lines. In the
    // last section it is appended at the end of the file, and an unknown section is appended there
    // with its key. Deleting a key removes its whole line, and erasing a section removes its
    // header and every line up to the next header.
    const Case cases[] = {
        {"existing key keeps its spelling",
         [&](IniFile& i) {
             // The key is matched without regard to case but keeps the file's spelling. The
             // rewritten line loses its spaces around '='.
             return i.writeString(sys, QStringLiteral("DEFAULTLANGUAGE"), QStringLiteral("German"));
         },
         QByteArray(kFixture).replace("DefaultLanguage = English", "DefaultLanguage=German")},
        {"new key before the section's trailing blank lines",
         [&](IniFile& i) { return i.writeInteger(sys, QStringLiteral("StartNum"), 1); },
         QByteArray(kFixture).replace("areaproduct=9\n", "areaproduct=9\nStartNum=1\n")},
        {"new key in the last section",
         [&](IniFile& i) {
             return i.writeString(QStringLiteral("Blank"), QStringLiteral("k"), QStringLiteral("v"));
         },
         kFixture + "k=v\n"},
        {"new section at the end",
         [&](IniFile& i) {
             return i.writeString(QStringLiteral("English"), QStringLiteral("Font"), QStringLiteral("Arial"));
         },
         kFixture + "[English]\nFont=Arial\n"},
        {"value with ';', '\\' and '=' kept verbatim",
         [&](IniFile& i) {
             // Leading and trailing spaces and the ';', '\' and '=' characters are written exactly
             // as given.
             return i.writeString(QStringLiteral("HTTPURL"), QStringLiteral("Empty"),
                                  QStringLiteral(" ;a\\b=c "));
         },
         QByteArray(kFixture).replace("Empty=\n", "Empty= ;a\\b=c \n")},
        {"delete key", [&](IniFile& i) { return i.deleteKey(sys, QStringLiteral("path")); },
         QByteArray(kFixture).replace("Path=C:\\Program Files\\KVS;D:\\x\n", "")},
        {"erase section", [&](IniFile& i) { return i.eraseSection(QStringLiteral("httpurl")); },
         QByteArray(kFixture).replace("[HTTPURL]\nUrl=http://example.invalid/upd\nEmpty=\n", "")},
    };
    // Each case starts again from the fixture with a new IniFile, so edits never pile up.
    for (const Case& c : cases) {
        write(kFixture);
        IniFile ini(path());
        ASSERT_TRUE(c.edit(ini)) << c.name;
        EXPECT_EQ(contents().toStdString(), c.expected.toStdString()) << c.name;
    }
}

TEST_F(IniFileTest, WrittenValuesReadBackVerbatim) {
    IniFile ini(path());
    const QString values[] = {QStringLiteral("a;b"), QStringLiteral("C:\\dir\\"), QStringLiteral("x=y"),
                              QStringLiteral("Größe 尺寸"), QStringLiteral("")};
    // Each value overwrites the same key and is read back through the same object. The empty
    // string reads back as empty, not as the default.
    for (const QString& v : values) {
        ASSERT_TRUE(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), v));
        EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("<def>")), v);
    }
    // One last write so the bytes on disk can be checked as UTF-8.
    ASSERT_TRUE(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("Größe")));
    EXPECT_EQ(contents(), QByteArray("[S]\nk=Gr\xc3\xb6\xc3\x9f"
                                     "e\n")); // UTF-8 on disk
}

// A CRLF file is read as if its lines ended in LF, and every line a write adds, including a new
// section, takes CRLF too.
TEST_F(IniFileTest, CrlfFileKeepsItsLineEnds) {
    const QByteArray crlf = QByteArray(kFixture).replace("\n", "\r\n");
    write(crlf);
    IniFile ini(path());
    EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage")), "English");
    EXPECT_EQ(ini.readSection(QStringLiteral("HTTPURL")), QStringList({"Url", "Empty"}));

    ASSERT_TRUE(ini.writeString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                                QStringLiteral("German")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("System"), QStringLiteral("StartNum"), QStringLiteral("1")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("New"), QStringLiteral("k"), QStringLiteral("v")));
    // The expected text is made by editing the LF fixture and only then turning every LF into
    // CRLF.
    const QByteArray expected = QByteArray(kFixture)
                                    .replace("DefaultLanguage = English", "DefaultLanguage=German")
                                    .replace("areaproduct=9\n", "areaproduct=9\nStartNum=1\n")
                                    .append("[New]\nk=v\n")
                                    .replace("\n", "\r\n");
    EXPECT_EQ(contents().toStdString(), expected.toStdString());
}

// A new line is joined with the line end the file already uses, and no line break is added after
// the new last line.
TEST_F(IniFileTest, FileWithoutFinalLineBreak) {
    struct Case {
        QByteArray before;
        const char* section;
        QByteArray after;
    };
    const Case cases[] = {
        {"[A]\nx=1", "A", "[A]\nx=1\ny=2"},
        {"[A]\r\nx=1", "A", "[A]\r\nx=1\r\ny=2"},
        {"[A]\nx=1", "B", "[A]\nx=1\n[B]\ny=2"},
        {"[A]\r\nx=1", "B", "[A]\r\nx=1\r\n[B]\r\ny=2"},
    };
    for (const Case& c : cases) {
        write(c.before);
        IniFile ini(path());
        ASSERT_TRUE(ini.writeString(QString::fromUtf8(c.section), QStringLiteral("y"), QStringLiteral("2")));
        EXPECT_EQ(contents().toStdString(), c.after.toStdString()) << c.before.toStdString();
    }
}

// The byte order mark is not taken as part of the first section name, and it stays at the start of
// the file after a write.
TEST_F(IniFileTest, ByteOrderMarkIsReadPastAndKept) {
    write("\xef\xbb\xbf[System]\nA=1\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger(QStringLiteral("System"), QStringLiteral("A"), 0), 1);
    ASSERT_TRUE(ini.writeString(QStringLiteral("System"), QStringLiteral("A"), QStringLiteral("2")));
    EXPECT_EQ(contents(), "\xef\xbb\xbf[System]\nA=2\n");
}

// Run as a user meets it: root may write any file.
TEST_F(IniFileTest, ReadOnlyFileIsNotWritten) {
    write(kFixture);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    // The failed write must leave the file byte-for-byte as it was.
    testsupport::RunUnprivileged({dir.path()}, [&] {
        IniFile ini(path());
        EXPECT_FALSE(ini.writeString(QStringLiteral("System"), QStringLiteral("A"), QStringLiteral("1")));
        EXPECT_EQ(contents(), kFixture);
    });
}

// Settings are read key by key: the file is read from disk once, not again for our own writes or
// time restores, and again whenever someone else changed it.
TEST_F(IniFileTest, FileIsReadOnceUntilSomeoneElseChangesIt) {
    write(kFixture);
    // take reads out the count of reads for one file name. The test calls it before each check so
    // that only reads since the last take are counted.
    FileReads reads(dir.path());
    ASSERT_TRUE(reads.active());
    IniFile ini(path());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("AreaProduct")), "2");
    // New IniFile objects on the same path do not read the file again either, so what was read is
    // shared between instances.
    EXPECT_EQ(IniFile(path()).readSections().size(), 3);
    EXPECT_TRUE(IniFile(path()).valueExists(QStringLiteral("HTTPURL"), QStringLiteral("Url")));
    EXPECT_EQ(reads.take(QStringLiteral("AppSet.ini")), 1);

    // Neither this write nor the time restore counts as someone else's change. A fresh object
    // still sees the new key without a read.
    ASSERT_TRUE(ini.writeString(QStringLiteral("System"), QStringLiteral("New"), QStringLiteral("1")));
    ASSERT_TRUE(platform::restoreFileTime(path(), QStringLiteral("2024-03-05 10:20")));
    EXPECT_EQ(IniFile(path()).readString(QStringLiteral("System"), QStringLiteral("New")), "1");
    EXPECT_EQ(reads.take(QStringLiteral("AppSet.ini")), 0);

    const struct {
        const char* name;
        std::function<void()> change;
        const char* expected;
    } cases[] = {
        {"rewritten in place", [&] { write(kFixture + "[Other]\nk=in place\n"); }, "in place"},
        {"replaced by a rename",
         [&] {
             QFile f(dir.filePath(QStringLiteral("new.ini")));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[Other]\nk=renamed\n");
             f.close();
             ASSERT_EQ(::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path()).constData()), 0);
         },
         "renamed"},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path())); }, "default"},
    };
    // Each change is made outside IniFile, and the existing object must pick it up on its next
    // read. Once the file is removed, the read gives the default and the file is not read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        reads.take(QStringLiteral("AppSet.ini"));
        EXPECT_EQ(ini.readString(QStringLiteral("Other"), QStringLiteral("k"), QStringLiteral("default")), c.expected);
        EXPECT_EQ(reads.take(QStringLiteral("AppSet.ini")), QFile::exists(path()) ? 1 : 0);
    }
}

// Keys that belong together go in one write: on a full disk neither is stored.
TEST_F(IniFileTest, SeveralKeysGoInOneWriteOrNotAtAll) {
    write(kFixture);
    IniFile ini(path());
    const QList<std::pair<QString, QString>> values = {{QStringLiteral("AreaProduct"), QStringLiteral("5")},
                                                      {QStringLiteral("DefaultSchemeID"), QStringLiteral("3")}};
    {
        // With the file size limit at 0 the write fails. The error holds only the system's words
        // for EFBIG, the file stays as it was, and the values already read keep their old state.
        const FileSizeLimit full(0);
        ASSERT_TRUE(full.active());
        QString error;
        EXPECT_FALSE(ini.writeStrings(QStringLiteral("System"), values, &error));
        EXPECT_EQ(error, platform::SystemReason(EFBIG));   // the system's words, for the caller to name the file
    }
    EXPECT_EQ(contents(), kFixture);
    EXPECT_EQ(ini.readString(QStringLiteral("System"), QStringLiteral("AreaProduct")), "2");
    EXPECT_FALSE(ini.valueExists(QStringLiteral("System"), QStringLiteral("DefaultSchemeID")));

    // The first spelling of AreaProduct is rewritten in trimmed form, and the new key goes after
    // the section's last key, all in one write.
    ASSERT_TRUE(ini.writeStrings(QStringLiteral("System"), values));
    QByteArray expected = kFixture;
    expected.replace("  AreaProduct=2  \n", "AreaProduct=5\n");
    expected.replace("areaproduct=9\n", "areaproduct=9\nDefaultSchemeID=3\n");
    EXPECT_EQ(contents(), expected);
}

// With the parent folder missing the write fails, and nothing is remembered: the read still gives
// its default.
TEST_F(IniFileTest, UnwritableFolderFailsAndChangesNothing) {
    IniFile ini(dir.filePath(QStringLiteral("no/such/folder/AppSet.ini")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), "d");
}

} // namespace
