#pragma once
// The update server's version list (Vorsk_VERSION.ini): the program files with their dates, sizes and
// SHA-256 digests, the files fetched only when missing, the settings kept over a new AppSet.ini.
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
    bool UpToDate = false;
    bool AddFile = false;   // fetched only when missing

    QString relativePath() const { return SubDir.isEmpty() ? FileName : SubDir + u'/' + FileName; }
};

struct TVersionInfo {
    QString Section;
    QString Key;
    QString Value;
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
    QStringList Refused;             // entries refused (unsafe name, bad digest), for the log
};

// Entry counts above this are read as this many: a list names a few dozen files.
constexpr int MaxListEntries = 10000;

// Reads the list from its bytes. Entries whose path is unsafe or whose digest is malformed are left
// out and named in Refused; the caller refuses a list with any refused entry.
VersionList ParseVersionList(const QByteArray& text);

// A path from the server, '\' or '/' separated, made relative to the program folder: refused (empty
// result) when absolute, with a "." or ".." part, an empty part, a control character, a ':' or more
// than 255 characters.
QString SafeRelativePath(const QString& path);

// The detached Ed25519 signature (base64 text, 64 bytes decoded) of the list's exact bytes.
bool VerifyListSignature(const QByteArray& list, const QByteArray& signatureText, const QByteArray& publicKey);
// The program's built-in key of the update server (32 bytes).
QByteArray BuiltInPublicKey();

QByteArray Sha256(const QByteArray& data);
// Of a file, read in pieces; empty when it cannot be read.
QByteArray Sha256OfFile(const QString& fileName);

} // namespace update
