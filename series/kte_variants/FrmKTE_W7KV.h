#pragma once
// The KTE-W7KV form: the shared KTE variant input page and one judged result page for the model
// the calculation found (extension, retraction and, with the workpiece at the end, the end checks),
// printed through a report of its own and exported as a page of its own.
#include "core/print/ReportForms.h"
#include "series/kte_variants/KTE_W7KVClass.h"
#include "series/kte_variants/KteVariantForm.h"

#include <memory>

class QLabel;
class TMemo;

namespace kte {

// One line of the result table as page, report and HTML show it: a group heading or a row.
struct W7KVPageLine {
    bool heading = false;
    QString caption;   // heading
    ShownRow row;
    int group = 0;     // 0 pressure, 1 extension, 2 retraction, 3 at the end
};

class TfrmKTE_W7KV : public TKteVariantForm {
    Q_OBJECT
public:
    explicit TfrmKTE_W7KV(QWidget* parent = nullptr);

    // The result table as shown, with its group headings.
    QList<W7KVPageLine> PageLines() const;
    const std::vector<TKTE_W7KV>& Candidates() const { return m_candidates; }
    TMemo* MemDebug = nullptr;
    void DumpDebug();

protected:
    bool CalculateCandidates() override;
    QString PrintTitle() const override { return QStringLiteral("KTE-W7KV Series"); }
    void FillComboItems() override;
    void FillAdjusterCode(TInput& in) const override;
    void FillPrintForm() override;
    void AfterStrokeChange() override;
    void AfterShow() override;

private:
    void ShowResults(const TKTE_W7KV& c);
    std::vector<TKTE_W7KV> m_candidates;
    QLabel* m_groupEnd = nullptr;
};

// The fixed-layout report of the KTE-W7KV form: header, picture, the 15 input rows and 33 result
// slots. The form fills inputs and slots; the print dialog fills the header.
class TFrmKTE7KV_Report : public TReportForm {
public:
    TFrmKTE7KV_Report();
    void FillReport(const TPrintPara& para) override;
    void SetLabel(const QString& name, const QString& text);
    QList<W7KVPageLine> Lines;   // what the page shows, for the HTML page
};

// The report built by the last print fill.
extern std::unique_ptr<TFrmKTE7KV_Report> FrmKTE7KV_Report;

// The HTML page of the KTE-W7KV form: the shared page with its own result table (bold headings,
// group headings).
QStringList BuildW7KVHtmlPage(const TPrintPara& para, const QList<W7KVPageLine>& lines, const QString& programTitle,
                              const QString& pageName);

} // namespace kte
