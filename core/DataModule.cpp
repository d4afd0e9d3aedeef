#include "core/DataModule.h"

#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "platform/ApplicationWorkers.h"
#include "platform/DialogService.h"
#include "platform/FileReason.h"
#include "platform/FileWriter.h"
#include "platform/FileTimes.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <future>
#include <mutex>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <utility>

TDM* DM = nullptr;

int QueryRows::columnIndex(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant QueryRows::value(int row, const QString& column) const { return value(row, columnIndex(column)); }

QVariant QueryRows::value(int row, int column) const {
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return {};
    return rows[row][column];
}

namespace {

QString sqliteMessage(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("no database connection");
}

// Constants computed in double arithmetic carry noise in the last digits (50.000000000000007);
// the catalogue stores the plain value, so a look-up compares on 15 significant digits.
double roundTo15Digits(double value) {
    if (!std::isfinite(value))
        return value;
    return QString::number(value, 'g', 15).toDouble();
}

// `lookUp`: the statement only reads, so a real is a value to compare and goes rounded; a statement
// that writes stores exactly the double it is given.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, bool lookUp) {
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, lookUp ? roundTo15Digits(value.toDouble()) : value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

QVariant columnValue(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, col));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, col)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, col));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, col)));
    }
    default:
        return {};
    }
}

int countTables(void* out, int columns, char** values, char**) {
    *static_cast<int*>(out) = columns > 0 && values[0] ? std::atoi(values[0]) : 0;
    return 0;
}

// A catalogue's tables, each with its columns. Both in lower case: SQLite ignores the letter case of
// a table name (of its ASCII letters, as QByteArray::toLower does), the check that of a column name.
using CatalogueColumns = QHash<QByteArray, QStringList>;

// Adds the columns of each named table; a name that is no table (no columns) is left out. The names
// are bound: pragma_table_info takes the table name as a value.
bool readTableColumns(sqlite3* db, const QList<QByteArray>& tables, CatalogueColumns& out, QString& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select name from pragma_table_info(?)", -1, &stmt, nullptr) != SQLITE_OK) {
        error = QStringLiteral("the catalogue's tables cannot be read: ") + sqliteMessage(db);
        return false;
    }
    for (const QByteArray& name : tables) {
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_STATIC);
        QStringList columns;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toLower();
        sqlite3_reset(stmt);
        if (!columns.isEmpty())
            out.insert(name.toLower(), columns);
    }
    sqlite3_finalize(stmt);
    return true;
}

// Every table's and view's columns (a view answers pragma_table_info like a table); nothing when the
// schema cannot be read, and the check then reads what it needs itself.
std::optional<CatalogueColumns> readCatalogueColumns(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select name from sqlite_master where type in ('table', 'view')", -1, &stmt,
                           nullptr) != SQLITE_OK)
        return std::nullopt;
    QList<QByteArray> names;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        names << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), sqlite3_column_bytes(stmt, 0));
    sqlite3_finalize(stmt);
    CatalogueColumns columns;
    QString error;
    if (rc != SQLITE_DONE || !readTableColumns(db, names, columns, error))
        return std::nullopt;
    return columns;
}

// The rows of UnitSchemeDetail in table order, as "select *" gives them: the columns found by name
// once (letter case ignored; one missing reads 0), the values straight as ints.
bool readSchemeRows(sqlite3* db, std::vector<TSchemeRow>& out) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select * from UnitSchemeDetail", -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    static const char* const kNames[] = {"SchemeID", "SeriesID", "ItemID", "UnitCategoryID", "SubUnitCategoryID"};
    int at[std::size(kNames)];
    for (size_t k = 0; k < std::size(kNames); ++k) {
        at[k] = -1;
        for (int c = 0; c < sqlite3_column_count(stmt) && at[k] < 0; ++c)
            if (sqlite3_stricmp(sqlite3_column_name(stmt, c), kNames[k]) == 0)
                at[k] = c;
    }
    const auto value = [&](int k) { return at[k] < 0 ? 0 : sqlite3_column_int(stmt, at[k]); };
    std::vector<TSchemeRow> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rows.push_back({value(0), value(1), value(2), value(3), value(4)});
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return false;
    out = std::move(rows);
    return true;
}

// A connection opened with its schema read: on this thread by TDM::open, or ahead on a worker, which
// also reads what the main thread reads first of it.
struct OpenedCatalogue {
    QString path;
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    int tables = 0;
    bool identified = false;   // the file was the same before and after
    platform::FileIdentity identity;
    std::optional<CatalogueColumns> columns;
    std::optional<std::vector<TSchemeRow>> schemes;
};

OpenedCatalogue openCatalogue(const QString& path, bool readAhead) {
    OpenedCatalogue out;
    out.path = path;
    platform::FileIdentity after;
    const bool before = platform::identityOf(path, out.identity);
    // Read-write without create: a missing catalogue is a failure, never a new empty file.
    const QByteArray file = path.toUtf8();
    out.rc = sqlite3_open_v2(file.constData(), &out.db, SQLITE_OPEN_READWRITE, nullptr);
    if (out.rc == SQLITE_OK) {
        sqlite3_busy_timeout(out.db, 2000);
        // Opening does not read the file; a file that is no database only shows on the first read.
        out.rc = sqlite3_exec(out.db, "select count(*) from sqlite_master where type = 'table'", countTables,
                              &out.tables, nullptr);
    }
    // Read before the file's identity is taken again, so what was read is of the file identified.
    if (readAhead && out.rc == SQLITE_OK && out.tables > 0) {
        out.columns = readCatalogueColumns(out.db);
        std::vector<TSchemeRow> schemes;
        if (readSchemeRows(out.db, schemes))
            out.schemes = std::move(schemes);
    }
    out.identified = before && platform::identityOf(path, after) && after == out.identity;
    return out;
}

struct CatalogueAhead {
    std::mutex mutex;
    std::future<OpenedCatalogue> pending;
    // One never taken (the agreement declined) is closed at exit.
    ~CatalogueAhead() {
        if (pending.valid())
            sqlite3_close_v2(pending.get().db);
    }
};

CatalogueAhead& catalogueAhead() {
    static CatalogueAhead ahead;
    return ahead;
}

// What was opened ahead, taken out: nobody else can take it any more.
std::future<OpenedCatalogue> takeCatalogueAhead() {
    CatalogueAhead& ahead = catalogueAhead();
    std::lock_guard lock(ahead.mutex);
    return std::move(ahead.pending);
}

// The connection opened ahead for path, while its file is still the one opened; else path opened here.
OpenedCatalogue takeOrOpenCatalogue(const QString& path) {
    std::future<OpenedCatalogue> pending = takeCatalogueAhead();
    if (pending.valid()) {
        OpenedCatalogue opened = pending.get();
        platform::FileIdentity now;
        if (opened.path == path && opened.identified && opened.rc == SQLITE_OK && platform::identityOf(path, now) &&
            now == opened.identity)
            return opened;
        sqlite3_close_v2(opened.db);
    }
    return openCatalogue(path, false);
}

std::vector<CatalogueTable>& registeredTables() {
    static std::vector<CatalogueTable> tables;
    return tables;
}

// What the open catalogue lacks of the tables given ("table X", "column X.Y"); empty when nothing.
// Compared against the columns read ahead with the connection, or else the given tables' columns
// read here.
QString missingCatalogueParts(sqlite3* db, const std::optional<CatalogueColumns>& ahead,
                              const std::vector<CatalogueTable>& tables) {
    CatalogueColumns read;
    if (!ahead) {
        QList<QByteArray> names;
        for (const CatalogueTable& t : tables)
            names << t.name.toUtf8();
        QString error;
        if (!readTableColumns(db, names, read, error))
            return error;
    }
    const CatalogueColumns& have = ahead ? *ahead : read;
    QStringList missing;
    for (const CatalogueTable& t : tables) {
        const auto columns = have.constFind(t.name.toUtf8().toLower());
        if (columns == have.constEnd()) {
            missing << QStringLiteral("table ") + t.name;
            continue;
        }
        for (const QString& c : t.columns)
            if (!columns->contains(c.toLower()))
                missing << QStringLiteral("column %1.%2").arg(t.name, c);
    }
    return missing.isEmpty() ? QString() : QStringLiteral("the catalogue lacks ") + missing.join(QStringLiteral(", "));
}

// Leaves a cached statement ready for its next use, whatever way the caller leaves.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

} // namespace

std::vector<CatalogueTable> ProgramCatalogue() {
    // Read by the unit manager, the series list, the main window's sales areas and the settings
    // dialog; Config is optional (no table: no debug lists).
    std::vector<CatalogueTable> tables = {
        {QStringLiteral("Series"),
         {"SeriesID", "SeriesName", "ALLAREA", "ASIA", "EUROPE", "NORTHAMERICA"}},
        {QStringLiteral("UnitCategory"),
         {"UnitCategoryId", "SubUnitCategoryId", "UnitName", "UnitNameExt", "MultiPlier", "AddNum"}},
        {QStringLiteral("ParaInfo"),
         {"SeriesID", "ParaId", "ParaType", "UnitCategoryID", "SubUnitCategoryID", "IsDefaultUnit", "Avail_DecPoint",
          "InputMin", "InputMax", "Confine", "LanId", "DefNum"}},
        {QStringLiteral("CommonValue"),
         {"RecNumber", "SeriesID", "ParaID", "UnitCategoryID", "SubUnitCategoryID", "SortNo", "NumPopData", "LanID",
          "ParaDisName"}},
        {QStringLiteral("UnitSchemeMaster"), {"SchemeID", "SchemeName", "Memol"}},
        {QStringLiteral("UnitSchemeDetail"), {"SchemeID", "SeriesID", "ItemID", "UnitCategoryID", "SubUnitCategoryID"}},
        {QStringLiteral("SeriesDetail"),
         {"SeriesID", "ItemID", "ItemName", "ItemTag", "DefUnitCategoryID", "DefSubUnitCategoryID"}},
        {QStringLiteral("SeriesItems"), {"SeriesID", "ParaID", "ItemTag"}},
    };
    for (const CatalogueTable& t : registeredTables())
        tables.push_back(t);
    return tables;
}

void RequireCatalogueTable(const QString& table, const QStringList& columns) {
    for (CatalogueTable& t : registeredTables())
        if (t.name.compare(table, Qt::CaseInsensitive) == 0) {
            for (const QString& c : columns)
                if (!t.columns.contains(c, Qt::CaseInsensitive))
                    t.columns << c;
            return;
        }
    registeredTables().push_back({table, columns});
}

QString DefaultCataloguePath() { return AppPath + QStringLiteral("data/VorskData.db"); }

void OpenCatalogueAhead(const QString& path) {
    CatalogueAhead& ahead = catalogueAhead();
    std::lock_guard lock(ahead.mutex);
    if (ahead.pending.valid())
        sqlite3_close_v2(ahead.pending.get().db);
    ahead.pending = std::async(std::launch::async, openCatalogue, path, true);
    platform::FinishWithApplication(CloseCatalogueAhead);
}

void CloseCatalogueAhead() {
    std::future<OpenedCatalogue> pending = takeCatalogueAhead();
    if (pending.valid())
        sqlite3_close_v2(pending.get().db);
}

TDM::TDM(QObject* owner, const QString& databasePath)
    : QObject(owner), m_path(databasePath.isEmpty() ? DefaultCataloguePath() : databasePath) {
    // The language texts are not loaded yet: a failure is reported later by reportPendingFailure().
    open();
}

TDM::~TDM() {
    Disconnect();
    if (DM == this)
        DM = nullptr;
}

bool TDM::open() {
    Disconnect();
    m_lastError.clear();
    m_failurePending = false;

    OpenedCatalogue opened = takeOrOpenCatalogue(m_path);
    sqlite3* db = opened.db;
    const int tables = opened.tables;
    int rc = opened.rc;
    QString why;
    if (db) {
        // An empty file opens as an empty database: without a table it is no catalogue either.
        if (rc == SQLITE_OK && tables == 0) {
            rc = SQLITE_NOTADB;
            why = QStringLiteral("the file holds no catalogue tables");
        }
        // Another SQLite file, or a catalogue with a table or column gone, is no catalogue of ours:
        // every form would fail on it later, one query at a time.
        if (rc == SQLITE_OK && !m_required.empty()) {
            why = missingCatalogueParts(db, std::exchange(opened.columns, std::nullopt), m_required);
            if (!why.isEmpty())
                rc = SQLITE_NOTADB;
        }
    }
    if (rc != SQLITE_OK) {
        m_lastError = QStringLiteral("%1: %2").arg(m_path, why.isEmpty() ? sqliteMessage(db) : why);
        sqlite3_close_v2(db);
        m_failurePending = true;
        return false;
    }
    m_db = db;
    m_columnsAhead = std::move(opened.columns);
    m_schemesAhead = std::move(opened.schemes);
    return true;
}

bool TDM::RequireTables(std::vector<CatalogueTable> tables) {
    m_required = std::move(tables);
    if (!m_db)
        return false;
    const QString why = missingCatalogueParts(m_db, std::exchange(m_columnsAhead, std::nullopt), m_required);
    if (why.isEmpty())
        return true;
    Disconnect();
    m_lastError = QStringLiteral("%1: %2").arg(m_path, why);
    m_failurePending = true;
    return false;
}

bool TDM::ConnectDatabase() {
    if (open())
        return true;
    reportPendingFailure();
    return false;
}

void TDM::Disconnect() {
    for (const CachedStatement& cached : std::as_const(m_statements))
        sqlite3_finalize(cached.stmt);
    m_statements.clear();
    m_columnsAhead.reset();
    m_schemesAhead.reset();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void TDM::reportPendingFailure() {
    if (!m_failurePending)
        return;
    m_failurePending = false;

    platform::MessageRequest request;
    request.kind = platform::MsgKind::Warning;
    request.buttons = platform::mbOK;
    const TXMLLan* lan = ProgramTexts ? ProgramTexts() : nullptr;
    if (lan && lan->isOpen()) {
        request.caption = lan->GetMessageText(QStringLiteral("INFORMATION"));
        request.text = lan->GetMessageText(QStringLiteral("CONNDATABASE"));
        request.okText = lan->GetMessageText(QStringLiteral("MSGOK"));
    } else {
        request.caption = QStringLiteral("Information");
        request.text = QStringLiteral("The catalogue database could not be opened: %1. The program goes on "
                                      "without it.")
                           .arg(m_path);
    }
    platform::dialogs().message(nullptr, request);
}

// Every form keeps its own look-ups: over a session that opens every form they would add up to
// a thousand statements, each holding its compiled program. A calculation needs a few dozen.
void TDM::forgetOldestStatement() {
    constexpr qsizetype kKeptStatements = 128;
    if (m_statements.size() < kKeptStatements)
        return;
    auto oldest = m_statements.end();
    for (auto it = m_statements.begin(); it != m_statements.end(); ++it)
        if (!sqlite3_stmt_busy(it->stmt) && (oldest == m_statements.end() || it->used < oldest->used))
            oldest = it;
    if (oldest == m_statements.end())
        return;
    sqlite3_finalize(oldest->stmt);
    m_statements.erase(oldest);
}

sqlite3_stmt* TDM::prepare(const QString& sql, const QVariantList& params) {
    if (!m_db)
        throw DatabaseError("no database connection");

    sqlite3_stmt* stmt = nullptr;
    if (auto it = m_statements.find(sql); it != m_statements.end()) {
        it->used = ++m_uses;
        stmt = it->stmt;
    } else {
        const QByteArray text = sql.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                               &tail) != SQLITE_OK)
            throw DatabaseError(sqliteMessage(m_db).toStdString());
        if (!stmt)
            throw DatabaseError("empty SQL text");
        // One statement per call: a second one would silently never run.
        sqlite3_stmt* rest = nullptr;
        const bool restIsEmpty =
            sqlite3_prepare_v2(m_db, tail, -1, &rest, nullptr) == SQLITE_OK && rest == nullptr;
        sqlite3_finalize(rest);
        if (!restIsEmpty) {
            sqlite3_finalize(stmt);
            throw DatabaseError("more than one SQL statement in one call");
        }
        forgetOldestStatement();
        m_statements.insert(sql, {stmt, ++m_uses});
    }

    // What was read ahead is of the catalogue as opened: a write through the connection outdates it.
    if ((m_columnsAhead || m_schemesAhead) && !sqlite3_stmt_readonly(stmt)) {
        m_columnsAhead.reset();
        m_schemesAhead.reset();
    }

    if (sqlite3_bind_parameter_count(stmt) != params.size())
        throw DatabaseError(QStringLiteral("the statement takes %1 parameters, %2 given")
                                .arg(sqlite3_bind_parameter_count(stmt))
                                .arg(params.size())
                                .toStdString());
    const bool lookUp = sqlite3_stmt_readonly(stmt) != 0;
    for (int i = 0; i < params.size(); ++i) {
        if (bindValue(stmt, i + 1, params[i], lookUp) != SQLITE_OK) {
            const QString message = sqliteMessage(m_db);
            sqlite3_clear_bindings(stmt);
            throw DatabaseError(message.toStdString());
        }
    }
    return stmt;
}

void TDM::fetch(const QString& sql, const QVariantList& params, QueryRows& out) {
    sqlite3_stmt* stmt = prepare(sql, params);
    StatementReset reset{stmt};

    QueryRows result;
    const int columnCount = sqlite3_column_count(stmt);
    for (int c = 0; c < columnCount; ++c)
        result.columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c)
            row << columnValue(stmt, c);
        result.rows << row;
    }
    if (rc != SQLITE_DONE)
        throw DatabaseError(sqliteMessage(m_db).toStdString());
    out = std::move(result);
}

void TDM::QueryToXML(const QString& sql, const QVariantList& params, QueryRows& rows) {
    try {
        fetch(sql, params, rows);
    } catch (const DatabaseError&) {
        // Callers treat "no rows" and "no database" alike.
    }
}

bool TDM::QueryToData(const QString& sql, const QVariantList& params, QueryRows& data) {
    data.clear();
    try {
        fetch(sql, params, data);
        return true;
    } catch (const DatabaseError&) {
        data.clear();
        return false;
    }
}

int TDM::ReadDisplayDebug() {
    QueryRows rows;
    if (!QueryToData(QStringLiteral("select DisplayDebug from Config"), {}, rows) || rows.isEmpty() ||
        rows.rows.first().isEmpty())
        return 0;
    return rows.rows.first().first().toInt();
}

double TDM::QueryScalar(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* stmt = prepare(sql, params);
    StatementReset reset{stmt};

    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        return 0;
    if (rc != SQLITE_ROW)
        throw DatabaseError(sqliteMessage(m_db).toStdString());
    if (sqlite3_column_count(stmt) < 1)
        return 0;
    switch (sqlite3_column_type(stmt, 0)) {
    case SQLITE_INTEGER:
        return double(sqlite3_column_int64(stmt, 0));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, 0);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        bool ok = false;
        const double value =
            QString::fromUtf8(text, sqlite3_column_bytes(stmt, 0)).trimmed().toDouble(&ok);
        return ok ? value : 0;
    }
    default:
        return 0;
    }
}

void TDM::Execute(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* stmt = prepare(sql, params);
    StatementReset reset{stmt};

    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        throw DatabaseError(sqliteMessage(m_db).toStdString());
}

bool TDM::FailedForTheFile() const {
    if (!m_db)
        return true;
    switch (sqlite3_extended_errcode(m_db) & 0xff) {
    case SQLITE_FULL: case SQLITE_IOERR: case SQLITE_CANTOPEN: case SQLITE_READONLY: case SQLITE_PERM: case SQLITE_NOLFS:
    case SQLITE_CORRUPT: case SQLITE_NOTADB: case SQLITE_BUSY:
        return true;
    default:
        return false;
    }
}

QString TDM::WriteFailureReason(const DatabaseError& e) const {
    if (!m_db)
        return QString::fromUtf8(e.what());
    const int failed = sqlite3_extended_errcode(m_db) & 0xff;
    // SQLite tells a write the full disk refused (ENOSPC) as SQLITE_FULL and keeps no errno for it.
    if (failed == SQLITE_FULL)
        return platform::SystemReason(ENOSPC);
    // A file the program may not write is opened read-only by SQLite, which keeps no errno for it.
    if (sqlite3_extended_errcode(m_db) == SQLITE_READONLY && sqlite3_db_readonly(m_db, "main") == 1) {
        struct statvfs disk {};
        const bool readOnlyDisk = ::statvfs(QFile::encodeName(m_path).constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY);
        return platform::SystemReason(readOnlyDisk ? EROFS : EACCES);
    }
    if (failed != SQLITE_IOERR)
        return QString::fromUtf8(e.what());
    // The catalogue file keeps the reason of its own last failed write (the pages of a commit); a
    // journal written first (a transaction that fails at its first change) leaves it with the
    // connection.
    int code = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_LAST_ERRNO, &code) != SQLITE_OK || code == 0)
        code = sqlite3_system_errno(m_db);
    return code != 0 ? platform::SystemReason(code) : QString::fromUtf8(e.what());
}

bool TDM::InTransaction() const { return m_db && sqlite3_get_autocommit(m_db) == 0; }

bool TDM::RestoreAfterFailedWrite() {
    if (m_db) {
        if (InTransaction())
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
        // A write that failed part-way leaves SQLite's pager in its error state with the journal
        // hot; the next read plays the journal back and removes it, and fails when it cannot. A
        // journal a read leaves beside the file is not this connection's: another connection's
        // open transaction holds it, or SQLite ignores it (a killed writer's, whose first bytes
        // were never written, which the next transaction that changes the file replaces).
        if (sqlite3_exec(m_db, "pragma schema_version", nullptr, nullptr, nullptr) == SQLITE_OK)
            return true;
    }
    return !QFileInfo::exists(m_path + QStringLiteral("-journal"));
}

bool TDM::ExceedsFileSizeLimit() const {
    qint64 bytes = QFileInfo(m_path).size();
    if (m_db) {
        // Within a transaction the page count is the file's once it is committed.
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, "select page_count * page_size from pragma_page_count, pragma_page_size", -1,
                               &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            bytes = std::max(bytes, qint64(sqlite3_column_int64(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    return platform::ExceedsFileSizeLimit(bytes);
}

bool TDM::UnitSchemeRows(std::vector<TSchemeRow>& rows) {
    if (!m_db)
        return false;
    if (m_schemesAhead) {
        rows = std::move(*std::exchange(m_schemesAhead, std::nullopt));
        return true;
    }
    return readSchemeRows(m_db, rows);
}

TDM::ReadTransaction::ReadTransaction(TDM* dm) {
    if (dm && dm->m_db && sqlite3_get_autocommit(dm->m_db) != 0) {
        dm->Execute(QStringLiteral("begin"));
        m_dm = dm;
    }
}

void TDM::ReadTransaction::Commit() {
    if (!m_dm)
        return;
    TDM* dm = m_dm;
    m_dm = nullptr;
    dm->Execute(QStringLiteral("commit"));
}

TDM::ReadTransaction::~ReadTransaction() {
    if (m_dm && m_dm->m_db && sqlite3_get_autocommit(m_dm->m_db) == 0)
        sqlite3_exec(m_dm->m_db, "rollback", nullptr, nullptr, nullptr);
}

