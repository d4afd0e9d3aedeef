/*
 * Parses and checks the signed version list and hashes files with libsodium. ParseVersionList
 * reads the text once through ListText, turns the FileInfo and AddFile sections into TFileInfo
 * entries, then reads the signed tables and kept values. Entries that fail their checks go
 * verbatim into Refused instead of stopping the parse. VerifyListSignature checks a detached
 * signature over the exact bytes as fetched. Sha256 and Sha256OfFile produce the digests the
 * entries are compared with. Each sodium call goes through sodiumReady, so libsodium is
 * initialised once before it is used.
 */
#include "update/logic/VersionList.h"

#include <QFile>
#include "update/logic/TableSync.h"

#include <QHash>
#include <QSet>
#include <cctype>
#include <sodium.h>

namespace update {

namespace {

// The static runs sodium_init once, and C++ makes that first call thread-safe. If it fails, every
// hash below is empty and every signature check is false.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Item n (from 1) of a ';'-separated entry, trimmed; empty when missing.
QString item(const QString& entry, int n) { return entry.section(u';', n - 1, n - 1).trimmed(); }

// The list's sections as key -> value, read in one pass so a long list costs no more than its
// length. The profile rules of platform::IniFile: names without regard to letter case, the first
// section of a name and the first key of a name count, values trimmed, ';' starts a comment line.
class ListText {
public:
    // A leading byte order mark is dropped. Lines are split on '\n' and trimmed, which also
    // removes a '\r' of CRLF text.
    explicit ListText(const QByteArray& bytes) {
        QString text = QString::fromUtf8(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        QSet<QString> seen;
        QHash<QString, QString>* current = nullptr;
        for (QStringView line : QStringView(text).split(u'\n')) {
            line = line.trimmed();
            if (line.startsWith(u'[')) {
                // A header with no ']' takes the rest of the line as its name.
                qsizetype close = line.indexOf(u']');
                if (close < 0)
                    close = line.size();
                const QString name = line.mid(1, close - 1).trimmed().toString().toLower();
                // A repeated section name sets current to null, so every key under the second and
                // later headers of that name is skipped.
                current = seen.contains(name) ? nullptr : &m_sections[name];
                seen.insert(name);
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            // Lines before any section, comment lines, lines without '=', and lines starting with
            // '=' (no key) are skipped.
            if (!current || line.startsWith(u';') || eq <= 0)
                continue;
            const QString key = line.left(eq).trimmed().toString().toLower();
            if (!key.isEmpty() && !current->contains(key))
                current->insert(key, line.mid(eq + 1).trimmed().toString());
        }
    }
    QString value(const QString& section, const QString& key) const {
        return m_sections.value(section.toLower()).value(key.toLower());
    }
    bool has(const QString& section, const QString& key) const {
        return m_sections.value(section.toLower()).contains(key.toLower());
    }

private:
    QHash<QString, QHash<QString, QString>> m_sections;
};

// A count of a section: 0 when missing, -1 when it is not a number from 0 to MaxListEntries.
int entryCount(const ListText& list, const QString& section, const QString& key) {
    // Example: a missing FileCount gives 0, "abc" or a negative number gives -1, and "5" gives 5
    // when MaxListEntries allows it.
    if (!list.has(section, key))
        return 0;
    bool ok = false;
    const qint64 n = list.value(section, key).toLongLong(&ok);
    return ok && n >= 0 && n <= MaxListEntries ? int(n) : -1;
}

// The fields are path;date;size;digest;length. Example: "data/a.dat" gives SubDir "data" and
// FileName "a.dat"; "a.dat" gives an empty SubDir.
bool readEntry(const QString& entry, bool addFile, TFileInfo& out) {
    const QString path = SafeRelativePath(item(entry, 1));
    if (path.isEmpty())
        return false;
    const qsizetype slash = path.lastIndexOf(u'/');
    out.SubDir = slash < 0 ? QString() : path.left(slash);
    out.FileName = path.mid(slash + 1);
    out.DateText = item(entry, 2);
    out.SizeText = item(entry, 3);
    const QString digest = item(entry, 4);
    if (!digest.isEmpty()) {
        // fromHex skips characters that are not hex digits, so a 64-character digest with a stray
        // letter decodes to fewer than 32 bytes and is refused by the size check.
        out.Sha256 = QByteArray::fromHex(digest.toLatin1());
        if (digest.size() != 64 || out.Sha256.size() != 32)
            return false;
    }
    const QString length = item(entry, 5);
    if (!length.isEmpty()) {
        // At most 18 digits keeps the value below 10^18, well within qint64. Signs, spaces and
        // other characters are refused.
        bool ok = length.size() <= 18;
        for (QChar c : length)
            ok = ok && c >= u'0' && c <= u'9';
        if (!ok)
            return false;
        out.Length = length.toLongLong();
    }
    // Entries of section AddFile start out marked current. Entries of FileInfo start out not
    // current.
    out.UpToDate = addFile;
    out.AddFile = addFile;
    return true;
}

// name;version;digest: a name the catalogue may hold, a whole number, 64 hex digits.
bool readTable(const QString& entry, SignedTable& out) {
    out.Name = item(entry, 1);
    bool ok = false;
    out.Version = item(entry, 2).toInt(&ok);
    const QString digest = item(entry, 3);
    out.Sha256 = QByteArray::fromHex(digest.toLatin1());
    // Exactly two ';' makes the entry exactly three items, so "Units;3;<64 hex digits>;x" is
    // refused.
    return ok && ValidIdentifier(out.Name) && digest.size() == 64 &&
           out.Sha256.size() == 32 && entry.count(u';') == 2;
}

void readSection(const ListText& ini, const QString& section, bool addFile, VersionList& list) {
    const int count = entryCount(ini, section, QStringLiteral("FileCount"));
    // A bad count refuses the whole section with one Refused line. Its entries are then never
    // read.
    if (count < 0) {
        list.Refused << section + QStringLiteral(": FileCount=") + ini.value(section, QStringLiteral("FileCount"));
        return;
    }
    for (int i = 1; i <= count; ++i) {
        const QString entry = ini.value(section, QStringLiteral("FileName[%1]").arg(i));
        TFileInfo file;
        if (readEntry(entry, addFile, file))
            list.Files << file;
        else
            list.Refused << entry;
    }
}

} // namespace

// Only the name is compared, without regard to case and ignoring SubDir, so a file of that name in
// any subfolder counts as special.
SpecialFile specialFile(const TFileInfo& file) {
    if (file.FileName.compare(ProgramFileName, Qt::CaseInsensitive) == 0)
        return SpecialFile::Program;
    if (file.FileName.compare(DatabaseFileName, Qt::CaseInsensitive) == 0)
        return SpecialFile::Database;
    if (file.FileName.compare(SettingsFileName, Qt::CaseInsensitive) == 0)
        return SpecialFile::Settings;
    return SpecialFile::None;
}

const SignedTable* FindSignedTable(const QList<SignedTable>& tables, const QString& name) {
    for (const SignedTable& t : tables)
        if (t.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString SafeRelativePath(const QString& path) {
    // Refuses an empty path, a path longer than 255 characters, one that starts with a separator,
    // and any ':', which also covers drive letters.
    if (path.isEmpty() || path.size() > 255 || path.startsWith(u'/') || path.startsWith(u'\\') || path.contains(u':'))
        return {};
    for (QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return {};
    // Backslashes become '/' before the parts are checked. Example: "sub\\x.dll" gives
    // "sub/x.dll", while "../x", "a//b" and "a/" give an empty result.
    QString normal = path;
    normal.replace(u'\\', u'/');
    const QStringList parts = normal.split(u'/');
    for (const QString& part : parts)
        if (part.isEmpty() || part == u"." || part == u"..")
            return {};
    return normal;
}

VersionList ParseVersionList(const QByteArray& text) {
    VersionList list;
    // The size is checked before any parsing, so an oversized list yields no entries and a single
    // Refused line.
    if (text.size() > MaxListBytes) {
        list.Refused << QStringLiteral("the list is larger than %1 bytes").arg(MaxListBytes);
        return list;
    }
    const ListText ini(text);
    readSection(ini, QStringLiteral("FileInfo"), false, list);
    readSection(ini, QStringLiteral("AddFile"), true, list);
    list.IniFileVersion = ini.value(QStringLiteral("FileVersion"), QStringLiteral("IniFileVersion"));
    bool ok = false;
    const qint64 sequence = ini.value(SequenceSection, SequenceKey).toLongLong(&ok);
    // A missing, non-numeric, zero or negative sequence becomes 0.
    list.Sequence = ok && sequence > 0 ? sequence : 0;
    const int tables = entryCount(ini, TablesSection, TableCountKey);
    // A bad table count is noted in Refused. The count of -1 then leaves the loop below empty.
    if (tables < 0)
        list.Refused << TablesSection + QStringLiteral(": ") + TableCountKey + u'=' + ini.value(TablesSection, TableCountKey);
    for (int i = 1; i <= tables; ++i) {
        const QString entry = ini.value(TablesSection, QStringLiteral("Table[%1]").arg(i));
        SignedTable table;
        if (readTable(entry, table))
            list.Tables << table;
        else
            list.Refused << entry;
    }
    const int kept = entryCount(ini, QStringLiteral("VersionInfo"), QStringLiteral("InfoCount"));
    if (kept < 0)
        list.Refused << QStringLiteral("VersionInfo: InfoCount=") + ini.value(QStringLiteral("VersionInfo"), QStringLiteral("InfoCount"));
    for (int i = 1; i <= kept; ++i) {
        const QString entry = ini.value(QStringLiteral("VersionInfo"), QStringLiteral("InfoString[%1]").arg(i));
        // Only the first two items are kept; the third field of each TVersionInfo starts empty.
        list.KeptValues << TVersionInfo{item(entry, 1), item(entry, 2), QString()};
    }
    return list;
}

bool VerifyListSignature(const QByteArray& list, const QByteArray& signatureText, const QByteArray& publicKey) {
    // A key of the wrong length, including the empty result of PublicKeyFromHex, makes every check
    // false.
    if (!sodiumReady() || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    // AbortOnBase64DecodingErrors makes malformed base64 decode to an empty array, which then
    // fails the length check.
    const QByteArray signature = QByteArray::fromBase64(signatureText.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (signature.size() != crypto_sign_BYTES)
        return false;
    // The signature covers the bytes exactly as given, so any change to line endings or the byte
    // order mark makes the check fail.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(list.constData()),
                                       static_cast<unsigned long long>(list.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

QByteArray PublicKeyFromHex(const QByteArray& hex) {
    const QByteArray text = hex.trimmed();
    // Every character is checked first because fromHex would silently skip non-hex characters.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    const QByteArray key = QByteArray::fromHex(text);
    // Exactly 2 × crypto_sign_PUBLICKEYBYTES hex digits are required. Anything else gives an empty
    // key.
    return text.size() == 2 * crypto_sign_PUBLICKEYBYTES && key.size() == crypto_sign_PUBLICKEYBYTES ? key : QByteArray();
}

QByteArray BuiltInPublicKey() {
    // Set by the build (KVS_UPDATE_PUBLIC_KEY): the key of the machine that signs the lists.
    return PublicKeyFromHex(KVS_UPDATE_PUBLIC_KEY);
}

QByteArray ReleaseFileText(qint64 sequence) {
    // Example: sequence 42 gives the section header line followed by "<SequenceKey>=42", each
    // ending in '\n'.
    return '[' + ReleaseSection.toLatin1() + "]\n" + SequenceKey.toLatin1() + '=' + QByteArray::number(sequence) + '\n';
}

qint64 BuiltInReleaseSequence() {
    // Set by the build (KVS_RELEASE_LIST_SEQUENCE): the sequence of the list this release went out with.
    return qint64(KVS_RELEASE_LIST_SEQUENCE);
}

QByteArray Sha256(const QByteArray& data) {
    QByteArray out(crypto_hash_sha256_BYTES, '\0');
    // If libsodium is unavailable, the result is empty, and an empty result never equals a 32-byte
    // digest.
    if (!sodiumReady())
        return {};
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(out.data()),
                       reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<unsigned long long>(data.size()));
    return out;
}

QByteArray Sha256OfFile(const QString& fileName) {
    QFile f(fileName);
    if (!sodiumReady() || !f.open(QIODevice::ReadOnly))
        return {};
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    // The file is read in 64 KiB pieces, so memory use stays the same for any file size.
    while (!f.atEnd()) {
        const QByteArray piece = f.read(1 << 16);
        // A read error gives an empty result, the same as a file that could not be opened.
        if (piece.isEmpty() && f.error() != QFileDevice::NoError)
            return {};
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(piece.constData()),
                                  static_cast<unsigned long long>(piece.size()));
    }
    QByteArray out(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256_final(&state, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

} // namespace update
