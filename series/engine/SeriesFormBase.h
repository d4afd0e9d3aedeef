#pragma once
// The one series-form engine. A member (TFrmKTN, ...) hands it a SeriesDefinition; the engine builds
// every component with its exact name and Tag, in a fixed order, and runs the common behaviour:
// creation, show, input handling, mounting, the calculation with its constant look-ups and the
// library call, the judged result rows, unit cycling, explanations, help, return.
//
// What members differ in is declared in their definition; the one hook left (AfterShowRows) is for
// what a table cannot say. The print, save, history and composite-load parts are reached through
// SeriesFormHooks, which those parts set.
#include "core/MomentCall.h"
#include "core/mainwindow/SeriesForm.h"
#include "series/engine/CalcRecord.h"
#include "series/engine/SeriesDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QScrollArea;
class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TRadioButton;
class TRichEdit;
class TSkinButton;
class TSpeedButtonEx;

namespace series {

class TSeriesFormEngine;

// What the print dialog needs of a form, in the order of the print record.
struct PrintInputRow {
    QString name, subName, value;
};
struct PrintResultRow {
    QString name, unit, value, range, verdict;
};
struct SeriesPrintData {
    QString seriesTitle, pictureCaption, inputCaption, resultCaption;
    QString pictureKey, mountingText;
    QList<PrintInputRow> inputs;
    QStringList resultNames;
    QList<PrintResultRow> results;
};

// The parts the print dialog, the history files and the composite-load dialog provide. Unset: the
// button does nothing (print, save, "..."), nothing is restored (history), the real library is
// called (calculator).
struct SeriesFormHooks {
    using FormHook = std::function<void(TSeriesFormEngine*)>;
    // Applies a history file that is being opened; answers whether one was applied.
    static inline std::function<bool(TSeriesFormEngine*)> RestoreFormHistory;
    static inline FormHook Print;
    static inline FormHook Save;
    static inline FormHook CompositeLoad;
    static inline FormHook Closing;   // the form closes or returns: the composite-load dialog goes
    // Replaces the library call (tests, before the library exists).
    static inline std::function<MomentCallResult(const moment::TMomentBlock&, moment::TMomentBlock&)> Calculator;
    // Where the library is loaded from; empty: AppPath + "libMoment.so".
    static inline QString LibraryPath;
};

// One result row as shown, for tests and the print record.
struct RowView {
    QString unit, value, range, verdict;
    bool outOfRange = false;
    bool explainEnabled = false;
};

class TSeriesFormEngine : public TSeriesForm {
    Q_OBJECT
public:
    // Components of one input row.
    struct InputWidgets {
        const InputDef* def = nullptr;
        TLabel* label = nullptr;
        QComboBox* combo = nullptr;
        TRichEdit* edit = nullptr;
        TSpeedButtonEx* unit = nullptr;
        QWidget* control() const;
        QString text() const;
    };
    struct RowWidgets {
        const ResultRowDef* def = nullptr;
        TLabel* name = nullptr;
        TPanel* unitPanel = nullptr;
        TSpeedButtonEx* unit = nullptr;
        TSpeedButtonEx* unitMin = nullptr;
        TSpeedButtonEx* unitMax = nullptr;
        TRichEdit* value = nullptr;
        TRichEdit* range = nullptr;
        TRichEdit* hiddenMin = nullptr;
        TRichEdit* hiddenMax = nullptr;
        TRichEdit* verdict = nullptr;
        QWidget* explain = nullptr;   // the layout's button, or a label (explainLabels)
        bool hiddenByChoice = false;  // hiddenWhenEmpty: the last calculation's choice had no such row
        bool bound() const { return def->commonPara != 0; }
    };
    struct MountingWidgets {
        const MountingDef* def = nullptr;
        TRadioButton* radio = nullptr;
        TImage* picture = nullptr;
        TImage* overlay = nullptr;
        QString overlayKey;  // the overlay picture shown last, read again after a hide
        bool flag = false;   // toggled by the highlight, as the shared picture flags are
    };
    struct ValueLineWidgets {
        const ValueLineDef* def = nullptr;
        TPanel* panel = nullptr;
        TLabel* label = nullptr;
        TRichEdit* value = nullptr;
        TSpeedButtonEx* unit = nullptr;
    };

    TSeriesFormEngine(const SeriesDefinition& definition, QWidget* parent);
    ~TSeriesFormEngine() override;

    // Builds the components and runs FormCreate. Called once, right after construction, by
    // NewSeriesForm (virtual hooks are only reachable once the member is fully built).
    void Initialise();

    const SeriesDefinition& Definition() const { return m_def; }

    // ---- the skeleton
    void FormCreate();
    void FormShow() override;
    void FormClose();
    void FormKeyPress();   // Enter anywhere on the form
    void sbcacleClick();
    void skbPrintClick();
    void skbSaveClick();
    void skbHelpClick();
    void SkbReturnClick();
    void SBGravityClick();

    void CBTypeChange();
    void InputChange(const QString& control);
    void InputExit(const QString& control);
    void InputEnter(const QString& control);
    void InputUnitClick(const QString& control);
    void MountingClick(int index);   // RBShuipingClick, RBTianjingClick, ...
    void PictureClick(int index);    // ImgFirstClick, ...
    void ResultUnitClick(int row);   // SBUnit<n>Click with its Min and Max buttons
    void ExplainClick(int row);      // SBShuoming<n>Click

    // Answers false when the calculation stopped (no model, library missing, database error):
    // the rows stay empty.
    bool Calculate();
    // Reads and checks every input shown, as Calculate takes it; the first that is empty, not a
    // number or out of range shows its box, takes the focus and stops the calculation.
    bool ReadShownInputs();
    void InitCalcRecord();
    // Lists the record's debug fields in the debug memo (forms that calculate in the program).
    void DumpDebug();
    void ClearResults();
    void EnableResultUnits(bool enable);
    void SetOverlaysVisible(bool visible);
    void BindUnitButtons(bool withInputs);
    void FillComboItems();
    void SetResultUnitValues();
    void SetResultUnitCaptions();
    int MountingMode() const;        // the code of the checked mounting (the last when none)
    int MountingIndex() const;

    // ---- state, for the print record, the history file and tests
    const TCalcRecord& Record() const { return m_record; }
    RowView Row(int number) const;
    int RowCount() const { return int(m_rows.size()); }
    bool ResultsValid() const { return m_resultsValid; }
    SeriesPrintData PrintData() const;
    // The extension of this form's history files; forms that serve two buttons save under the
    // variant they were opened as, so the file leads back to that button.
    QString HistoryKey() const;
    QString PictureKey(int mountingIndex) const;
    int PictureNumber(int mountingIndex) const;
    QString OverlayKey(int mountingIndex, const char* suffix) const;
    QString pictureCode() const;   // the picture folder: the definition's, else the code

    // ---- components
    QComboBox* ModelCombo() const { return m_model; }
    InputWidgets* Input(const QString& control);
    const RowWidgets* RowWidgetsOf(int number) const;
    const std::vector<MountingWidgets>& Mountings() const { return m_mountings; }
    TSkinButton* CalculateButton() const { return m_calc; }
    TSkinButton* PrintButton() const { return m_print; }
    TSkinButton* SaveButton() const { return m_save; }
    TPanel* TitlePanel() const { return m_title; }   // the RV skeleton's title; null in other layouts
    TMemo* DebugMemo() const { return m_debug; }      // null unless the form calculates in the program

    // Explanation keys of a row: the row's own, or those of its variants that hold.
    std::pair<QString, QString> ExplainKeys(const ResultRowDef& row) const;
    // Title and text of the explanation box: the messages of ExplainKeys and any added text.
    std::pair<QString, QString> ExplainTexts(const ResultRowDef& row) const;

protected:
    // Runs after the rows and value lines were shown and judged (texts that follow a library output).
    virtual void AfterShowRows() {}

    // Takes the model's strokeThinning positions out of a refilled stroke list.
    void ThinStrokeList(QComboBox* combo, int modelIndex) const;
    // Stroke parameter variant of a model (the model table), by the mounting and the stroke choice.
    int StrokeVariant(int modelIndex) const;
    // Lists that follow the mounting or a choice (models by mounting, strokes by mounting or choice).
    bool HasDependentLists() const;
    // Binds the stroke list of the model, mounting and choice anew, keeping the remembered stroke.
    void RebuildStrokeList();
    // The models the checked mounting offers, keeping the one chosen where the list holds it.
    void FillModelsOfMounting();
    // Language entries of a per-model list that a model offers (the variant's, the model's, or all).
    std::vector<int> ListEntries(const InputDef& input, int modelIndex) const;
    // Model text written into the record (the model list's text, in the series' own names).
    QString RecordModelText() const;
    // TMomentBlock.SeriesKey (by the policy's key rule).
    std::string BlockSeriesKey() const;
    // Places the built components: pictures and inputs left, the result grid right, all in a view
    // that scrolls where the form is too small for them.
    void ArrangeComponents();
    // Sizes the mounting pictures to the room the left column leaves them (never below a legible size).
    void FitPictures();
    // The value of a named record field.
    double Field(const char* name) const { return m_record.Double(m_def.offset(name)); }
    // Captions and hints that follow the mounting (the definition's mountingTexts).
    void SetMountingCaptions();
    // Shows the inputs of the mounting with that code and hides those of the others (InputDef::modes).
    void ShowInputsOfMounting(int code);
    // The series code shown as the variant the form was opened as (policy.variantNames).
    QString ShownAsVariant(const QString& text) const;
    // The declared variant the form was opened as; null for the form's own code.
    const VariantDef* ActiveVariant() const;
    // The language entries a list offers now: by model, by mounting, or all the file has.
    std::vector<int> OfferedEntries(const InputDef& input) const;
    // The lists and locked inputs the checked mounting decides (InputDef::mountingEntries, lockedText).
    void ApplyMountingChoices();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void ReleaseWhileHidden() override;
    void showEvent(QShowEvent* event) override;
    // Mounting and overlay pictures read from their files; a hidden form keeps none decoded.
    void LoadPictures();

    const SeriesDefinition& m_def;
    TCalcRecord m_record;
    std::vector<InputWidgets> m_inputs;
    std::vector<RowWidgets> m_rows;
    std::vector<MountingWidgets> m_mountings;
    std::vector<ValueLineWidgets> m_valueLines;
    QComboBox* m_model = nullptr;
    TLabel* m_modelLabel = nullptr;
    TLabel* m_pictureHeading = nullptr;
    TLabel* m_inputHeading = nullptr;
    TLabel* m_resultHeading = nullptr;
    TLabel* m_columnHeadings[5] = {};
    TGroupBox* m_mountingGroup = nullptr;
    TPanel* m_inputPanel = nullptr;
    TPanel* m_resultGrid = nullptr;
    TSpeedButtonEx* m_gravity = nullptr;
    TSkinButton* m_calc = nullptr;
    TSkinButton* m_print = nullptr;
    TSkinButton* m_save = nullptr;
    TSkinButton* m_help = nullptr;
    TSkinButton* m_return = nullptr;
    TPanel* m_title = nullptr;
    TMemo* m_debug = nullptr;
    QScrollArea* m_scroll = nullptr;      // everything but the form's own frame
    QWidget* m_leftColumn = nullptr;      // pictures, mounting and inputs
    QString m_titleText;   // the translated title, before any variant renaming
    std::vector<QStringList> m_listTexts;   // language texts of the language lists, by input

private:
    void CreateComponents();
    void ConnectHandlers();
    void InstallKeyPreview();
    void installKeyFilter(InputWidgets& in);
    InputWidgets* inputOf(const QObject* widget);
    void readInput(InputWidgets& in);
    void runExit(InputWidgets& in);
    void fillLanguageList(InputWidgets& in, const std::vector<int>& entries);
    void loadListTexts();
    int listCount(const InputDef& input) const;   // entries of a language list the file gives
    void fillRecordInputs();
    // Reads the constants into the record; false (after its box) when the catalogue lacks a row.
    bool runLookups(bool afterCall);
    bool lookupRowExists(const BoundStatement& lookup) const;
    bool callLibrary();
    void reportLibraryMissing();
    void showRows();
    void showValueLines();
    double limitValue(const Limit& limit) const;
    double rowValue(const ResultRowDef& row) const;
    void setButtonsEnabled(bool enabled);
    void reportFailure(const QString& what);
    bool rowShown(const RowWidgets& r) const;
    bool hintHolds(const ResultRowDef& row) const;
    void enableConditionalRows();
    void applyVariantNames();
    void applyLock(InputWidgets& in);
    void refillFollowers(const InputWidgets& source);
    // Selects the list's first entry and runs its change, as a mounting that sets it back does.
    void resetToFirstEntry(InputWidgets& in);
    bool refused();
    bool tableRowMissing() const;
    QString valueText(double v, int decimals) const;

    bool m_initialised = false;
    bool m_resultsValid = false;
    int m_exitRuns = 0;
    bool m_pressRefusedByExit = false;   // a pointer press on Calculate made a field's check fail
    bool m_clickRefusedByExit = false;   // the click of the press above, never a later press's
    InputWidgets* m_focusedInput = nullptr;
    bool m_showing = false;
    bool m_restoreStroke = true;   // a rebuilt stroke list selects the remembered stroke again
    bool m_picturesReleased = false;   // hidden: the pictures are read again when shown
};

// Mounting pictures a row takes: two, or up to four smaller ones when pictures, mounting choice and
// inputs would not fit the designed height otherwise.
int PictureColumns(int mountings, int inputs);

// Whether a click on the mounting with that code sets the input back to its first entry.
bool ResetsOnMounting(const InputDef& input, int code);

// The title caption with the definition's renaming applied (TitleDef).
QString TitleAsSold(const QString& caption, const TitleDef& title);

// Creates a member form and initialises it: the factory every member registers.
template <class T>
T* NewSeriesForm(QWidget* parent) {
    auto* form = new T(parent);
    form->Initialise();
    return form;
}

} // namespace series
