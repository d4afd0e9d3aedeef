#pragma once
// The KTB form on a program folder of the build (SeriesFixture.h), created and shown as its launcher
// does; its launcher's fixed number is 22 while its caption is "KTB-Z".
#include "series/SeriesFixture.h"
#include "series/kt/FrmKTB.h"

#include <QApplication>

namespace ktbtest {

class KtbForm : public seriestest::SeriesFormFixture<TFrmKTB> {
protected:
    KtbForm() : SeriesFormFixture("KTB", 22, "CBM") {}

    void typeMass(const QString& text) { typeLoad(text); }
    void mounting(int index) { form->find<QAbstractButton>(index == 0 ? "RBMS1" : "RBMS2")->click(); }
    // The inputs of a case: model index, mounting index, P, Va, L, m, l (catalogue units).
    void enter(int model, int mountingIndex, const char* p, const char* va, const char* ll, const char* m,
               const char* l = "0") {
        chooseModel(model);
        mounting(mountingIndex);
        type("CBP", QLatin1String(p));
        type("CBVa", QLatin1String(va));
        type("CBLL", QLatin1String(ll));
        typeMass(QLatin1String(m));
        type("CBL", QLatin1String(l));
    }
};

} // namespace ktbtest
