// A series form built from its button and freed gives back all the heap it took: a user who opens
// form after form for a day must not see the program grow.
#include "series/AllFormsFixture.h"

#include "series/kte_variants/KTEVariantForms.h"

#include <QCoreApplication>
#include <QEvent>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer runtime's count of the bytes its allocator has handed out and not taken back.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Bytes the program holds on the heap now (the sanitizer's allocator replaces malloc's own count).
long long HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
#endif
}

class FormHeap : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        AllFormsFixture::SetUp();
        RegisterKTEVariantForms();
    }
    void buildAndFree(const char* code) {
        QTest::mouseClick(window->SeriesButton(QLatin1String(code)), Qt::LeftButton);
        ASSERT_TRUE(window->CurrentSeriesForm) << code;
        window->FreeSeriesForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// Fifty rounds of a form of each kind: a library form, a form that calculates itself, a form with
// mounting-dependent lists, one shared by two buttons, and the two KTE variant forms. What a round
// caches for the next (texts read once, pictures, fonts) is taken by the warm-up rounds; what is left
// is the allocator's slack, tens of kilobytes however many rounds, where a form that kept 11 KB kept
// over half a megabyte.
TEST_F(FormHeap, BuildingAndFreeingAFormFiftyTimesKeepsNoHeap) {
    showWindow();
    for (const char* code : {"KTN", "BHE", "LW4N", "RV4K", "NQE", "LW6EZ", "KTE2", "KTEW7KV"}) {
        SCOPED_TRACE(code);
        for (int i = 0; i < 20; ++i)
            ASSERT_NO_FATAL_FAILURE(buildAndFree(code));
        const long long before = HeapInUse();
        for (int i = 0; i < 50; ++i)
            ASSERT_NO_FATAL_FAILURE(buildAndFree(code));
        const long long grown = HeapInUse() - before;
        EXPECT_LT(grown, 50 * 2048) << grown / 50 << " bytes per round";
    }
}

} // namespace
