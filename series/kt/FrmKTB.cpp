#include "series/kt/FrmKTB.h"

#include "core/mainwindow/SeriesLaunchers.h"
#include "core/synthesis/FrmSynthesis.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "series/kt/KTBForm.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

using namespace series;

namespace {

// Record offsets of the KTB record (320 bytes). The frame's slots 120, 128 and 144 carry the mean
// speed, the load distance and the eccentricity in this form.
namespace off {
constexpr std::size_t MS = 104, P = 112, Va = 120, LL = 128, m = 136, L = 144;
constexpr std::size_t PressureMax = 152, SpeedMax = 160, SpeedMin = 168, Energy = 224, MassMax = 232;
constexpr std::size_t Pmin = 240, mN = 248, mG = 256, BigD = 264, Smalld = 272;
// Catalogue constants of the rod's buckling check, in two of the spare doubles: the form offers no
// stroke, so the model's longest is sent.
constexpr std::size_t St = 176, Lr = 184;
} // namespace off

constexpr std::size_t kRecordSize = 320;

// Mounting codes sent as MS.
constexpr int kVertical = 1;
constexpr int kHorizontal = 2;

RecordLayout makeRecord() {
    RecordLayout r;
    r.size = kRecordSize;
    r.fields = {
        {"ModelText", 0, 100, FieldType::Text},
        {"Reserved", 100, 4, FieldType::Reserved},
        {"MS", off::MS, 8, FieldType::Double},
        {"P", off::P, 8, FieldType::Double},
        {"Va", off::Va, 8, FieldType::Double},
        {"LL", off::LL, 8, FieldType::Double},
        {"m", off::m, 8, FieldType::Double},
        {"L", off::L, 8, FieldType::Double},
        {"PressureMax", off::PressureMax, 8, FieldType::Double},
        {"SpeedMax", off::SpeedMax, 8, FieldType::Double},
        {"SpeedMin", off::SpeedMin, 8, FieldType::Double},
    };
    r.fields.push_back({"St", off::St, 8, FieldType::Double});
    r.fields.push_back({"Lr", off::Lr, 8, FieldType::Double});
    // The doubles the library neither reads nor writes still travel as 1.0.
    static const char* const spare[] = {"Spare192", "Spare200", "Spare208", "Spare216"};
    for (std::size_t i = 0; i < 4; ++i)
        r.fields.push_back({spare[i], 192 + 8 * i, 8, FieldType::Double});
    const std::vector<RecordField> rest = {
        {"Energy", off::Energy, 8, FieldType::Double},
        {"MassMax", off::MassMax, 8, FieldType::Double},
        {"Pmin", off::Pmin, 8, FieldType::Double},
        {"mN", off::mN, 8, FieldType::Double},
        {"mG", off::mG, 8, FieldType::Double},
        {"BigD", off::BigD, 8, FieldType::Double},
        {"Smalld", off::Smalld, 8, FieldType::Double},
        {"CalcStatus", 280, 4, FieldType::Int32},
        {"TailText", 284, 20, FieldType::Text},
        {"TailOne1", 304, 8, FieldType::Double},
        {"TailOne2", 312, 8, FieldType::Double},
    };
    r.fields.insert(r.fields.end(), rest.begin(), rest.end());
    return r;
}

SeriesDefinition makeDefinition() {
    SeriesDefinition d;
    d.code = QStringLiteral("KTB");
    d.formName = QStringLiteral("FrmKTB");
    d.layout = LayoutKind::ModelList;
    d.models = {{"KTB6-Z"}, {"KTB10-Z"}, {"KTB16-Z"}, {"KTB20-Z"}};

    // The combos keep the popular values their binding fills in; none has a key filter.
    d.inputs = {
        {.label = "LBLP", .control = "CBP", .kind = InputKind::EditableCombo, .unitButton = "SBP", .unitTag = 1,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .offset = off::P},
        {.label = "LBVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 2,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .offset = off::Va},
        {.label = "LBLLL", .control = "CBLL", .kind = InputKind::EditableCombo, .unitButton = "SBLL", .unitTag = 3,
         .exit = ExitCheck::ComboRange, .overlay = "L", .record = RecordValue::UnitValue, .offset = off::LL,
         .overlayPerMounting = {"L", "LL"}},
        {.label = "LBLM", .control = "CBM", .kind = InputKind::RichEdit, .unitButton = "SBM", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .overlay = "M", .record = RecordValue::UnitValue,
         .offset = off::m, .gravityButton = true},
        // The eccentricity is written in both mountings; only the horizontal one shows it.
        {.label = "LBLL", .control = "CBL", .kind = InputKind::EditableCombo, .unitButton = "SBL", .unitTag = 5,
         .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L", .record = RecordValue::UnitValue,
         .offset = off::L, .modes = {kHorizontal}, .overlayPerMounting = {nullptr, "L"}},
    };

    d.mountings = {
        {"RBMS1", "ImgMS1", "ImgMs1_1", kVertical},
        {"RBMS2", "ImgMs2", "ImgMs2_1", kHorizontal},
    };

    d.record = makeRecord();
    // The slot at 224 keeps what the previous calculation returned; the two diameters are read
    // again before every call anyway.
    d.init.keptDoubles = {off::Energy, off::BigD, off::Smalld};

    d.table = QStringLiteral("KTB");
    d.lookups = {
        {"Pmin", nullptr, NoOffset, off::Pmin},
        {"mN", nullptr, NoOffset, off::mN},
        {"mG", nullptr, NoOffset, off::mG},
        {"BigD", nullptr, NoOffset, off::BigD},
        {"Smalld", nullptr, NoOffset, off::Smalld},
        {"St", nullptr, NoOffset, off::St},
        {"Lr", nullptr, NoOffset, off::Lr},
    };

    // All three rows change unit with the scheme; the layout spells several of their parts its own way.
    d.rows = {
        {.number = 1, .valueOffset = off::P, .decimals = 2, .min = RecordLimit(off::Pmin),
         .max = RecordLimit(off::PressureMax), .commonPara = 900, .schemeItem = 6, .explainTitle = "KTB1",
         .explainText = "KTB2", .nameLabelName = "LBlPR", .rangeName = "EDTMax1"},
        {.number = 2, .valueOffset = off::Va, .decimals = 2, .min = RecordLimit(off::SpeedMin),
         .max = RecordLimit(off::SpeedMax), .commonPara = 930, .schemeItem = 7, .explainTitle = "KTB3",
         .explainText = "KTB4", .nameLabelName = "LBLVaR", .rangeName = "EdTMax2", .unitMinName = "SBUnit2min"},
        {.number = 3, .valueOffset = off::m, .decimals = 2, .max = RecordLimit(off::MassMax), .commonPara = 920,
         .schemeItem = 8, .explainTitle = "KTB5", .explainText = "KTB6", .hiddenMaxName = "EdTMax3Max",
         .nameLabelName = "LBLMR", .rangeName = "EDTmax3", .unitMinName = "SBUnit3min", .unitMaxName = "SBUnit3max"},
    };

    d.printInputs = {
        {"LblMS", PrintKind::Mounting},
        {"LBLPNo", PrintKind::Text, "CBPNo"},
        {"LBLP", PrintKind::TextWithUnit, "CBP", "SBP"},
        {"LBVa", PrintKind::TextWithUnit, "CBVa", "SBVa"},
        {"LBLLL", PrintKind::TextWithUnit, "CBLL", "SBLL"},
        {"LBLM", PrintKind::TextWithUnit, "CBM", "SBM"},
        {"LBLL", PrintKind::TextWithUnit, "CBL", "SBL", {kHorizontal}},
    };
    d.seriesKey = QStringLiteral("KTB");
    d.historyKey = QStringLiteral("KTB-Z");
    d.printTitle = QStringLiteral("KTB-Z Series");

    FormPolicy& p = d.policy;
    p.requireModel = false;   // the drop-down list always has a model
    p.readinessGuard = true;
    p.keyRule = SeriesKeyRule::FirstModelChars;
    p.keyChars = 3;
    p.hiddenDecimals = 2;
    p.rangeDecimals = 2;
    p.zeroText = "0.00";
    p.resultDec = 2;
    p.silentFailures = true;
    p.staleResults = true;
    return d;
}

} // namespace

const SeriesDefinition& TFrmKTB::KTBDefinition() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmKTB::TFrmKTB(QWidget* parent) : TSeriesFormEngine(KTBDefinition(), parent) {}

QString TFrmKTB::RecordModelText() const { return m_model->currentText().trimmed(); }

void TFrmKTB::FormShow() {
    TSeriesFormEngine::FormShow();
    // A history file checks its mounting without clicking it: the inputs follow the mounting shown.
    showInputsOfMounting();
}

void TFrmKTB::showInputsOfMounting() {
    const int mode = MountingMode();
    for (InputWidgets& in : m_inputs) {
        const std::vector<int>& modes = in.def->modes;
        if (modes.empty())
            continue;
        const bool shown = std::find(modes.begin(), modes.end(), mode) != modes.end();
        for (QWidget* w : {static_cast<QWidget*>(in.label), in.control(), static_cast<QWidget*>(in.unit)})
            if (w)
                w->setVisible(shown);
    }
}

void TFrmKTB::AfterMountingChange(int) {
    // The composite-load dialog's axes depend on the mounting: the next "..." builds a new one.
    TFrmSynthesis::FreeFor(this);
}

void TFrmKTB::SBGravityClick() {
    if (!SeriesFormHooks::CompositeLoad)
        return;
    auto para = [this](const QString& caption, const char* input, const char* unit) {
        TGravityPara p;
        p.Caption = caption;
        p.ValueControl = find<QWidget>(QLatin1String(input));
        p.UnitButton = find<TSpeedButtonEx>(QLatin1String(unit));
        p.UnitIndex = p.UnitButton ? p.UnitButton->ItemIndex : 0;
        return p;
    };
    // L always; the eccentricity l only where the mounting has it; no third axis.
    const TGravityPara distance = para(QStringLiteral("L"), "CBLL", "SBLL");
    const TGravityPara eccentricity =
        MountingMode() == kHorizontal ? para(QStringLiteral("l"), "CBL", "SBL") : TGravityPara{};
    const TGravityPara mass = para(QString(), "CBM", "SBM");
    const QPoint origin = m_inputPanel->mapToGlobal(QPoint(0, 0));
    // This form never allows negative loads in the dialog.
    TFrmSynthesis::ShowFor(this, distance, eccentricity, TGravityPara{}, mass, origin.x() + 5, origin.y() + 88, false);
}

std::pair<QString, QString> TFrmKTB::ExplainKeys(const ResultRowDef& row) const {
    // The load-mass limit means another thing hanging on the rod than lifted by it.
    if (row.number == 3 && m_record.MS() != kVertical)
        return {QStringLiteral("KTB7"), QStringLiteral("KTB8")};
    return TSeriesFormEngine::ExplainKeys(row);
}

void RegisterKTBForm() {
    RegisterSeriesForm(QStringLiteral("KTB"), [](QWidget* parent) { return series::NewSeriesForm<TFrmKTB>(parent); });
}
