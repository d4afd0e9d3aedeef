#include "settings/logic/Catalogue.h"

namespace settings {

SessionTransaction::SessionTransaction(Catalogue& db) : m_db(db) {
    m_db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    m_open = true;
}

SessionTransaction::~SessionTransaction() { Rollback(); }

void SessionTransaction::Commit() {
    if (!m_open)
        return;
    m_db.execute(QStringLiteral("COMMIT"));
    m_open = false;
}

void SessionTransaction::Rollback() {
    if (!m_open)
        return;
    m_open = false;
    try {
        m_db.execute(QStringLiteral("ROLLBACK"));
    } catch (const CatalogueError&) {
        // SQLite has already rolled back when a statement failed that way.
    }
}

Savepoint::Savepoint(Catalogue& db, const char* name) : m_db(db), m_name(QLatin1String(name)) {
    m_db.execute(QStringLiteral("SAVEPOINT ") + m_name);
    m_open = true;
}

Savepoint::~Savepoint() {
    if (!m_open)
        return;
    try {
        m_db.execute(QStringLiteral("ROLLBACK TO ") + m_name);
        m_db.execute(QStringLiteral("RELEASE ") + m_name);
    } catch (const CatalogueError&) {
    }
}

void Savepoint::Release() {
    if (!m_open)
        return;
    m_db.execute(QStringLiteral("RELEASE ") + m_name);
    m_open = false;
}

} // namespace settings
