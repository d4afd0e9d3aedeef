#pragma once
// The part the two KTE variant forms (KTE-Z and KTE-W7KV) share: the input page with its mounting
// pictures, inputs, unit buttons and pickers, the input summary of the result page, the judged
// result rows with their unit and explanation buttons, Enter, composite load, save and history.
// Each form adds its own result page (candidate lists, row set) and its calculation.
#include "core/mainwindow/SeriesForm.h"
#include "series/kte_variants/KteCalc.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;
class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TRadioButton;
class TRichEdit;
class TSkinButton;
class TSpeedButtonEx;
class TTabSheet;
class TrichEditNew;
class QAbstractButton;

namespace kte {

// One result row as shown (tests, print record, HTML page).
struct ShownRow {
    QString key, name, unit, value, range, verdict;
    bool red = false;
    bool explainEnabled = false;
};

class TKteVariantForm : public TSeriesForm {
    Q_OBJECT
public:
    // callerKey: the key the pickers know this form by ("KTEZ", "KTE-W7KV").
    TKteVariantForm(const QString& name, const QString& callerKey, const QString& historyKey, QWidget* parent);

    const QString CallerKey;
    const QString HistoryKey;

    void FormShow() override;
    void sbcacleClick();
    void FormKeyPress();
    void btnWkClick();
    void btnMouClick();
    void CBMouChange();
    void SBGravityClick();
    void skbPrintClick();
    void skbSaveClick();
    void ClearResults();

    // The page shown: 0 inputs, 1 results.
    int ActivePage() const;
    // The rows the result page shows now, in page order.
    QList<ShownRow> ShownRows() const;
    const TInput& Input() const { return m_input; }

    // ---- components the pickers and tests reach
    QComboBox* CBWk = nullptr;
    QComboBox* CBMou = nullptr;
    TSkinButton* sbcacle = nullptr;
    TSkinButton* skbPrint = nullptr;
    TSkinButton* skbSave = nullptr;

protected:
    struct RowWidgets {
        QString key;
        TPanel* panel = nullptr;
        TLabel* name = nullptr;
        TLabel* explainText = nullptr;   // hidden companion with the explanation
        TPanel* unitPanel = nullptr;
        TSpeedButtonEx* unit = nullptr;
        TSpeedButtonEx* unitMax = nullptr;   // bound rows: the hidden limit buttons
        TSpeedButtonEx* unitMin = nullptr;
        TRichEdit* hiddenMax = nullptr;
        TRichEdit* hiddenMin = nullptr;
        TRichEdit* value = nullptr;
        TRichEdit* range = nullptr;
        TRichEdit* verdict = nullptr;
        TSpeedButtonEx* explain = nullptr;
        int decimals = 3;
        bool literalZeroLow = false;   // the range starts at the text "0"
        QString fixedHigh;             // a literal high end ("1" of the load factor)
        TSpeedButtonEx* follows = nullptr;   // bound rows: the input whose unit the row is shown in
        bool bound() const { return unit && unitMax; }
    };

    // Builds the shared components; the derived form then adds its result page parts and rows,
    // and finally calls FinishCreate.
    void CreateInputPage();
    void CreateResultPageTop();
    // One detail row in the table; maxPrefix spells the hidden limit fields ("EdtMax" or "EDtMax").
    RowWidgets& AddRow(const QString& key, bool bound, const char* maxPrefix = "EdtMax");
    void FinishCreate();

    // The form's own part of the calculation: fill nothing on the page when it answers false.
    virtual bool CalculateCandidates() = 0;
    virtual void ClearOwnResults() {}
    virtual void AfterShow() {}
    virtual QString PrintTitle() const = 0;
    // The series part of the print record beyond the shared fields.
    virtual void FillPrintForm();

    // Reads the inputs into m_input with the adjuster code and option; false when an input shown is
    // empty, unreadable or out of range (its box was shown).
    bool ReadInputs();
    virtual void FillAdjusterCode(TInput& in) const = 0;
    void EchoInputs();

    // Writes one judged row. low/high in default units; bound rows convert through their buttons.
    void ShowRow(RowWidgets& r, double value, double low, double high, bool ok);
    void SetRowShown(RowWidgets& r, bool shown);
    RowWidgets* Row(const QString& key);
    void ResultUnitClick(RowWidgets& r);
    void BindResultButtons(int pressureRow, const QStringList& speedRows, const QStringList& massRows);
    void EnableResultUnits(bool enable);
    void SetSummary(bool allOk);
    void ReportFailure(const QString& text);
    QString Text(const char* item) const;   // an item of this form in the language file
    QString CaptionOf(const char* component) const;
    // The caption of a numeric input's label.
    QString inputCaption(const QWidget* control) const;
    int MountingIndex() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void ReleaseWhileHidden() override;

    TInput m_input;
    std::vector<RowWidgets> m_rows;   // page order
    bool m_showing = false;
    bool m_rowUnitsFromFile = false;   // the calculation that shows a reopened file: rows keep the file's units

    // Pages and the parts the derived forms place things in.
    TPageControl* pMain = nullptr;
    TTabSheet* TabInput = nullptr;
    TTabSheet* TabReSult = nullptr;
    QVBoxLayout* m_resultColumn = nullptr;   // right column of the result page
    QVBoxLayout* m_rowsLayout = nullptr;     // the detail table
    QWidget* m_rowsHost = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label11 = nullptr;
    QList<TRadioButton*> m_mountingRadios;
    QList<TImage*> m_mountingPictures;
    bool m_pictureFlags[4] = {false, false, false, false};

    // Inputs
    QComboBox *CBPress = nullptr, *CBst = nullptr, *CBSpeed1 = nullptr, *CBSpeed2 = nullptr;
    TrichEditNew* CBLoad = nullptr;
    QComboBox *CBAdjuste1 = nullptr, *CBAdjuste2 = nullptr, *CBOption = nullptr, *CBExt = nullptr;
    QComboBox *CBLx = nullptr, *CBLy = nullptr, *CBLz = nullptr;
    TSpeedButtonEx *SBpress = nullptr, *SBSt = nullptr, *SBSpeed1 = nullptr, *SBSpeed2 = nullptr, *SBLoad = nullptr;
    TSpeedButtonEx *SBLx = nullptr, *SBLy = nullptr, *SBLz = nullptr;
    TRichEdit* CBAdjuste = nullptr;

    // Hooks of the derived forms into the input handling.
    virtual void FillComboItems();
    // A list filled with the items <key>.Items.Strings[0..count-1] of this form, item 0 chosen.
    void FillList(QComboBox* combo, const char* key, int count);
    virtual void AfterStrokeChange() {}
    void BindUnitButtons();
    void ShowExternalActuatorInputs(bool show);
    void CBAdjuste1Change();
    void MountingClick(int index);

private:
    void ConnectInputHandlers();
    void runExit(QWidget* control);
    void InputChange(QWidget* control, bool readEmpty);
    void InputUnitClick(TSpeedButtonEx* button, QComboBox* selectIn);
    void EchoUnitClick(TSpeedButtonEx* input, const char* echo, const char* lu);
    QWidget* inputOf(const QObject* widget) const;

    QList<QWidget*> m_inputs;     // numeric inputs with an exit check
    QWidget* m_focusedInput = nullptr;
    int m_exitRuns = 0;
};

} // namespace kte
