#include "series/kt/KTForms.h"

#include "core/mainwindow/SeriesLaunchers.h"
#include "series/kt/FrmKTN.h"
#include "series/kt/KTBForm.h"

void RegisterKTForms() {
    RegisterSeriesForm(QStringLiteral("KTN"), [](QWidget* parent) { return series::NewSeriesForm<TFrmKTN>(parent); });
    RegisterKTBForm();
}
