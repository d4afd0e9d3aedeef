#pragma once
// The main window with every series form the program registers, on a program folder of the build.
#include "series/KtnFixture.h"

#include "core/mainwindow/FrmMainShell.h"
#include "series/engine/SeriesFormBase.h"
#include "series/kt/KTForms.h"
#include "series/lw_bh/LWBHForms.h"
#include "series/nq/NQForms.h"
#include "series/rv/RVForms.h"

#include <QApplication>

namespace seriestest {

class AllFormsFixture : public ktntest::KtnForm {
protected:
    void SetUp() override {
        writeProgramFolder();
        RegisterKTForms();
        RegisterRVForms();
        RegisterNQForms();
        RegisterLWBHForms();
    }
    void TearDown() override {
        window.reset();
        for (const SeriesLauncher& l : SeriesLaunchers())
            RegisterSeriesForm(QLatin1String(l.code), {});
        KtnForm::TearDown();
    }
    // The main window, shown and active (so the focus moves as it does for a user).
    void showWindow() {
        window = std::make_unique<TFrmMainShell>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Opens the form of a series button by a click on it.
    series::TSeriesFormEngine* open(const SeriesLauncher& l) {
        QTest::mouseClick(window->SeriesButton(QLatin1String(l.code)), Qt::LeftButton);
        return dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
    }
    series::TSeriesFormEngine* open(const char* code) {
        for (const SeriesLauncher& l : SeriesLaunchers())
            if (QLatin1String(l.code) == QLatin1String(code))
                return open(l);
        return nullptr;
    }

    // Opens each registered form from its button, in launcher order, runs body(launcher, form) on it
    // and leaves through the return button of the form then current.
    template <class Body>
    void forEachForm(Body body) {
        for (const SeriesLauncher& l : SeriesLaunchers()) {
            if (!SeriesFormAvailable(l))
                continue;
            series::TSeriesFormEngine* form = open(l);
            ASSERT_TRUE(form) << l.code;
            body(l, form);
            if (::testing::Test::HasFatalFailure())
                return;
            if (auto* current = dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data()))
                QTest::mouseClick(current->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
        }
    }

    std::unique_ptr<TFrmMainShell> window;
};

} // namespace seriestest
