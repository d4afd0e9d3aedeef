/*
 * Wires the shared series-form hooks to the common dialogs and history functions, so that a form's
 * print, save, restore, composite-load and closing events go there. Print copies the form's print
 * data into the print dialog's record before showing it. Composite load collects up to three
 * visible axis inputs and one mass input into four dialog parameters and opens the dialog near the
 * input panel. Closing releases that dialog again, and none of this is active until
 * InstallSeriesServices has run.
 */
#include "series/engine/SeriesServices.h"

#include "core/history/History.h"
#include "core/print/FrmPrint.h"
#include "core/print/PrintPara.h"
#include "core/synthesis/FrmSynthesis.h"
#include "series/engine/SeriesFormBase.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"

using namespace series;

void FillPrintPara(const SeriesPrintData& data, TPrintPara& para) {
    para.SeriesTitle = data.seriesTitle;
    para.PictureCaption = data.pictureCaption;
    para.InputCaption = data.inputCaption;
    para.ResultCaption = data.resultCaption;
    para.PictureKey = data.pictureKey;
    para.MountingText = data.mountingText;
    // Both lists are cleared before refilling, so rows from an earlier fill of the same record
    // never stay behind.
    para.Inputs.clear();
    for (const PrintInputRow& r : data.inputs)
        para.Inputs.append(TInPutNameValue{r.name, r.subName, r.value});
    para.Results.clear();
    for (const PrintResultRow& r : data.results)
        para.Results.append(TResultValue{r.name, r.unit, r.value, r.range, r.verdict});
    const QStringList& n = data.resultNames;
    // QStringList::value returns an empty string past the end, so a list of three names leaves the
    // last two result names empty.
    para.ResultNames = TResultName{n.value(0), n.value(1), n.value(2), n.value(3), n.value(4)};
}

void InstallSeriesServices() {
    SeriesFormHooks::Print = [](TSeriesFormEngine* form) {
        TFrmPrint& dialog = PrintDialog();
        FillPrintPara(form->PrintData(), dialog.PrintPara);
        dialog.ShowPrintDialog(form);
    };
    SeriesFormHooks::Save = [](TSeriesFormEngine* form) {
        SaveFormHistory(form->HistoryKey(), form);
    };
    SeriesFormHooks::RestoreFormHistory = [](TSeriesFormEngine* form) { return RestoreFormHistory(form); };
    SeriesFormHooks::CompositeLoad = [](TSeriesFormEngine* form) {
        const SeriesDefinition& def = form->Definition();
        // The axes are the overhang inputs the current mounting shows; the dialog hides the others.
        TGravityPara axes[4];
        const auto fill = [](TGravityPara& p, TSeriesFormEngine::InputWidgets* in) {
            p.ValueControl = in->control();
            p.UnitButton = in->unit;
            // An input without a unit button reports unit index 0.
            p.UnitIndex = in->unit ? in->unit->ItemIndex : 0;
        };
        for (const InputDef& d : def.inputs) {
            // Only axes 1 to 3 with a named control count, and a later input on the same axis
            // overwrites the slot; axes never filled keep a default TGravityPara.
            if (d.gravityAxis < 1 || d.gravityAxis > 3 || !d.control)
                continue;
            TSeriesFormEngine::InputWidgets* in = form->Input(QString::fromLatin1(d.control));
            if (!in || !in->control() || in->control()->isHidden())
                continue;
            TGravityPara& p = axes[d.gravityAxis - 1];
            // The caption falls back from the definition's caption to the label's text, then to an
            // empty string.
            p.Caption = d.gravityCaption ? QString::fromLatin1(d.gravityCaption)
                                         : in->label ? in->label->text() : QString();
            fill(p, in);
        }
        // The fourth slot takes every gravity-button input, even a hidden one, and if several
        // match, the last one wins.
        for (const InputDef& d : def.inputs)
            if (d.gravityButton && d.control)
                if (TSeriesFormEngine::InputWidgets* in = form->Input(QString::fromLatin1(d.control)))
                    fill(axes[3], in);
        auto* anchor = form->find<QWidget>(QLatin1String(def.names().inputPanel));
        // Without the input panel, the form's own corner is the origin; the dialog opens 5 pixels
        // to its right and offsetY below it.
        const QPoint origin = (anchor ? anchor : static_cast<QWidget*>(form))->mapToGlobal(QPoint(0, 0));
        TFrmSynthesis::ShowFor(form, axes[0], axes[1], axes[2], axes[3], origin.x() + 5,
                               origin.y() + def.compositeLoad.offsetY, def.compositeLoad.allowMinus);
    };
    SeriesFormHooks::Closing = [](TSeriesFormEngine* form) { TFrmSynthesis::FreeFor(form); };
}
