#include "series/engine/SeriesFormBase.h"
#include "series/engine/FieldLeaving.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/FormServices.h"
#include "core/StartUp.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/units/UnitConvert.h"
#include "core/units/UnitManag.h"
#include "core/widgets/ViewOnlyArea.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "platform/Formats.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <QtMath>
#include <cmath>
#include <cstring>

namespace series {

namespace {

TUnitManag* unitManager() { return BaseClass ? BaseClass->UnitManager : nullptr; }
const TXMLLan* language() { return BaseClass ? BaseClass->Lan : nullptr; }
QString message(const char* id) {
    return language() ? language()->GetMessageText(QLatin1String(id)) : QString::fromLatin1(id);
}

// The hourglass for the time of a calculation, however it ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void setVerdictColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

QLabel* boldHeading(TLabel* label) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// A result or limit that is not a number shows a dash: no window, report or page reads "NAN" or "INF".
QString numberText(double v, const QString& text) {
    return std::isfinite(v) ? text : QStringLiteral("-");
}

constexpr int kPictureWidth = 164;
constexpr int kPictureHeight = 123;
constexpr int kLeastPictureHeight = 84;   // below this a column scrolls rather than shrink them
constexpr int kFieldHeight = 24;
constexpr int kLeastFieldWidth = 100;
constexpr int kLeastListWidth = 170;
constexpr int kLeftColumnWidth = 352;
// Height the left column may take in the designed window (the estimate of PictureColumns; the
// fullest forms with two pictures a row, RV4K and the KT forms, stay within it).
constexpr int kLeftColumnHeight = 740;

} // namespace

int PictureColumns(int mountings, int inputs) {
    // Rows of the input panel (heading, model, inputs) and of the mounting group, and the pictures.
    const auto height = [&](int columns) {
        const int rows = (mountings + columns - 1) / columns;
        const int pictureHeight = (columns == 2 ? kPictureWidth : (kLeftColumnWidth - 6 - 6 * (columns - 1)) / columns) *
                                  kPictureHeight / kPictureWidth;
        return 20 + rows * (pictureHeight + 6) + 30 + rows * 22 + (inputs + 2) * (kFieldHeight + 4) + 14;
    };
    int columns = 2;
    while (columns < 4 && height(columns) > kLeftColumnHeight)
        ++columns;
    return columns;
}

namespace {

// A result field at least `least` wide and never narrower than the text it shows.
void fitText(TRichEdit* e, int least) {
    e->setMinimumWidth(least);
    QObject::connect(e, &TRichEdit::textChanged, e, [e, least] {
        if (e->text().isEmpty()) {
            e->setMinimumWidth(least);   // emptied before each calculation: nothing to measure
            return;
        }
        const QFontMetrics fm = e->fontMetrics();
        const int room = least - e->sideRoom() - 4;
        // Most results are a few digits: no need to measure what cannot be wider than the room.
        if (e->text().size() * fm.maxWidth() <= room) {
            e->setMinimumWidth(least);
            return;
        }
        e->setMinimumWidth(std::max(least, fm.horizontalAdvance(e->text()) + e->sideRoom() + 4));
    });
}

// A list as wide as its longest entry, whichever entries it holds now: a layout short of room cuts
// the captions first. Only entries longer than a list's least width (long translations) may be
// cut with "…" where the column cannot give more.
class FittingComboBox : public TComboBox {
public:
    // The width follows the entries through sizeHint alone: Qt's own policies either keep the width
    // of the first entries or resize the list outside its layout. No policy is set at all, since
    // setting one makes a list build its drop-down (a list view with its scroll bars) long before it
    // is opened, if ever.
    explicit FittingComboBox(QWidget* parent) : TComboBox(parent) {
        const auto entriesChanged = [this] { updateGeometry(); };
        connect(model(), &QAbstractItemModel::rowsInserted, this, entriesChanged);
        connect(model(), &QAbstractItemModel::rowsRemoved, this, entriesChanged);
        connect(model(), &QAbstractItemModel::modelReset, this, entriesChanged);
        connect(model(), &QAbstractItemModel::dataChanged, this, entriesChanged);
    }
    // The longest entry, never less than one character and room for an icon, in a field as high as
    // the text or an icon, with the style's frame and arrow around it.
    QSize sizeHint() const override {
        const QFontMetrics fm = fontMetrics();
        int longest = fm.horizontalAdvance(QLatin1Char('X')) + iconSize().width() + 4;
        for (int i = 0; i < count(); ++i)
            longest = std::max(longest, fm.horizontalAdvance(itemText(i)));
        const int height =
            std::max(std::max(qCeil(QFontMetricsF(font()).height()), 14) + 2, iconSize().height() + 2);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QSize fitted = style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(longest, height), this);
        return {std::max(kLeastFieldWidth, fitted.width()), fitted.height()};
    }
    QSize minimumSizeHint() const override {
        const QSize whole = sizeHint();
        return {std::min(whole.width(), kLeastListWidth), whole.height()};
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Components

QWidget* TSeriesFormEngine::InputWidgets::control() const {
    if (combo)
        return combo;
    return edit;
}

QString TSeriesFormEngine::InputWidgets::text() const {
    if (combo)
        return combo->currentText();
    return edit ? edit->toPlainText() : QString();
}

TSeriesFormEngine::TSeriesFormEngine(const SeriesDefinition& definition, QWidget* parent)
    : TSeriesForm(definition.formName, parent), m_def(definition), m_record(definition.record.size) {}

TSeriesFormEngine::~TSeriesFormEngine() = default;

void TSeriesFormEngine::Initialise() {
    if (m_initialised)
        return;
    m_initialised = true;
    CreateComponents();
    ArrangeComponents();
    ConnectHandlers();
    InstallKeyPreview();
    FormCreate();
}

void TSeriesFormEngine::CreateComponents() {
    const LayoutNames& n = m_def.names();
    const auto L = [](const char* s) { return QString::fromLatin1(s); };

    // Pictures and mounting first, then the inputs, the result grid and the command buttons: the
    // order is the component list the history files and the unit buttons' Tags refer to.
    if (m_def.policy.titlePanel || m_def.title.panel) {
        m_title = own(new TPanel(this), QStringLiteral("PnlTitle"), vkNone);
        m_title->setCaption(m_def.code);
    }
    m_pictureHeading = own(new TLabel(this), L(n.pictureHeading), vkNone);
    m_mountings.resize(m_def.mountings.size());
    for (std::size_t i = 0; i < m_mountings.size(); ++i) {
        m_mountings[i].def = &m_def.mountings[i];
        m_mountings[i].picture = own(new TImage(this), L(m_def.mountings[i].picture), vkNone);
    }
    for (MountingWidgets& m : m_mountings) {
        m.overlay = own(new TImage(this), L(m.def->overlay), vkNone);
        m.overlay->setTransparent(true);
        m.overlay->setVisible(false);
    }
    m_mountingGroup = own(new TGroupBox(this), L(n.mountingGroup), vkNone);
    for (MountingWidgets& m : m_mountings)
        m.radio = own(new TRadioButton(m_mountingGroup), L(m.def->radio), vkNone);

    m_inputPanel = own(new TPanel(this), L(n.inputPanel), vkNone);
    m_inputHeading = own(new TLabel(m_inputPanel), L(n.inputHeading), vkNone);
    m_modelLabel = own(new TLabel(m_inputPanel), L(n.modelLabel), vkNone);
    m_model = own(new FittingComboBox(m_inputPanel), L(n.modelCombo), vkNone);
    m_model->setEditable(false);
    m_modelLabel->setBuddy(m_model);

    m_inputs.resize(m_def.inputs.size());
    m_listTexts.resize(m_def.inputs.size());
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        const InputDef& d = m_def.inputs[i];
        InputWidgets& in = m_inputs[i];
        in.def = &d;
        if (d.label)
            in.label = own(new TLabel(m_inputPanel), L(d.label), vkNone);
        if (!d.control)
            continue;
        if (d.kind == InputKind::RichEdit) {
            in.edit = own(new TRichEdit(m_inputPanel), L(d.control), vkNone);
        } else {
            in.combo = own(new FittingComboBox(m_inputPanel), L(d.control), vkNone);
            in.combo->setEditable(d.kind == InputKind::EditableCombo);
            in.combo->setInsertPolicy(QComboBox::NoInsert);
        }
        if (in.label)
            in.label->setBuddy(in.control());
        if (d.unitButton) {
            in.unit = own(new TSpeedButtonEx(m_inputPanel), L(d.unitButton), vkNone, d.unitTag);
            in.unit->setVisible(!d.unitHidden);
        }
        if (d.gravityButton) {
            m_gravity = own(new TSpeedButtonEx(m_inputPanel), QStringLiteral("SBGravity"), vkNone);
            m_gravity->setText(QStringLiteral("..."));
            m_gravity->setAccessibleName(QStringLiteral("..."));
        }
        installKeyFilter(in);
    }

    m_resultHeading = own(new TLabel(this), L(n.resultHeading), vkNone);
    m_resultGrid = own(new TPanel(this), QStringLiteral("panResGrid"), vkNone);
    for (int c = 0; c < 5; ++c)
        m_columnHeadings[c] = own(new TLabel(m_resultGrid), L(n.columnHeadings[c]), vkNone);
    m_rows.resize(m_def.rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const ResultRowDef& d = m_def.rows[i];
        RowWidgets& r = m_rows[i];
        const int k = d.number;
        r.def = &d;
        const auto rowPart = [&](const char* odd, const char* pattern) {
            return odd ? L(odd) : m_def.rowName(pattern, k);
        };
        // Forms whose results carry their decimals (saved in history files) use the decimal field.
        const int dec = m_def.policy.resultDec;
        const auto resultField = [this, dec]() -> TRichEdit* {
            if (dec < 0)
                return new TRichEdit(m_resultGrid);
            auto* e = new TrichEditNew(m_resultGrid);
            e->setDec(dec);
            return e;
        };
        r.name = own(new TLabel(m_resultGrid), rowPart(d.nameLabelName, n.rowName), vkNone);
        r.unitPanel = own(new TPanel(m_resultGrid), m_def.rowName(n.unitPanel, k), vkNone);
        r.unit = own(new TSpeedButtonEx(r.unitPanel), m_def.rowName(n.unitButton, k), vkNone, d.schemeItem);
        r.unitMin = own(new TSpeedButtonEx(r.unitPanel), rowPart(d.unitMinName, n.unitMinButton), vkNone, d.schemeItem);
        r.unitMax = own(new TSpeedButtonEx(r.unitPanel), rowPart(d.unitMaxName, n.unitMaxButton), vkNone, d.schemeItem);
        r.value = own(resultField(), m_def.rowName(n.value, k), vkNone);
        r.range = own(resultField(), rowPart(d.rangeName, n.range), vkNone);
        r.hiddenMin = own(resultField(), m_def.hiddenMinName(d), vkNone);
        r.hiddenMax = own(resultField(), m_def.hiddenMaxName(d), vkNone);
        r.verdict = own(new TRichEdit(m_resultGrid), m_def.rowName(n.verdict, k), vkNone);
        if (m_def.explainLabels) {
            auto* label = own(new ButtonLabel(m_resultGrid), m_def.rowName(m_def.explainLabels, k), vkNone);
            label->setText(QStringLiteral("?"));
            label->setCursor(Qt::PointingHandCursor);
            r.explain = label;
        } else {
            auto* button = own(new TSpeedButtonEx(m_resultGrid), m_def.rowName(n.explain, k), vkNone);
            button->setText(QStringLiteral("?"));
            r.explain = button;
        }
        r.explain->setEnabled(false);
        for (TRichEdit* e : {r.value, r.range, r.hiddenMin, r.hiddenMax, r.verdict}) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        r.value->setTextAlignment(Qt::AlignRight);
        r.range->setTextAlignment(Qt::AlignRight);
        r.verdict->setTextAlignment(Qt::AlignHCenter);
        // The min and max buttons and fields carry state only: nobody sees them.
        for (QWidget* w : {static_cast<QWidget*>(r.unitMin), static_cast<QWidget*>(r.unitMax),
                           static_cast<QWidget*>(r.hiddenMin), static_cast<QWidget*>(r.hiddenMax)})
            w->setVisible(false);
    }
    m_valueLines.resize(m_def.valueLines.size());
    for (std::size_t i = 0; i < m_valueLines.size(); ++i) {
        const ValueLineDef& d = m_def.valueLines[i];
        ValueLineWidgets& v = m_valueLines[i];
        v.def = &d;
        v.panel = own(new TPanel(m_resultGrid), L(d.panel), vkNone);
        v.label = own(new TLabel(v.panel), L(d.label), vkNone);
        v.value = own(m_def.policy.resultDec >= 0 ? new TrichEditNew(v.panel) : new TRichEdit(v.panel), L(d.value),
                      vkNone);
        if (auto* e = qobject_cast<TrichEditNew*>(v.value))
            e->setDec(d.decimals);
        v.unit = own(new TSpeedButtonEx(v.panel), L(d.unitButton), vkNone, d.schemeItem);
        v.value->setReadOnly(true);
        v.value->setFocusPolicy(Qt::NoFocus);
        v.value->setTextAlignment(Qt::AlignRight);
    }

    for (const InertComponent& c : m_def.inertComponents) {
        QWidget* w = nullptr;
        switch (c.kind) {
        case InertKind::Label: w = own(new TLabel(m_resultGrid), L(c.name), vkNone); break;
        case InertKind::UnitButton: w = own(new TSpeedButtonEx(m_resultGrid), L(c.name), vkNone); break;
        case InertKind::RichEdit: w = own(new TRichEdit(m_resultGrid), L(c.name), vkNone); break;
        }
        w->setVisible(false);
    }

    auto commandButton = [this](const char* name, const char* caption) {
        auto* b = own(new TSkinButton(this), QString::fromLatin1(name), vkNone);
        b->setSkinButtonStyle(sbsBtn);
        b->setCaption(QString::fromLatin1(caption));
        return b;
    };
    m_calc = commandButton("sbcacle", "Calculate");
    m_print = commandButton("skbPrint", "Print");
    m_save = commandButton("skbSave", "Save");
    m_help = commandButton("skbHelp", "Help");
    m_return = commandButton("SkbReturn", "Return");
    m_print->setEnabled(false);
    m_save->setEnabled(false);
    // The intermediate values of a calculation the program does itself, for the catalogue's makers:
    // always written, shown only when the catalogue's Config asks for it.
    if (!m_def.calculation.debugFields.empty()) {
        m_debug = own(new TMemo(this), QStringLiteral("MemDebug"), vkMemo);
        m_debug->setReadOnly(true);
        m_debug->setVisible(DisplayDebug == 1);
    }
}

void TSeriesFormEngine::installKeyFilter(InputWidgets& in) {
    const InputDef& d = *in.def;
    KeyFilter filter = d.filter;
    // A numeric input never holds letters: where the form names no filter, digits and separators only.
    if (filter == KeyFilter::None && in.unit && (in.edit || (in.combo && in.combo->isEditable())))
        filter = in.edit ? KeyFilter::Edit : KeyFilter::Combo;
    const bool minus = filter == KeyFilter::ComboMinus || filter == KeyFilter::EditMinus ||
                       filter == KeyFilter::SeparatorMinus;
    NumericKeyFilter::Mode mode = NumericKeyFilter::Combo;
    switch (filter) {
    case KeyFilter::None: return;
    case KeyFilter::Combo:
    case KeyFilter::ComboMinus: mode = NumericKeyFilter::Combo; break;
    case KeyFilter::Edit:
    case KeyFilter::EditMinus: mode = NumericKeyFilter::Edit; break;
    case KeyFilter::Separator:
    case KeyFilter::SeparatorMinus: mode = NumericKeyFilter::Separator; break;
    }
    NumericKeyFilter::install(in.control(), mode, minus);
    if (in.combo && in.combo->lineEdit())
        NumericKeyFilter::install(in.combo->lineEdit(), mode == NumericKeyFilter::Edit ? NumericKeyFilter::Combo : mode,
                                  minus);
}

void TSeriesFormEngine::ArrangeComponents() {
    // One height for every field and unit button of a row, never below what any of them needs.
    int fieldHeight = std::max(kFieldHeight, m_model->minimumSizeHint().height());
    for (const InputWidgets& in : m_inputs)
        for (const QWidget* w : {in.control(), static_cast<QWidget*>(in.unit)})
            if (w)
                fieldHeight = std::max(fieldHeight, w->minimumSizeHint().height());
    for (const RowWidgets& r : m_rows)
        for (const QWidget* w : {static_cast<QWidget*>(r.unit), static_cast<QWidget*>(r.value),
                                 static_cast<QWidget*>(r.range), static_cast<QWidget*>(r.verdict)})
            fieldHeight = std::max(fieldHeight, w->minimumSizeHint().height());

    // The form scrolls where it is too small for its columns; nothing in it is ever squeezed.
    // Every container is made inside the form: a widget moved between windows has its window's
    // whole focus chain walked, and the program's window holds every form kept alive.
    auto* page = new QWidget(this);
    auto* root = new QHBoxLayout(page);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(12);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(page);
    MakeViewOnly(m_scroll);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);

    // Left: the mounting pictures with their choice, below them the operating conditions. The
    // pictures give up height first, before the form scrolls.
    m_leftColumn = new QWidget(page);
    QWidget* leftColumn = m_leftColumn;
    // As wide as its contents want where the form has the room; short of it, captions are cut
    // before the form scrolls sideways.
    leftColumn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(8);
    // The column's least width as an item, not as the widget's minimum: that would let a layout
    // short of room squeeze the column's content below what it needs.
    left->addItem(new QSpacerItem(kLeftColumnWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    boldHeading(m_pictureHeading);
    left->addWidget(m_pictureHeading);
    auto* pictures = new QGridLayout;
    pictures->setContentsMargins(3, 3, 3, 3);   // room for the highlight frame
    pictures->setSpacing(6);
    // Two pictures a row; forms with many mountings or inputs put more, smaller ones in a row so that
    // pictures and inputs fit the designed height.
    const int columns = PictureColumns(int(m_mountings.size()), int(m_inputs.size()));
    const int pictureWidth = columns == 2 ? kPictureWidth : (kLeftColumnWidth - 6 - 6 * (columns - 1)) / columns;
    const int pictureHeight = pictureWidth * kPictureHeight / kPictureWidth;
    for (std::size_t i = 0; i < m_mountings.size(); ++i) {
        MountingWidgets& m = m_mountings[i];
        for (TImage* img : {m.picture, m.overlay}) {
            img->setFixedSize(pictureWidth, pictureHeight);
            img->setStretch(true);
        }
        m.picture->setCursor(Qt::PointingHandCursor);
        m.picture->installEventFilter(this);   // the highlight frame follows its picture
        const int row = int(i) / columns;
        const int col = int(i) % columns;
        pictures->addWidget(m.picture, row, col);
        pictures->addWidget(m.overlay, row, col);   // the overlay lies over its picture
    }
    pictures->setColumnStretch(columns, 1);
    left->addLayout(pictures);
    auto* radios = new QGridLayout(m_mountingGroup);
    radios->setContentsMargins(8, 4, 8, 4);
    for (std::size_t i = 0; i < m_mountings.size(); ++i)
        radios->addWidget(m_mountings[i].radio, int(i) / columns, int(i) % columns);
    // A radio button is as wide as its caption: a click beside the caption is no choice.
    radios->setHorizontalSpacing(24);
    radios->setColumnStretch(columns, 1);
    left->addWidget(m_mountingGroup);

    m_inputPanel->setFrameShape(QFrame::StyledPanel);
    auto* inputs = new QGridLayout(m_inputPanel);
    inputs->setContentsMargins(8, 6, 8, 8);
    inputs->setHorizontalSpacing(6);
    inputs->setVerticalSpacing(4);
    inputs->setColumnStretch(1, 1);
    int row = 0;
    // Columns: caption, field, the composite-load button of the one field that has it, unit.
    inputs->addWidget(boldHeading(m_inputHeading), row++, 0, 1, 4);
    // Captions sit level with the middle of their fields.
    m_modelLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    inputs->addWidget(m_modelLabel, row, 0);
    inputs->addWidget(m_model, row++, 1, 1, 2);
    for (InputWidgets& in : m_inputs) {
        if (in.label && !in.control()) {   // a heading over the inputs that follow
            inputs->addWidget(in.label, row++, 0, 1, 4);
            continue;
        }
        if (in.label) {
            in.label->setIndent(in.def->overlay ? 12 : 0);
            in.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            inputs->addWidget(in.label, row, 0);
        }
        if (QWidget* c = in.control()) {
            if (in.edit)
                c->setMinimumWidth(kLeastFieldWidth);
            c->setFixedHeight(fieldHeight);
            if (in.def->gravityButton && m_gravity) {
                // The composite-load button stands right beside the field it fills.
                inputs->addWidget(c, row, 1);
                m_gravity->setFixedSize(24, fieldHeight);
                inputs->addWidget(m_gravity, row, 2);
            } else {
                // A list without a unit takes the unit's column too: long entries need the room.
                inputs->addWidget(c, row, 1, 1, in.unit && !in.def->unitHidden ? 2 : 3);
            }
        }
        if (in.unit) {
            // As wide as its caption: the room a long list takes from the unit column goes to the
            // fields, not to the unit buttons.
            in.unit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            in.unit->setMinimumWidth(48);
            in.unit->setFixedHeight(fieldHeight);
            inputs->addWidget(in.unit, row, 3);
        }
        ++row;
    }
    m_model->setFixedHeight(fieldHeight);
    left->addWidget(m_inputPanel);
    left->addStretch(1);
    // The pictures follow the room the form has and the rows the mounting shows.
    m_scroll->viewport()->installEventFilter(this);
    leftColumn->installEventFilter(this);
    root->addWidget(leftColumn, 0);

    // Right: the title where the layout has one, the result grid in columns (name, unit, value,
    // range, verdict, explanation), the command buttons below it.
    auto* rightColumn = new QWidget(page);
    auto* right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(8);
    if (m_title) {
        m_title->setFixedHeight(30);
        QFont f = m_title->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        m_title->setFont(f);
        right->addWidget(m_title);
    }
    right->addWidget(boldHeading(m_resultHeading));
    m_resultGrid->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(m_resultGrid);
    grid->setContentsMargins(8, 6, 6, 8);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(3, 1);   // the range text is the longest
    grid->setColumnMinimumWidth(1, 44);
    const Qt::Alignment headAlign[5] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight,
                                        Qt::AlignHCenter};
    for (int c = 0; c < 5; ++c) {
        boldHeading(m_columnHeadings[c]);
        m_columnHeadings[c]->setAlignment(headAlign[c] | Qt::AlignVCenter);
        grid->addWidget(m_columnHeadings[c], 0, c);
    }
    int r = 1;
    for (RowWidgets& w : m_rows) {
        grid->addWidget(w.name, r, 0);
        auto* unitBox = new QHBoxLayout(w.unitPanel);
        unitBox->setContentsMargins(0, 0, 0, 0);
        unitBox->addWidget(w.unit);
        // A unit is a symbol: never cut, whatever the captions beside it give up (the column keeps
        // its least width, the button the width of its caption).
        w.unit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        w.unitPanel->setFixedHeight(fieldHeight);
        grid->addWidget(w.unitPanel, r, 1);
        for (TRichEdit* e : {w.value, w.range, w.verdict})
            e->setFixedHeight(fieldHeight);
        fitText(w.value, 72);
        fitText(w.range, 140);
        fitText(w.verdict, 84);
        grid->addWidget(w.value, r, 2);
        grid->addWidget(w.range, r, 3);
        grid->addWidget(w.verdict, r, 4);
        if (m_def.explainLabels)
            w.explain->setMinimumHeight(fieldHeight);   // as wide as its caption from the language file
        else
            w.explain->setFixedSize(22, fieldHeight);
        grid->addWidget(w.explain, r, 5);
        ++r;
    }
    for (ValueLineWidgets& v : m_valueLines) {
        // Name, unit and value in the rows' columns; no range and no verdict.
        auto* line = new QGridLayout(v.panel);
        line->setContentsMargins(0, 0, 0, 0);
        line->setHorizontalSpacing(4);
        line->addWidget(v.label, 0, 0);
        v.unit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        line->setColumnMinimumWidth(1, 44);
        v.unit->setFixedHeight(fieldHeight);
        line->addWidget(v.unit, 0, 1);
        v.value->setFixedHeight(fieldHeight);
        fitText(v.value, 72);
        line->addWidget(v.value, 0, 2);
        line->setColumnStretch(3, 1);
        grid->addWidget(v.panel, r++, 0, 1, 6);
    }
    right->addWidget(m_resultGrid);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    for (TSkinButton* b : {m_calc, m_print, m_save, m_help, m_return}) {
        b->setMinimumWidth(96);
        buttons->addWidget(b);
    }
    right->addLayout(buttons);
    if (m_debug) {
        m_debug->setMinimumHeight(160);
        right->addWidget(m_debug, 1);
    }
    right->addStretch(1);
    root->addWidget(rightColumn, 1);
}

void TSeriesFormEngine::FitPictures() {
    if (!m_leftColumn || m_mountings.empty())
        return;
    // What the column needs besides its pictures, and the room left to them in each picture row.
    // As many pictures a row as the arrangement puts there, never wider than their share of the column.
    const int columns = PictureColumns(int(m_mountings.size()), int(m_inputs.size()));
    const int rows = (int(m_mountings.size()) + columns - 1) / columns;
    const int largest = columns == 2 ? kPictureHeight
                                     : (kLeftColumnWidth - 6 - 6 * (columns - 1)) / columns * kPictureHeight / kPictureWidth;
    const int least = std::min(kLeastPictureHeight, largest);
    const int shownHeight = m_mountings.front().picture->minimumHeight();
    const QMargins margins = m_scroll->widget()->layout()->contentsMargins();
    const int room = m_scroll->viewport()->height() - margins.top() - margins.bottom();
    const int others = m_leftColumn->minimumSizeHint().height() - rows * shownHeight;
    const int height = std::clamp((room - others) / rows, least, largest);
    const QSize size(height * kPictureWidth / kPictureHeight, height);
    for (MountingWidgets& m : m_mountings)
        for (TImage* img : {m.picture, m.overlay})
            img->setFixedSize(size);
}

void TSeriesFormEngine::ConnectHandlers() {
    // User-only signals: the program's own list filling must not run the handlers (the original
    // controls reported only the user's changes).
    connect(m_model, &QComboBox::activated, this, [this] { CBTypeChange(); });
    for (InputWidgets& in : m_inputs) {
        if (!in.control())
            continue;
        const QString name = in.control()->objectName();
        if (in.combo) {
            connect(in.combo, &QComboBox::activated, this, [this, name] { InputChange(name); });
            if (QLineEdit* le = in.combo->lineEdit())
                connect(le, &QLineEdit::textEdited, this, [this, name] { InputChange(name); });
        } else if (in.edit) {
            connect(in.edit, &TRichEdit::textChanged, this, [this, name] {
                if (!loading())
                    InputChange(name);
            });
        }
        if (in.unit)
            connect(in.unit, &QAbstractButton::clicked, this, [this, name] { InputUnitClick(name); });
        for (QWidget* w : {in.control(), static_cast<QWidget*>(in.combo ? in.combo->lineEdit() : nullptr)})
            if (w)
                w->installEventFilter(this);
    }
    if (m_gravity)
        connect(m_gravity, &QAbstractButton::clicked, this, [this] { SBGravityClick(); });
    for (std::size_t i = 0; i < m_mountings.size(); ++i) {
        const int index = int(i);
        connect(m_mountings[i].radio, &TRadioButton::tickedByUser, this, [this, index] { MountingClick(index); });
        connect(m_mountings[i].picture, &TImage::clicked, this, [this, index] { PictureClick(index); });
    }
    for (RowWidgets& r : m_rows) {
        const int number = r.def->number;
        if (r.bound())
            connect(r.unit, &QAbstractButton::clicked, this, [this, number] { ResultUnitClick(number); });
        if (auto* button = qobject_cast<QAbstractButton*>(r.explain))
            connect(button, &QAbstractButton::clicked, this, [this, number] { ExplainClick(number); });
        else if (auto* label = qobject_cast<TLabel*>(r.explain))
            connect(label, &TLabel::clicked, this, [this, number] {
                // A disabled label still gets the mouse: only an out-of-range row explains itself.
                if (const RowWidgets* w = RowWidgetsOf(number); w && w->explain->isEnabled())
                    ExplainClick(number);
            });
    }
    for (ValueLineWidgets& v : m_valueLines) {
        TSpeedButtonEx* unit = v.unit;
        connect(unit, &QAbstractButton::clicked, this, [unit] {
            // A failing unit step keeps the unit shown.
            if (TUnitManag* um = unitManager()) {
                try {
                    um->CycleUnit(unit, language());
                } catch (const std::exception&) {
                }
            }
        });
    }
    // The pointer's press on the button made the field left run its check; when that failed, its
    // box has been shown and the focus is back in the field: that press's click has nothing more to
    // say or do. The refusal belongs to that press alone: its box came up while the button was held,
    // so the release usually went to a blocked window and never comes; the next press calculates.
    // Any other press (keys, the accessibility action) calculates, and Calculate checks all.
    connect(m_calc, &QAbstractButton::pressed, this, [this] {
        m_clickRefusedByExit = std::exchange(m_pressRefusedByExit, false);
        // Nor does the button stay pressed, waiting for that release.
        if (m_clickRefusedByExit)
            m_calc->setDown(false);
    });
    connect(m_calc, &QAbstractButton::clicked, this, [this] {
        const bool refused = std::exchange(m_clickRefusedByExit, false);
        if (!refused)
            sbcacleClick();
    });
    connect(m_print, &QAbstractButton::clicked, this, [this] { skbPrintClick(); });
    connect(m_save, &QAbstractButton::clicked, this, [this] { skbSaveClick(); });
    connect(m_help, &QAbstractButton::clicked, this, [this] { skbHelpClick(); });
    connect(m_return, &QAbstractButton::clicked, this, [this] { SkbReturnClick(); });
}

// The form sees Enter before the focused control (the original form's key preview). A focused
// button keeps its own Enter: keyboard users press the button they are on.
void TSeriesFormEngine::InstallKeyPreview() {
    for (int i = 0; i < componentCount(); ++i) {
        auto* w = qobject_cast<QWidget*>(component(i));
        if (!w || w->focusPolicy() == Qt::NoFocus || qobject_cast<QAbstractButton*>(w))
            continue;
        w->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
}

bool TSeriesFormEngine::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FormKeyPress();
            return true;
        }
        break;
    }
    case QEvent::LayoutRequest:
        if (watched == m_leftColumn)
            FitPictures();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_scroll && watched == m_scroll->viewport()) {
            FitPictures();
            break;
        }
        // The highlight frame stays on the chosen picture when the layout moves it.
        if (const int i = MountingIndex(); i >= 0 && BaseClass && BaseClass->HighlightShape) {
            TImage* picture = m_mountings[std::size_t(i)].picture;
            if (watched == picture && BaseClass->HighlightShape->parentWidget() == picture->parentWidget())
                BaseClass->DrawHighlight(picture);
        }
        break;
    case QEvent::FocusIn: {
        InputWidgets* in = inputOf(watched);
        if (in && in != m_focusedInput && EntersField(in->control())) {
            m_focusedInput = in;
            InputEnter(in->control()->objectName());
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        InputWidgets* in = inputOf(watched);
        QWidget* taking = nullptr;
        if (!in || in != m_focusedInput || !LeavesField(in->control(), reason, taking))
            break;
        m_focusedInput = nullptr;
        // A form no one sees asks nothing, and Return leaves the form, not the field: Calculate checks
        // every field anyway.
        if (!isVisible() || taking == m_return)
            break;
        const bool towardsCalculate = reason == Qt::MouseFocusReason && taking == m_calc;
        const bool refused = !FieldCheckPasses(in->control(), [&] { runExit(*in); });
        m_pressRefusedByExit = towardsCalculate && refused;
        // Calculate refuses its own press (above).
        if (refused && !towardsCalculate)
            RefuseWhatTookTheFocus(in->control(), taking, reason);
        break;
    }
    default:
        break;
    }
    return TSeriesForm::eventFilter(watched, event);
}

TSeriesFormEngine::InputWidgets* TSeriesFormEngine::inputOf(const QObject* widget) {
    for (InputWidgets& in : m_inputs)
        if (in.control() && widget && Within(in.control(), widget))
            return &in;
    return nullptr;
}

TSeriesFormEngine::InputWidgets* TSeriesFormEngine::Input(const QString& control) {
    for (InputWidgets& in : m_inputs)
        if (in.control() && in.control()->objectName().compare(control, Qt::CaseInsensitive) == 0)
            return &in;
    return nullptr;
}

const TSeriesFormEngine::RowWidgets* TSeriesFormEngine::RowWidgetsOf(int number) const {
    for (const RowWidgets& r : m_rows)
        if (r.def->number == number)
            return &r;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation and show

void TSeriesFormEngine::FormCreate() {
    SetPanelsDoubleBuffered(this);
    SetResultUnitCaptions();
    if (TUnitManag* um = unitManager())
        um->LoadSeriesParameters(CurrentSeriesID);
    if (BaseClass && BaseClass->Lan) {
        MouseMoveHandler hint;
        if (FrmMainShell)
            hint = [](QObject* sender) {
                if (FrmMainShell)
                    FrmMainShell->ShowControlHint(sender);
            };
        BaseClass->Lan->TranslateForm(this, nullptr, hint);
    }
    if (m_title) {
        m_titleText = TitleAsSold(m_title->Caption(), m_def.title);
        // A title that names the series as the button does ("RV4T/RV4T-Z") in every language.
        if (!m_def.titleCode.isEmpty())
            m_titleText.replace(m_def.code, m_def.titleCode);
        m_title->setCaption(m_titleText);
    }
    SetMountingCaptions();
    // Screen readers name the picture buttons by what they mean.
    for (MountingWidgets& m : m_mountings)
        m.picture->setAccessibleName(m.radio->text());
    // Result fields are read by row and column ("Load mass, Judgement"), unit buttons so too ("Load
    // mass, Unit") and explanation buttons by their row.
    for (RowWidgets& r : m_rows) {
        accessibility::NameAfterCaptionTellingOwnText(r.unit, r.name, m_columnHeadings[1]);
        accessibility::NameAfterCaption(r.explain, r.name);
        NameResultField(r.value, r.name, m_columnHeadings[2]);
        NameResultField(r.range, r.name, m_columnHeadings[3]);
        NameResultField(r.verdict, r.name, m_columnHeadings[4]);
    }
    for (ValueLineWidgets& v : m_valueLines)
        NameResultField(v.value, v.label, nullptr);
}

void TSeriesFormEngine::FormShow() {
    // A history file sets texts and units itself: no change handler may clear or re-read them.
    const auto restoreHistory = [this] {
        const LoadingGuard guard(this);
        // A mounting the file checks rebuilds its lists: the stroke it chose comes with the file.
        m_showing = true;
        const bool applied = SeriesFormHooks::RestoreFormHistory && SeriesFormHooks::RestoreFormHistory(this);
        m_showing = false;
        return applied;
    };
    // A form kept for the other button of a shared form binds that button's series (LW6E-Z is 9).
    if (TUnitManag* um = unitManager())
        um->LoadSeriesParameters(CurrentSeriesID);
    BindUnitButtons(true);
    FillComboItems();
    restoreHistory();
    m_showing = true;
    CBTypeChange();
    m_showing = false;
    ClearResults();
    SetOverlaysVisible(false);
    // A failure from here on ends the show quietly: the form is shown with what was done.
    try {
        LoadPictures();
        if (!m_mountings.empty()) {
            m_showing = true;
            MountingClick(m_def.firstMounting);
            m_showing = false;
        }
        if (BaseClass)
            BaseClass->FormReady = true;
        if (const InputDef* stroke = m_def.strokeInput(); stroke && BaseClass)
            if (InputWidgets* in = Input(QString::fromLatin1(stroke->control)); in && in->combo)
                BaseClass->SaveComboText(in->combo);
        // Results that came back from a history file are as good as calculated ones: their units
        // can be switched, and they can be printed and saved again.
        bool restored = restoreHistory();
        if (restored && HasDependentLists()) {
            // The lists that follow the restored mounting, model and choices are built first, then
            // the file chooses in them again.
            {
                const LoadingGuard guard(this);
                m_showing = true;
                FillModelsOfMounting();
                CBTypeChange();
                m_showing = false;
            }
            restored = restoreHistory();
        }
        ShowInputsOfMounting(MountingMode());   // the file may have checked another mounting
        if (restored) {
            // The lists and locks of that mounting, keeping the texts the file chose.
            const LoadingGuard guard(this);
            ApplyMountingChoices();
        }
        if (restored && std::any_of(m_rows.begin(), m_rows.end(),
                                            [](const RowWidgets& r) { return !r.value->toPlainText().isEmpty(); })) {
            EnableResultUnits(true);
            setButtonsEnabled(true);
            m_resultsValid = true;
            if (m_def.policy.staleResults)
                ResultsShown = true;   // so the next change empties them like calculated ones
        }
    } catch (const std::exception&) {
    }
    // A history file may have checked another mounting without its click.
    SetMountingCaptions();
    applyVariantNames();
}

const VariantDef* TSeriesFormEngine::ActiveVariant() const {
    for (const VariantDef& v : m_def.variants)
        if (VariantCode == QLatin1String(v.code))
            return &v;
    return nullptr;
}

QString TSeriesFormEngine::ShownAsVariant(const QString& text) const {
    if (!m_def.policy.variantNames || VariantCode.isEmpty() || VariantCode == m_def.code)
        return text;
    const VariantDef* v = ActiveVariant();
    return QString(text).replace(m_def.code, v && v->shownAs ? QLatin1String(v->shownAs) : VariantCode);
}

void TSeriesFormEngine::applyVariantNames() {
    // The launcher set VariantCode before this show: the title and the model names say which
    // button opened the form, while the catalogue and the library go on with the series' own names.
    if (m_title)
        m_title->setCaption(ShownAsVariant(m_titleText));
    if (!m_def.policy.variantNames)
        return;
    const QSignalBlocker block(m_model);
    const VariantDef* v = ActiveVariant();
    for (int i = 0; i < m_model->count(); ++i)
        m_model->setItemText(i, v && v->modelSuffix ? m_model->itemText(i) + QLatin1String(v->modelSuffix)
                                                    : ShownAsVariant(m_model->itemText(i)));
}

void TSeriesFormEngine::SetMountingCaptions() {
    if (m_def.mountingTexts.empty() || !language())
        return;
    // Only the last mounting (vertical) turns the left and right ends into lower and upper ends.
    const bool last = !m_mountings.empty() && MountingIndex() == int(m_mountings.size()) - 1 &&
                      m_mountings.back().radio->isChecked();
    const QString suffix = last ? QStringLiteral("_2") : QStringLiteral("_1");
    for (const MountingText& t : m_def.mountingTexts) {
        const QString name = QString::fromLatin1(t.component);
        auto* label = qobject_cast<QLabel*>(findComponent(name));
        if (!label)
            continue;
        label->setText(language()->GetItemValue(m_def.formName, name + suffix + QStringLiteral(".Caption")));
        if (t.withHint)
            setHint(label, language()->GetItemValue(m_def.formName, name + suffix + QStringLiteral(".Hint")));
    }
}

void TSeriesFormEngine::SetResultUnitCaptions() {
    const TUnitManag* um = unitManager();
    for (RowWidgets& r : m_rows)
        if (r.def->fixedUnit) {
            const QString name = QString::fromLatin1(r.def->fixedUnit);
            r.unit->setText(um ? um->CaptionOfUnitNamed(name, language()) : name);
        }
}

void TSeriesFormEngine::BindUnitButtons(bool withInputs) {
    TUnitManag* um = unitManager();
    if (!um)
        return;
    const TXMLLan* lan = language();
    if (withInputs) {
        for (InputWidgets& in : m_inputs) {
            if (!in.unit)
                continue;
            const int para = in.def->unitTag * 10;
            if (in.combo) {
                um->BindComboUnitButton(CurrentSeriesID, para, in.combo, in.unit);
            } else if (in.edit) {
                const LoadingGuard guard(this);
                um->BindEditUnitButton(CurrentSeriesID, in.def->unitTag, para, in.edit, in.unit, lan, false);
                um->RefreshUnitButton(in.unit, lan);
            }
        }
    }
    for (RowWidgets& r : m_rows) {
        if (!r.bound())
            continue;
        const int item = r.def->schemeItem;
        const int para = r.def->commonPara;
        um->BindEditUnitButton(CurrentSeriesID, item, para, r.value, r.unit, lan, true);
        um->BindEditUnitButton(CurrentSeriesID, item, para, r.hiddenMin, r.unitMin, lan, true);
        um->BindEditUnitButton(CurrentSeriesID, item, para, r.hiddenMax, r.unitMax, lan, true);
    }
    for (ValueLineWidgets& v : m_valueLines) {
        if (v.def->commonPara != 0)
            um->BindEditUnitButton(CurrentSeriesID, v.def->schemeItem, v.def->commonPara, v.value, v.unit, lan, true);
    }
}

void TSeriesFormEngine::loadListTexts() {
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        const InputDef& d = *m_inputs[i].def;
        QStringList texts;
        if (d.languageItems > 0 && language()) {
            // The language file says how many entries it has; the form knows what the first
            // languageItems mean. A file with fewer shows fewer, never blanks or raises.
            const QString stem = QLatin1String(d.languageList ? d.languageList : d.control);
            bool ok = false;
            const int declared = language()->GetItemValue(m_def.formName, stem + QStringLiteral(".Items.Count"))
                                     .trimmed().toInt(&ok);
            const int count = std::clamp(ok ? declared : d.languageItems, 0, d.languageItems);
            for (int e = 0; e < count; ++e) {
                const QString text = language()->GetItemValue(
                    m_def.formName, QStringLiteral("%1.Items.Strings[%2]").arg(stem).arg(e));
                if (text.isEmpty())
                    break;
                texts << text;
            }
        }
        m_listTexts[i] = texts;
    }
}

int TSeriesFormEngine::listCount(const InputDef& input) const {
    for (std::size_t i = 0; i < m_inputs.size(); ++i)
        if (m_inputs[i].def == &input)
            return int(m_listTexts[i].size());
    return 0;
}

void TSeriesFormEngine::fillLanguageList(InputWidgets& in, const std::vector<int>& entries) {
    const QSignalBlocker block(in.combo);
    in.combo->clear();
    const QStringList& texts = m_listTexts[std::size_t(&in - m_inputs.data())];
    for (int e : entries) {
        if (e < 0 || e >= texts.size() || texts[e].isEmpty())
            continue;
        // Each entry carries its language key: the choice is known whatever the language.
        const char* stem = in.def->languageList ? in.def->languageList : in.def->control;
        in.combo->addItem(texts[e], QStringLiteral("%1.Items.Strings[%2]").arg(QLatin1String(stem)).arg(e));
    }
    if (in.combo->count() > 0)
        in.combo->setCurrentIndex(0);
}

void TSeriesFormEngine::FillComboItems() {
    const LoadingGuard guard(this);
    {
        const QSignalBlocker block(m_model);
        m_model->clear();
        for (const ModelDef& m : m_def.models)
            m_model->addItem(QString::fromLatin1(m.name));
        if (m_model->count() > 0)
            m_model->setCurrentIndex(0);
    }
    loadListTexts();
    for (InputWidgets& in : m_inputs) {
        const InputDef& d = *in.def;
        if (!in.combo)
            continue;
        if (!d.fixedItems.empty()) {
            {
                const QSignalBlocker block(in.combo);
                in.combo->clear();
                // The fixed entries are values in the parameter's default unit: shown in the unit the
                // scheme picks, so that the value calculated is the value shown.
                const bool convert = in.unit && !d.strokeList && in.combo->isEditable();
                for (const char* item : d.fixedItems) {
                    double v = 0;
                    const QString text = QString::fromLatin1(item);
                    in.combo->addItem(convert && units::ReadNumber(text, v) ? TUnitManag::DefaultValueText(in.unit, v)
                                                                           : text);
                }
                in.combo->setCurrentIndex(0);
            }
            // What the user sees is what is calculated: the bound value follows the entry shown.
            if (d.strokeList)
                InputChange(in.combo->objectName());
            else if (in.unit)
                readInput(in);
        } else if (d.languageItems > 0) {
            fillLanguageList(in, d.perModelItems ? ListEntries(d, 0) : OfferedEntries(d));
        }
    }
}

std::vector<int> TSeriesFormEngine::ListEntries(const InputDef& input, int modelIndex) const {
    std::vector<int> entries;
    // A variant built without some options offers fewer entries in every size.
    for (const VariantDef& v : m_def.variants)
        if (input.perModelItems && !v.listEntries.empty() && VariantCode == QLatin1String(v.code))
            entries = v.listEntries;
    if (entries.empty()) {
        if (modelIndex < 0 || modelIndex >= int(m_def.models.size()))
            return {};
        entries = m_def.models[std::size_t(modelIndex)].listEntries;
        if (entries.empty())
            for (int e = 0; e < input.languageItems; ++e)
                entries.push_back(e);
    }
    // Only entries the language file has texts for are offered: positions and codes stay together.
    const int count = listCount(input);
    entries.erase(std::remove_if(entries.begin(), entries.end(), [count](int e) { return e < 0 || e >= count; }),
                  entries.end());
    return entries;
}

std::vector<int> TSeriesFormEngine::OfferedEntries(const InputDef& input) const {
    if (input.perModelItems)
        return ListEntries(input, m_model->currentIndex());
    const int count = listCount(input);
    std::vector<int> entries;
    if (input.entriesFollow) {
        // The language entry chosen in the list followed picks this list's entries.
        const InputWidgets* source = const_cast<TSeriesFormEngine*>(this)->Input(QLatin1String(input.entriesFollow));
        int chosen = -1;
        if (source && source->combo && source->combo->currentIndex() >= 0) {
            const std::vector<int> shown = OfferedEntries(*source->def);
            if (source->combo->currentIndex() < int(shown.size()))
                chosen = shown[std::size_t(source->combo->currentIndex())];
        }
        if (chosen >= 0 && std::size_t(chosen) < input.entriesByChoice.size() &&
            !input.entriesByChoice[std::size_t(chosen)].empty()) {
            for (int e : input.entriesByChoice[std::size_t(chosen)])
                if (e >= 0 && e < count)
                    entries.push_back(e);
            return entries;
        }
    }
    const int mounting = MountingIndex();
    if (mounting >= 0 && std::size_t(mounting) < input.mountingEntries.size() &&
        !input.mountingEntries[std::size_t(mounting)].empty()) {
        for (int e : input.mountingEntries[std::size_t(mounting)])
            if (e >= 0 && e < count)
                entries.push_back(e);
        return entries;
    }
    for (int e = 0; e < count; ++e)
        entries.push_back(e);
    return entries;
}

void TSeriesFormEngine::applyLock(InputWidgets& in) {
    const InputDef& d = *in.def;
    if (!in.combo || (d.lockedText.empty() && !d.lockedBy))
        return;
    const char* locked = nullptr;
    const int mounting = MountingIndex();
    if (mounting >= 0 && std::size_t(mounting) < d.lockedText.size())
        locked = d.lockedText[std::size_t(mounting)];
    if (!locked && d.lockedBy)
        if (const InputWidgets* by = Input(QLatin1String(d.lockedBy)); by && by->combo &&
                                                                         by->combo->currentIndex() >= d.lockedByEntry)
            locked = d.lockedByText;
    const bool wasLocked = !in.combo->isEnabled();
    in.combo->setEnabled(!locked);
    if (in.unit)
        in.unit->setEnabled(!locked);
    {
        const QSignalBlocker block(in.combo);
        if (locked) {
            in.combo->setCurrentIndex(-1);
            in.combo->setEditText(QString::fromLatin1(locked));
        } else if (wasLocked && in.combo->findText(in.combo->currentText()) < 0 && in.combo->count() > 0) {
            // Freed, it shows a value of its list; a value typed (or restored) while free stays.
            in.combo->setCurrentIndex(0);
        }
    }
    if (in.unit)
        readInput(in);
}

void TSeriesFormEngine::ApplyMountingChoices() {
    for (InputWidgets& in : m_inputs) {
        if (!in.combo || in.def->mountingEntries.empty())
            continue;
        const QString chosen = in.combo->currentText();
        fillLanguageList(in, OfferedEntries(*in.def));
        {
            const QSignalBlocker block(in.combo);
            const int kept = in.combo->findText(chosen);
            if (kept >= 0)
                in.combo->setCurrentIndex(kept);
        }
        refillFollowers(in);
    }
    for (InputWidgets& in : m_inputs)
        applyLock(in);
}

void TSeriesFormEngine::refillFollowers(const InputWidgets& source) {
    if (!source.combo)
        return;
    const QString name = source.combo->objectName();
    for (InputWidgets& in : m_inputs) {
        if (!in.combo || !in.def->entriesFollow || name != QLatin1String(in.def->entriesFollow))
            continue;
        const QString chosen = in.combo->currentText();
        fillLanguageList(in, OfferedEntries(*in.def));
        const QSignalBlocker block(in.combo);
        const int kept = in.combo->findText(chosen);
        if (kept >= 0)
            in.combo->setCurrentIndex(kept);
    }
}

int TSeriesFormEngine::StrokeVariant(int modelIndex) const {
    if (modelIndex < 0 || modelIndex >= int(m_def.models.size()))
        return 0;
    const ModelDef& model = m_def.models[std::size_t(modelIndex)];
    // A mounting with lists of its own decides first, then the choice that changes the strokes.
    const int mounting = MountingIndex();
    if (mounting >= 0 && std::size_t(mounting) < model.strokeByMounting.size() &&
        model.strokeByMounting[std::size_t(mounting)] >= 0)
        return model.strokeByMounting[std::size_t(mounting)];
    if (model.strokeChoiceVariant >= 0 && m_def.strokeChoice)
        for (const InputWidgets& in : m_inputs)
            if (in.combo && in.combo->objectName() == QLatin1String(m_def.strokeChoice) &&
                in.combo->currentIndex() == m_def.strokeChoiceItem)
                return model.strokeChoiceVariant;
    return model.strokeVariant;
}

bool TSeriesFormEngine::HasDependentLists() const {
    if (m_def.strokeChoice)
        return true;
    for (const MountingDef& m : m_def.mountings)
        if (m.modelCount > 0)
            return true;
    for (const ModelDef& m : m_def.models)
        if (!m.strokeByMounting.empty())
            return true;
    return false;
}

void TSeriesFormEngine::RebuildStrokeList() {
    const InputDef* d = m_def.strokeInput();
    InputWidgets* stroke = d ? Input(QString::fromLatin1(d->control)) : nullptr;
    if (!stroke || !stroke->combo)
        return;
    const int model = m_model->currentIndex();
    {
        const QSignalBlocker block(stroke->combo);
        stroke->combo->clear();
        if (TUnitManag* um = unitManager(); um && stroke->unit && model >= 0) {
            um->BindComboUnitButton(CurrentSeriesID, stroke->def->unitTag * 10 + StrokeVariant(model), stroke->combo,
                                    stroke->unit);
            // Models sharing a stroke parameter with other longest strokes: the range follows the model.
            const ModelDef& m = m_def.models[std::size_t(model)];
            if (m.strokeMax > 0)
                um->SetParaLimits(stroke->unit->Para, -1, m.strokeMin, m.strokeMax, true, true);
        }
    }
    // The remembered stroke stays when the new list holds it; otherwise the user is told. While the
    // form is being shown, only a stroke it remembered itself counts (the first of its fixed list,
    // which a list in inches never holds, so nothing to tell then); another form's choice is no start
    // here, and a history file chooses its own stroke afterwards. A mounting that sets the stroke
    // back asks nothing.
    if (stroke->combo->count() > 0 && BaseClass) {
        const QSignalBlocker block(stroke->combo);
        const bool ownMemory = !stroke->def->fixedItems.empty();
        const int remembered =
            stroke->combo->findText(BaseClass->SavedComboText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!m_restoreStroke || (m_showing && (!ownMemory || remembered < 0)))
            stroke->combo->setCurrentIndex(0);
        else if (stroke->def->strokeGoneEx)
            BaseClass->RestoreComboTextEx(stroke->combo);
        else
            BaseClass->RestoreComboText(stroke->combo);
    }
    InputChange(stroke->combo->objectName());
}

void TSeriesFormEngine::FillModelsOfMounting() {
    const int mounting = MountingIndex();
    const int offered = mounting >= 0 ? m_def.mountings[std::size_t(mounting)].modelCount : 0;
    const int count = offered > 0 ? std::min(offered, int(m_def.models.size())) : int(m_def.models.size());
    if (m_model->count() == count)
        return;
    // The model chosen stays where the new list holds it; else the first model.
    const QString chosen = m_model->currentText();
    const QSignalBlocker block(m_model);
    m_model->clear();
    for (int i = 0; i < count; ++i)
        m_model->addItem(QString::fromLatin1(m_def.models[std::size_t(i)].name));
    const int kept = m_model->findText(chosen);
    m_model->setCurrentIndex(kept >= 0 ? kept : 0);
}

void TSeriesFormEngine::CBTypeChange() {
    ClearResults();
    const int model = m_model->currentIndex();
    // The model's own lists first: a choice in them may decide the strokes.
    std::vector<QString> chosen(m_inputs.size());
    for (std::size_t i = 0; i < m_inputs.size(); ++i)
        if (m_inputs[i].combo && m_inputs[i].def->keepChoice)
            chosen[i] = m_inputs[i].combo->currentText();
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        InputWidgets& in = m_inputs[i];
        if (!in.combo || !in.def->perModelItems)
            continue;
        fillLanguageList(in, ListEntries(*in.def, model));
        if (in.combo->count() > 0) {
            const QSignalBlocker block(in.combo);
            // A kept choice stays only where the new list holds it beyond its first entry.
            const int kept = in.def->keepChoice && !chosen[i].isEmpty() ? in.combo->findText(chosen[i]) : -1;
            in.combo->setCurrentIndex(kept > 0 ? kept : 0);
        }
    }
    RebuildStrokeList();
}

// ---------------------------------------------------------------------------------------------
// Inputs

void TSeriesFormEngine::readInput(InputWidgets& in) {
    if (TUnitManag* um = unitManager(); um && in.unit)
        um->ReadInputValue(in.control(), this);
}

void TSeriesFormEngine::InputChange(const QString& control) {
    InputWidgets* in = Input(control);
    if (!in)
        return;
    ClearResults();
    m_pressRefusedByExit = m_clickRefusedByExit = false;
    if (in->unit && !in->def->changeOnlyClears && (in->def->readEmpty || !in->text().trimmed().isEmpty()))
        readInput(*in);
    refillFollowers(*in);
    for (InputWidgets& other : m_inputs)
        if (other.def->lockedBy && in->control()->objectName() == QLatin1String(other.def->lockedBy))
            applyLock(other);
    if (in->def->strokeList && in->combo && BaseClass)
        BaseClass->SaveComboText(in->combo);
    if (m_def.strokeChoice && in->combo && in->combo->objectName() == QLatin1String(m_def.strokeChoice))
        RebuildStrokeList();
}

void TSeriesFormEngine::runExit(InputWidgets& in) {
    ++m_exitRuns;
    if ((in.def->overlay && !in.def->overlayOutlivesExit) || in.def->exitHidesOverlays)
        SetOverlaysVisible(false);
    TUnitManag* um = unitManager();
    if (!um)
        return;
    switch (in.def->exit) {
    case ExitCheck::None:
        break;
    case ExitCheck::ComboRange:
        um->CheckComboRange(in.combo, this, language());
        break;
    case ExitCheck::EditRange: {
        const LoadingGuard guard(this);
        um->CheckEditRange(in.edit, this, language());
        break;
    }
    }
}

bool TSeriesFormEngine::ReadShownInputs() {
    TUnitManag* um = unitManager();
    const LoadingGuard guard(this);
    for (InputWidgets& in : m_inputs) {
        QWidget* control = in.control();
        if (!control || !control->isVisibleTo(this))
            continue;   // an input of another mounting keeps what it holds
        const QString caption = in.label ? in.label->text() : QString();
        // A list whose choice the record carries has one chosen, or there is nothing to send.
        if (in.combo && !in.combo->isEditable() && (in.def->record != RecordValue::None || in.unit) &&
            !CheckListChosen(in.combo, caption))
            return false;
        if (in.unit && um && !um->CheckShownInput(control, this, language(), caption))
            return false;
    }
    return true;
}

void TSeriesFormEngine::InputExit(const QString& control) {
    if (InputWidgets* in = Input(control))
        runExit(*in);
}

void TSeriesFormEngine::InputEnter(const QString& control) {
    InputWidgets* in = Input(control);
    if (!in || !in->def->overlay)
        return;
    const int index = MountingIndex();
    if (index < 0)
        return;
    const auto& perMounting = in->def->overlayPerMounting;
    const char* suffix = std::size_t(index) < perMounting.size() ? perMounting[std::size_t(index)] : in->def->overlay;
    if (!suffix)
        return;
    MountingWidgets& m = m_mountings[std::size_t(index)];
    m.overlay->setVisible(true);
    m.overlay->raise();
    m.overlayKey = OverlayKey(index, suffix);
    if (BaseClass)
        BaseClass->LoadPicture(m.overlay, m.overlayKey, true);
}

void TSeriesFormEngine::InputUnitClick(const QString& control) {
    InputWidgets* in = Input(control);
    TUnitManag* um = unitManager();
    if (!in || !in->unit || !um)
        return;
    // A failing unit step leaves the old unit; the user is not bothered with it.
    try {
        const LoadingGuard guard(this);
        um->CycleUnit(in->unit, language());
        if (in->def->strokeList && in->combo)
            ThinStrokeList(in->combo, m_model->currentIndex());
        if (in->def->selectAfterUnitCycle && in->combo && BaseClass) {
            const QSignalBlocker block(in->combo);
            BaseClass->SelectComboItemByValue(in->combo);
        }
    } catch (const std::exception&) {
    }
}

void TSeriesFormEngine::ThinStrokeList(QComboBox* combo, int modelIndex) const {
    if (modelIndex < 0 || modelIndex >= int(m_def.models.size()))
        return;
    std::vector<int> positions = m_def.models[std::size_t(modelIndex)].strokeThinning;
    // From the back, so each position still means the refilled list's; one past the end takes nothing.
    std::sort(positions.rbegin(), positions.rend());
    const QSignalBlocker block(combo);
    for (int p : positions)
        if (p >= 0 && p < combo->count())
            combo->removeItem(p);
}

QString TitleAsSold(const QString& caption, const TitleDef& title) {
    if (!title.from || !title.to)
        return caption;
    const QString from = QLatin1String(title.from);
    const QString to = QLatin1String(title.to);
    QString out;
    for (int i = 0; i < caption.size();) {
        if (caption.mid(i).startsWith(to)) {   // already as sold: kept once
            out += to;
            i += int(to.size());
        } else if (caption.mid(i).startsWith(from)) {
            out += to;
            i += int(from.size());
        } else {
            out += caption[i++];
        }
    }
    return out;
}

void TSeriesFormEngine::FormKeyPress() {
    // Enter moves on to Calculate, which makes the field left run its range check; only a field
    // that passed it lets Enter calculate.
    InputWidgets* in = inputOf(focusWidget());
    const int before = m_exitRuns;
    const bool passed = FieldCheckPasses(in ? in->control() : nullptr, [&] {
        m_calc->setFocus(Qt::OtherFocusReason);
        if (in && m_exitRuns == before) {
            m_focusedInput = nullptr;
            runExit(*in);
        }
    });
    if (passed)
        sbcacleClick();
}

// ---------------------------------------------------------------------------------------------
// Mounting

int TSeriesFormEngine::MountingIndex() const {
    if (m_mountings.empty())
        return -1;
    for (std::size_t i = 0; i < m_mountings.size(); ++i)
        if (m_mountings[i].radio->isChecked())
            return int(i);
    return int(m_mountings.size()) - 1;
}

int TSeriesFormEngine::MountingMode() const {
    const int i = MountingIndex();
    return i < 0 ? 0 : m_mountings[std::size_t(i)].def->code;
}

int TSeriesFormEngine::PictureNumber(int mountingIndex) const {
    if (mountingIndex >= 0 && mountingIndex < int(m_def.mountings.size()))
        if (const int n = m_def.mountings[std::size_t(mountingIndex)].pictureNumber; n > 0)
            return n;
    return mountingIndex + 1;
}

QString TSeriesFormEngine::PictureKey(int mountingIndex) const {
    QString key = QStringLiteral("%1/%1_%2").arg(pictureCode()).arg(PictureNumber(mountingIndex));
    // A picture with words in it comes in one file per language.
    if (mountingIndex >= 0 && mountingIndex < int(m_def.mountings.size()) &&
        m_def.mountings[std::size_t(mountingIndex)].languagePicture && BaseClass)
        key += BaseClass->Language;
    return key;
}

QString TSeriesFormEngine::OverlayKey(int mountingIndex, const char* suffix) const {
    return QStringLiteral("%1/%1_%2_%3").arg(pictureCode()).arg(PictureNumber(mountingIndex)).arg(QLatin1String(suffix));
}

QString TSeriesFormEngine::pictureCode() const {
    return m_def.pictureCode.isEmpty() ? m_def.code : m_def.pictureCode;
}

void TSeriesFormEngine::MountingClick(int index) {
    if (index < 0 || index >= int(m_mountings.size()))
        return;
    ClearResults();
    // An overlay a field left up belongs to the picture of the mounting it was shown in.
    SetOverlaysVisible(false);
    MountingWidgets& m = m_mountings[std::size_t(index)];
    m.radio->setChecked(true);
    const int code = m.def->code;
    const InputDef* stroke = m_def.strokeInput();
    const bool strokeResets = stroke && ResetsOnMounting(*stroke, code);
    if (HasDependentLists()) {
        // A mounting with models or strokes of its own: its lists, keeping what they still hold.
        const LoadingGuard guard(this);
        FillModelsOfMounting();
        m_restoreStroke = !strokeResets;
        CBTypeChange();
        m_restoreStroke = true;
    }
    ApplyMountingChoices();
    // The choices this mounting sets back to their first entry; the stroke last, after the lists
    // that may decide it.
    for (InputWidgets& in : m_inputs)
        if (in.def != stroke && ResetsOnMounting(*in.def, code))
            resetToFirstEntry(in);
    if (strokeResets)
        if (InputWidgets* in = Input(QString::fromLatin1(stroke->control)))
            resetToFirstEntry(*in);
    if (BaseClass)
        BaseClass->HighlightPicture(m.picture, m.flag);
    SetMountingCaptions();
    ShowInputsOfMounting(m.def->code);
    // A dialog built for one mounting's axes is built anew for the next.
    if (m_def.compositeLoad.perMounting && SeriesFormHooks::Closing)
        SeriesFormHooks::Closing(this);
}

bool ResetsOnMounting(const InputDef& input, int code) {
    return input.resetsOnMounting &&
           (input.resetIn.empty() || std::find(input.resetIn.begin(), input.resetIn.end(), code) != input.resetIn.end());
}

void TSeriesFormEngine::resetToFirstEntry(InputWidgets& in) {
    if (!in.combo || in.combo->count() == 0 || !in.combo->isEnabled())
        return;   // a list the mounting locked keeps the text it fixed
    {
        const QSignalBlocker block(in.combo);
        in.combo->setCurrentIndex(0);
    }
    InputChange(in.combo->objectName());
}

void TSeriesFormEngine::ShowInputsOfMounting(int code) {
    // Inputs that belong to other mountings leave the panel (a mounting's own overhangs).
    for (InputWidgets& in : m_inputs) {
        if (in.def->modes.empty() && !in.def->hidden)
            continue;
        const bool shown =
            !in.def->hidden && std::find(in.def->modes.begin(), in.def->modes.end(), code) != in.def->modes.end();
        // A unit button never shown stays hidden when its row comes back.
        QWidget* unit = in.def->unitHidden ? nullptr : in.unit;
        for (QWidget* w : {static_cast<QWidget*>(in.label), in.control(), unit})
            if (w)
                w->setVisible(shown);
        if (in.def->gravityButton && m_gravity)
            m_gravity->setVisible(shown);
    }
    if (m_gravity) {
        const std::vector<int>& off = m_def.compositeLoad.offIn;
        m_gravity->setEnabled(std::find(off.begin(), off.end(), code) == off.end());
    }
    // Rows and value lines of other mountings leave the grid; the rest close up.
    const auto inModes = [code](const std::vector<int>& modes) {
        return modes.empty() || std::find(modes.begin(), modes.end(), code) != modes.end();
    };
    for (RowWidgets& r : m_rows) {
        if (r.def->modes.empty())
            continue;
        // A row the last calculation's choice took out stays out until the next calculation.
        const bool shown = inModes(r.def->modes) && !r.hiddenByChoice;
        for (QWidget* w : std::initializer_list<QWidget*>{r.name, r.unitPanel, r.value, r.range, r.verdict, r.explain})
            w->setVisible(shown);
    }
    for (ValueLineWidgets& v : m_valueLines)
        v.panel->setVisible(inModes(v.def->modes));
}

void TSeriesFormEngine::PictureClick(int index) {
    if (index < 0 || index >= int(m_mountings.size()))
        return;
    m_mountings[std::size_t(index)].radio->setFocus(Qt::MouseFocusReason);
    MountingClick(index);
    SetOverlaysVisible(false);
}

void TSeriesFormEngine::SetOverlaysVisible(bool visible) {
    for (MountingWidgets& m : m_mountings)
        m.overlay->setVisible(visible);
}

// ---------------------------------------------------------------------------------------------
// Calculation

void TSeriesFormEngine::InitCalcRecord() {
    RecordInit init = m_def.init;
    for (const char* kept : m_def.keptFields)
        init.keptDoubles.push_back(m_def.offset(kept));
    m_record.Init(init);
    if (m_def.calculation.reset)
        m_def.calculation.reset(m_record.data());
}

void TSeriesFormEngine::DumpDebug() {
    if (!m_debug)
        return;
    QStringList lines;
    for (const char* name : m_def.calculation.debugFields)
        lines << QLatin1String(name) + QLatin1Char('=') + platform::floatToStr(Field(name));
    m_debug->setPlainText(lines.join(QLatin1Char('\n')));
}

QString TSeriesFormEngine::RecordModelText() const {
    if (m_def.recordDropsSuffix) {
        const QString text = m_model->currentText().trimmed();
        const QString suffix = QLatin1String(m_def.recordDropsSuffix);
        return text.endsWith(suffix) ? text.chopped(int(suffix.size())) : text;
    }
    if (m_def.policy.trimModelText)
        return m_model->currentText().trimmed();
    if (m_def.policy.dropModelSuffix) {
        // The "-Z" models are the plain ones with another carriage: the catalogue and the library
        // know them by the plain name.
        QString text = m_model->currentText();
        if (const int dash = int(text.indexOf(QLatin1Char('-'))); dash >= 0)
            text.remove(dash, 2);
        return text;
    }
    // The catalogue knows the series' own names only.
    if (m_def.policy.variantNames && !VariantCode.isEmpty() && VariantCode != m_def.code) {
        const VariantDef* v = ActiveVariant();
        const QString text = m_model->currentText();
        if (v && v->modelSuffix)
            return text.endsWith(QLatin1String(v->modelSuffix)) ? text.chopped(int(std::strlen(v->modelSuffix))) : text;
        return QString(text).replace(VariantCode, m_def.code);
    }
    return m_model->currentText();
}

bool TSeriesFormEngine::rowShown(const RowWidgets& r) const {
    // A row of another mounting is neither judged nor filled: nothing hidden carries a verdict.
    const std::vector<int>& modes = r.def->modes;
    if (!modes.empty() && std::find(modes.begin(), modes.end(), MountingMode()) == modes.end())
        return false;
    const auto holds = [this](const FieldIs& c) {
        const double v = Field(c.field);
        return std::isfinite(v) && (v == c.code) == c.equal;   // no finite number holds no condition
    };
    const std::vector<std::vector<FieldIs>>& when = r.def->shownWhen;
    return when.empty() || std::any_of(when.begin(), when.end(), [&](const std::vector<FieldIs>& all) {
               return std::all_of(all.begin(), all.end(), holds);
           });
}

void TSeriesFormEngine::enableConditionalRows() {
    for (RowWidgets& r : m_rows) {
        if (r.def->shownWhen.empty())
            continue;
        const bool shown = rowShown(r);
        for (QWidget* w : std::initializer_list<QWidget*>{r.name, r.unit, r.value, r.range, r.verdict})
            w->setEnabled(shown);
        if (r.def->hiddenWhenEmpty) {
            r.hiddenByChoice = !shown;
            for (QWidget* w : std::initializer_list<QWidget*>{r.name, r.unitPanel, r.value, r.range, r.verdict, r.explain})
                w->setVisible(shown);
        }
    }
}

std::string TSeriesFormEngine::BlockSeriesKey() const {
    if (m_def.policy.keyRule == SeriesKeyRule::FirstModelChars)
        return m_model->currentText().trimmed().left(m_def.policy.keyChars).trimmed().toStdString();
    return m_def.seriesKey.toStdString();
}

void TSeriesFormEngine::fillRecordInputs() {
    m_record.SetDouble(moment::frame::MS, MountingMode());
    for (InputWidgets& in : m_inputs) {
        const std::size_t offset = in.def->field ? m_def.offset(in.def->field) : 0;
        switch (in.def->record) {
        case RecordValue::None:
            break;
        case RecordValue::UnitValue:
            if (in.unit)
                m_record.SetDouble(offset, in.unit->CurNum);
            break;
        case RecordValue::ItemIndexPlusOne:
            if (in.combo)
                m_record.SetDouble(offset, in.combo->currentIndex() + 1);
            break;
        case RecordValue::EntryIndexPlusOne:
            // No choice keeps the record's default.
            if (in.combo && in.combo->currentIndex() >= 0) {
                const std::vector<int> entries = OfferedEntries(*in.def);
                const int item = in.combo->currentIndex();
                if (item < int(entries.size())) {
                    const int entry = entries[std::size_t(item)];
                    const std::vector<int>& codes = in.def->entryCodes;
                    m_record.SetDouble(offset, entry < int(codes.size()) ? codes[std::size_t(entry)] : entry + 1);
                }
            }
            break;
        }
    }
}

bool TSeriesFormEngine::runLookups(bool afterCall) {
    // One read transaction for the look-ups of a calculation: SQLite then takes its lock once rather
    // than per statement, and every constant comes from the same snapshot. Only when no transaction
    // is open already (the caller's would be someone else's to end).
    TDM::ReadTransaction transaction(DM);
    for (const ConstantLookup& l : m_def.lookups) {
        if (l.afterCall != afterCall)
            continue;
        const BoundStatement s = LookupStatement(m_def, l, m_record);
        const RecordField* target = m_def.lookupTarget(l);
        if (!target)
            throw std::out_of_range(std::string("record has no constant field for ") + l.column);
        // A database failure throws DatabaseError and ends the calculation.
        const double value = BaseClass ? BaseClass->QueryScalar(s.sql, s.params) : 0.0;
        if (value == 0 && BaseClass && !l.noRowIsAnswered && !lookupRowExists(s)) {
            // No row is no limit of 0: judging against it would be made up.
            transaction.Commit();
            ShowLangMessageDlg(message(m_def.policy.missingRowMessage ? m_def.policy.missingRowMessage
                                                                      : "MSGCatalogueRowMissing"),
                               InformationText, platform::MsgKind::Information, platform::mbOK, DlgButtonTexts, 1,
                               true, this);
            return false;
        }
        m_record.SetDouble(target->offset, value);
    }
    transaction.Commit();
    return true;
}

bool TSeriesFormEngine::lookupRowExists(const BoundStatement& lookup) const {
    // Asked only when the answer was 0, which a missing row gives too.
    return BaseClass->QueryScalar(QStringLiteral("select count(*) from (%1)").arg(lookup.sql), lookup.params) > 0;
}

bool TSeriesFormEngine::callLibrary() {
    const moment::TMomentBlock in = m_record.ToBlock(BlockSeriesKey());
    moment::TMomentBlock out{};
    MomentCallResult result;
    if (SeriesFormHooks::Calculator)
        result = SeriesFormHooks::Calculator(in, out);
    else if (SeriesFormHooks::LibraryPath.isEmpty())
        result = CallMomentLibrary(in, out);
    else
        result = CallMomentLibrary(in, out, SeriesFormHooks::LibraryPath);
    if (result != MomentCallResult::Ok) {
        reportLibraryMissing();
        return false;
    }
    m_record.FromBlock(out);
    return true;
}

void TSeriesFormEngine::reportLibraryMissing() {
    // Judging the zeros of an empty block would show made-up verdicts: say what is missing.
    ShowLangMessageDlg(message("MSGMomentMissing"), InformationText, platform::MsgKind::Warning, platform::mbOK,
                       DlgButtonTexts, 1, true, this);
}

bool TSeriesFormEngine::Calculate() {
    InitCalcRecord();
    if (m_def.policy.requireModel && m_model->currentText().isEmpty()) {
        ShowLangMessageDlg(SelectTypeText, InformationText, platform::MsgKind::Information, platform::mbOK,
                           DlgButtonTexts, 1, true, this);
        m_model->setFocus();
        return false;
    }
    m_record.SetModelText(RecordModelText());
    fillRecordInputs();
    if (refused())
        return false;
    enableConditionalRows();
    if (m_def.policy.missingRowMessage && tableRowMissing()) {
        // The record's defaults are no model's values: judging them would be made up.
        ShowLangMessageDlg(message(m_def.policy.missingRowMessage), InformationText, platform::MsgKind::Information,
                           platform::mbOK, DlgButtonTexts, 1, true, this);
        return false;
    }
    if (!runLookups(false))
        return false;
    if (m_def.calculation.present()) {
        try {
            m_def.calculation.calculate(m_record.data());   // a fault throws: no results
        } catch (const LibraryUnavailable&) {
            reportLibraryMissing();
            return false;
        }
    } else if (!callLibrary()) {
        return false;
    }
    if (m_def.calculation.afterCall)
        m_def.calculation.afterCall(m_record.data());
    if (const char* field = m_def.policy.tailRangeField) {
        // Judged on the value as returned against the range the library returned with it.
        if (TBaseClass::CheckRange(Field(field), m_record.TailOne2(), m_record.TailOne1()) != 1) {
            ShowLangMessageDlg(message(m_def.policy.tailRangeMessage), message("MSG001"), platform::MsgKind::Warning,
                               platform::mbOK, DlgButtonTexts, 1, true, this);
            return false;
        }
    }
    if (const NoResultsRule& rule = m_def.noResults; rule.field) {
        // The library calculated nothing for these inputs (and may say why): show nothing of the results.
        const double v = std::strcmp(rule.field, "CalcStatus") == 0 ? m_record.CalcStatus() : Field(rule.field);
        const bool none = rule.test == NoResultsTest::Negative ? v < 0
                          : rule.test == NoResultsTest::NonZero ? v != 0
                                                                : v == 1;
        if (none) {
            if (rule.message)
                ShowLangMessageDlg(message(rule.message), message(rule.information ? "MSGINFO" : "MSG001"),
                                   rule.information ? platform::MsgKind::Information : platform::MsgKind::Warning,
                                   platform::mbOK, DlgButtonTexts, 1, true, this);
            return false;
        }
    }
    if (!runLookups(true))
        return false;
    SetResultUnitValues();
    showRows();
    showValueLines();
    AfterShowRows();
    if (const ResultRangeCheck& rc = m_def.resultRange; rc.field) {
        // Said while the rows are shown, so the user sees the value that is out; then they go.
        if (TBaseClass::CheckRange(Field(rc.field), Field(rc.lower), Field(rc.upper)) != 1) {
            ShowLangMessageDlg(message(rc.message), message("MSG001"), platform::MsgKind::Warning, platform::mbOK,
                               DlgButtonTexts, 1, true, this);
            return false;
        }
    }
    return true;
}

bool TSeriesFormEngine::refused() {
    const QString model = m_model->currentText().trimmed();
    for (const InputRefusal& r : m_def.refusals) {
        if (model != QLatin1String(r.model) || !(Field(r.field) > r.above))
            continue;
        if (std::find(r.mountings.begin(), r.mountings.end(), MountingMode()) == r.mountings.end() ||
            !(Field(r.otherField) > r.otherAbove))
            continue;
        ShowLangMessageDlg(message(r.message), InformationText, platform::MsgKind::Information, platform::mbOK,
                           DlgButtonTexts, 1, true, this);
        return true;
    }
    return false;
}

bool TSeriesFormEngine::tableRowMissing() const {
    if (!BaseClass)
        return false;
    // The table name comes from the definition only; the model is bound.
    const QString sql = QStringLiteral("select count(*) from %1 where SeriesName=?").arg(m_def.table);
    return BaseClass->QueryScalar(sql, {m_record.ModelText()}) < 1;
}

QString TSeriesFormEngine::valueText(double v, int decimals) const {
    return platform::floatToStrFixed(v, m_def.policy.precision, decimals);
}

void TSeriesFormEngine::showValueLines() {
    TUnitManag* um = unitManager();
    for (ValueLineWidgets& v : m_valueLines) {
        double shown = Field(v.def->field);
        if (um && v.def->commonPara != 0) {
            um->SetResultValue(v.unit, shown);
            shown = v.unit->CurNum;
        }
        v.value->showText(numberText(shown, platform::floatToStrFixed(shown, 20, v.def->decimals)));
    }
}

double TSeriesFormEngine::rowValue(const ResultRowDef& row) const {
    return row.plusField ? Field(row.field) + Field(row.plusField) : Field(row.field);
}

double TSeriesFormEngine::limitValue(const Limit& limit) const {
    switch (limit.kind) {
    case LimitKind::Zero: return 0.0;
    case LimitKind::Constant: return limit.value;
    case LimitKind::Record: return Field(limit.field);
    }
    return 0.0;
}

void TSeriesFormEngine::SetResultUnitValues() {
    TUnitManag* um = unitManager();
    if (!um)
        return;
    const int decimals = m_def.policy.hiddenDecimals;
    const int precision = m_def.policy.precision;
    for (RowWidgets& r : m_rows) {
        if (!r.bound())
            continue;
        um->SetResultValue(r.unit, rowValue(*r.def));
        um->SetResultValue(r.unitMin, limitValue(r.def->min));
        um->SetResultValue(r.unitMax, limitValue(r.def->max));
        r.hiddenMin->showText(numberText(r.unitMin->CurNum, platform::floatToStrFixed(r.unitMin->CurNum, precision, decimals)));
        r.hiddenMax->showText(numberText(r.unitMax->CurNum, platform::floatToStrFixed(r.unitMax->CurNum, precision, decimals)));
    }
}

void TSeriesFormEngine::showRows() {
    for (RowWidgets& r : m_rows) {
        if (!rowShown(r)) {
            // The choice made has no such quantity: the row stays empty (perhaps saying why).
            if (r.def->explainWhenHidden)
                r.explain->setEnabled(true);
            continue;
        }
        const ResultRowDef& d = *r.def;
        const int rd = d.rangeDecimals.value_or(m_def.policy.rangeDecimals);
        const auto limitText = [this, rd](double v) {
            return numberText(v, rd >= 0 ? valueText(v, rd) : platform::floatToStr(v));
        };
        const double value = rowValue(d);
        const double min = limitValue(d.min);
        const double max = limitValue(d.max);

        // Convertible rows show the value and limits in the row's unit; the others as returned.
        const double shownValue = r.bound() ? r.unit->CurNum : value;
        r.value->showText(numberText(shownValue, valueText(shownValue, d.decimals)));
        const QString minText = d.min.kind == LimitKind::Zero && m_def.policy.zeroText
                                    ? QString::fromLatin1(m_def.policy.zeroText)
                                    : limitText(r.bound() ? r.unitMin->CurNum : min);
        double shownMax = r.bound() ? r.unitMax->CurNum : max;
        if (d.maxTextRounding >= 0)
            shownMax = units::RoundHalfEven(shownMax, d.maxTextRounding);
        r.range->showText(minText + RangeSeparatorText + limitText(shownMax));

        // Judged on the values as calculated, in default units, with the limits exactly as
        // returned; the shared tolerance at the limits, nothing that is not finite in range.
        const int verdict = TBaseClass::CheckRange(value, min, max);
        QString text;
        if (BaseClass) {
            BaseClass->SetVerdict(r.verdict, r.explain, verdict, text);
        } else {
            setVerdictColour(r.verdict, verdict == 1 ? Qt::black : Qt::red);
            r.explain->setEnabled(verdict != 1);
            text = verdict == 1 ? InRangeText : OutRangeText;
        }
        if (verdict == 1 && hintHolds(d))
            r.explain->setEnabled(true);   // in range, but with a word to say
        r.verdict->showText(text);
    }
}

void TSeriesFormEngine::reportFailure(const QString& what) {
    ShowLangMessageDlg(what, InformationText, platform::MsgKind::Error, platform::mbOK, DlgButtonTexts, 1, true, this);
}

void TSeriesFormEngine::sbcacleClick() {
    m_pressRefusedByExit = m_clickRefusedByExit = false;   // a refusal answered belongs to an earlier press
    if (m_def.policy.readinessGuard && (!BaseClass || !BaseClass->FormReady))
        return;
    const WaitCursor cursor;
    // The debug list shows the record however the run ended, as far as it was filled.
    struct DebugAfterRun {
        TSeriesFormEngine* form;
        ~DebugAfterRun() { form->DumpDebug(); }
    } debugAfterRun{this};
    BindUnitButtons(false);
    ClearResults();
    // Results only ever belong to the inputs as shown: every input is read and checked first.
    if (!ReadShownInputs())
        return;
    bool done = false;
    try {
        done = Calculate();
    } catch (const ArithmeticFault&) {
        // A calculation the program does itself ends quietly on a fault: no results, no box.
    } catch (const std::exception& e) {
        if (!m_def.policy.silentFailures)
            reportFailure(QString::fromLocal8Bit(e.what()));
    }
    if (!done) {
        ClearResults();   // a calculation that stopped halfway shows nothing of it
        return;
    }
    EnableResultUnits(true);
    setButtonsEnabled(true);
    m_resultsValid = true;
    if (m_def.policy.staleResults)
        ResultsShown = true;
}

void TSeriesFormEngine::setButtonsEnabled(bool enabled) {
    m_print->setEnabled(enabled);
    m_save->setEnabled(enabled);
    m_print->update();
    m_save->update();
}

void TSeriesFormEngine::ClearResults() {
    EnableResultUnits(false);
    if (m_def.policy.staleResults && BaseClass) {
        // The model-list forms empty their grid only while results are shown (one flag for all).
        BaseClass->ClearStaleResults(this, m_resultGrid);
    } else {
        for (RowWidgets& r : m_rows) {
            r.value->clearText();
            r.range->clearText();
            r.verdict->clearText();
        }
    }
    for (ValueLineWidgets& v : m_valueLines)
        v.value->clearText();
    for (RowWidgets& r : m_rows)
        r.explain->setEnabled(false);
    setButtonsEnabled(false);
    m_resultsValid = false;
}

void TSeriesFormEngine::EnableResultUnits(bool enable) {
    for (RowWidgets& r : m_rows)
        r.unitPanel->setEnabled(enable);
    for (ValueLineWidgets& v : m_valueLines)
        v.unit->setEnabled(enable);
}

void TSeriesFormEngine::ResultUnitClick(int number) {
    const RowWidgets* r = RowWidgetsOf(number);
    TUnitManag* um = unitManager();
    if (!r || !r->bound() || !um)
        return;
    // Value, maximum and minimum step together; each step on its own may fail without a word.
    for (TSpeedButtonEx* b : {r->unit, r->unitMax, r->unitMin}) {
        try {
            um->CycleUnit(b, language());
        } catch (const std::exception&) {
        }
    }
    // No unit makes a number of what is none.
    for (auto [button, field] : {std::pair{r->unit, r->value}, {r->unitMax, r->hiddenMax}, {r->unitMin, r->hiddenMin}})
        if (!std::isfinite(button->CurNum))
            field->showText(numberText(button->CurNum, QString()));
    r->range->showText(r->hiddenMin->toPlainText().trimmed() + RangeSeparatorText +
                       r->hiddenMax->toPlainText().trimmed());
}

bool TSeriesFormEngine::hintHolds(const ResultRowDef& row) const {
    const RowHint& h = row.hint;
    if (!h.field)
        return false;
    // Both ends belong to the band, also for a value a rounding away from them.
    const auto tolerance = [](double a, double b) { return std::max(1e-16, 1e-16 * std::min(std::fabs(a), std::fabs(b))); };
    const double v = Field(h.field);
    if (!(v >= h.min - tolerance(v, h.min) && v <= h.max + tolerance(v, h.max)))
        return false;
    return std::any_of(h.anyFieldIs.begin(), h.anyFieldIs.end(), [&](const char* f) { return Field(f) == h.code; });
}

namespace {
bool variantHolds(const ExplainVariant& v, int mounting, int model, const std::function<double(const char*)>& field) {
    if (std::find(v.exceptModels.begin(), v.exceptModels.end(), model) != v.exceptModels.end())
        return false;
    if (!v.onlyMountings.empty() &&
        std::find(v.onlyMountings.begin(), v.onlyMountings.end(), mounting) == v.onlyMountings.end())
        return false;
    if (std::find(v.mountings.begin(), v.mountings.end(), mounting) != v.mountings.end())
        return true;
    // NaN equals no code.
    const auto holds = [&](const char* f) { return field(f) == v.code; };
    if (!v.allFieldsAre.empty() && std::all_of(v.allFieldsAre.begin(), v.allFieldsAre.end(), holds))
        return true;
    return std::any_of(v.anyFieldIs.begin(), v.anyFieldIs.end(), holds);
}
} // namespace

std::pair<QString, QString> TSeriesFormEngine::ExplainKeys(const ResultRowDef& row) const {
    std::pair<QString, QString> keys{QString::fromLatin1(row.explainTitle), QString::fromLatin1(row.explainText)};
    const auto field = [this](const char* name) { return Field(name); };
    for (const ExplainVariant& v : m_def.explainVariants) {
        if (v.row != row.number || !variantHolds(v, MountingMode(), m_model->currentIndex(), field))
            continue;
        if (v.title)
            keys.first = QString::fromLatin1(v.title);
        if (v.text)
            keys.second = QString::fromLatin1(v.text);
    }
    // The hint speaks only for a row in range.
    const RowWidgets* r = RowWidgetsOf(row.number);
    if (r && r->verdict->toPlainText() == InRangeText && hintHolds(row)) {
        keys.first = QString::fromLatin1(row.hint.title);
        keys.second = QString::fromLatin1(row.hint.text);
    }
    return keys;
}

void TSeriesFormEngine::ExplainClick(int number) {
    const RowWidgets* r = RowWidgetsOf(number);
    if (!r || !BaseClass || !BaseClass->Lan)
        return;
    const auto [title, text] = ExplainTexts(*r->def);
    BaseClass->ShowInfoBox(title, text);
}

std::pair<QString, QString> TSeriesFormEngine::ExplainTexts(const ResultRowDef& row) const {
    const auto [title, text] = ExplainKeys(row);
    if (!BaseClass || !BaseClass->Lan)
        return {title, text};
    std::pair<QString, QString> texts{BaseClass->Lan->GetMessageText(title), BaseClass->Lan->GetMessageText(text)};
    if (m_def.explainLabels)
        if (const RowWidgets* r = RowWidgetsOf(row.number))
            texts.first = r->name->text();   // the row's caption is the box's title
    const auto field = [this](const char* name) { return Field(name); };
    for (const ExplainVariant& v : m_def.explainVariants)
        if (v.row == row.number && v.addText && variantHolds(v, MountingMode(), m_model->currentIndex(), field))
            texts.second += BaseClass->Lan->GetMessageText(QLatin1String(v.addText));
    return texts;
}

QString TSeriesFormEngine::HistoryKey() const {
    if (const VariantDef* v = ActiveVariant(); v && v->shownAs)
        return QLatin1String(v->shownAs);
    if (!m_def.historyKey.isEmpty())
        return m_def.historyKey;
    // Files lead back to the button the form was opened from.
    return VariantCode.isEmpty() ? m_def.code : VariantCode;
}

// ---------------------------------------------------------------------------------------------
// Command buttons

void TSeriesFormEngine::skbPrintClick() {
    if (SeriesFormHooks::Print)
        SeriesFormHooks::Print(this);
}

void TSeriesFormEngine::skbSaveClick() {
    if (SeriesFormHooks::Save)
        SeriesFormHooks::Save(this);
}

void TSeriesFormEngine::skbHelpClick() {
    if (FrmMainShell)
        FrmMainShell->sbkHelpClick();
}

void TSeriesFormEngine::SBGravityClick() {
    if (SeriesFormHooks::CompositeLoad)
        SeriesFormHooks::CompositeLoad(this);
}

void TSeriesFormEngine::FormClose() {
    if (SeriesFormHooks::Closing)
        SeriesFormHooks::Closing(this);
}

void TSeriesFormEngine::SkbReturnClick() {
    FormClose();
    TSeriesForm::SkbReturnClick();
}

void TSeriesFormEngine::closeEvent(QCloseEvent* event) {
    FormClose();
    TSeriesForm::closeEvent(event);
}

void TSeriesFormEngine::LoadPictures() {
    m_picturesReleased = false;
    if (!BaseClass)
        return;
    for (std::size_t i = 0; i < m_mountings.size(); ++i)
        BaseClass->LoadPicture(m_mountings[i].picture, PictureKey(int(i)), true);
}

// The decoded pictures are the larger part of what a hidden form holds; read again when shown.
void TSeriesFormEngine::ReleaseWhileHidden() {
    if (m_mountings.empty())
        return;
    for (MountingWidgets& m : m_mountings) {
        m.picture->clearPicture();
        m.overlay->clearPicture();
    }
    m_picturesReleased = true;
}

void TSeriesFormEngine::showEvent(QShowEvent* event) {
    // FormShow, which the launcher runs before showing a hidden form, has read them already.
    if (m_picturesReleased) {
        LoadPictures();
        if (BaseClass)
            for (const MountingWidgets& m : m_mountings)
                if (!m.overlayKey.isEmpty() && m.overlay->isVisibleTo(this))
                    BaseClass->LoadPicture(m.overlay, m.overlayKey, true);
    }
    TSeriesForm::showEvent(event);
}

// ---------------------------------------------------------------------------------------------
// State

RowView TSeriesFormEngine::Row(int number) const {
    RowView v;
    const RowWidgets* r = RowWidgetsOf(number);
    if (!r)
        return v;
    v.unit = r->unit->text();
    v.value = r->value->toPlainText();
    v.range = r->range->toPlainText();
    v.verdict = r->verdict->toPlainText();
    v.explainEnabled = r->explain->isEnabled();
    v.outOfRange = !v.verdict.isEmpty() && v.verdict == OutRangeText;
    return v;
}

SeriesPrintData TSeriesFormEngine::PrintData() const {
    SeriesPrintData p;
    p.seriesTitle = ShownAsVariant(m_def.printTitle);
    p.pictureCaption = m_pictureHeading->text();
    p.inputCaption = m_inputHeading->text();
    p.resultCaption = m_resultHeading->text();
    const int mounting = MountingIndex();
    if (mounting >= 0) {
        p.pictureKey = PictureKey(mounting);
        p.mountingText = m_mountings[std::size_t(mounting)].radio->text();
    }
    for (const PrintInputDef& d : PrintRowsOf(m_def)) {
        if (!d.modes.empty() && std::find(d.modes.begin(), d.modes.end(), MountingMode()) == d.modes.end())
            continue;   // an input of another mounting
        PrintInputRow row;
        QObject* label = findComponent(QString::fromLatin1(d.label));
        if (auto* l = qobject_cast<QLabel*>(label))
            row.name = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(label))
            row.name = g->title();
        QString text;
        if (d.control) {
            QObject* c = findComponent(QString::fromLatin1(d.control));
            if (auto* combo = qobject_cast<QComboBox*>(c))
                text = combo->currentText().trimmed();
            else if (auto* edit = qobject_cast<TRichEdit*>(c))
                text = edit->toPlainText().trimmed();
        }
        switch (d.kind) {
        case PrintKind::Mounting: row.value = p.mountingText; break;
        case PrintKind::Text: row.value = text; break;
        case PrintKind::TextWithUnit:
            if (auto* b = qobject_cast<QAbstractButton*>(findComponent(QString::fromLatin1(d.unitButton))))
                text += b->text();
            row.value = text;
            break;
        case PrintKind::Heading: break;
        }
        p.inputs << row;
    }
    for (const TLabel* h : m_columnHeadings)
        p.resultNames << h->text();
    // Rows and value lines of other mountings are not printed; a value line has no range and verdict.
    const int mode = MountingMode();
    const auto inMode = [mode](const std::vector<int>& modes) {
        return modes.empty() || std::find(modes.begin(), modes.end(), mode) != modes.end();
    };
    for (const RowWidgets& r : m_rows)
        if (inMode(r.def->modes))
            p.results << PrintResultRow{r.name->text(), r.unit->text(), r.value->toPlainText(),
                                        r.range->toPlainText(), r.verdict->toPlainText()};
    for (const ValueLineWidgets& v : m_valueLines)
        if (inMode(v.def->modes))
            p.results << PrintResultRow{v.label->text(), v.unit->text(), v.value->toPlainText(), QString(), QString()};
    return p;
}

} // namespace series
