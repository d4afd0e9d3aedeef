#pragma once
// The update server's version list (Vorsk_VERSION.ini): the program files with their dates, sizes and
// SHA-256 digests, the files fetched only when missing, the settings kept over a new AppSet.ini, and
// the catalogue tables the web service publishes with their versions and the digests of their rows.
// Nothing in it is trusted before its detached signature checks against the built-in key.
#include <QByteArray>
#include <QList>
#include <QString>

namespace update {

struct TFileInfo {
    QString SubDir;     // folder below the program folder, '/'-separated; empty for the top folder
    QString FileName;
    QString DateText;   // "yyyy-mm-dd hh:nn"
    QString SizeText;
    QByteArray Sha256;  // 32 bytes; empty when the entry carries none
    qint64 Length = -1; // the file's exact size in bytes (fifth item); -1 when the entry carries none
    bool UpToDate = false;
    bool AddFile = false;   // fetched only when missing

    QString relativePath() const { return SubDir.isEmpty() ? FileName : SubDir + u'/' + FileName; }
};

struct TVersionInfo {
    QString Section;
    QString Key;
    QString Value;
};

// A catalogue table as the list vouches for it: its version and the SHA-256 of its rows in the
// canonical form (TableDigest).
struct SignedTable {
    QString Name;
    int Version = 0;
    QByteArray Sha256;   // 32 bytes
};

// The three files the run treats apart.
enum class SpecialFile { None, Program, Database, Settings };
SpecialFile specialFile(const TFileInfo& file);
inline const QString ProgramFileName = QStringLiteral("KVS");
inline const QString DatabaseFileName = QStringLiteral("VorskData.db");
inline const QString SettingsFileName = QStringLiteral("AppSet.ini");

struct VersionList {
    QList<TFileInfo> Files;          // FileInfo entries, then AddFile entries
    QList<TVersionInfo> KeptValues;  // VersionInfo entries
    QString IniFileVersion;
    // ListSequence of section FileVersion: each signed list carries a higher one than the last;
    // 0 when missing or not a number.
    qint64 Sequence = 0;
    QList<SignedTable> Tables;       // Tables entries
    QStringList Refused;             // entries refused (unsafe name, bad digest or size, count), for the log
};

inline const QString SequenceSection = QStringLiteral("FileVersion");
inline const QString SequenceKey = QStringLiteral("ListSequence");

// A release knows the sequence of the list it was published with, so even a folder that never ran
// an update refuses older lists. The build writes it into the program folder (and builds it into the
// program), the signing tool into the folder it publishes: Release.ini, [Update] ListSequence=n.
inline const QString ReleaseFileName = QStringLiteral("Release.ini");
inline const QString ReleaseSection = QStringLiteral("Update");
QByteArray ReleaseFileText(qint64 sequence);
// The floor built into the program (KVS_RELEASE_LIST_SEQUENCE; 0 for a development build).
qint64 BuiltInReleaseSequence();
// [Tables] TableCount=n, Table[i]=name;version;SHA-256 of the rows (64 hex digits).
inline const QString TablesSection = QStringLiteral("Tables");
inline const QString TableCountKey = QStringLiteral("TableCount");
// The signed entry of a table; null when the list names none.
const SignedTable* FindSignedTable(const QList<SignedTable>& tables, const QString& name);

// A list names a few dozen files; one counting more entries than this is refused whole.
constexpr int MaxListEntries = 5000;
// The list and its signature are read into memory before anything is trusted: both stay small.
constexpr qint64 MaxListBytes = 1024 * 1024;

// Reads the list from its bytes, in one pass over its lines. Entries whose path is unsafe or whose
// digest or size is malformed are left out and named in Refused, as is a count above MaxListEntries;
// the caller refuses a list with any refused entry.
VersionList ParseVersionList(const QByteArray& text);
// An entry the run cannot check: no digest or no exact size.
inline bool Unverifiable(const TFileInfo& file) { return file.Sha256.size() != 32 || file.Length < 0; }

// A path from the server, '\' or '/' separated, made relative to the program folder: refused (empty
// result) when absolute, with a "." or ".." part, an empty part, a control character, a ':' or more
// than 255 characters.
QString SafeRelativePath(const QString& path);

// The detached Ed25519 signature (base64 text, 64 bytes decoded) of the list's exact bytes.
bool VerifyListSignature(const QByteArray& list, const QByteArray& signatureText, const QByteArray& publicKey);
// The program's built-in key of the update server (32 bytes).
QByteArray BuiltInPublicKey();
// A public key written as 64 hex digits (as the signing tool prints it and the build takes it);
// empty when the text is not one.
QByteArray PublicKeyFromHex(const QByteArray& hex);

QByteArray Sha256(const QByteArray& data);
// Of a file, read in pieces; empty when it cannot be read.
QByteArray Sha256OfFile(const QString& fileName);

} // namespace update
