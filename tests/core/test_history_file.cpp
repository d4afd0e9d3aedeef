// The history file format without any window: scrambling (round trip, the 16-bit byte count, the
// golden file), the ini text the writer builds and the reader's rules.
#include "core/history/HistoryFile.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// Same fixture reader as the form tests. A failed open records a failure and leaves an empty
// array.
QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/history/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The plain golden text is kept with LF endings for reading; the file has CR LF.
QByteArray goldenPlain() { return fixture("form.txt").replace("\n", "\r\n"); }

// Seeded with the size, so each size gives the same bytes on every run. Qt::Uninitialized is
// enough because the loop overwrites each byte with a value from 0 to 255.
QByteArray randomBytes(int size) {
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator gen(size);   // fixed seed per size: reproducible
    for (char& c : data)
        c = char(gen.bounded(256));
    return data;
}

} // namespace

TEST(HistoryScramble, RoundTripRestoresEveryByteForShortAndLongFiles) {
    // Sizes on both sides of 65536 and its multiples. For example, 140000 leaves 140000 − 131072 =
    // 8928 bytes that are transformed.
    for (int size : {0, 1, 2, 3, 878, 65535, 65536, 65537, 65540, 140000}) {
        const QByteArray original = randomBytes(size);
        QByteArray data = original;
        ScrambleHistoryData(data);
        // At 0 and 65536 the count of transformed bytes is zero, so the scrambled data may equal
        // the input; only the round trip is checked.
        if (size % 65536 != 0) {
            EXPECT_NE(data, original) << size;
        }
        UnscrambleHistoryData(data);
        EXPECT_EQ(data, original) << size;
    }
}

TEST(HistoryScramble, OnlyTheSizeModulo65536BytesAreTransformed) {
    // 65540 % 65536 = 4, so only the first four bytes may change.
    const QByteArray original = randomBytes(65540);
    QByteArray data = original;
    ScrambleHistoryData(data);
    EXPECT_NE(data.left(4), original.left(4));
    EXPECT_EQ(data.mid(4), original.mid(4));

    const QByteArray exact = randomBytes(65536);
    QByteArray same = exact;
    ScrambleHistoryData(same);
    EXPECT_EQ(same, exact);
}

TEST(HistoryScramble, EvenAndOddPositionsRunSeparateKeys) {
    // A change in one byte alters the following bytes of its own parity only.
    QByteArray a("ABCDEFGH"), b("AXCDEFGH");
    ScrambleHistoryData(a);
    ScrambleHistoryData(b);
    for (int i : {0, 2, 4, 6})
        EXPECT_EQ(a[i], b[i]) << i;
    for (int i : {1, 3, 5, 7})
        EXPECT_NE(a[i], b[i]) << i;
}

TEST(HistoryScramble, GoldenFileReadsBackAndIsWrittenByteForByte) {
    // Checks both directions against the same file: unscrambling gives the plain text, and
    // scrambling that text gives the stored bytes.
    const QByteArray scrambled = fixture("form.KTN");
    ASSERT_FALSE(scrambled.isEmpty());
    QByteArray plain = scrambled;
    UnscrambleHistoryData(plain);
    EXPECT_EQ(plain, goldenPlain());

    QByteArray again = goldenPlain();
    ScrambleHistoryData(again);
    EXPECT_EQ(again, scrambled);
}

TEST(HistoryScramble, FilesAreRewrittenInPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("History.ini"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fixture("form.KTN"));
    }
    // Unscrambles the file on disk into its plain text in place. ScrambleHistoryFile then turns it
    // back into the stored bytes.
    ASSERT_TRUE(UnscrambleHistoryFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), goldenPlain());
    // f is reused for the second read, so it is closed before being opened again.
    f.close();
    ASSERT_TRUE(ScrambleHistoryFile(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fixture("form.KTN"));

    // A file that does not exist gives false.
    EXPECT_FALSE(UnscrambleHistoryFile(dir.filePath(QStringLiteral("missing.ini"))));
}

TEST(HistoryText, SectionEntriesAndSeparatorLineWithCrLf) {
    // No entries give only the section line and the separator line, both with CR LF.
    EXPECT_EQ(BuildHistoryText({}, QLatin1Char('.')), QByteArray("[History]\r\nDecimalSeparator=.\r\n"));
    const QByteArray text = BuildHistoryText(
        {{QStringLiteral("CBLx.Text"), QStringLiteral("1,5")}, {QStringLiteral("EdtNote.Text"), QStringLiteral("a\r\nb\nc")},
         {QStringLiteral("EdtName.Text"), QStringLiteral("Größe")}},
        QLatin1Char(','));
    // Each line break inside a value, CR LF counted as one, becomes a single space, so a value
    // never spans lines. The output is UTF-8, and "1,5" is written as given.
    EXPECT_EQ(text, QStringLiteral("[History]\r\nCBLx.Text=1,5\r\nEdtNote.Text=a b c\r\nEdtName.Text=Größe\r\n"
                                   "DecimalSeparator=,\r\n")
                        .toUtf8());
}

TEST(HistoryText, ReaderFollowsProfileFileRules) {
    // Rules shown here: lines before the section and other sections are ignored, and the section
    // line is trimmed and matched without case. Keys match without case and values are trimmed.
    // The first occurrence wins, and lines without "=" and blank lines are skipped.
    const HistoryDocument doc = ParseHistoryText("junk=1\r\n"
                                                 "[other]\r\nCBLx.Text=99\r\n"
                                                 "  [history]  \r\n"
                                                 " cblx.TEXT =  12.5  \r\n"
                                                 "CBLx.Text=13\r\n"
                                                 "EdtValue0.Font.Color= Red\r\n"
                                                 "no equals sign\r\n"
                                                 "\r\n"
                                                 "DecimalSeparator=,\r\n");
    EXPECT_TRUE(doc.hasSection);
    EXPECT_TRUE(doc.complete);
    EXPECT_EQ(doc.value(QStringLiteral("CBLX.text")), QStringLiteral("12.5"));   // first occurrence, trimmed
    EXPECT_EQ(doc.value(QStringLiteral("EdtValue0.Font.Color")), QStringLiteral("Red"));
    EXPECT_FALSE(doc.value(QStringLiteral("junk")).has_value());
    // Two, counted from the section's four key lines.
    EXPECT_EQ(doc.componentEntries, 2);
    EXPECT_EQ(doc.decimalSeparator(), QLatin1Char(','));
}

TEST(HistoryText, CompletenessAndSeparatorCases) {
    struct Case {
        const char* text;
        bool hasSection;
        bool complete;
        char separator;
    };
    // complete needs DecimalSeparator as the section's last line, whether or not it has a final CR
    // LF. hasSection needs at least one key under the section. Without a separator line the
    // separator is ".".
    const Case cases[] = {
        {"[History]\r\nA.Text=1\r\nDecimalSeparator=.\r\n", true, true, '.'},
        {"[History]\r\nA.Text=1\r\nDecimalSeparator=.", true, true, '.'},         // last CR LF lost
        {"[History]\r\nA.Text=1\r\nDecimalSep", true, false, '.'},                // cut short
        {"[History]\r\nDecimalSeparator=.\r\nA.Text=1\r\n", true, false, '.'},    // not last
        {"[History]\r\nA.Text=1\r\nDecimalSeparator=;\r\n", true, true, ','},     // anything but "." is ","
        {"[History]\r\nA.Text=1\r\n", true, false, '.'},
        {"[History]\r\n", false, false, '.'},                                     // a section without keys
        {"A.Text=1\r\nDecimalSeparator=.\r\n", false, false, '.'},
        {"\xff\xfe garbage \x01\x02", false, false, '.'},
    };
    for (const Case& c : cases) {
        const HistoryDocument doc = ParseHistoryText(QByteArray(c.text));
        EXPECT_EQ(doc.hasSection, c.hasSection) << c.text;
        EXPECT_EQ(doc.complete, c.complete) << c.text;
        EXPECT_EQ(doc.decimalSeparator(), QLatin1Char(c.separator)) << c.text;
    }
}

TEST(HistoryText, LatinOneFilesAreReadWhenNotUtf8) {
    // These bytes are not valid UTF-8, so the text is read as Latin-1.
    const HistoryDocument doc = ParseHistoryText("[History]\r\nEdtName.Text=Gr\xf6\xdf" "e\r\nDecimalSeparator=.\r\n");
    EXPECT_EQ(doc.value(QStringLiteral("EdtName.Text")), QStringLiteral("Größe"));
}

TEST(HistoryText, KeyIsTheExtensionOfTheFileNameAtMostTenCharacters) {
    struct Case {
        const char* path;
        const char* key;
    };
    // The key comes from the last dot of the file name only; dots in folder names are ignored. It
    // is cut to ten characters. A name with no dot, or one ending in a dot, gives an empty key.
    const Case cases[] = {
        {"/home/u/Desktop/test.KTN", "KTN"},
        {"/home/u/my.folder/test.KTE-Z", "KTE-Z"},
        {"/home/u/my.folder/test", ""},
        {"calc.v1.RV4E-Z1", "RV4E-Z1"},
        {"a.ABCDEFGHIJKLM", "ABCDEFGHIJ"},
        {"trailing.", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HistoryKeyOfFile(QLatin1String(c.path)), QLatin1String(c.key)) << c.path;
}
