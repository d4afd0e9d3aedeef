/*
 * Registers the two KTE variant series with the program. It declares the catalogue columns that
 * tables KTE_Z, KTE_W7KV and KTE_Limit must have, and maps the keys "KTE2" and "KTEW7KV" to
 * factories that create their forms. It also gives the print dialog a report for "KTE-W7KV
 * Series": the shared FrmKTE7KV_Report object, plus a page built from that report's lines under
 * the main title.
 */
#include "series/kte_variants/KTEVariantForms.h"

#include "core/BaseClass.h"
#include "core/DataModule.h"
#include "core/XMLLan.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/print/FrmPrint.h"
#include "series/kte_variants/FrmKTE2.h"
#include "series/kte_variants/FrmKTE_W7KV.h"

void RegisterKTEVariantForms() {
    // The catalogue rows the two calculations read, checked when the catalogue opens.
    RequireCatalogueTable(QStringLiteral("KTE_Z"), {"ID", "Stroke", "Option", "Adjuster"});
    // KTE_W7KV is searched by stroke and adjuster code only. Unlike KTE_Z, no Option column is
    // required for it.
    RequireCatalogueTable(QStringLiteral("KTE_W7KV"), {"ID", "Stroke", "Adjuster"});
    RequireCatalogueTable(QStringLiteral("KTE_Limit"), {"Limit", "Adjuster", "Option"});
    // Each factory creates a new form under the given parent. The launcher that calls it decides
    // when the form is shown.
    RegisterSeriesForm(QStringLiteral("KTE2"), [](QWidget* parent) -> TSeriesForm* { return new kte::TfrmKTE2(parent); });
    RegisterSeriesForm(QStringLiteral("KTEW7KV"),
                       [](QWidget* parent) -> TSeriesForm* { return new kte::TfrmKTE_W7KV(parent); });
    // The KTE-W7KV form fills its report when it fills the print record; the dialog adds the header.
    TFrmPrint::SeriesReport report;
    // The dialog gets the shared report object itself, so the page always reflects whatever the
    // W7KV form last put into it.
    report.Report = []() -> TReportForm* { return kte::FrmKTE7KV_Report.get(); };
    // The title is the main window's caption in the current language. It is an empty string when
    // BaseClass or its language object is missing.
    report.Page = [](const TPrintPara& para, const QString& pageName) {
        const QString title = BaseClass && BaseClass->Lan
                                  ? BaseClass->Lan->GetItemValue(QStringLiteral("FrmMainShell"),
                                                                 QStringLiteral("labMainTitle.Caption"))
                                  : QString();
        // Without a report object, the page is built from an empty line list instead of failing.
        return kte::BuildW7KVHtmlPage(para, kte::FrmKTE7KV_Report ? kte::FrmKTE7KV_Report->Lines
                                                                    : QList<kte::W7KVPageLine>(),
                                      title, pageName);
    };
    // The key must match the series name the print dialog looks up. A different spelling would
    // leave this report unused.
    TFrmPrint::RegisterSeriesReport(QStringLiteral("KTE-W7KV Series"), report);
}
