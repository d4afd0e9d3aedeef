#pragma once
// The unit manager: every unit of measure, every numeric parameter a series form asks for or shows,
// and the user's unit schemes; conversion between a parameter's units, the binding of unit buttons
// to their fields, and the range checks of inputs.
//
// A bound field's Tag holds the index of its unit button in the owning form's component list, so
// reading and checking a field finds its button through the form.
//
// Where CurNum stands: for an input (a combo box, or an editable rich edit) it is the value in the
// parameter's default unit; for a result field (a read-only rich edit) it is the value in the unit
// shown, as SetResultValue leaves it, and cycling the unit converts it along with the text.
#include "core/units/SchemeRow.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

struct QueryRows;
class QComboBox;
class QObject;
class TRichEdit;
class QWidget;
class TForm;
class TSpeedButtonEx;
class TXMLLan;

// One unit of a category.
struct TUnitItem {
    int8_t SubUnitCategoryId = 0;
    QString UnitName;           // the catalogue's own name ("degF"); captions come from the language file
    double MultiPlier = 1.0;    // base value = value * MultiPlier - AddNum
    double AddNum = 0.0;
};

// One unit category with its units in ascending sub-category order.
struct TSingleUnit {
    int8_t UnitCategoryId = 0;
    int8_t Count = 0;
    std::vector<TUnitItem> Units;
};

// One unit variant of a parameter: the parameter expressed in one unit.
struct TSinglePop {
    int IsDefaultUnit = 0;      // 1: the unit the calculation takes the value in
    int8_t Avail_DecPoint = 0;
    double InputMin = 0.0;
    double InputMax = 0.0;
    int Confine = 0;            // 0 min<x<max, 1 min<=x<max, 2 min<x<=max, 3 min<=x<=max
    double DefNum = 0.0;
    std::vector<double> PopData;   // popular values, ascending, duplicates kept
    const TUnitItem* UnitItem = nullptr;
    const TSingleUnit* SingleUnit = nullptr;
    int8_t PopCount = 0;
};

// One parameter. Records keep their address for their whole life: unit buttons point at them.
struct TSinglePara {
    int LanId = 1033;
    int SeriesID = 0;           // 0 for the common parameters
    int ParaId = 0;
    const TSingleUnit* SingleUnit = nullptr;
    std::vector<TSinglePop> Pops;   // the first variant is the base unit of the category
};

// Where the unit buttons' hint goes: the main window sets this to its hint line. No-op by default.
extern std::function<void(const QString&)> UnitHintSink;

class TUnitManag {
public:
    static constexpr int CatalogueLanguage = 1033;   // the parameter rows are kept in this language only

    // Loads the unit categories, the common parameters and the unit schemes from the data module.
    // Without a catalogue every table stays empty.
    explicit TUnitManag(int languageId);
    ~TUnitManag();
    TUnitManag(const TUnitManag&) = delete;
    TUnitManag& operator=(const TUnitManag&) = delete;

    int LanguageId() const { return m_languageId; }
    // Result of the last range check; true after creation.
    bool InputValid = true;

    // --- tables and loading
    void ResetParameters();
    void LoadSchemes();
    void LoadSeriesParameters(int seriesId);

    const TSingleUnit* FindUnitCategory(int unitCategoryId) const;
    const TUnitItem* FindUnitRecord(int unitCategoryId, int subUnitCategoryId) const;
    TSinglePara* FindParameter(int seriesId, int paraId) const;
    // Answers true and sets both outputs from the first matching row; true without touching the
    // outputs when no row matches.
    bool FindSchemeUnit(int schemeId, int seriesId, int itemId, int& unitCategoryId,
                        int& subUnitCategoryId) const;

    const std::vector<TSingleUnit>& Units() const { return m_units; }
    int ParameterCount() const { return int(m_params.size()); }
    const TSinglePara* Parameter(int index) const;
    const std::vector<TSchemeRow>& SchemeRows() const { return m_schemes; }

    // --- conversion
    static double ToBaseUnit(const TSinglePop& pop, double value);
    // Text of a base-unit value in the variant's unit (general format, 4 digits).
    static void FormatFromBase(const TSinglePop& pop, QString& text, double value);
    static double ConvertUnit(const TSinglePop& fromPop, const TSinglePop& toPop, double value);
    // The unit caption of a variant from the language file: UnitName<category><sub-category>.
    static QString UnitCaption(const TSinglePop& pop, const TXMLLan* lan);
    // The caption of a unit named by its catalogue name ("Nm"), for a value shown in that unit only;
    // the name itself when the catalogue or the language file has no such unit.
    QString CaptionOfUnitNamed(const QString& unitName, const TXMLLan* lan) const;

    // --- unit buttons
    void BindComboUnitButton(int seriesId, int paraId, QComboBox* combo, TSpeedButtonEx* button);
    void BindEditUnitButton(int seriesId, int itemId, int paraId, TRichEdit* edit, TSpeedButtonEx* button,
                            const TXMLLan* lan, bool common);
    void RefreshUnitButton(TSpeedButtonEx* button, const TXMLLan* lan);
    void FillPopularValues(TSpeedButtonEx* button);
    void FillDefaultValues(TSpeedButtonEx* button);
    void CycleUnit(TSpeedButtonEx* button, const TXMLLan* lan);
    void SelectUnit(TSpeedButtonEx* button, int index, const TXMLLan* lan);
    // The button shows the unit the other button shows, where its parameter has that unit (a result
    // row in the unit its input was given in); otherwise it keeps its own.
    void ShowUnitOf(TSpeedButtonEx* button, const TSpeedButtonEx* other, const TXMLLan* lan);
    void SetResultValue(TSpeedButtonEx* button, double value);
    // Reads a combo box or rich edit into its button's CurNum. False when nothing could be stored: a
    // rich-edit text that is not a number (no message; the caller decides) or a drop-down list
    // without a selection. A combo text that is not a number is reported and read as 0.
    bool ReadInputValue(QWidget* control, TForm* form);
    // Shows the unit hint when the user may switch units.
    void UnitButtonMouseMove(QObject* sender);

    // --- range checks (the result is also left in InputValid). Leaving a field checks what was typed:
    // an empty field passes and stays empty, a text that is not a number is refused as it stands.
    // Whether a value in the variant's unit lies within its limits; never for a non-finite value.
    static bool WithinInputLimits(const TSinglePop& pop, double value);
    // The range message of a variant: "<MSG0017><min><= value <= <max><unit caption>".
    static QString RangeMessage(const TSinglePop& pop, const QString& unitCaption, const TXMLLan* lan);
    bool CheckComboRange(QComboBox* combo, TForm* form, const TXMLLan* lan);
    bool CheckEditRange(TRichEdit* edit, TForm* form, const TXMLLan* lan);
    bool CheckComboRangeEx(const QString& caption, QComboBox* combo, TForm* form, const TXMLLan* lan);
    bool CheckEditRangeEx(const QString& caption, TRichEdit* edit, TForm* form, const TXMLLan* lan);
    // The check Calculate runs on every input shown: an empty text (the box names the field by its
    // caption), a text that is not a number or a value out of range shows its box, takes the focus
    // and answers false; a good value is read, as the text stands, into the button's CurNum.
    // Drop-down lists are read as they stand.
    bool CheckShownInput(QWidget* control, TForm* form, const TXMLLan* lan, const QString& caption);
    // The external acceleration of the KTE variant forms, a whole number of G from 1 to 5; anything
    // else is refused with the range box and shown as the number read. An empty field passes and
    // stays empty: CheckShownInput refuses it at Calculate.
    bool CheckAccelInput(const QString& caption, QComboBox* combo, TForm* form, const TXMLLan* lan);
    // Run-time limits given in the default unit; confine -1 keeps the limit kinds.
    void SetParaLimits(TSinglePara* para, int confine, double newMin, double newMax, bool changeMin,
                       bool changeMax);

    // CurNum for a value v typed in the button's current unit, and the text of CurNum in that unit.
    static double InputToCurNum(const TSpeedButtonEx* button, double v);
    static QString CurNumText(const TSpeedButtonEx* button);
    // The text of a value given in the parameter's default unit, in the unit the button shows.
    static QString DefaultValueText(const TSpeedButtonEx* button, double value);

private:
    void loadUnitCategories();
    void loadCommonParameters();
    // State of one load: a new parameter starts when the id changes, a new variant when the
    // sub-category is new for the parameter.
    struct ParaLoad {
        std::optional<int> lastParaId;
        std::vector<int> subsSeen;
    };
    void appendRow(const QueryRows& rows, int row, bool seriesRow, ParaLoad& load);
    void applyScheme(TSpeedButtonEx* button, int seriesId, int itemId);
    void hookMouseMove(TSpeedButtonEx* button);
    void renewCaption(TSpeedButtonEx* button, const TXMLLan* lan);
    enum class CheckKind { Plain, ComboEx, EditEx };
    bool checkRange(QWidget* control, const QString& text, TForm* form, const TXMLLan* lan, CheckKind kind,
                    const QString& caption, bool writeBack = true);

    int m_languageId = 0;
    std::vector<TSingleUnit> m_units;
    std::vector<std::unique_ptr<TSinglePara>> m_params;
    std::set<int> m_loadedSeries;   // series whose parameters m_params holds
    std::vector<TSchemeRow> m_schemes;
};
