/*
 * Registers the NUR launcher key with a factory that builds TFrmNUR forms.
 */
#include "series/nq/NURForm.h"

#include "core/mainwindow/SeriesLaunchers.h"
#include "series/nq/FrmNUR.h"

void RegisterNURForm() {
    RegisterSeriesForm(QStringLiteral("NUR"), [](QWidget* parent) { return series::NewSeriesForm<TFrmNUR>(parent); });
}
