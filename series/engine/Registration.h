#pragma once
// The one way a member reaches its launchers: RegisterForm<TFrmKTN>() in its family's
// Register...Forms(), which main() calls before the main window is made. The form serves its own
// code and every variant its definition declares.
#include "core/mainwindow/SeriesLaunchers.h"
#include "series/engine/SeriesFormBase.h"

namespace series {

template <class T>
void RegisterForm() {
    for (const QString& code : T::Declaration().launchers())
        RegisterSeriesForm(code, [](QWidget* parent) { return NewSeriesForm<T>(parent); });
}

} // namespace series
