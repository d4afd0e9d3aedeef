#pragma once
// The RV4K form on a program folder of the build (SeriesFixture.h), created and shown as its launchers
// do: VariantCode set between creation and show. The tests open it themselves, in the variant they try.
#include "series/SeriesFixture.h"
#include "series/rv/FrmRV4K.h"

namespace rv4ktest {

class Rv4kForm : public seriestest::SeriesFormFixture<TFrmRV4K> {
protected:
    Rv4kForm() : SeriesFormFixture("RV4K", 11) {}

    void SetUp() override { makeProgram(); }
    void openForm(const char* variant = "RV4K") {
        createForm();
        form->VariantCode = QLatin1String(variant);
        showForm(1100, 700);
    }
};

} // namespace rv4ktest
