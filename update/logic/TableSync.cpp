/*
 * Copies catalogue tables from the update server into the local SQLite catalogue, in steps the
 * caller runs in order. ListTablesToSync compares the Version tables and picks tables the server
 * holds newer, or that are missing here. FetchTables downloads each one and checks its rows
 * against a signed digest, and WriteTables followed by Commit replaces them inside one immediate
 * transaction. Rollback or the destructor ends an uncommitted transaction, while a refused write
 * goes through rollBackRefused. TableDigest and SignCatalogueTables compute the digests from a
 * catalogue file, and these are what the fetched rows are compared against.
 */
#include "update/logic/TableSync.h"

#include "platform/FileReason.h"
#include "update/logic/SoapClient.h"

#include <QRegularExpression>
#include <sqlite3.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <utility>

namespace update {

// A name starts with a letter or underscore and holds at most 64 letters, digits, underscores or
// spaces, with no trailing space. It therefore never holds a double quote, which lets
// QuoteIdentifier wrap it without escaping.
bool ValidIdentifier(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]{0,63}$"));
    return pattern.match(name).hasMatch() && !name.endsWith(u' ');
}

bool ProtectedTable(const QString& name) {
    static const QStringList kept{QStringLiteral("Version"), QStringLiteral("CommonValue"),
                                  QStringLiteral("UnitSchemeMaster"), QStringLiteral("UnitSchemeDetail")};
    // Compared case-insensitively, as SQLite treats table names; any sqlite_ table belongs to
    // SQLite itself.
    return kept.contains(name, Qt::CaseInsensitive) || name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive);
}

QString QuoteIdentifier(const QString& name) { return u'"' + name + u'"'; }

QString BuildServerQuery(const QString& table, const QStringList& fields) {
    QStringList list;
    for (const QString& f : fields)
        list << (f.contains(u' ') || f.compare(QStringLiteral("SIZE"), Qt::CaseInsensitive) == 0 ? u'[' + f + u']' : f);
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table;
}

QString BuildCreateTable(const QString& table, const QStringList& fields) {
    QStringList list;
    for (const QString& f : fields) {
        // Only the exact names ID and SeriesName get their own types; every other column is
        // DOUBLE.
        const char* type = f == u"ID" ? " INTEGER" : f == u"SeriesName" ? " CHARACTER" : " DOUBLE";
        list << QuoteIdentifier(f) + QLatin1String(type);
    }
    return QStringLiteral("CREATE TABLE ") + QuoteIdentifier(table) + u'(' + list.join(u',') + u')';
}

int TableSync::ListTablesToSync(const std::function<bool()>& cancelled) {
    Tables.clear();
    QueryRows count;
    // The optional result differs from 0 both when the call failed and when the server returned a
    // nonzero code; an empty server Version table also stops here.
    if (m_service.GetDataSetBySql(QStringLiteral("SELECT Count(*) As RecordCount FROM Version"), &count) != 0 ||
        count.value(0, QStringLiteral("RecordCount")).toInt() <= 0) {
        lastError = m_service.lastError();
        return 0;
    }
    QueryRows local, server;
    const QString sql = QStringLiteral("SELECT ModelName, VersionID FROM Version");
    if (!m_dm.QueryToData(sql, {}, local) || m_service.GetDataSetBySql(sql, &server) != 0) {
        lastError = QStringLiteral("Version tables unreadable");
        return 0;
    }
    for (int s = 0; s < server.rows.size(); ++s) {
        if (cancelled && cancelled()) {
            Tables.clear();
            return 0;
        }
        const QString name = server.value(s, QStringLiteral("ModelName")).toString();
        const int version = server.value(s, QStringLiteral("VersionID")).toInt();
        bool found = false, older = false;
        // Every local row with the name counts, compared case-insensitively, and one lower version
        // is enough to fetch the table.
        for (int l = 0; l < local.rows.size(); ++l) {
            if (local.value(l, QStringLiteral("ModelName")).toString().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            found = true;
            older = older || local.value(l, QStringLiteral("VersionID")).toInt() < version;
        }
        if (found && !older)
            continue;   // current, or newer here than on the server: never copied backwards
        if (!ValidIdentifier(name) || ProtectedTable(name))
            continue;   // never replaced; the refusal is the server's problem, not the user's
        // New is set when no local row names the table, which later makes writeTable create it.
        Tables << TDataBaseList{name, version, !found};
    }
    return int(Tables.size());
}

QStringList TableSync::localFields(const QString& table) {
    QueryRows info;
    QStringList names;
    if (m_dm.QueryToData(QStringLiteral("PRAGMA table_info(") + QuoteIdentifier(table) + u')', {}, info))
        for (int r = 0; r < info.rows.size(); ++r)
            names << info.value(r, QStringLiteral("name")).toString();
    return names;
}

bool TableSync::fetchTable(const TDataBaseList& table, const QList<SignedTable>& signedTables) {
    const QString& name = table.TableName;
    // The table must appear in the signed list with the same version the server offered, or
    // nothing is fetched.
    const SignedTable* vouched = FindSignedTable(signedTables, name);
    if (!vouched) {
        lastError = name + QStringLiteral(": the signed version list does not name this table");
        return false;
    }
    if (vouched->Version != table.VersionID) {
        lastError = name + QStringLiteral(": the server offers version %1, the signed version list version %2")
                               .arg(table.VersionID)
                               .arg(vouched->Version);
        return false;
    }
    // All the server's columns are fetched, as signed; an existing table keeps its own columns.
    QString text;
    if (m_service.GetDataTableFields(name, text) != 0) {
        lastError = name + QStringLiteral(": no field list");
        return false;
    }
    QStringList published;
    // An empty field list splits into one empty name, which ValidIdentifier refuses.
    for (const QString& f : text.split(u','))
        published << f.trimmed();
    for (const QString& f : published)
        if (!ValidIdentifier(f)) {
            lastError = name + QStringLiteral(": field name refused: ") + f;
            return false;
        }
    QueryRows rows;
    if (m_service.GetDataSetBySql(BuildServerQuery(name, published), &rows) != 0 ||
        rows.columns.size() != published.size()) {
        lastError = name + QStringLiteral(": rows not fetched");
        return false;
    }
    // The digest is taken over the published columns in server order, before any reordering, so it
    // covers exactly what the server sent.
    if (TableDigest(published, rows.rows) != vouched->Sha256) {
        lastError = name + QStringLiteral(": the rows are not those the signed version list names");
        return false;
    }

    // A new table takes all published columns; an existing one keeps its local columns, each of
    // which must be published.
    Fetched out{table, table.New ? published : localFields(name), {}};
    if (out.fields.isEmpty()) {
        lastError = name + QStringLiteral(": no fields");
        return false;
    }
    QList<int> from;
    for (const QString& f : out.fields) {
        int at = -1;
        for (int i = 0; i < published.size() && at < 0; ++i)
            at = published[i].compare(f, Qt::CaseInsensitive) == 0 ? i : -1;
        if (at < 0) {
            lastError = name + QStringLiteral(": the server does not publish the field ") + f;
            return false;
        }
        from << at;
    }
    out.rows.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows) {
        QVariantList values;
        for (int at : from)
            values << row.value(at);
        out.rows << values;
    }
    m_fetched << out;
    return true;
}

void TableSync::writeTable(const Fetched& fetched, const SyncHooks& hooks) {
    const TDataBaseList& table = fetched.table;
    QStringList marks;
    QStringList quoted;
    for (const QString& f : fetched.fields) {
        marks << QStringLiteral("?");
        quoted << QuoteIdentifier(f);
    }
    const QString insert = QStringLiteral("INSERT INTO ") + QuoteIdentifier(table.TableName) + u'(' + quoted.join(u',') +
                           QStringLiteral(") VALUES(") + marks.join(u',') + u')';
    // A new table is created and registered in Version with its version before its rows go in.
    if (table.New) {
        m_dm.Execute(BuildCreateTable(table.TableName, fetched.fields));
        m_dm.Execute(QStringLiteral("INSERT INTO Version (ModelName, VersionID) VALUES (?, ?)"), {table.TableName, table.VersionID});
    }
    // All existing rows are deleted and the fetched ones inserted, inside the transaction
    // WriteTables opened.
    m_dm.Execute(QStringLiteral("DELETE FROM ") + QuoteIdentifier(table.TableName));
    for (int r = 0; r < fetched.rows.size(); ++r) {
        m_dm.Execute(insert, fetched.rows[r]);
        if (hooks.rowProgress)
            hooks.rowProgress(r + 1, int(fetched.rows.size()));
    }
    // For a new table this repeats the version just inserted.
    m_dm.Execute(QStringLiteral("UPDATE Version SET VersionID=? WHERE ModelName=?"), {table.VersionID, table.TableName});
}

bool TableSync::FetchTables(const QList<SignedTable>& signedTables, const std::function<bool()>& cancelled) {
    // Any earlier fetch is dropped. The first cancel or failure returns false, leaving the tables
    // fetched so far in m_fetched.
    m_fetched.clear();
    for (const TDataBaseList& table : Tables) {
        if (cancelled && cancelled())
            return false;
        if (!fetchTable(table, signedTables))
            return false;
    }
    return true;
}

bool TableSync::WriteTables(const SyncHooks& hooks) {
    Copied.clear();
    CatalogueRestored = true;
    // Any transaction this object still has open from earlier is rolled back before a new one
    // begins.
    Rollback();
    try {
        // BEGIN IMMEDIATE takes the write lock at once, so a busy catalogue fails here before any
        // row is touched.
        m_dm.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const DatabaseError& e) {
        // Refused before this connection wrote anything (another program holds the catalogue): there
        // is nothing of ours to put back, and a journal beside the catalogue is that program's.
        lastError = notWritten(e);
        return false;
    }
    // Set only after BEGIN succeeded, so Rollback and Commit act only on a transaction this object
    // opened.
    m_writing = true;
    const QString* table = nullptr;   // the one under way
    try {
        for (const Fetched& fetched : m_fetched) {
            table = &fetched.table.TableName;
            writeTable(fetched, hooks);
            if (hooks.tableDone)
                hooks.tableDone();
        }
    } catch (const DatabaseError& e) {
        // A full disk or a size limit is the file's fault, whichever table met it: the user hears of
        // the catalogue, as from a refused commit. A refused row is the table's.
        lastError = !table || m_dm.FailedForTheFile() ? notWritten(e) : *table + QStringLiteral(": ") + QString::fromUtf8(e.what());
        rollBackRefused();
        return false;
    }
    // The transaction stays open on success, and Commit or Rollback must follow.
    return true;
}

QString TableSync::notWritten(const DatabaseError& e) {
    return platform::FileReason(m_dm.databasePath(), QStringLiteral("the tables were not written: ") + m_dm.WriteFailureReason(e));
}

bool TableSync::Commit() {
    // Nothing was begun, or it has already ended, so there is nothing to commit.
    if (!m_writing)
        return true;
    // A commit the file size limit stops part-way is rolled back by writing the file's pages again,
    // which the limit may refuse as well: one that would reach past it is not begun.
    if (m_dm.ExceedsFileSizeLimit()) {
        lastError = platform::FileReason(m_dm.databasePath(), QStringLiteral("the tables were not written: ") +
                                                                  platform::SystemReason(EFBIG));
        Rollback();
        return false;
    }
    try {
        m_dm.Execute(QStringLiteral("COMMIT"));
    } catch (const DatabaseError& e) {
        lastError = notWritten(e);
        rollBackRefused();
        return false;
    }
    m_writing = false;
    // Copied lists tables only once the commit has gone through.
    for (const Fetched& table : m_fetched)
        Copied << table.table.TableName;
    try {
        m_dm.Execute(QStringLiteral("VACUUM"));
    } catch (const DatabaseError&) {
        // An uncompacted catalogue works as well; it is compacted on the next run.
    }
    return true;
}

void TableSync::Rollback() {
    // std::exchange clears m_writing and returns its old value, so a second call does nothing.
    if (!std::exchange(m_writing, false))
        return;
    try {
        m_dm.Execute(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError&) {
        // SQLite has rolled back already (the connection was closed, or the failure ended it).
    }
}

void TableSync::rollBackRefused() {
    // No ROLLBACK is issued here; putting the catalogue back is left to RestoreAfterFailedWrite.
    m_writing = false;
    // The catalogue is put back now, before anyone is told that nothing changed.
    CatalogueRestored = m_dm.RestoreAfterFailedWrite();
    if (!CatalogueRestored)
        lastError += QStringLiteral("; it could not be put back as it was: its journal is left beside it");
}

TableSync::~TableSync() { Rollback(); }

namespace {

void appendValue(QByteArray& line, const QVariant& v) {
    if (v.isNull()) {
        // Each value starts with a tag: N for null, # for a number and a quote for text, so null,
        // 0 and '0' give different lines.
        line += 'N';
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::Bool:
        line += '#' + QByteArray::number(v.toLongLong());
        return;
    case QMetaType::Double: case QMetaType::Float: {
        const double d = v.toDouble();
        // 16 and 16.0 are one value: the wire types a column, not each value.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0) {
            line += '#' + QByteArray::number(qint64(d));
            return;
        }
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, d).ptr;
        line += '#' + QByteArray(text, int(end - text));
        return;
    }
    default:
        break;
    }
    line += '\'';
    // Backslash, tab, newline and carriage return are escaped, so the tab between values and the
    // newline after each line can never come from the text itself.
    for (char c : v.toString().toUtf8()) {
        switch (c) {
        case '\\': line += "\\\\"; break;
        case '\t': line += "\\t"; break;
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        default: line += c;
        }
    }
}

} // namespace

QByteArray TableDigest(const QStringList& columns, const QList<QVariantList>& rows) {
    QList<QByteArray> lines;
    lines.reserve(rows.size());
    for (const QVariantList& row : rows) {
        QByteArray line;
        // Values past the column count are ignored, and missing ones count as null.
        for (int c = 0; c < columns.size(); ++c) {
            if (c > 0)
                line += '\t';
            appendValue(line, row.value(c));
        }
        lines << line;
    }
    // Sorting the lines makes the digest independent of row order. The header line of column names
    // keeps their names and order part of it.
    std::sort(lines.begin(), lines.end());
    QByteArray text = columns.join(u'\t').toUtf8() + '\n';
    for (const QByteArray& line : lines)
        text += line + '\n';
    return Sha256(text);
}

bool SignCatalogueTables(const QString& catalogue, QList<SignedTable>& out, QString& error) {
    out.clear();
    TDM db(nullptr, catalogue);
    QueryRows versions;
    if (!db.connected() || !db.QueryToData(QStringLiteral("SELECT ModelName, VersionID FROM Version ORDER BY ModelName"), {}, versions)) {
        error = catalogue + QStringLiteral(": no Version table to read");
        return false;
    }
    for (int r = 0; r < versions.rows.size(); ++r) {
        // Versions are read by position: column 0 is ModelName and column 1 is VersionID.
        const QString name = versions.value(r, 0).toString();
        if (ProtectedTable(name))
            continue;
        // One unacceptable name fails the whole list rather than being left out.
        if (!ValidIdentifier(name)) {
            error = catalogue + QStringLiteral(": not a table name the program takes: ") + name;
            return false;
        }
        QStringList columns;
        QueryRows info, rows;
        if (db.QueryToData(QStringLiteral("PRAGMA table_info(") + QuoteIdentifier(name) + u')', {}, info))
            for (int c = 0; c < info.rows.size(); ++c)
                columns << QuoteIdentifier(info.value(c, QStringLiteral("name")).toString());
        if (columns.isEmpty() ||
            !db.QueryToData(QStringLiteral("SELECT ") + columns.join(u',') + QStringLiteral(" FROM ") + QuoteIdentifier(name), {}, rows)) {
            error = catalogue + QStringLiteral(": the table %1 cannot be read").arg(name);
            return false;
        }
        // The digest uses the column names the query returned together with its rows, as
        // fetchTable does with the published names.
        out << SignedTable{name, versions.value(r, 1).toInt(), TableDigest(rows.columns, rows.rows)};
    }
    return true;
}

} // namespace update
