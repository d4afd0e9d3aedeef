#pragma once
// Brings catalogue tables up to date from the web service: the Version tables of both sides are
// compared, every table with a newer server version (or new on the server) is filled again with the
// server's rows, one transaction per table with its Version row, and the file is compacted.
#include "core/DataModule.h"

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

struct SyncHooks {
    std::function<bool()> cancelled;
    std::function<void(int done, int total)> rowProgress;   // within the table being copied
    std::function<void()> tableDone;
};

class TableSync {
public:
    TableSync(TDM& dm, VorskWebService& service) : m_dm(dm), m_service(service) {}

    // Fills Tables; answers their number (0 also when the comparison fails or is cancelled).
    int ListTablesToSync(const std::function<bool()>& cancelled = {});
    // Copies every listed table, then compacts. False when a table failed or the run was cancelled;
    // the tables copied before stay copied.
    bool SyncTables(const SyncHooks& hooks);

    QList<TDataBaseList> Tables;
    QString lastError;

private:
    bool copyTable(const TDataBaseList& table, const SyncHooks& hooks);
    QStringList localFields(const QString& table);

    TDM& m_dm;
    VorskWebService& m_service;
};

} // namespace update
