/*
 * Adapts the data module to the settings Catalogue interface. Queries and statements pass through
 * to the data module, and their failures become CatalogueError. Without a data module, both rows
 * and execute throw, and fileName falls back to the default catalogue path. The two flag queries
 * then answer false, while restoreAfterFailedWrite reports success.
 */
#include "settings/DataModuleCatalogue.h"

#include "core/DataModule.h"

namespace settings {

QList<QVariantList> DataModuleCatalogue::rows(const QString& sql, const QVariantList& params) {
    QueryRows found;
    // A missing module and a failed query both raise the same "query failed" error.
    if (!m_dm || !m_dm->QueryToData(sql, params, found))
        throw CatalogueError("query failed");
    return found.rows;
}

void DataModuleCatalogue::execute(const QString& sql, const QVariantList& params) {
    if (!m_dm)
        throw CatalogueError("no catalogue");
    try {
        m_dm->Execute(sql, params);
    } catch (const DatabaseError& e) {
        // The write-failure reason is attached only when the module reports that the failure
        // concerned the file; otherwise the second argument is empty.
        throw CatalogueError(e.what(), m_dm->FailedForTheFile() ? m_dm->WriteFailureReason(e) : QString());
    }
}

QString DataModuleCatalogue::fileName() const { return m_dm ? m_dm->databasePath() : DefaultCataloguePath(); }

bool DataModuleCatalogue::inTransaction() const { return m_dm && m_dm->InTransaction(); }

bool DataModuleCatalogue::restoreAfterFailedWrite() { return !m_dm || m_dm->RestoreAfterFailedWrite(); }

bool DataModuleCatalogue::exceedsFileSizeLimit() const { return m_dm && m_dm->ExceedsFileSizeLimit(); }

} // namespace settings
