#pragma once
// The data module: the one connection to the catalogue data/VorskData.db (SQLite) in the program
// folder and every query of the program. SQL values are always bound parameters; table and column
// names come only from fixed tables in code.
#include "core/units/SchemeRow.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A database failure where the program's rules say the calculation ends.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A result set in our own form.
struct QueryRows {
    QStringList columns;
    QList<QVariantList> rows;
    bool isEmpty() const { return rows.isEmpty(); }
    int columnIndex(const QString& name) const;    // letter case ignored; -1 when missing
    QVariant value(int row, const QString& column) const;
    QVariant value(int row, int column) const;      // an invalid value when out of range
    void clear() { columns.clear(); rows.clear(); }
};

// A table the program reads and the columns it reads from it, named in code.
struct CatalogueTable {
    QString name;
    QStringList columns;
};

// What the program reads from the catalogue: the common tables (series list, units, parameters,
// popular values, unit schemes) and whatever the series forms added when they were registered.
std::vector<CatalogueTable> ProgramCatalogue();
// Adds a table and columns the program reads (a series form's table, named by its definition).
void RequireCatalogueTable(const QString& table, const QStringList& columns);

// The catalogue the program opens: AppPath + "data/VorskData.db".
QString DefaultCataloguePath();
// Opens the catalogue at path on a worker thread and reads its schema (SQLite reads it at the first
// statement), every table's columns and the unit scheme rows, so start-up goes on meanwhile. The
// next TDM to open takes that connection with what was read only while it is for its path and the
// file is still the one opened (device, inode, size, modification time); otherwise it opens the
// file itself. Closed when the application object goes and nobody took it.
void OpenCatalogueAhead(const QString& path);
// Waits for a catalogue still being opened ahead and closes it when nobody took it.
void CloseCatalogueAhead();

class TDM : public QObject {
    Q_OBJECT
public:
    // Opens the catalogue at databasePath (default: AppPath + "data/VorskData.db").
    explicit TDM(QObject* owner = nullptr, const QString& databasePath = QString());
    ~TDM() override;

    // Closes and opens the connection. On failure the connection stays closed and the failure is
    // reported (CONNDATABASE / INFORMATION) once the language texts are there; see reportPendingFailure().
    bool ConnectDatabase();
    void Disconnect();
    bool connected() const { return m_db != nullptr; }
    QString databasePath() const { return m_path; }
    QString lastError() const { return m_lastError; }

    // Reports a connection failure that happened before the language file was loaded.
    void reportPendingFailure();

    // From now on (this opening and every later one) a catalogue lacking one of these tables or
    // columns is treated as no catalogue: the connection is closed and the failure reported like a
    // missing file. False when the open catalogue lacks one.
    bool RequireTables(std::vector<CatalogueTable> tables);

    // The rows of the query; on any failure `rows` is left as the caller passed it.
    void QueryToXML(const QString& sql, const QVariantList& params, QueryRows& rows);
    // The rows of the query and true; on any failure false and `data` cleared.
    bool QueryToData(const QString& sql, const QVariantList& params, QueryRows& data);
    // Config.DisplayDebug; 0 when missing or on any failure.
    int ReadDisplayDebug();
    // First field of the first row as a number (a text such as "12.5" answers 12.5); 0 when there is
    // no row or the field is NULL or not a number. Throws DatabaseError on a database failure (also
    // when not connected). A double parameter of a statement that only reads is rounded to 15
    // significant digits before binding; one that writes stores the double exactly.
    double QueryScalar(const QString& sql, const QVariantList& params);
    // Runs a statement without result rows (transactions of the settings dialog); throws DatabaseError.
    // The values it writes are stored exactly as given (a double as that double, an integer as one).
    void Execute(const QString& sql, const QVariantList& params = {});
    // The rows of UnitSchemeDetail in table order. The rows read ahead with the connection are given
    // once, and only while nothing was written through it; otherwise the table is read. False, with
    // `rows` untouched, when it cannot be read.
    bool UnitSchemeRows(std::vector<TSchemeRow>& rows);

    sqlite3* handle() const { return m_db; }

    // ---- writes the catalogue file refuses
    // Whether the last statement failed for the catalogue file (its disk, its size limit, its
    // rights, its lock, its damage) rather than for what it asked (a row a constraint refuses).
    bool FailedForTheFile() const;
    // Why a statement failed, in the system's words where the system gave them ("No space left on
    // device", "File too large"); SQLite's own words otherwise.
    QString WriteFailureReason(const DatabaseError& e) const;
    // Whether a transaction is open. SQLite ends one itself when a write fails for the file.
    bool InTransaction() const;
    // After a write that failed: ends what is left of its transaction and has SQLite put the file
    // back from its journal at once (by itself it does so only at the next read, so the file would
    // stay changed beside a hot journal meanwhile, and after the program ends). True when the
    // catalogue is as it was before the transaction, with no journal of this connection's beside it
    // (another connection's, or one SQLite ignores, is not judged).
    bool RestoreAfterFailedWrite();
    // Whether committing what is written now would write the file past the process's file size
    // limit (a shell's `ulimit -f`): a commit the limit stops part-way could not even be rolled back
    // where the file already reaches past it.
    bool ExceedsFileSizeLimit() const;

    // A read transaction over a run of queries: SQLite takes its lock once rather than per statement,
    // and every answer comes from the same snapshot. Begun only when none is open (one the caller
    // opened is the caller's to end); rolled back when left without Commit (a failing query).
    class ReadTransaction {
    public:
        explicit ReadTransaction(TDM* dm);
        ~ReadTransaction();
        void Commit();
        ReadTransaction(const ReadTransaction&) = delete;
        ReadTransaction& operator=(const ReadTransaction&) = delete;

    private:
        TDM* m_dm = nullptr;   // null: not ours
    };

private:
    bool open();
    // A prepared statement from the cache (prepared on first use) with the parameters bound.
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& params);
    void forgetOldestStatement();
    void fetch(const QString& sql, const QVariantList& params, QueryRows& out);

    QString m_path;
    sqlite3* m_db = nullptr;
    QString m_lastError;
    bool m_failurePending = false;
    // Prepared statements by SQL text, each with the count of the look-up that last used it; the
    // least recently used go once there are more than a calculation needs. Finalized on disconnect.
    struct CachedStatement {
        sqlite3_stmt* stmt = nullptr;
        quint64 used = 0;
    };
    QHash<QString, CachedStatement> m_statements;
    quint64 m_uses = 0;
    std::vector<CatalogueTable> m_required;
    // Read ahead with the connection, each taken once: every table's columns (keys and names in
    // lower case) for the first check of the required tables, and the unit scheme rows.
    std::optional<QHash<QByteArray, QStringList>> m_columnsAhead;
    std::optional<std::vector<TSchemeRow>> m_schemesAhead;
};

extern TDM* DM;
