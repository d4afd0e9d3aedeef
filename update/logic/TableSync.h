#pragma once
// Brings catalogue tables up to date from the web service: the Version tables of both sides are
// compared; the rows of every table with a newer server version (or new on the server) are fetched
// and checked against the digest the signed version list gives for that version; only when every
// table checks are they filled again with their Version rows, all in one transaction, and the file
// is compacted once it is committed.
#include "core/DataModule.h"
#include "update/logic/VersionList.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace update {

class VorskWebService;

struct TDataBaseList {
    QString TableName;
    int VersionID = 0;
    bool New = false;   // the local catalogue lacks it
};

// A name the catalogue may hold: letters, digits, '_' and inner blanks, beginning with a letter or
// '_', at most 64 characters.
bool ValidIdentifier(const QString& name);
// Tables an update never replaces: Version itself, SQLite's own, the user's value lists and schemes.
bool ProtectedTable(const QString& name);
// Quoted for SQLite; only for names that passed ValidIdentifier.
QString QuoteIdentifier(const QString& name);

// The server's query of a table's fields, in the server's dialect ([name] for names with blanks or SIZE).
QString BuildServerQuery(const QString& table, const QStringList& fields);
// A table new to the catalogue: ID INTEGER, SeriesName CHARACTER, any other field DOUBLE.
QString BuildCreateTable(const QString& table, const QStringList& fields);

// The SHA-256 of a table's rows in the canonical form the version list signs: UTF-8 text, the column
// names joined by TAB and ended by LF, then one line per row, the lines sorted by their bytes, each
// the row's values in column order joined by TAB and ended by LF. A value is "N" for NULL; "#" and
// the number for an integer or real (a whole real below 2^53 in size written as the integer, any
// other real as the shortest text that reads back as the same double, std::to_chars); "'" and the
// text for anything else, with backslash, TAB, LF and CR written \\, \t, \n and \r.
QByteArray TableDigest(const QStringList& columns, const QList<QVariantList>& rows);
// The signed entries of a catalogue file: every table its Version table names, with that version
// and its digest, but the tables an update never replaces. False with the reason.
bool SignCatalogueTables(const QString& catalogue, QList<SignedTable>& out, QString& error);

struct SyncHooks {
    std::function<bool()> cancelled;
    std::function<void(int done, int total)> rowProgress;   // within the table being copied
    std::function<void()> tableDone;
};

class TableSync {
public:
    TableSync(TDM& dm, VorskWebService& service) : m_dm(dm), m_service(service) {}
    ~TableSync();   // rolls back what was written and not committed
    TableSync(const TableSync&) = delete;
    TableSync& operator=(const TableSync&) = delete;

    // Fills Tables; answers their number (0 also when the comparison fails or is cancelled).
    int ListTablesToSync(const std::function<bool()>& cancelled = {});
    // Fetches the rows of every listed table and checks them: the list must sign the table at the
    // version the server gives, and the rows must match its digest. Writes nothing; false at the
    // first table refused or when cancelled.
    bool FetchTables(const QList<SignedTable>& signedTables, const std::function<bool()>& cancelled = {});
    // Writes every fetched table inside one transaction, left open: Commit makes them the
    // catalogue's, Rollback leaves it as it was. False at the first table the catalogue refuses,
    // with everything rolled back and the file put back: lastError names the table and SQLite's
    // words for a row refused, the catalogue file and the system's words for a fault of the file,
    // as Commit does. A transaction the catalogue refuses to begin (another program writes it)
    // wrote nothing, so nothing is put back.
    bool WriteTables(const SyncHooks& hooks);
    // Commits what WriteTables wrote (then compacts the file); false, rolled back and the file put
    // back, when it cannot.
    bool Commit();
    void Rollback();
    bool SyncTables(const QList<SignedTable>& signedTables, const SyncHooks& hooks) {
        return FetchTables(signedTables, hooks.cancelled) && WriteTables(hooks) && Commit();
    }

    QList<TDataBaseList> Tables;
    QStringList Copied;   // the tables committed
    QString lastError;
    // False when a refused write left the catalogue changed beside its journal, which could not be
    // played back (lastError says so too); SQLite plays it back at the catalogue's next opening.
    bool CatalogueRestored = true;

private:
    struct Fetched {
        TDataBaseList table;
        QStringList fields;   // the columns written, in the order of the rows' values
        QList<QVariantList> rows;
    };
    bool fetchTable(const TDataBaseList& table, const QList<SignedTable>& signedTables);
    void writeTable(const Fetched& table, const SyncHooks& hooks);   // throws DatabaseError
    QStringList localFields(const QString& table);
    // "<catalogue>: the tables were not written: <the system's reason>".
    QString notWritten(const DatabaseError& e);
    // After a write the catalogue refused: the transaction ended and the file put back at once.
    void rollBackRefused();

    QList<Fetched> m_fetched;
    bool m_writing = false;   // a transaction of WriteTables is open

    TDM& m_dm;
    VorskWebService& m_service;
};

} // namespace update
