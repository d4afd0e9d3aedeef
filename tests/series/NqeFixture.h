#pragma once
// The NQE form on a program folder of the build (SeriesFixture.h), created and shown as its launcher
// does.
#include "series/SeriesFixture.h"
#include "series/nq/FrmNQE.h"

#include <QApplication>

namespace nqetest {

// NQEM20 (model 0): the constants of data/sql/40_nqe.sql that the documented examples use.
struct Nqem20 {
    static constexpr double EMax = 0.11, d1 = 10, Z = 2, L1 = 47, L2 = 15, C1 = 120, Mf = 100, I1 = 50, H = 500,
                            W1 = 0.28, M = 0.001233, MJ = 0.09, Mst = 100, D = 20;
};

class NqeForm : public seriestest::SeriesFormFixture<TFrmNQE> {
protected:
    NqeForm() : SeriesFormFixture("NQE", 27, "CBWH") {}

    // code: the mounting's number, from 1.
    void mounting(int code) { form->MountingClick(code - 1); }
    // The deflection line counts as a result too.
    bool anyResultShown() const {
        return SeriesFormFixture::anyResultShown() || !edit("EDTY0")->toPlainText().isEmpty();
    }
};

} // namespace nqetest
