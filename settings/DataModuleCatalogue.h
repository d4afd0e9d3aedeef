#pragma once
// The settings logic's view of the program's one catalogue connection (the data module).
#include "settings/logic/Catalogue.h"

class TDM;

namespace settings {

class DataModuleCatalogue : public Catalogue {
public:
    explicit DataModuleCatalogue(TDM* dm) : m_dm(dm) {}
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {}) override;
    void execute(const QString& sql, const QVariantList& params = {}) override;
    QString fileName() const override;
    bool inTransaction() const override;
    bool restoreAfterFailedWrite() override;
    bool exceedsFileSizeLimit() const override;

private:
    TDM* m_dm;
};

} // namespace settings
