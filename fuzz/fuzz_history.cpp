// The history reader on any bytes: unscramble, parse, check the limits, restore into a form with
// one component of every kind a series form saves (built once, never shown).
#include "fuzz/FuzzSupport.h"

#include "core/FormBase.h"
#include "core/history/HistoryFile.h"
#include "core/history/HistoryForm.h"
#include "core/units/UnitManag.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"

#include <QByteArray>
#include <QWidget>

namespace {

// One form holding one component of each kind a restore writes to; it is built once and reused for
// every input.
struct RestoreTarget {
    TForm form{QStringLiteral("FrmFuzz")};
    TSinglePara twoUnits;
    TLabel* LblLx = form.own(new TLabel(&form), QStringLiteral("LblLx"), vkLabel, 5);
    TComboBox* CBType = form.own(new TComboBox(&form), QStringLiteral("CBType"), vkComboBox);
    TComboBox* CBLx = form.own(new TComboBox(&form), QStringLiteral("CBLx"), vkComboBox);
    TSpeedButtonEx* SBLx = form.own(new TSpeedButtonEx(&form), QStringLiteral("SBLx"), 0);
    TrichEditNew* CBLoad = form.own(new TrichEditNew(&form), QStringLiteral("CBLoad"), 0);
    TRadioButton* RBShuiping = form.own(new TRadioButton(&form), QStringLiteral("RBShuiping"), 0);
    TCheckBox* ChkAir = form.own(new TCheckBox(&form), QStringLiteral("ChkAir"), 0);
    TEdit* EdtNote = form.own(new TEdit(&form), QStringLiteral("EdtNote"), 0);
    TRichEdit* EdtResult0 = form.own(new TRichEdit(&form), QStringLiteral("EdtResult0"), 0);
    TSkinButton* skbPrint = form.own(new TSkinButton(&form), QStringLiteral("skbPrint"), 0);
    TStringGrid* GrdList = form.own(new TStringGrid(&form), QStringLiteral("GrdList"), 0);
    TPageControl* PgcMain = form.own(new TPageControl(&form), QStringLiteral("PgcMain"), 0);

    // The setup gives SBLx a two-entry Pops, a fixed two-item combo beside an editable one, a
    // read-only rich edit and a two-page tab control, so restored values have more than one choice
    // to land on.
    RestoreTarget() {
        twoUnits.Pops.resize(2);
        SBLx->Para = &twoUnits;
        CBType->addItems({QStringLiteral("KTN6"), QStringLiteral("KTN8")});
        CBLx->setEditable(true);
        EdtResult0->setReadOnly(true);
        PgcMain->addTab(new QWidget, QStringLiteral("A"));
        PgcMain->addTab(new QWidget, QStringLiteral("B"));
    }
    // The grid is shrunk before each input, so its size after ApplyHistory comes from this input
    // alone.
    void reset() {
        GrdList->setRowCount(1);
        GrdList->setColumnCount(1);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The size check runs before the application and the form are built.
    if (qint64(size) > history::MaxFileSize)
        return 0;   // the reader does not read such a file at all
    fuzz::EnsureApplication();
    // Made after EnsureApplication, because the widgets need the application; it is never deleted.
    static RestoreTarget* target = new RestoreTarget;
    target->reset();

    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The bytes are unscrambled in place and then parsed.
    UnscrambleHistoryData(bytes);
    const HistoryDocument doc = ParseHistoryText(bytes);
    // Only a document that has a section and stays within the limits is restored.
    if (!doc.hasSection || !doc.withinLimits())
        return 0;
    ApplyHistory(target->form, doc);
    // The document passed the limits check, so a larger grid here means ApplyHistory itself went
    // past them.
    if (target->GrdList->rowCount() > history::MaxGridRows ||
        target->GrdList->columnCount() > history::MaxGridColumns)
        fuzz::Fail("a restored grid exceeds the limits");
    return 0;
}
