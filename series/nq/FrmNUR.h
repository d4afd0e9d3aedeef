#pragma once
// The NUR series form: seven compact cylinders, an end-lock option that selects the minimum pressure,
// two mountings with their own overhang inputs, three judged rows. The engine does the work; this
// class holds the tables and the one explanation that depends on the mounting.
#include "series/engine/SeriesFormBase.h"

class TFrmNUR : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNUR(QWidget* parent = nullptr);

    static const series::SeriesDefinition& NURDefinition();

protected:
    std::pair<QString, QString> ExplainKeys(const series::ResultRowDef& row) const override;
    void AfterMountingChange(int mode) override;
};
