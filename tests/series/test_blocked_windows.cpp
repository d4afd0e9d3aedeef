// Behind a modal window nothing a screen reader does changes the window it blocks: the main window and
// a series form of each family, every accessible object in them, the program's and Qt's.
#include "series/AllFormsFixture.h"

#include "series/kte_variants/KTEVariantForms.h"
#include "support/WindowState.h"

#include <QAccessible>
#include <QDialog>

namespace {

class BlockedWindows : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        AllFormsFixture::SetUp();
        RegisterKTEVariantForms();
        showWindow();
    }

    // Every object of the main window, as it shows now, with the actions each offers while free; then
    // the same objects asked everything under a modal window of each kind: nothing is offered, and
    // the window shows and holds the focus as before.
    void expectNothingTakenBehindAModalWindow() {
        const testsupport::Offered offered = testsupport::OfferedBy(window.get());
        ASSERT_GT(offered.objects.size(), 20);
        int offering = 0;
        for (const QStringList& names : offered.actions)
            offering += names.isEmpty() ? 0 : 1;
        EXPECT_GT(offering, 5) << "the window free, its controls offer their actions";

        for (const Qt::WindowModality modality : {Qt::ApplicationModal, Qt::WindowModal}) {
            SCOPED_TRACE(modality == Qt::ApplicationModal ? "application-modal" : "window-modal");
            QDialog modal(window.get());
            modal.setWindowModality(modality);
            modal.show();
            QApplication::setActiveWindow(&modal);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
            testsupport::ExpectNothingTakenBehindAModalWindow(window.get(), offered);
            EXPECT_EQ(QApplication::activeModalWidget(), &modal);
            boxes.clear();
        }
    }
};

} // namespace

TEST_F(BlockedWindows, TheMainWindowTakesNothing) { expectNothingTakenBehindAModalWindow(); }

TEST_F(BlockedWindows, AFormOfEachFamilyTakesNothing) {
    for (const char* code : {"KTD", "KTE2", "RV4K", "NQAX", "LW4R"}) {
        SCOPED_TRACE(code);
        window->FreeSeriesForms();
        QTest::mouseClick(window->SeriesButton(QLatin1String(code)), Qt::LeftButton);
        ASSERT_TRUE(window->CurrentSeriesForm);
        expectNothingTakenBehindAModalWindow();
        if (HasFatalFailure())
            return;
    }
}
