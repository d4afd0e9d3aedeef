#include "series/rv/RVForms.h"

#include "core/mainwindow/SeriesLaunchers.h"
#include "series/rv/FrmRV4K.h"

void RegisterRV4KForm() {
    // One form class behind both buttons; each launcher sets the variant before showing it.
    const auto factory = [](QWidget* parent) { return series::NewSeriesForm<TFrmRV4K>(parent); };
    RegisterSeriesForm(QStringLiteral("RV4K"), factory);
    RegisterSeriesForm(QStringLiteral("RV4KW"), factory);
}

void RegisterRVForms() {
    RegisterRV4KForm();
}
