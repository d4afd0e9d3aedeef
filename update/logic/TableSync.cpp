#include "update/logic/TableSync.h"

#include "update/logic/SoapClient.h"

#include <QRegularExpression>

namespace update {

bool ValidIdentifier(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]{0,63}$"));
    return pattern.match(name).hasMatch() && !name.endsWith(u' ');
}

bool ProtectedTable(const QString& name) {
    static const QStringList kept{QStringLiteral("Version"), QStringLiteral("CommonValue"),
                                  QStringLiteral("UnitSchemeMaster"), QStringLiteral("UnitSchemeDetail")};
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
        const char* type = f == u"ID" ? " INTEGER" : f == u"SeriesName" ? " CHARACTER" : " DOUBLE";
        list << QuoteIdentifier(f) + QLatin1String(type);
    }
    return QStringLiteral("CREATE TABLE ") + QuoteIdentifier(table) + u'(' + list.join(u',') + u')';
}

int TableSync::ListTablesToSync(const std::function<bool()>& cancelled) {
    Tables.clear();
    QueryRows count;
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

bool TableSync::copyTable(const TDataBaseList& table, const SyncHooks& hooks) {
    QStringList fields;
    if (table.New) {
        QString text;
        if (m_service.GetDataTableFields(table.TableName, text) != 0) {
            lastError = table.TableName + QStringLiteral(": no field list");
            return false;
        }
        for (const QString& f : text.split(u','))
            fields << f.trimmed();
    } else {
        fields = localFields(table.TableName);
    }
    for (const QString& f : fields)
        if (!ValidIdentifier(f)) {
            lastError = table.TableName + QStringLiteral(": field name refused: ") + f;
            return false;
        }
    if (fields.isEmpty()) {
        lastError = table.TableName + QStringLiteral(": no fields");
        return false;
    }

    // Fetched before the transaction begins: the catalogue is never locked while the network waits.
    QueryRows rows;
    if (m_service.GetDataSetBySql(BuildServerQuery(table.TableName, fields), &rows) != 0 ||
        rows.columns.size() != fields.size()) {
        lastError = table.TableName + QStringLiteral(": rows not fetched");
        return false;
    }

    QStringList marks;
    QStringList quoted;
    for (const QString& f : fields) {
        marks << QStringLiteral("?");
        quoted << QuoteIdentifier(f);
    }
    const QString insert = QStringLiteral("INSERT INTO ") + QuoteIdentifier(table.TableName) + u'(' + quoted.join(u',') +
                           QStringLiteral(") VALUES(") + marks.join(u',') + u')';
    try {
        m_dm.Execute(QStringLiteral("BEGIN IMMEDIATE"));
        if (table.New) {
            m_dm.Execute(BuildCreateTable(table.TableName, fields));
            m_dm.Execute(QStringLiteral("INSERT INTO Version (ModelName, VersionID) VALUES (?, ?)"),
                         {table.TableName, table.VersionID});
        }
        m_dm.Execute(QStringLiteral("DELETE FROM ") + QuoteIdentifier(table.TableName));
        for (int r = 0; r < rows.rows.size(); ++r) {
            m_dm.Execute(insert, rows.rows[r]);
            if (hooks.rowProgress)
                hooks.rowProgress(r + 1, int(rows.rows.size()));
        }
        m_dm.Execute(QStringLiteral("UPDATE Version SET VersionID=? WHERE ModelName=?"), {table.VersionID, table.TableName});
        m_dm.Execute(QStringLiteral("COMMIT"));
    } catch (const DatabaseError& e) {
        lastError = table.TableName + QStringLiteral(": ") + QString::fromUtf8(e.what());
        try {
            m_dm.Execute(QStringLiteral("ROLLBACK"));
        } catch (const DatabaseError&) {
        }
        return false;
    }
    return true;
}

bool TableSync::SyncTables(const SyncHooks& hooks) {
    for (const TDataBaseList& table : Tables) {
        if (hooks.cancelled && hooks.cancelled())
            return false;
        if (!copyTable(table, hooks))
            return false;
        if (hooks.tableDone)
            hooks.tableDone();
    }
    try {
        m_dm.Execute(QStringLiteral("VACUUM"));
    } catch (const DatabaseError&) {
        // An uncompacted catalogue works as well; it is compacted on the next run.
    }
    return true;
}

} // namespace update
