// The version list, its signature and the ranged downloads against a server on 127.0.0.1.
#include "UpdateFixture.h"

#include "update/logic/PieceDownload.h"

using namespace updatetest;
using update::ParseVersionList;
using update::SafeRelativePath;

TEST(VersionList, ReadsEntriesKeptValuesAndRefusesUnsafeNames) {
    // Sixty-four hex digits of 'a' make one 32-byte digest. Entries 3 to 6 carry unsafe names, and
    // entry 7 carries a digest that is too short, so those five entries should be refused.
    const QByteArray digest = QByteArray(64, 'a');
    const QByteArray list =
        "[FileInfo]\nFileCount=7\n"
        "FileName[1]=KVS;2026-11-02 10:15;5 MB;" + digest + "\n"
        "FileName[2]=data\\VorskData.db;2026-11-01 08:00;2 MB;" + digest + "\n"
        "FileName[3]=..\\outside;2026-11-01 08:00;1 B;" + digest + "\n"
        "FileName[4]=/etc/passwd;2026-11-01 08:00;1 B;" + digest + "\n"
        "FileName[5]=Help\\a\x01.html;2026-11-01 08:00;1 B;" + digest + "\n"
        "FileName[6]=C:\\KVS;2026-11-01 08:00;1 B;" + digest + "\n"
        "FileName[7]=Help\\English\\index.html;2026-11-01 08:00;1 B;abc\n"
        "[AddFile]\nFileCount=1\nFileName[1]=Language/German.xml;2026-10-01 07:00;80 KB\n"
        "[FileVersion]\nIniFileVersion=6\n"
        "[VersionInfo]\nInfoCount=2\nInfoString[1]=System;DefaultLanguage\nInfoString[2]=HTTPURL;Url\n";
    // Only the entries that pass remain in Files, in order: the two safe [FileInfo] entries, then
    // the single [AddFile] entry. That gives three files.
    const update::VersionList v = ParseVersionList(list);
    ASSERT_EQ(v.Files.size(), 3);
    EXPECT_EQ(v.Files[0].FileName, u"KVS");
    EXPECT_EQ(v.Files[0].SubDir, u"");
    // The hex text is decoded into bytes, so each pair "aa" becomes one 0xaa byte, giving 32 bytes
    // in all.
    EXPECT_EQ(v.Files[0].Sha256, QByteArray(32, char(0xaa)));
    EXPECT_EQ(v.Files[1].relativePath(), u"data/VorskData.db");
    EXPECT_EQ(v.Files[1].DateText, u"2026-11-01 08:00");
    EXPECT_EQ(v.Files[1].SizeText, u"2 MB");
    // A [FileInfo] entry starts out not up to date, unlike the [AddFile] entry checked below.
    EXPECT_FALSE(v.Files[1].UpToDate);
    // An AddFile entry starts up to date; a list without digests still reads (older lists).
    EXPECT_EQ(v.Files[2].relativePath(), u"Language/German.xml");
    EXPECT_TRUE(v.Files[2].UpToDate);
    EXPECT_TRUE(v.Files[2].Sha256.isEmpty());
    // Refused holds one item per rejected entry, which are entries 3 through 7 here.
    EXPECT_EQ(v.Refused.size(), 5);   // .., absolute, control character, drive, bad digest
    EXPECT_EQ(v.IniFileVersion, u"6");
    // Each InfoString value is split at ';' into Section and Key, so the value "HTTPURL;Url" gives
    // Section HTTPURL and Key Url.
    ASSERT_EQ(v.KeptValues.size(), 2);
    EXPECT_EQ(v.KeptValues[1].Section, u"HTTPURL");
    EXPECT_EQ(v.KeptValues[1].Key, u"Url");
}

// Backslashes are turned into slashes. A name with a "." or ".." segment, an empty segment, a
// leading separator, a colon or a control character comes back empty, and so does an empty name.
TEST(VersionList, SafeRelativePaths) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"KVS", "KVS"},          {"img\\Main.JPG", "img/Main.JPG"}, {"a/b/c", "a/b/c"},
                 {"a\\..\\b", ""},       {".", ""},                          {"a//b", ""},
                 {"\\\\host\\share", ""}, {"a:b", ""},                        {"a\tb", ""},
                 {"", ""}};
    // The streamed input names the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(SafeRelativePath(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(VersionList, SignatureChecksTheExactBytesWithTheGivenKey) {
    // Signatures made with `other` must not verify under `keys`, and the reverse, which shows the
    // two pairs differ.
    const KeyPair keys, other(9);
    const QByteArray list = "[FileInfo]\nFileCount=0\n";
    const QByteArray sig = keys.sign(list);
    EXPECT_TRUE(update::VerifyListSignature(list, sig, keys.publicKey));
    // A trailing newline on the signature text is tolerated, but one extra byte in the list breaks
    // it: the signature covers the exact list bytes.
    EXPECT_TRUE(update::VerifyListSignature(list, sig + "\n", keys.publicKey));
    EXPECT_FALSE(update::VerifyListSignature(list + " ", sig, keys.publicKey));
    EXPECT_FALSE(update::VerifyListSignature(list, sig, other.publicKey));
    EXPECT_FALSE(update::VerifyListSignature(list, other.sign(list), keys.publicKey));
    EXPECT_FALSE(update::VerifyListSignature(list, "not base64 !!", keys.publicKey));
    // The built-in 32-byte key is not the test key, so it rejects a test signature.
    EXPECT_FALSE(update::VerifyListSignature(list, sig, update::BuiltInPublicKey()));
    EXPECT_EQ(update::BuiltInPublicKey().size(), 32);
}

class PieceDownload : public UpdateServerTest {
protected:
    // The data is published under f.bin, then downloaded to target. The 500 ms timeout makes the
    // stall case fail quickly instead of waiting long.
    update::PieceDownloadResult Fetch(const QByteArray& data, const std::function<bool()>& cancelled = {}) {
        server.setFile(QStringLiteral("f.bin"), data);
        http.timeoutMs = 500;
        return update::DownloadInPieces(http, QUrl(server.base() + QStringLiteral("f.bin")), target, cancelled, {});
    }
    update::UpdateHttp http;
    // The target lies in the fixture's directory and has the same name as the served file.
    QString target = dir.filePath(QStringLiteral("f.bin"));
};

// A file is fetched in pieces of 2048 bytes after one HEAD. For 5000 bytes the pieces are 0-2048,
// 2048-4096 and 4096-5000. For 2049 bytes the second piece holds the last byte alone, and a 0-byte
// file needs no GET at all.
TEST_F(PieceDownload, AsksTheServerForTheExactRanges) {
    const struct {
        int size;
        QStringList log;
    } cases[] = {
        {0, {"HEAD /f.bin"}},
        {2048, {"HEAD /f.bin", "GET /f.bin bytes=0-2048"}},
        {2049, {"HEAD /f.bin", "GET /f.bin bytes=0-2048", "GET /f.bin bytes=2048-2049"}},
        {5000, {"HEAD /f.bin", "GET /f.bin bytes=0-2048", "GET /f.bin bytes=2048-4096", "GET /f.bin bytes=4096-5000"}},
    };
    for (const auto& c : cases) {
        // The log is cleared so that each case compares only its own requests.
        server.log.clear();
        const QByteArray data = Pattern(c.size, 3);
        EXPECT_TRUE(Fetch(data).ok) << c.size;
        EXPECT_EQ(server.log, c.log) << c.size;
        EXPECT_EQ(ReadFile(target), data) << c.size;
    }
}

TEST_F(PieceDownload, RefusesWrongPiecesAndStallsAndStopsWhenCancelled) {
    const QByteArray data = Pattern(5000);
    // A piece whose Content-Range does not match the asked range fails the download. No file is
    // left at target.
    server.wrongContentRange = true;
    auto r = Fetch(data);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(QFile::exists(target));
    server.wrongContentRange = false;

    // A server that ignores Range may send the whole file once; anything else fails.
    server.ignoreRange = true;
    EXPECT_TRUE(Fetch(data).ok);
    EXPECT_EQ(ReadFile(target), data);
    server.setFile(QStringLiteral("f.bin"), data);
    server.ignoreRange = false;

    // When the server goes silent after the first piece, the timeout ends the download as a
    // failure, but not as a cancellation.
    server.stallAfterFirstPiece = true;
    r = Fetch(data);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.cancelled);
    EXPECT_FALSE(QFile::exists(target));
    server.stallAfterFirstPiece = false;

    server.log.clear();
    int asked = 0;
    // The first check returns false, so the first piece is requested. The second check returns
    // true, so the download stops before the next GET, as the log shows.
    r = Fetch(data, [&] { return ++asked > 1; });   // Cancel pressed while the first piece ran
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(server.log, (QStringList{"HEAD /f.bin", "GET /f.bin bytes=0-2048"}));
    EXPECT_FALSE(QFile::exists(target));

    // A file the server does not have fails the download.
    r = update::DownloadInPieces(http, QUrl(server.base() + QStringLiteral("missing")), target, {}, {});
    EXPECT_FALSE(r.ok);
}

TEST_F(PieceDownload, ServerThatIgnoresRangeWithAnotherLengthFails) {
    // HEAD says 5000 bytes; the whole-file answer to a range carries a different file.
    update::UpdateHttp h;
    FakeUpdateServer liar;
    liar.setFile(QStringLiteral("f.bin"), Pattern(5000));
    liar.ignoreRange = true;
    // The file changes between the HEAD and the GET.
    const auto r = update::DownloadInPieces(h, QUrl(liar.base() + QStringLiteral("f.bin")), target, [&] {
        liar.setFile(QStringLiteral("f.bin"), Pattern(4000));
        return false;
    }, {});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(QFile::exists(target));
}

TEST(VersionList, CountsAndSizesOutsideTheirBoundsRefuseTheList) {
    const QByteArray digest = QByteArray(64, 'b');
    // This builds a [FileInfo] section with n safe entries, each with a 1-byte size as its sixth
    // field.
    auto entries = [&](int n) {
        QByteArray text = "[FileInfo]\nFileCount=" + QByteArray::number(n) + "\n";
        for (int i = 1; i <= n; ++i)
            text += "FileName[" + QByteArray::number(i) + "]=Help\\f" + QByteArray::number(i) + ".html;2026-11-02 10:15;1 B;" +
                    digest + ";1\n";
        return text;
    };
    const struct {
        const char* name;
        QByteArray list;
        qsizetype files;
        bool refused;
    } cases[] = {
        // The largest list a publisher may send reads whole, in one pass over its lines.
        {"as many entries as allowed", entries(update::MaxListEntries), update::MaxListEntries, false},
        {"more entries than allowed", "[FileInfo]\nFileCount=5001\n", 0, true},
        {"a count that is no number", "[FileInfo]\nFileCount=12x\n", 0, true},
        {"a negative count", "[AddFile]\nFileCount=-1\n", 0, true},
        {"more kept values than allowed", "[VersionInfo]\nInfoCount=99999999999\n", 0, true},
        {"a size that is no number", "[FileInfo]\nFileCount=1\nFileName[1]=KVS;d;1 B;" + digest + ";12x\n", 0, true},
        {"larger than a list may be", "[FileInfo]\nFileCount=0\n;" + QByteArray(update::MaxListBytes, 'x') + "\n", 0, true},
    };
    for (const auto& c : cases) {
        const update::VersionList v = ParseVersionList(c.list);
        EXPECT_EQ(v.Files.size(), c.files) << c.name;
        // A refused list yields no files, and Refused is not empty.
        EXPECT_EQ(!v.Refused.isEmpty(), c.refused) << c.name;
    }
    // The sizes, the sequence number, and the first of two sections or keys of one name, as the ini rules read them.
    const update::VersionList v = ParseVersionList(
        "\xef\xbb\xbf[fileinfo]\r\nfilecount = 2\r\nFileName[1]=KVS;d;7 KB;" + digest + ";7000\r\nFileName[2]=A;d;0 B;" + digest +
        ";0\r\nFileName[1]=B;d;1 B;" + digest + ";1\r\n[FileVersion]\nListSequence=1765700000\n[FILEINFO]\nFileCount=0\n");
    ASSERT_EQ(v.Files.size(), 2);
    EXPECT_EQ(v.Files[0].FileName, u"KVS");
    EXPECT_EQ(v.Files[0].Length, 7000);
    EXPECT_EQ(v.Files[1].Length, 0);
    // A zero length with a digest still counts as verifiable.
    EXPECT_FALSE(update::Unverifiable(v.Files[1]));
    EXPECT_EQ(v.Sequence, 1765700000);
    EXPECT_TRUE(v.Refused.isEmpty());
}

TEST(VersionList, PublicKeyAsTheBuildAndTheToolWriteIt) {
    const KeyPair keys;
    // Exactly 64 hex digits are accepted, with a trailing newline tolerated. Too few or too many
    // digits, a non-hex digit or a "0x" prefix give an empty key.
    EXPECT_EQ(update::PublicKeyFromHex(keys.publicKey.toHex() + "\n"), keys.publicKey);
    for (const QByteArray& bad : {keys.publicKey.toHex().left(62), keys.publicKey.toHex() + "00", QByteArray(64, 'g'),
                                  QByteArray("0x") + keys.publicKey.toHex().mid(2)})
        EXPECT_TRUE(update::PublicKeyFromHex(bad).isEmpty()) << bad.constData();
}

TEST_F(PieceDownload, AFileOfAnotherSizeThanSignedIsRefusedBeforeAnyPiece) {
    // The signed length differs from the served 5000 bytes by one in each direction. Only HEAD is
    // sent, and the error names the signed length.
    for (const qint64 signedLength : {4999, 5001}) {
        server.log.clear();
        server.setFile(QStringLiteral("f.bin"), Pattern(5000));
        const auto r = update::DownloadInPieces(http, QUrl(server.base() + QStringLiteral("f.bin")), target, {}, {}, signedLength);
        EXPECT_FALSE(r.ok) << signedLength;
        EXPECT_TRUE(r.error.contains(QStringLiteral("the list names %1").arg(signedLength))) << r.error.toStdString();
        EXPECT_EQ(server.log, QStringList{"HEAD /f.bin"}) << signedLength;
        EXPECT_FALSE(QFile::exists(target));
    }
    // Announced as signed but a server ignoring ranges sends more: stopped, not kept.
    server.log.clear();
    server.setFile(QStringLiteral("f.bin"), Pattern(5000));
    server.ignoreRange = true;
    // Here the server ignores Range and sends no length, and after HEAD the callback grows the
    // file to 300 KiB. The download is stopped for going over the signed 5000 bytes, and no file
    // is kept.
    server.sendWithoutLength = true;
    FakeUpdateServer* s = &server;
    const auto r = update::DownloadInPieces(http, QUrl(server.base() + QStringLiteral("f.bin")), target,
                                            [s] { s->setFile(QStringLiteral("f.bin"), Pattern(300 * 1024)); return false; }, {}, 5000);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("larger than 5000"))) << r.error.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(PieceDownload, AnswersLongerThanAllowedAreStoppedWhileTheyArrive) {
    server.setFile(QStringLiteral("big.bin"), Pattern(3 * 1024 * 1024));
    server.setFile(QStringLiteral("small.bin"), Pattern(1000));
    for (const bool announced : {true, false}) {
        server.sendWithoutLength = !announced;
        // The third argument bounds the body. With 3 MiB against a 64 KiB bound, the reply is
        // marked tooLarge and its body is dropped, whether or not a length was announced.
        const update::HttpReply big = http.get(QUrl(server.base() + QStringLiteral("big.bin")), {}, 64 * 1024);
        EXPECT_FALSE(big.ok) << announced;
        EXPECT_TRUE(big.tooLarge) << announced;
        EXPECT_TRUE(big.body.isEmpty()) << announced;
        // The default bound of a request is the one of the version list.
        EXPECT_TRUE(http.get(QUrl(server.base() + QStringLiteral("big.bin"))).tooLarge) << announced;
        // A bound equal to the file size, 1000 bytes, still passes in full.
        const update::HttpReply small = http.get(QUrl(server.base() + QStringLiteral("small.bin")), {}, 1000);
        EXPECT_TRUE(small.ok && !small.tooLarge) << announced << small.error.toStdString();
        EXPECT_EQ(small.body, Pattern(1000)) << announced;
    }
}
