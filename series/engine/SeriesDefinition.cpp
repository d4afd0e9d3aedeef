/*
 * Holds the layout names and form policies for each layout kind, the building of a constant
 * look-up's SQL statement, helper queries on a SeriesDefinition, and CheckDefinition, which walks
 * a definition and gathers every inconsistency as text. LookupStatement keeps user data out of the
 * SQL text by binding it, and CheckDefinition makes sure in advance that the names LookupStatement
 * puts into the text are plain identifiers and that the fields it reads exist. The factories at
 * the end build shared input and mounting lists that definitions can reuse.
 */
#include "series/engine/SeriesDefinition.h"

#include "core/units/CommonParameters.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>
#include <utility>

namespace series {

namespace {

// Names shared by the ModelCombo and RVSkeleton layouts; each pattern with "%1" becomes one row's
// control name through rowName, with the row number filled in.
const LayoutNames kModelComboNames = {
    "CBType", "LblType", "Panel17", "GBQFZS", "LblImage_Title", "lblcondition", "LblResult",
    {"LblName", "LblUnit", "LblValue", "LblMax", "LblValueResult"},
    "LblName%1", "PnlUnit%1", "SBUnit%1", "SBUnit%1Min", "SBUnit%1Max", "EdtValue%1", "EdtMax%1",
    "EDtMax%1Min", "EDtMax%1Max", "EdtResult%1", "SBShuoming%1",
};

// Names shared by the ModelList and Compact layouts, built the same way as kModelComboNames and
// using the same "%1" row patterns.
const LayoutNames kModelListNames = {
    "CBPNo", "LBLPNo", "Panel29", "LblMS", "lblqfPic", "LBLRLTJ", "lblCacleResult",
    {"LBItem", "LBLUNit", "LBLCACL", "LblMax", "LblResult"},
    "LblName%1", "PnlUnit%1", "SBUnit%1", "SBUnit%1Min", "SBUnit%1Max", "edtCalc%1", "EdtMax%1",
    "EdtMax%1Min", "EdtMax%1Max", "EdtResult%1", "Btexplain%1",
};

// Accepts only ASCII letters, underscores and non-leading digits, so "Lx1" passes while "1Lx",
// "a-b" and an empty or null string fail; names that pass this can be pasted into statement text.
bool isIdentifier(const char* s) {
    if (!s || !*s)
        return false;
    for (const char* p = s; *p; ++p) {
        const char c = *p;
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
                        (p != s && c >= '0' && c <= '9');
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// Two layout kinds share each name table; a kind added to the enum must be placed here too.
const LayoutNames& NamesOf(LayoutKind kind) {
    switch (kind) {
    case LayoutKind::ModelCombo:
    case LayoutKind::RVSkeleton:
        return kModelComboNames;
    case LayoutKind::ModelList:
    case LayoutKind::Compact:
        return kModelListNames;
    }
    // Reached only for a value outside the four enumerators.
    return kModelComboNames;
}

// A look-up without a table of its own reads the definition's table.
QString LookupTable(const SeriesDefinition& def, const ConstantLookup& lookup) {
    return lookup.table ? QString::fromLatin1(lookup.table) : def.table;
}

// Parameters are appended in the same order as their "?" marks. For example, column "Fmax" with
// one qualifier field gives "select Fmax from T where SeriesName=? and <qualifier column>=?",
// bound to the model text and then the qualifier's double. A named field absent from the record
// throws std::out_of_range.
BoundStatement LookupStatement(const SeriesDefinition& def, const ConstantLookup& lookup, const TCalcRecord& record) {
    // Only names of the member's fixed tables reach the text; the model and the qualifier value are
    // bound, so no text of a combo or a history file can change the statement.
    BoundStatement s;
    s.sql = QStringLiteral("select %1 from %2 where SeriesName=?").arg(QLatin1String(lookup.column), LookupTable(def, lookup));
    s.params << record.ModelText();
    if (lookup.qualifier) {
        const RecordField* q = def.record.find(lookup.qualifier);
        if (!q)
            throw std::out_of_range(std::string("record has no field ") + lookup.qualifier);
        s.sql += QStringLiteral(" and %1=?").arg(QLatin1String(q->Column()));
        s.params << record.Double(q->offset);
    }
    // The second qualifier is independent of the first here; CheckDefinition reports a second
    // qualifier that has no first.
    if (lookup.qualifier2) {
        const RecordField* q = def.record.find(lookup.qualifier2);
        if (!q)
            throw std::out_of_range(std::string("record has no field ") + lookup.qualifier2);
        s.sql += QStringLiteral(" and %1=?").arg(QLatin1String(q->Column()));
        s.params << record.Double(q->offset);
    }
    // The threshold is the sum of the listed fields, so fields holding 2.5 and 1.5 bind 4.
    // QString::arg fills both "%1" marks with the column, and the ascending order puts the
    // smallest qualifying row first.
    if (lookup.atLeast) {
        double threshold = 0;
        for (const char* name : lookup.thresholdSum) {
            const RecordField* f = def.record.find(name);
            if (!f)
                throw std::out_of_range(std::string("record has no field ") + name);
            threshold += record.Double(f->offset);
        }
        s.sql += QStringLiteral(" and %1>=? order by %1").arg(QLatin1String(lookup.atLeast));
        s.params << threshold;
    }
    return s;
}

// ModelCombo keeps every FormPolicy default; the other kinds override only what their case sets.
FormPolicy PolicyOf(LayoutKind kind) {
    FormPolicy p;
    switch (kind) {
    case LayoutKind::ModelCombo:
        break;
    case LayoutKind::RVSkeleton:
        p.titlePanel = true;
        p.zeroText = "0.00";
        p.rangeDecimals = 3;
        p.variantNames = true;
        break;
    case LayoutKind::ModelList:
    case LayoutKind::Compact:
        // The list always has a model; the key is its first letters; failures end quietly; limits
        // in two decimals, a zero minimum as well.
        p.requireModel = false;
        p.keyRule = SeriesKeyRule::FirstModelChars;
        p.keyChars = 3;
        p.zeroText = "0.00";
        p.hiddenDecimals = 2;
        p.rangeDecimals = 2;
        p.silentFailures = true;
        // ModelList and Compact share everything above and differ only in the settings that
        // follow.
        if (kind == LayoutKind::ModelList) {
            p.staleResults = true;
        } else {
            // Nothing before a form finished its show; results in decimal fields of two decimals.
            p.readinessGuard = true;
            p.resultDec = 2;
        }
        break;
    }
    return p;
}

// Matches the look-up's column against the columns of Constant-role fields only; the first match
// wins, and a null column finds nothing.
const RecordField* SeriesDefinition::lookupTarget(const ConstantLookup& lookup) const {
    if (!lookup.column)
        return nullptr;
    for (const RecordField& f : record.fields)
        if (f.role == moment::FieldRole::Constant && std::strcmp(f.Column(), lookup.column) == 0)
            return &f;
    return nullptr;
}

// The form's own code comes first, then each variant's code in declaration order; RegisterForm
// registers one launcher per entry, and duplicates are not removed.
QStringList SeriesDefinition::launchers() const {
    QStringList codes{code};
    for (const VariantDef& v : variants)
        codes << QString::fromLatin1(v.code);
    return codes;
}

// An explicit printInputs list replaces the derived one entirely. Otherwise the mounting group and
// model rows come first, then each printed input that has a label; an input without a control
// becomes a heading.
std::vector<PrintInputDef> PrintRowsOf(const SeriesDefinition& def) {
    if (!def.printInputs.empty())
        return def.printInputs;
    const LayoutNames& n = def.names();
    std::vector<PrintInputDef> rows = {{n.mountingGroup, PrintKind::Mounting}, {n.modelLabel, PrintKind::Text, n.modelCombo}};
    for (const InputDef& in : def.inputs) {
        if (!in.printed || !in.label)
            continue;
        if (!in.control)
            rows.push_back({in.label, PrintKind::Heading, nullptr, nullptr, in.modes});
        else
            rows.push_back({in.label, in.unitButton && !in.unitHidden ? PrintKind::TextWithUnit : PrintKind::Text, in.control,
                            in.unitButton, in.modes});
    }
    return rows;
}

// Returns the first input whose control matches; inputs without a control are skipped. `control`
// itself must not be null, because it goes to strcmp.
const InputDef* SeriesDefinition::input(const char* control) const {
    for (const InputDef& in : inputs)
        if (in.control && std::strcmp(in.control, control) == 0)
            return &in;
    return nullptr;
}

// Delegates to the const overload so both share one search.
InputDef* SeriesDefinition::input(const char* control) {
    return const_cast<InputDef*>(std::as_const(*this).input(control));
}

// The anchor is matched by label, not control. When no label matches, find_if yields end(), so the
// added inputs are appended.
void SeriesDefinition::insertInputs(const char* before, std::vector<InputDef> added) {
    auto at = std::find_if(inputs.begin(), inputs.end(),
                           [before](const InputDef& in) { return in.label && std::strcmp(in.label, before) == 0; });
    inputs.insert(at, added.begin(), added.end());
}

// Returns only the first input marked as the stroke list.
const InputDef* SeriesDefinition::strokeInput() const {
    for (const InputDef& in : inputs)
        if (in.strokeList)
            return &in;
    return nullptr;
}

// For example, pattern "EdtValue%1" with number 3 gives "EdtValue3".
QString SeriesDefinition::rowName(const char* pattern, int number) const {
    return QString::fromLatin1(pattern).arg(number);
}

// A row's own hidden-field name takes precedence over the layout pattern.
QString SeriesDefinition::hiddenMinName(const ResultRowDef& row) const {
    return row.hiddenMinName ? QString::fromLatin1(row.hiddenMinName) : rowName(names().hiddenMin, row.number);
}

QString SeriesDefinition::hiddenMaxName(const ResultRowDef& row) const {
    return row.hiddenMaxName ? QString::fromLatin1(row.hiddenMaxName) : rowName(names().hiddenMax, row.number);
}

// Gathers every fault instead of stopping at the first; an empty result means the definition
// passed.
std::vector<std::string> CheckDefinition(const SeriesDefinition& def) {
    std::vector<std::string> faults;
    const RecordLayout& rec = def.record;
    auto fault = [&faults](const std::string& text) { faults.push_back(text); };

    // Fields: inside the record, doubles on whole offsets, no two sharing a byte.
    std::vector<const RecordField*> sorted;
    // Example: offset 96, width 8 and record size 100 gives 104 > 100, which is reported as ending
    // outside.
    for (const RecordField& f : rec.fields) {
        sorted.push_back(&f);
        if (f.offset + f.width > rec.size)
            fault(std::string("field ") + f.name + " ends outside the record");
        if (f.type == FieldType::Double && f.width != 8)
            fault(std::string("field ") + f.name + " is a double of another width");
    }
    // After sorting by offset, only neighbours need comparing: a field at 0 of width 8 followed by
    // one at 4 gives 8 > 4, an overlap. Two fields at the same offset are reported too.
    std::sort(sorted.begin(), sorted.end(),
              [](const RecordField* a, const RecordField* b) { return a->offset < b->offset; });
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i - 1]->offset + sorted[i - 1]->width > sorted[i]->offset)
            fault(std::string("fields ") + sorted[i - 1]->name + " and " + sorted[i]->name + " overlap");
    std::set<std::string> fieldNames;
    for (const RecordField& f : rec.fields)
        if (!fieldNames.insert(f.name).second)
            fault(std::string("field name ") + f.name + " used twice");

    // Every field the form names is a double of the record that plays the part it is named for.
    using moment::FieldRole;
    // A null name, a missing field and a non-double field each produce the same single fault; an
    // empty role list accepts any role.
    auto needField = [&](const char* name, std::initializer_list<FieldRole> roles, const std::string& what) {
        const RecordField* f = name ? rec.find(name) : nullptr;
        if (!f || f->type != FieldType::Double) {
            fault(what + " names no double of the record (" + (name ? name : "none") + ")");
            return;
        }
        if (roles.size() != 0 && std::find(roles.begin(), roles.end(), f->role) == roles.end())
            fault(what + " names field " + name + " of another role");
    };
    // The column is checked as well as the name, because LookupStatement pastes columns into the
    // statement text.
    for (const RecordField& f : rec.fields)
        if (f.type == FieldType::Double && (!isIdentifier(f.name) || !isIdentifier(f.Column())))
            fault(std::string("field ") + f.name + " has no plain name or column");
    for (const InputDef& in : def.inputs) {
        const std::string name = in.control ? in.control : "?";
        if (in.record != RecordValue::None)
            needField(in.field, {FieldRole::Input}, "input " + name);
        // The engine shows an input's overlays only for an input that has one at all.
        if (!in.overlay && !in.overlayPerMounting.empty())
            fault("input " + name + " has overlays by mounting but no overlay of its own");
        if (in.overlayPerMounting.size() > def.mountings.size())
            fault("input " + name + " has overlays for more mountings than the form has");
    }
    for (const ConstantLookup& l : def.lookups) {
        // A column that is not a plain name skips that look-up's remaining checks, since
        // lookupTarget would compare against it.
        if (!isIdentifier(l.column)) {
            fault("look-up column is no plain name");
            continue;
        }
        if (l.table && !isIdentifier(l.table))
            fault("look-up table is no plain name");
        if (!def.lookupTarget(l))
            fault(std::string("look-up ") + l.column + " names no constant field of the record");
        if (l.qualifier)
            needField(l.qualifier, {FieldRole::Input}, std::string("qualifier of ") + l.column);
        if (l.atLeast && !isIdentifier(l.atLeast))
            fault(std::string("threshold column of ") + l.column + " is no plain name");
        if (l.atLeast && l.thresholdSum.empty())
            fault(std::string("threshold look-up ") + l.column + " adds no fields");
        for (const char* term : l.thresholdSum)
            needField(term, {FieldRole::Input, FieldRole::Constant}, std::string("threshold of ") + l.column);
        if (l.qualifier2)
            needField(l.qualifier2, {FieldRole::Input}, std::string("second qualifier of ") + l.column);
        if (l.qualifier2 && !l.qualifier)
            fault(std::string("look-up of ") + l.column + " has a second qualifier without a first");
    }
    if (def.strokeChoice && !def.input(def.strokeChoice))
        fault(std::string("the stroke choice ") + def.strokeChoice + " is no input");
    // modelCount must lie in 0..number of models; the message is the same for a negative count.
    for (const MountingDef& m : def.mountings)
        if (m.modelCount < 0 || m.modelCount > int(def.models.size()))
            fault(std::string("mounting ") + (m.radio ? m.radio : "?") + " offers more models than there are");
    // The definition's table is checked only when look-ups exist, because only they put it into
    // statement text.
    if (!def.lookups.empty() && !isIdentifier(def.table.toLatin1().constData()))
        fault("table is no plain name");
    for (const char* kept : def.keptFields)
        needField(kept, {}, "kept field");
    // "CalcStatus" is exempt from the field check; any other name must be an Output double.
    if (const char* f = def.noResults.field; f && std::strcmp(f, "CalcStatus") != 0)
        needField(f, {FieldRole::Output}, "no-results rule");
    std::set<int> rowNumbers;
    for (const ResultRowDef& row : def.rows) {
        const std::string what = "row " + std::to_string(row.number);
        // Row numbers must be unique; the set is reused below to check that explanation variants
        // point at real rows.
        if (!rowNumbers.insert(row.number).second)
            fault(what + " defined twice");
        needField(row.field, {FieldRole::Input, FieldRole::Output}, what + " value");
        if (row.plusField)
            needField(row.plusField, {FieldRole::Input, FieldRole::Output}, what + " value");
        for (const Limit* lim : {&row.min, &row.max})
            if (lim->kind == LimitKind::Record)
                needField(lim->field, {FieldRole::Limit, FieldRole::Constant}, what + " limit");
        for (const std::vector<FieldIs>& alternative : row.shownWhen)
            for (const FieldIs& c : alternative)
                needField(c.field, {FieldRole::Input}, what + " condition");
        // A row needs either a fixed unit or a common parameter, and a common parameter must
        // belong to some category.
        if (!row.fixedUnit && row.commonPara == 0)
            fault(what + " has no unit");
        if (row.commonPara != 0 && units::common::CategoryOf(row.commonPara) == 0)
            fault(what + " binds " + std::to_string(row.commonPara) + ", which is no common parameter");
        // The title key can come from the row or from the definition's explainLabels, but the text
        // key must come from the row.
        if ((!row.explainTitle && !def.explainLabels) || !row.explainText)
            fault(what + " has no explanation keys");
        if (row.hint.field) {
            needField(row.hint.field, {}, what + " hint");
            for (const char* f : row.hint.anyFieldIs)
                needField(f, {}, what + " hint");
            if (!row.hint.title || !row.hint.text)
                fault(what + " hint has no explanation keys");
        }
    }
    for (const ValueLineDef& v : def.valueLines)
        needField(v.field, {FieldRole::Output}, std::string("value line ") + (v.value ? v.value : "?"));
    for (const ExplainVariant& v : def.explainVariants) {
        if (!rowNumbers.count(v.row))
            fault("explanation variant of row " + std::to_string(v.row) + ", which does not exist");
        for (const std::vector<const char*>* fields : {&v.anyFieldIs, &v.allFieldsAre})
            for (const char* f : *fields)
                needField(f, {}, "explanation variant of row " + std::to_string(v.row));
    }
    for (const InputDef& in : def.inputs) {
        // The locking input must exist and be a DropDownList.
        if (in.lockedBy && (!def.input(in.lockedBy) || def.input(in.lockedBy)->kind != InputKind::DropDownList))
            fault(std::string("input ") + (in.control ? in.control : "?") + " is locked by no list");
        // Per-mounting entries and locked texts may not outnumber the mountings; an empty
        // mountingEntries list is allowed.
        if ((!in.mountingEntries.empty() && in.mountingEntries.size() > def.mountings.size()) ||
            in.lockedText.size() > def.mountings.size())
            fault(std::string("input ") + (in.control ? in.control : "?") + " names more mountings than the form has");
    }
    for (const InputRefusal& r : def.refusals) {
        needField(r.field, {FieldRole::Input}, "refusal");
        needField(r.otherField, {FieldRole::Input}, "refusal");
        if (!r.message || !r.model)
            fault("refusal without a model or a message");
    }
    if (def.resultRange.field) {
        needField(def.resultRange.field, {FieldRole::Output}, "result range");
        needField(def.resultRange.lower, {FieldRole::Output, FieldRole::Limit}, "result range");
        needField(def.resultRange.upper, {FieldRole::Output, FieldRole::Limit}, "result range");
        if (!def.resultRange.message)
            fault("result range without a message");
    }
    // The followed input must exist and have language items.
    for (const InputDef& in : def.inputs)
        if (in.entriesFollow && (!def.input(in.entriesFollow) || def.input(in.entriesFollow)->languageItems == 0))
            fault(std::string("input ") + (in.control ? in.control : "?") + " follows no language list");
    if (def.policy.tailRangeField) {
        needField(def.policy.tailRangeField, {FieldRole::Input}, "tail range");
        if (!def.policy.tailRangeMessage)
            fault("tail range without a message");
    }
    for (const ModelDef& m : def.models)
        if (!m.name || !*m.name)
            fault("a model without a name");
    // At least one mounting is required, and firstMounting must index one of them.
    if (def.mountings.empty())
        fault("no mounting");
    else if (def.firstMounting < 0 || def.firstMounting >= int(def.mountings.size()))
        fault("the first mounting is not one of the form's");
    return faults;
}

// Builds a heading followed by three axis inputs that share the fixed choices "10", "20" and "30";
// each axis's record field is also its overlay, and the given filter applies to all three.
std::vector<InputDef> OverhangInputs(KeyFilter filter) {
    static const std::vector<const char*> kOverhangs = {"10", "20", "30"};
    const auto axis = [&](const char* label, const char* control, const char* unit, int tag, const char* field,
                          int gravityAxis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .filter = filter, .exit = ExitCheck::ComboRange, .readEmpty = true,
                        .fixedItems = kOverhangs, .overlay = field, .record = RecordValue::UnitValue,
                        .field = field, .selectAfterUnitCycle = true, .gravityAxis = gravityAxis};
    };
    return {
        InputDef{.label = "LblLxyz", .kind = InputKind::Heading},
        axis("LblLx", "CBLx", "SBLx", 5, "Lx", 1),
        axis("LblLy", "CBLy", "SBLy", 6, "Ly", 2),
        axis("LblLz", "CBLz", "SBLz", 7, "Lz", 3),
    };
}

// The four standard mountings, numbered 1 to 4 in radio order.
std::vector<MountingDef> FourMountings() {
    return {
        {"RBShuiping", "ImgFirst", "ImgFirst_1", 1},
        {"RBTianjing", "ImgSecond", "ImgSecond_1", 2},
        {"RBBi", "ImgThird", "ImgThird_1", 3},
        {"RBChuizhi", "ImgForth", "ImgForth_1", 4},
    };
}

// Returns at most four mountings, so a count of 2 gives RBMS1 and RBMS2 numbered 1 and 2. A count
// of zero or less gives an empty list, which CheckDefinition reports as "no mounting".
std::vector<MountingDef> NumberedMountings(int count) {
    static const char* const radios[] = {"RBMS1", "RBMS2", "RBMS3", "RBMS4"};
    static const char* const pictures[] = {"ImgMS1", "ImgMs2", "ImgMs3", "ImgMs4"};
    static const char* const overlays[] = {"ImgMs1_1", "ImgMs2_1", "ImgMs3_1", "ImgMs4_1"};
    std::vector<MountingDef> out;
    for (int i = 0; i < count && i < 4; ++i)
        out.push_back({radios[i], pictures[i], overlays[i], i + 1});
    return out;
}

} // namespace series
