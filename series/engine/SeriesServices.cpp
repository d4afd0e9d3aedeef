#include "series/engine/SeriesServices.h"

#include "core/history/History.h"
#include "core/print/FrmPrint.h"
#include "core/print/PrintPara.h"
#include "core/synthesis/FrmSynthesis.h"
#include "series/engine/SeriesFormBase.h"

using namespace series;

void FillPrintPara(const SeriesPrintData& data, TPrintPara& para) {
    para.SeriesTitle = data.seriesTitle;
    para.PictureCaption = data.pictureCaption;
    para.InputCaption = data.inputCaption;
    para.ResultCaption = data.resultCaption;
    para.PictureKey = data.pictureKey;
    para.MountingText = data.mountingText;
    para.Inputs.clear();
    for (const PrintInputRow& r : data.inputs)
        para.Inputs.append(TInPutNameValue{r.name, r.subName, r.value});
    para.Results.clear();
    for (const PrintResultRow& r : data.results)
        para.Results.append(TResultValue{r.name, r.unit, r.value, r.range, r.verdict});
    const QStringList& n = data.resultNames;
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
    SeriesFormHooks::CompositeLoad = [](TSeriesFormEngine* form) { TFrmSynthesis::ShowForForm(form); };
    SeriesFormHooks::Closing = [](TSeriesFormEngine* form) { TFrmSynthesis::FreeFor(form); };
}
