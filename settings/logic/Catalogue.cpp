#include "settings/logic/Catalogue.h"

#include "platform/FileReason.h"

#include <cerrno>

namespace settings {

SessionCatalogue::SessionCatalogue(Catalogue& db) : m_db(db) {
    try {
        begin();
    } catch (const CatalogueError&) {
        // Not writable now (no catalogue, a read-only file): tried again at the first write, which
        // is then refused with the reason.
    }
}

SessionCatalogue::~SessionCatalogue() { Rollback(); }

void SessionCatalogue::begin() {
    m_db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    m_open = true;
    m_done.clear();
}

QList<QVariantList> SessionCatalogue::rows(const QString& sql, const QVariantList& params) {
    return m_db.rows(sql, params);
}

void SessionCatalogue::execute(const QString& sql, const QVariantList& params) {
    try {
        if (!m_open && !m_ended)
            begin();
        m_db.execute(sql, params);
    } catch (const CatalogueError& e) {
        recover(e);
        throw;
    }
    if (m_open)
        m_done.append({sql, params});
}

void SessionCatalogue::recover(const CatalogueError& e) {
    if (e.fileReason().isEmpty()) {
        // Refused for what it asked: SQLite undid that statement alone.
        return;
    }
    if (!m_open || m_db.inTransaction()) {
        refused(e);
        return;
    }
    // SQLite ended the transaction: the file put back first, then the changes made again.
    bool kept = m_db.restoreAfterFailedWrite();
    if (kept) {
        try {
            m_db.execute(QStringLiteral("BEGIN IMMEDIATE"));
            for (const auto& [sql, params] : m_done)
                m_db.execute(sql, params);
        } catch (const CatalogueError&) {
            kept = false;
        }
    }
    if (!kept) {
        // The catalogue will not take them again: the dialog goes on without them, in a
        // transaction of its own still, so that nothing is written but by Save.
        m_db.restoreAfterFailedWrite();
        m_open = false;
        try {
            begin();
        } catch (const CatalogueError&) {
        }
    }
    refused(e, !kept);
}

void SessionCatalogue::refused(const CatalogueError& e, bool changesLost) {
    if (m_refusal) {
        m_refusal->changesLost = m_refusal->changesLost || changesLost;
        return;
    }
    m_refusal = Refusal{e.fileReason(), changesLost};
    if (onRefused)
        onRefused();
}

void SessionCatalogue::Commit() {
    if (m_ended)
        return;
    if (!m_open) {
        // Never begun: the catalogue took no write of this opening, so there is nothing to save
        // (each write it refused was told).
        m_ended = true;
        return;
    }
    // Written past the limit part-way, the commit could not be rolled back where the file already
    // reaches past it: the catalogue would stay half-written, and unreadable under the same limit.
    if (m_db.exceedsFileSizeLimit()) {
        const CatalogueError e("the catalogue would grow past the file size limit", platform::SystemReason(EFBIG));
        refused(e);
        throw e;
    }
    try {
        m_db.execute(QStringLiteral("COMMIT"));
    } catch (const CatalogueError& e) {
        recover(e);
        if (!m_refusal)
            m_refusal = Refusal{QString::fromUtf8(e.what())};
        throw;
    }
    m_open = false;
    m_ended = true;
    m_done.clear();
}

void SessionCatalogue::Rollback() {
    m_ended = true;
    m_done.clear();
    if (!std::exchange(m_open, false))
        return;
    try {
        m_db.execute(QStringLiteral("ROLLBACK"));
    } catch (const CatalogueError&) {
        // SQLite has already rolled back when a statement failed that way.
    }
    // A write that failed part-way leaves the file changed beside a hot journal, which SQLite plays
    // back only at its next read: put back now, so the dialog never ends with the catalogue changed.
    m_db.restoreAfterFailedWrite();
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
