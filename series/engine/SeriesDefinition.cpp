#include "series/engine/SeriesDefinition.h"

#include "core/units/CommonParameters.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace series {

namespace {

const LayoutNames kModelComboNames = {
    "CBType", "LblType", "Panel17", "GBQFZS", "LblImage_Title", "lblcondition", "LblResult",
    {"LblName", "LblUnit", "LblValue", "LblMax", "LblValueResult"},
    "LblName%1", "PnlUnit%1", "SBUnit%1", "SBUnit%1Min", "SBUnit%1Max", "EdtValue%1", "EdtMax%1",
    "EDtMax%1Min", "EDtMax%1Max", "EdtResult%1", "SBShuoming%1",
};

const LayoutNames kModelListNames = {
    "CBPNo", "LBLPNo", "Panel29", "LblMS", "lblqfPic", "LBLRLTJ", "lblCacleResult",
    {"LBItem", "LBLUNit", "LBLCACL", "LblMax", "LblResult"},
    "LblName%1", "PnlUnit%1", "SBUnit%1", "SBUnit%1Min", "SBUnit%1Max", "edtCalc%1", "EdtMax%1",
    "EdtMax%1Min", "EdtMax%1Max", "EdtResult%1", "Btexplain%1",
};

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

const LayoutNames& NamesOf(LayoutKind kind) {
    switch (kind) {
    case LayoutKind::ModelCombo:
    case LayoutKind::RVSkeleton:
        return kModelComboNames;
    case LayoutKind::ModelList:
    case LayoutKind::Compact:
        return kModelListNames;
    }
    return kModelComboNames;
}

BoundStatement LookupStatement(const QString& table, const ConstantLookup& lookup, const TCalcRecord& record) {
    // Only names of the member's fixed tables reach the text; the model and the qualifier value are
    // bound, so no text of a combo or a history file can change the statement.
    BoundStatement s;
    s.sql = QStringLiteral("select %1 from %2 where SeriesName=?").arg(QLatin1String(lookup.column), table);
    s.params << record.ModelText();
    if (lookup.qualifier) {
        s.sql += QStringLiteral(" and %1=?").arg(QLatin1String(lookup.qualifier));
        s.params << record.Double(lookup.qualifierOffset);
    }
    return s;
}

const InputDef* SeriesDefinition::input(const char* control) const {
    for (const InputDef& in : inputs)
        if (in.control && std::strcmp(in.control, control) == 0)
            return &in;
    return nullptr;
}

const InputDef* SeriesDefinition::strokeInput() const {
    for (const InputDef& in : inputs)
        if (in.strokeList)
            return &in;
    return nullptr;
}

QString SeriesDefinition::rowName(const char* pattern, int number) const {
    return QString::fromLatin1(pattern).arg(number);
}

QString SeriesDefinition::hiddenMinName(const ResultRowDef& row) const {
    return row.hiddenMinName ? QString::fromLatin1(row.hiddenMinName) : rowName(names().hiddenMin, row.number);
}

QString SeriesDefinition::hiddenMaxName(const ResultRowDef& row) const {
    return row.hiddenMaxName ? QString::fromLatin1(row.hiddenMaxName) : rowName(names().hiddenMax, row.number);
}

std::vector<std::string> CheckDefinition(const SeriesDefinition& def) {
    std::vector<std::string> faults;
    const RecordLayout& rec = def.record;
    auto fault = [&faults](const std::string& text) { faults.push_back(text); };

    // Fields: inside the record, doubles on whole offsets, no two sharing a byte.
    std::vector<const RecordField*> sorted;
    for (const RecordField& f : rec.fields) {
        sorted.push_back(&f);
        if (f.offset + f.width > rec.size)
            fault(std::string("field ") + f.name + " ends outside the record");
        if (f.type == FieldType::Double && f.width != 8)
            fault(std::string("field ") + f.name + " is a double of another width");
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const RecordField* a, const RecordField* b) { return a->offset < b->offset; });
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i - 1]->offset + sorted[i - 1]->width > sorted[i]->offset)
            fault(std::string("fields ") + sorted[i - 1]->name + " and " + sorted[i]->name + " overlap");
    std::set<std::string> fieldNames;
    for (const RecordField& f : rec.fields)
        if (!fieldNames.insert(f.name).second)
            fault(std::string("field name ") + f.name + " used twice");

    // Every offset the form reads or writes is a double the layout names.
    auto isDouble = [&rec](std::size_t offset) {
        return std::any_of(rec.fields.begin(), rec.fields.end(), [offset](const RecordField& f) {
            return f.type == FieldType::Double && f.offset == offset;
        });
    };
    auto needDouble = [&](std::size_t offset, const std::string& what) {
        if (!isDouble(offset))
            fault(what + " points at no double of the record (offset " + std::to_string(offset) + ")");
    };
    for (const InputDef& in : def.inputs)
        if (in.record != RecordValue::None)
            needDouble(in.offset, std::string("input ") + (in.control ? in.control : "?"));
    for (const ConstantLookup& l : def.lookups) {
        needDouble(l.offset, std::string("look-up ") + (l.column ? l.column : "?"));
        if (!isIdentifier(l.column))
            fault("look-up column is no plain name");
        if (l.qualifier) {
            if (!isIdentifier(l.qualifier))
                fault("look-up qualifier is no plain name");
            needDouble(l.qualifierOffset, std::string("qualifier ") + l.qualifier);
        }
    }
    if (!def.lookups.empty() && !isIdentifier(def.table.toLatin1().constData()))
        fault("table is no plain name");
    std::set<int> rowNumbers;
    for (const ResultRowDef& row : def.rows) {
        const std::string what = "row " + std::to_string(row.number);
        if (!rowNumbers.insert(row.number).second)
            fault(what + " defined twice");
        needDouble(row.valueOffset, what + " value");
        for (const Limit* lim : {&row.min, &row.max})
            if (lim->kind == LimitKind::Record)
                needDouble(lim->offset, what + " limit");
        if (row.shownUnlessOffset != NoOffset)
            needDouble(row.shownUnlessOffset, what + " condition");
        if (!row.fixedUnit && row.commonPara == 0)
            fault(what + " has no unit");
        if (row.commonPara != 0 && units::common::CategoryOf(row.commonPara) == 0)
            fault(what + " binds " + std::to_string(row.commonPara) + ", which is no common parameter");
        if (!row.explainTitle || !row.explainText)
            fault(what + " has no explanation keys");
    }
    for (const ModelDef& m : def.models)
        if (!m.name || !*m.name)
            fault("a model without a name");
    if (def.mountings.empty())
        fault("no mounting");
    return faults;
}

std::vector<InputDef> OverhangInputs(KeyFilter filter, std::size_t lx) {
    static const std::vector<const char*> kOverhangs = {"10", "20", "30"};
    const auto axis = [&](const char* label, const char* control, const char* unit, int tag, const char* overlay,
                          std::size_t offset) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .filter = filter, .exit = ExitCheck::ComboRange, .readEmpty = true,
                        .fixedItems = kOverhangs, .overlay = overlay, .record = RecordValue::UnitValue,
                        .offset = offset, .selectAfterUnitCycle = true};
    };
    return {
        InputDef{.label = "LblLxyz", .kind = InputKind::Heading},
        axis("LblLx", "CBLx", "SBLx", 5, "Lx", lx),
        axis("LblLy", "CBLy", "SBLy", 6, "Ly", lx + 8),
        axis("LblLz", "CBLz", "SBLz", 7, "Lz", lx + 16),
    };
}

std::vector<PrintInputDef> OverhangPrintRows() {
    return {
        {"LblLxyz", PrintKind::Heading},
        {"LblLx", PrintKind::TextWithUnit, "CBLx", "SBLx"},
        {"LblLy", PrintKind::TextWithUnit, "CBLy", "SBLy"},
        {"LblLz", PrintKind::TextWithUnit, "CBLz", "SBLz"},
    };
}

std::vector<MountingDef> FourMountings() {
    return {
        {"RBShuiping", "ImgFirst", "ImgFirst_1", 1},
        {"RBTianjing", "ImgSecond", "ImgSecond_1", 2},
        {"RBBi", "ImgThird", "ImgThird_1", 3},
        {"RBChuizhi", "ImgForth", "ImgForth_1", 4},
    };
}

} // namespace series
