#pragma once
// The KTE-Z form: the shared KTE variant input page; a result page that lists the candidate models
// of the chosen stroke, option and adjuster code by body type, each with its overall verdict, and
// judges the selected one row by row.
#include "series/kte_variants/KTE2Class.h"
#include "series/kte_variants/KteVariantForm.h"

class TRadioButton;
class TStringGrid;

namespace kte {

class TfrmKTE2 : public TKteVariantForm {
    Q_OBJECT
public:
    explicit TfrmKTE2(QWidget* parent = nullptr);

    // Lists the candidates of a body type: 0 "A", 1 "B", 2 "C", 3 "Nil".
    void ListCandidates(int typeIndex);
    void ShowCandidateDetail(const QString& idText);
    const std::vector<TKTE2>& Candidates() const { return m_candidates; }

    TRadioButton* TypeButton(int typeIndex) const;   // rb1, rb3, rb2, rb4 for A, B, C, Nil
    TStringGrid* sgResult1 = nullptr;
    TStringGrid* sgReSult2 = nullptr;

protected:
    bool CalculateCandidates() override;
    void ClearOwnResults() override;
    QString PrintTitle() const override { return QStringLiteral("KTE-Z Series"); }
    void FillComboItems() override;
    void FillAdjusterCode(TInput& in) const override;

private:
    void ClearResultGrids();
    void NameResultGrids(int listed);
    void EnableTypeButtons();
    void SelectRow(TStringGrid* grid, int row);
    void debugBox(const TKTE2& c);

    std::vector<TKTE2> m_candidates;
    TRadioButton* m_types[4] = {};   // by type index
    int m_selectedGrid = 0;
};

} // namespace kte
