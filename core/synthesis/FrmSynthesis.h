#pragma once
// The composite-load dialog: up to ten loads, each a mass with its own centre of gravity along the
// overhang axes Lx, Ly, Lz, combined into one mass and one centre of gravity, which OK writes back
// into the calling series form's overhang and load inputs.
//
// A series form's "..." button (SBGravityClick) runs TFrmSynthesis::ShowFor with its four inputs;
// the dialog stays alive with the form (it is the form's child) and keeps its rows between showings.
#include "core/dialogs/FrmShell.h"

#include <QPointer>
#include <QString>
#include <array>

class QSpinBox;
class TRichEdit;
class TLabel;
class TPanel;
class TSkinButton;
class TSpeedButtonEx;
class TrichEditNew;

// One input of the calling form: an overhang axis or the load mass.
struct TGravityPara {
    QString Caption;                      // the axis caption (the form's label); empty for the mass
                                          // and for an axis the form does not have
    int UnitIndex = 0;                    // ItemIndex of the form's unit button for this input
    QPointer<QWidget> ValueControl;       // the form's input (combo box or rich edit); where OK writes
    QPointer<TSpeedButtonEx> UnitButton;  // its unit button, whose parameter the dialog uses
};

class TFrmSynthesis : public TFrmShell {
    Q_OBJECT
public:
    static constexpr int MaxLoads = 10;

    // Left and Top place the dialog in screen pixels.
    TFrmSynthesis(TForm* Owner, const TGravityPara& Lx, const TGravityPara& Ly, const TGravityPara& Lz,
                  const TGravityPara& Mass, int Left, int Top);
    ~TFrmSynthesis() override;

    // What SBGravityClick runs: creates the dialog for the owner on the first click (a dialog of
    // another owner is replaced), sets AllowMinus and shows it modally. Answers the modal result.
    static int ShowFor(TForm* owner, const TGravityPara& Lx, const TGravityPara& Ly, const TGravityPara& Lz,
                       const TGravityPara& Mass, int left, int top, bool allowMinus);

    // The same for a series form whose inputs carry the usual names: LblLx, CBLx, SBLx (and Ly, Lz
    // alike) and CBLoad, SBLoad. An axis the form does not have is left out. The dialog opens 5
    // pixels right of and 100 below the client origin of the form's panel "Panel17" (of the form
    // itself when it has none).
    static int ShowForForm(TForm* form, bool allowMinus = true);
    // The form closes: its dialog goes with it.
    static void FreeFor(const QObject* owner);

    // Whether the row fields accept a minus sign; set by the calling form before each showing.
    bool AllowMinus = false;

    // ---- components (beside those of TFrmShell), in creation order
    TLabel* sbClose = nullptr;     // hidden; carries the close button's hint
    TLabel* LblTitle = nullptr;
    TLabel* LabHint = nullptr;
    TPanel* PnlLoadNum = nullptr;
    TLabel* LblLoadNum = nullptr;
    QSpinBox* SptLoadNum = nullptr;
    TPanel* PnlGrid = nullptr;
    TPanel* Panel4 = nullptr;      // side panels: they take the width of a hidden column
    TPanel* PnlNo = nullptr;       // the row-number column
    TLabel* LblLoadNo = nullptr;   // its heading
    std::array<TPanel*, MaxLoads> PnlLoadRow{};    // PnlLoad1 .. PnlLoad10
    std::array<TLabel*, MaxLoads> LblLoad{};       // LblLoad1 .. LblLoad10
    TPanel* PnlCompose = nullptr;
    TLabel* LblCompose = nullptr;
    TPanel *PnlLx = nullptr, *PnlLy = nullptr, *PnlLz = nullptr, *Pnlm = nullptr;   // columns
    TLabel *LblLx = nullptr, *LblLy = nullptr, *LblLz = nullptr, *Lblm = nullptr;
    TSpeedButtonEx *SBLx = nullptr, *SBLy = nullptr, *SBLz = nullptr, *SBm = nullptr;
    std::array<TPanel*, MaxLoads> PnlLxRow{}, PnlLyRow{}, PnlLzRow{}, PnlmRow{};
    std::array<TrichEditNew*, MaxLoads> EdtLxRow{}, EdtLyRow{}, EdtLzRow{}, EdtmRow{};   // EdtLx1 ...
    TPanel *Pnlx = nullptr, *Pnly = nullptr, *Pnlz = nullptr, *PnlLoad = nullptr;        // totals
    TrichEditNew *EdtLx = nullptr, *EdtLy = nullptr, *EdtLz = nullptr, *Edtm = nullptr;
    TPanel* Panel5 = nullptr;
    TPanel* PnlButtons = nullptr;
    TSkinButton* BtnCount = nullptr;
    TSkinButton* BtnOk = nullptr;
    TSkinButton* BtnCancel = nullptr;

    int axisCount() const { return m_axisCount; }
    bool resultsValid() const { return m_resultsValid; }
    int loadCount() const;

    // ---- handlers
    void SptLoadNumChange();
    void BtnCountClick();
    void BtnOkClick();
    void BtnCancelClick();
    void SBLxClick() { convertColumn(0); }
    void SBLyClick() { convertColumn(1); }
    void SBLzClick() { convertColumn(2); }
    void SBmClick() { convertColumn(3); }

    void SetAxes(const QString& LxCaption, const QString& LyCaption, const QString& LzCaption);
    void LayoutLoadRows(int n);
    bool AllInputsFilled() const;
    void ShowControlHint(QObject* sender);
    void CloseButtonMouseMove(QObject* sender) override;

    // The rich edit of a row (1 .. 10) and column (0 Lx, 1 Ly, 2 Lz, 3 mass).
    TrichEditNew* rowField(int row, int column) const;
    TrichEditNew* totalField(int column) const;
    TSpeedButtonEx* columnButton(int column) const;
    TLabel* columnCaption(int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createComponents();
    void nameFields();
    void takeCallerUnit(TSpeedButtonEx* own, const TGravityPara& caller);
    void rowFieldChanged(TrichEditNew* field);
    void updateCountButton();
    void clearTotals();
    void convertColumn(int column);
    bool columnInUse(int column) const;
    void writeBack(int column);

    QPointer<TForm> m_owner;
    std::array<TGravityPara, 4> m_callers;   // Lx, Ly, Lz, mass
    int m_axisCount = 3;
    bool m_resultsValid = false;
    QString m_enteredText;
    QPoint m_place;
};

// The dialog of the series form that opened it last; null once that form is gone.
extern QPointer<TFrmSynthesis> FrmSynthesis;
