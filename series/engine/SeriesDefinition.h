#pragma once
// What a series form is made of, as data: its models and lists, its inputs and where each lands in
// the calculation record, its record layout, the series constants it reads, its result rows, its
// mountings and pictures, its print rows and its keys. The engine (SeriesFormBase.h) builds the
// window from this and runs the common behaviour; a member adds hooks only where it differs.
#include "series/engine/CalcRecord.h"
#include "series/engine/ProgramCalculation.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace series {

// The control layouts the series forms come in. The kind fixes the names of the model list, the
// result fields, the explanation buttons and the panel headings (see LayoutNames).
//   ModelCombo  CBType, EdtValue<n>, SBShuoming<n>: KT family, NQAH, LW kind, four-orientation kind
//   ModelList   CBPNo, edtCalc<n>, Btexplain<n>: KTB, NUR, NQU, BHN kind
//   RVSkeleton  the model-combo names with stroke adjusters and a title panel: RV family, NQA, NQAT
//   Compact     the model-list names with panels per mounting: NQE, NQO, VEK, NQAK
enum class LayoutKind { ModelCombo, ModelList, RVSkeleton, Compact };

// Component names that follow from the layout kind. Row names are patterns with %1 for the row.
struct LayoutNames {
    const char* modelCombo;
    const char* modelLabel;
    const char* inputPanel;
    const char* mountingGroup;
    const char* pictureHeading;
    const char* inputHeading;
    const char* resultHeading;
    const char* columnHeadings[5];   // name, unit, value, range, verdict
    const char* rowName;
    const char* unitPanel;
    const char* unitButton;
    const char* unitMinButton;
    const char* unitMaxButton;
    const char* value;
    const char* range;
    const char* hiddenMin;
    const char* hiddenMax;
    const char* verdict;
    const char* explain;
};
const LayoutNames& NamesOf(LayoutKind kind);

// One model of the model list.
struct ModelDef {
    const char* name;
    int strokeVariant = 0;          // stroke parameter = stroke button Tag x 10 + this
    std::vector<int> listEntries{};   // entries of the per-model language list offered (empty: all)
    // Positions (from 0) taken out of the stroke list its unit button refills in the next unit.
    std::vector<int> strokeThinning{};
    // The stroke's input range in the default unit while this model is chosen (both 0: the
    // catalogue's); the models sharing a stroke parameter may differ in their longest stroke.
    double strokeMin = 0;
    double strokeMax = 0;
    // The stroke variant while the definition's strokeChoice list has its strokeChoiceItem chosen
    // (-1: strokeVariant).
    int strokeChoiceVariant = -1;
    // The stroke variant by mounting index where a mounting has lists of its own (-1, or past the
    // end: as above).
    std::vector<int> strokeByMounting{};
};

enum class InputKind { EditableCombo, DropDownList, RichEdit, Heading };
// Keys a numeric input takes. None on an input with a unit button still keeps letters out (Combo or
// Edit); the Separator kinds take the decimal separator in use only.
enum class KeyFilter { None, Combo, ComboMinus, Edit, EditMinus, Separator, SeparatorMinus };
enum class ExitCheck { None, ComboRange, EditRange };
// What Calculate writes into the record for an input.
// EntryIndexPlusOne: the number of the language entry chosen + 1, whichever entries the list offers.
enum class RecordValue { None, UnitValue, ItemIndexPlusOne, EntryIndexPlusOne };

// One input row of the input panel, in creation order.
struct InputDef {
    const char* label = nullptr;        // caption label
    const char* control = nullptr;      // null for a heading
    InputKind kind = InputKind::EditableCombo;
    const char* unitButton = nullptr;   // null: no unit
    int unitTag = 0;                    // the button's Tag: scheme item; parameter Tag x 10
    bool strokeList = false;            // bound again per model (Tag x 10 + variant), remembered text
    // A model change that drops the remembered stroke says so with MSGNew03 (RestoreComboTextEx)
    // instead of MSGNew02.
    bool strokeGoneEx = false;
    KeyFilter filter = KeyFilter::None;
    ExitCheck exit = ExitCheck::None;
    bool readEmpty = false;             // while typing, an empty text reads as 0 (else it keeps the last value); Calculate refuses it
    // A change only clears the results: the text is read when it is left or calculated, so nothing
    // is said about it while it is being typed.
    bool changeOnlyClears = false;
    std::vector<const char*> fixedItems{};   // the list FillComboItems sets
    int languageItems = 0;              // list texts "<control>.Items.Strings[i]", i < count
    bool perModelItems = false;         // the model table says which language entries are offered
    const char* overlay = nullptr;      // overlay suffix ("Lx"): shown while the input has the focus;
                                        // with overlayPerMounting, the suffix of the mountings past its end
    RecordValue record = RecordValue::None;
    const char* field = nullptr;        // the record field it writes
    bool gravityButton = false;         // the composite-load button "..." stands beside it
    bool selectAfterUnitCycle = false;  // the unit button also selects the entry equal to the text
    const char* languageList = nullptr; // stem of the list texts when not the control's name ("cbst12")
    bool keepChoice = false;            // a model change keeps the chosen text when the new list has it above entry 0
    std::vector<int> modes{};           // mounting codes whose layout shows the row; empty: every mounting
    std::vector<const char*> overlayPerMounting{};   // suffix by mounting index where it differs; null: none
    int gravityAxis = 0;                // 1, 2, 3: fills the composite-load dialog's Lx, Ly, Lz while shown
    const char* gravityCaption = nullptr;   // the dialog's caption of that axis; null: the input's caption
    bool printed = true;                // a row of the print record (mounting and model come first)
    // Language entries a language list offers by mounting index (empty, or past the end: all). A
    // mounting change rebuilds the list and keeps the text chosen when the new list has it.
    std::vector<std::vector<int>> mountingEntries{};
    // Text the mounting fixes, by mounting index: the input shows it, locked (null, or past the end:
    // free; a text the list lacks then gives way to the first entry).
    std::vector<const char*> lockedText{};
    // Locked at lockedByText while the list lockedBy has its entry lockedByEntry or later chosen.
    const char* lockedBy = nullptr;
    int lockedByEntry = 1;
    const char* lockedByText = "0";
    bool unitHidden = false;            // the unit button exists (history, Tag) but is never shown
    std::vector<int> entryCodes{};      // EntryIndexPlusOne: the code sent for language entry i (empty: i + 1)
    // The entries this list offers follow the language entry chosen in the list `entriesFollow`:
    // entriesByChoice[that entry] (past the end, or empty: all). Rebuilt whenever that list changes,
    // keeping the text chosen when the new list has it.
    const char* entriesFollow = nullptr;
    std::vector<std::vector<int>> entriesByChoice{};
    // A mounting click sets the list back to its first entry in the mountings (codes) named here
    // (empty: every mounting) when resetsOnMounting is set; otherwise the choice stays.
    bool resetsOnMounting = false;
    std::vector<int> resetIn{};
    // Leaving the input leaves its overlay shown (otherwise leaving hides the overlays).
    bool overlayOutlivesExit = false;
    // Leaving the input takes the overlays down though it shows none itself (the frame forms' load).
    bool exitHidesOverlays = false;
    // The row exists (history keys, Tag) but is never shown, and so never read by Calculate.
    bool hidden = false;
};

// One mounting: its radio button, picture and overlay picture; the code sent as MS.
struct MountingDef {
    const char* radio;
    const char* picture;
    const char* overlay;
    int code;
    bool languagePicture = false;   // the picture (not its overlays) is drawn per language: key + language name
    int pictureNumber = 0;          // <n> of its picture keys "<code>/<code>_<n>..."; 0: its position + 1
    int modelCount = 0;             // the mounting offers the first modelCount models only; 0: all
};

// One series constant read before (or after) the library call: "select <column> from <table>
// where SeriesName=?" with the model, and " and <qualifier's column>=?" with the record value of the
// qualifier field when one is given. The value lands in the constant field of that column.
// A threshold look-up instead takes, of the model's rows with <atLeast> at or above the sum of the
// record fields `thresholdSum`, the one with the smallest <atLeast> (" and <atLeast>>=? order by
// <atLeast>"): a size class chosen by what it must reach.
struct ConstantLookup {
    const char* column;
    const char* qualifier = nullptr;    // a record field
    bool afterCall = false;
    const char* qualifier2 = nullptr;   // a second record field, " and <its column>=?" after the first
    const char* atLeast = nullptr;      // catalogue column of a threshold look-up
    std::vector<const char*> thresholdSum{};   // record fields added, in this order
    const char* table = nullptr;        // another table of the series (one row per qualifier); null: the definition's
    // No row found is itself an answer: 0 is sent and the calculation refuses it with its own words
    // (a threshold beyond the last class). Otherwise a missing row stops Calculate with the
    // catalogue-row message, since no row is never a limit of 0.
    bool noRowIsAnswered = false;
};

// A statement with its bound values.
struct BoundStatement {
    QString sql;
    QVariantList params;
};
struct SeriesDefinition;
// The table a look-up reads: its own, or the definition's.
QString LookupTable(const SeriesDefinition& def, const ConstantLookup& lookup);
// The statement of a look-up: names from the fixed tables only, every value bound.
BoundStatement LookupStatement(const SeriesDefinition& def, const ConstantLookup& lookup, const TCalcRecord& record);

// A record field holding a code (an option's entry number + 1, the mounting code MS), or, with
// `equal` false, holding a number other than that code. A field that is no number holds neither.
struct FieldIs {
    const char* field;
    double code;
    bool equal = true;
};
inline FieldIs FieldIsNot(const char* field, double code) { return {field, code, false}; }

enum class LimitKind { Zero, Constant, Record };
struct Limit {
    LimitKind kind = LimitKind::Zero;
    double value = 0;
    const char* field = nullptr;
};
inline Limit ZeroLimit() { return {}; }
inline Limit ConstLimit(double v) { return {LimitKind::Constant, v, nullptr}; }
inline Limit RecordLimit(const char* field) { return {LimitKind::Record, 0, field}; }

// Something an in-range row still has to say: while the record field `field` lies in min..max (both
// ends included) and one of `anyFieldIs` holds `code`, the row's explanation button stays enabled and
// explains with these keys (the speed band in which the RV5 air cushion needs adjusting).
struct RowHint {
    const char* field = nullptr;
    double min = 0, max = 0;
    std::vector<const char*> anyFieldIs{};
    double code = 0;
    const char* title = nullptr;
    const char* text = nullptr;
};

// One result row.
struct ResultRowDef {
    int number;                     // n of the row's component names
    const char* field;              // the value, in its default unit, in the record as returned
    const char* plusField = nullptr;   // a second field the value is the sum with (m + mb)
    int decimals = 3;               // of the value text
    Limit min{}, max{};
    int maxTextRounding = -1;       // >= 0: the range text shows the maximum rounded to that many decimals
    const char* fixedUnit = nullptr;   // caption of a row whose unit does not change
    int commonPara = 0;             // unit binding of a convertible row (units::common::Pressure ...); 0 none
    int schemeItem = 0;
    const char* explainTitle = nullptr;   // message IDs of the explanation box
    const char* explainText = nullptr;
    const char* hiddenMinName = nullptr;  // odd spellings of the layout; null: the pattern
    const char* hiddenMaxName = nullptr;
    // Further odd spellings of the layout (caption label, range field, min and max unit buttons).
    const char* nameLabelName = nullptr;
    const char* rangeName = nullptr;
    const char* unitMinName = nullptr;
    const char* unitMaxName = nullptr;
    std::vector<int> modes{};       // mounting codes whose layout shows the row; empty: every mounting
    // Decimals of this row's limits in the range text where they differ from the policy's
    // (-1: shortest form).
    std::optional<int> rangeDecimals{};
    // A row that exists only for some choices: shown (and judged) while one of the alternatives holds,
    // each a list of record fields with the code every one of them must (or must not) hold; empty:
    // always. Otherwise the row is disabled, left empty and not judged.
    std::vector<std::vector<FieldIs>> shownWhen{};
    // While shownWhen leaves the row empty, its explanation button stays enabled: it
    // says why the quantity is not judged for this choice.
    bool explainWhenHidden = false;
    // While shownWhen leaves the row empty, the whole row leaves the grid instead of standing greyed.
    bool hiddenWhenEmpty = false;
    RowHint hint{};                 // field null: none
};

// An unjudged result line below the rows (the deflection of the compact forms): a label, a value
// field and its unit button on a panel of their own; no range, no verdict, printed with both empty.
struct ValueLineDef {
    const char* panel;
    const char* label;
    const char* value;
    const char* unitButton;
    const char* field;              // in its default unit, in the record as returned
    int decimals = 2;
    int commonPara = 0;             // unit binding (common parameter) and scheme item
    int schemeItem = 0;
    std::vector<int> modes{};       // mounting codes whose layout shows the line; empty: every mounting
};

// One input row of the print record.
enum class PrintKind { Mounting, Text, TextWithUnit, Heading };
struct PrintInputDef {
    const char* label;              // its caption is the row's name
    PrintKind kind;
    const char* control = nullptr;
    const char* unitButton = nullptr;
    std::vector<int> modes{};       // mounting codes that print the row; empty: every mounting
};

// Behaviour switches in which the layout families differ; PolicyOf gives each layout kind's.
enum class SeriesKeyRule { Fixed, FirstModelChars };
struct FormPolicy {
    bool requireModel = true;       // an empty model text stops Calculate with the SELECTTYPE box
    bool readinessGuard = false;    // Calculate does nothing until a series form finished its show
    SeriesKeyRule keyRule = SeriesKeyRule::Fixed;
    int keyChars = 3;               // FirstModelChars: that many characters of the trimmed model
    const char* zeroText = "0";     // range text of a minimum fixed at 0; null: the row's limit format
    int hiddenDecimals = 3;         // decimals of the hidden minimum and maximum fields
    bool silentFailures = false;    // a failing calculation ends without a box (the compact forms)
    bool staleResults = false;      // results cleared through ClearStaleResults and ResultsShown (model-list forms)
    int rangeDecimals = -1;         // >= 0: the limits of the range text fixed-point with that many decimals
    bool variantNames = false;      // the variant code replaces the series code in the title and model names shown
    int resultDec = -1;             // >= 0: value, range and hidden fields are TrichEditNew with this Dec
    bool trimModelText = false;     // the record gets the model text without surrounding blanks
    bool titlePanel = false;        // a title panel "PnlTitle" runs across the form
    // A model without a row in the series table: this message (caption InformationText) and no
    // results, instead of judging the record's defaults.
    const char* missingRowMessage = nullptr;
    // A record field the library returns a range for in TailOne2 (lower) and TailOne1 (upper): outside
    // it (or with either end not a number) the calculation shows this message and no rows.
    const char* tailRangeField = nullptr;
    const char* tailRangeMessage = nullptr;
    // The record and the look-ups get the model without its first "-" and the character after it:
    // "RV4T25-Z" is RV4T25 in the catalogue and the library.
    bool dropModelSuffix = false;
    // Significant digits of the value, limit and range texts before they are fixed to their decimals.
    int precision = 20;
};
FormPolicy PolicyOf(LayoutKind kind);

// A caption (and hint) that follows the mounting: "<component>_1" for every mounting but the last,
// "<component>_2" for the last (vertical), read from the form's language element.
struct MountingText {
    const char* component;
    bool withHint = false;
};

// Other explanation keys of a row while a condition holds: the mounting shown is one of `mountings`,
// or one of the record fields `anyFieldIs` holds `code`, or every one of `allFieldsAre` does. Set keys
// replace the row's; `addText` is a message appended to the text. Every variant that holds applies, in order.
struct ExplainVariant {
    int row;
    std::vector<int> mountings{};
    std::vector<const char*> anyFieldIs{};
    double code = 0;
    std::vector<const char*> allFieldsAre{};
    const char* title = nullptr;
    const char* text = nullptr;
    const char* addText = nullptr;
    std::vector<int> exceptModels{};   // model indexes (as the model list shows at the click) it does not hold for
    std::vector<int> onlyMountings{};  // mounting codes outside which it does not hold (with a code condition: both)
};

// How the "..." button opens the composite-load dialog: the axes are the inputs with a gravityAxis
// that the mounting shows, the load the input with the button.
struct CompositeLoadDef {
    int offsetY = 85;               // below the input panel's top-left corner (x + 5)
    bool allowMinus = false;        // the dialog's rows may be negative (the KT forms' overhangs)
    bool perMounting = false;       // the axes follow the mounting: a mounting change frees the dialog
    std::vector<int> offIn{};       // mounting codes in which the button is disabled (no load to combine)
};

// A control of the layout without a role: nothing writes, reads or judges it. It exists, hidden, so
// that the form's components (and so its history files) are those of the layout.
enum class InertKind { Label, UnitButton, RichEdit };
struct InertComponent {
    const char* name;
    InertKind kind;
};

// A title panel over the form (the RV skeleton always has one). After translation every `from` in its
// caption that is not already part of a `to` becomes `to`, so a title reads as the series is sold.
struct TitleDef {
    bool panel = false;
    const char* from = nullptr;
    const char* to = nullptr;
};

// A library answer that leaves nothing to show: while the record's `field` (an output, or the status
// CalcStatus) passes `test` after the call, the form shows no rows and, with a `message`, a box that
// says why. It is tested after the tail range.
enum class NoResultsTest { Negative, NonZero, One };   // One: a status still at the 1 it was sent with
struct NoResultsRule {
    const char* field = nullptr;    // null: no rule
    NoResultsTest test = NoResultsTest::Negative;
    const char* message = nullptr;  // null: no box
    bool information = false;       // the box is an information (caption MSGINFO), not a warning (MSG001)
};

// Inputs a model refuses together: with the model `model` chosen, `field` above `above` and, in one of
// the mountings `mountings` (codes), `otherField` above `otherAbove`, Calculate shows `message`
// (caption InformationText) and stops.
struct InputRefusal {
    const char* model;
    const char* field;
    double above;
    std::vector<int> mountings;
    const char* otherField;
    double otherAbove;
    const char* message;
};

// A range a result must lie in, given by two record fields: outside it (or with a bound not a
// number) the calculation shows `message` (caption MSG001, a warning) after the rows and then clears
// them: no results.
struct ResultRangeCheck {
    const char* field = nullptr;
    const char* lower = nullptr;
    const char* upper = nullptr;
    const char* message = nullptr;
};

// A launcher a form also serves (RV4KW on the RV4K form), with its own list entries.
struct VariantDef {
    const char* code;
    std::vector<int> listEntries{};   // entries of the per-model lists every model offers; empty: the model's
    const char* shownAs = nullptr;    // the code as titles and files spell it; null: the code
    const char* modelSuffix = nullptr;   // appended to every model name shown; the catalogue knows them without
};

struct SeriesDefinition {
    QString code;                   // series code: pictures "<code>/<code>_<n>", print title "<code> Series"
    QString pictureCode;            // the series whose pictures the form shows; empty: its own code
    QString formName;               // "FrmKTN": element of the language file
    LayoutKind layout = LayoutKind::ModelCombo;
    std::vector<ModelDef> models;
    std::vector<InputDef> inputs;
    std::vector<MountingDef> mountings;
    int firstMounting = 0;          // index of the mounting every show starts in (a history file may choose another)
    std::vector<MountingText> mountingTexts;
    RecordLayout record;
    RecordInit init;
    std::vector<const char*> keptFields;   // doubles that keep what the previous calculation left there
    QString table;                  // the series table of the constants
    std::vector<ConstantLookup> lookups;
    ProgramCalculation calculation; // set: the program calculates, the library is not called
    std::vector<ResultRowDef> rows;
    std::vector<ValueLineDef> valueLines;
    std::vector<InertComponent> inertComponents;
    std::vector<ExplainVariant> explainVariants;
    CompositeLoadDef compositeLoad;
    TitleDef title;
    std::vector<VariantDef> variants;
    NoResultsRule noResults;
    std::vector<InputRefusal> refusals;
    ResultRangeCheck resultRange;
    // Explanation controls are labels of this name pattern ("LabIntor%1") instead of the layout's
    // buttons; their box takes the row's caption as title, so a row declares only its text.
    const char* explainLabels = nullptr;
    // Print rows: empty, they follow from the inputs (PrintRowsOf); set, they are these.
    std::vector<PrintInputDef> printInputs;
    // The list (a control) whose choice of entry strokeChoiceItem picks the models' strokeChoiceVariant:
    // a change of it rebuilds the stroke list.
    const char* strokeChoice = nullptr;
    int strokeChoiceItem = 1;
    // A suffix the model names show that the record and the catalogue know them without ("-Z").
    const char* recordDropsSuffix = nullptr;
    QString seriesKey;              // TMomentBlock.SeriesKey (SeriesKeyRule::Fixed)
    QString historyKey;             // empty: the launcher's code
    QString printTitle;
    QString titleCode;              // shown for every occurrence of the code in the translated title; empty: the code
    FormPolicy policy;

    const LayoutNames& names() const { return NamesOf(layout); }
    const InputDef* input(const char* control) const;
    InputDef* input(const char* control);
    const InputDef* strokeInput() const;
    // Adds inputs in front of the input whose label is `before` (at the end when there is none).
    void insertInputs(const char* before, std::vector<InputDef> added);
    // Offset of a record field; throws std::out_of_range for a name the record does not have.
    std::size_t offset(const char* field) const { return record.offsetOf(field); }
    // The field a look-up's value lands in: the constant field of its column (null: none).
    const RecordField* lookupTarget(const ConstantLookup& lookup) const;
    // Component names of row n built from the layout's patterns (or the row's own spelling).
    QString rowName(const char* pattern, int number) const;
    QString hiddenMinName(const ResultRowDef& row) const;
    QString hiddenMaxName(const ResultRowDef& row) const;
    // The launcher codes the form serves: its code and its variants'.
    QStringList launchers() const;
};

// The print rows of a definition: its own when it declares them, else the mounting, the model and
// every printed input in panel order (headings as headings, a unit button's caption after the text).
std::vector<PrintInputDef> PrintRowsOf(const SeriesDefinition& def);

// Building blocks most members share.
// The heading "LblLxyz" and the three overhang inputs Lx, Ly, Lz (unit buttons Tag 5, 6, 7; lists
// "10", "20", "30"; empty text reads as 0; overlays per axis; the composite-load axes), written to
// the record fields Lx, Ly and Lz.
std::vector<InputDef> OverhangInputs(KeyFilter filter);
// Horizontal, ceiling, wall and vertical mounting (MS 1 to 4) with their pictures and overlays.
std::vector<MountingDef> FourMountings();
// Mountings "RBMS<n>" with pictures "ImgMS1", "ImgMs<n>" and overlays "ImgMs<n>_1", codes 1 to count.
std::vector<MountingDef> NumberedMountings(int count);

// Faults of a definition: overlapping or out-of-record fields, names of fields the record does not
// have or that play another role there, names that are not plain identifiers, rows without limits.
// Empty when the definition is sound.
std::vector<std::string> CheckDefinition(const SeriesDefinition& def);

} // namespace series
