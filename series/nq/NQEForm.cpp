/*
 * Registers the NQE launcher key with a factory that builds TFrmNQE forms.
 */
#include "series/nq/NQEForm.h"

#include "core/mainwindow/SeriesLaunchers.h"
#include "series/nq/FrmNQE.h"

void RegisterNQEForm() {
    RegisterSeriesForm(QStringLiteral("NQE"), [](QWidget* parent) { return series::NewSeriesForm<TFrmNQE>(parent); });
}
