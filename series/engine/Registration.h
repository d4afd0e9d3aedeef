#pragma once
// The one way a member reaches its launchers: RegisterForm<TFrmKTN>() in its family's
// Register...Forms(), which main() calls before the main window is made. The form serves its own
// code and every variant its definition declares.
#include "core/mainwindow/SeriesLaunchers.h"
#include "series/engine/CatalogueTables.h"
#include "series/engine/SeriesFormBase.h"

namespace series {

template <class T>
void RegisterForm() {
    // What the form reads from the catalogue is checked when the catalogue opens.
    RequireCatalogueTables(T::Declaration());
    for (const QString& code : T::Declaration().launchers())
        RegisterSeriesForm(code, [](QWidget* parent) { return NewSeriesForm<T>(parent); });
}

} // namespace series
