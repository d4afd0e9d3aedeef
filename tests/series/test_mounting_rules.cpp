// What a mounting click does to the choices a user made, and which overlay entering a field shows,
// in every registered form, through the window's own buttons, fields and keys.
#include "series/AllFormsFixture.h"

#include "core/widgets/StdControls.h"

#include <QApplication>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace {

using series::TSeriesFormEngine;

class MountingRules : public seriestest::AllFormsFixture {
protected:
    static QRadioButton* radio(TSeriesFormEngine* form, int mounting) {
        return qobject_cast<QRadioButton*>(form->Mountings()[std::size_t(mounting)].radio);
    }
    static void clickMounting(TSeriesFormEngine* form, int mounting) {
        QTest::mouseClick(radio(form, mounting), Qt::LeftButton, {}, QPoint(6, radio(form, mounting)->height() / 2));
    }
    // Enters a field as a user does: a click into it.
    static void enter(QWidget* control) {
        auto* combo = qobject_cast<QComboBox*>(control);
        QWidget* target = combo && combo->lineEdit() ? combo->lineEdit() : control;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    }
    // The overlay images shown now, by mounting index.
    static std::vector<int> shownOverlays(TSeriesFormEngine* form) {
        std::vector<int> out;
        for (std::size_t i = 0; i < form->Mountings().size(); ++i)
            if (form->Mountings()[i].overlay->isVisible())
                out.push_back(int(i));
        return out;
    }
    QStringList pictureErrors() const {
        QStringList out;
        for (const auto& m : boxes.messages())
            if (m.text == QLatin1String("Load Image Error!"))
                out << m.caption;
        return out;
    }
};

enum class After { First, Kept };

struct ResetCase {
    const char* code;
    const char* control;
    int before;   // mounting index clicked before the choice (-1: the one the form starts in)
    int clicked;  // mounting index clicked after it
    After after;
};

// The entry each form's own rule leaves in a list after a mounting click. Forms not named here keep
// their stroke on a click of their second mounting.
const ResetCase kResets[] = {
    // Strokes that start again at the first entry.
    {"NQA", "CBst", -1, 1, After::First},
    {"NQAT", "CBst", -1, 1, After::First},
    {"NQAH", "CBst", -1, 1, After::First},
    {"LW6E", "CBst", -1, 2, After::First},
    {"LW6EZ", "CBst", -1, 2, After::First},
    {"LW6K", "CBst", -1, 2, After::First},
    {"LW4R", "CBSt", -1, 0, After::First},
    {"LW4D", "CBSt", -1, 1, After::First},
    {"LW4T", "CBSt", -1, 1, After::First},
    // The stop method goes back to its first item; the cushion stays.
    {"LW4N", "CBmsm", -1, 1, After::First},
    {"LW4N", "cmbmsnType", -1, 1, After::Kept},
    {"LW4N", "CBst", -1, 1, After::Kept},
    // BHE: the end cushion goes back to its first item. A click on the wall mounting already ticked
    // changes nothing: the angle chosen stays.
    {"BHE", "CBKs", -1, 1, After::First},
    {"BHE", "CBtheta", 2, 2, After::Kept},
    {"BHE", "CBst", -1, 1, After::Kept},
    // LW4T: the first mounting takes the cushion back to entry 1, the others keep it.
    {"LW4T", "CBKs", 1, 0, After::First},
    {"LW4T", "CBKs", -1, 1, After::Kept},
};

// A non-first choice, another mounting clicked: the entry each form's own rule names.
TEST_F(MountingRules, AMountingClickLeavesTheEntryTheFormsRuleNames) {
    showWindow();
    std::map<std::string, int> covered;
    forEachForm([&](const SeriesLauncher& l, TSeriesFormEngine* form) {
        if (form->Mountings().size() < 2)
            return;
        std::vector<ResetCase> cases;
        for (const ResetCase& c : kResets)
            if (QLatin1String(c.code) == QLatin1String(l.code))
                cases.push_back(c);
        if (cases.empty()) {
            const series::InputDef* stroke = form->Definition().strokeInput();
            if (!stroke)
                return;
            cases.push_back({l.code, stroke->control, -1, 1, After::Kept});
        }
        for (const ResetCase& c : cases) {
            const std::string what = std::string(l.code) + " " + c.control;
            // Every case starts from the form as a user opens it.
            QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
            ASSERT_EQ(open(l), form) << what;
            ++covered[l.code];
            if (c.before >= 0)
                clickMounting(form, c.before);
            auto* combo = form->find<QComboBox>(QLatin1String(c.control));
            ASSERT_TRUE(combo) << what;
            ASSERT_GE(combo->count(), 2) << what;
            // Another entry than the one shown, and not the first.
            const int start = combo->currentIndex();
            QTest::keyClick(combo, start + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(combo->currentIndex(), start) << what;
            ASSERT_GT(combo->currentIndex(), 0) << what;
            const QString chosen = combo->currentText();

            clickMounting(form, c.clicked);
            ASSERT_TRUE(radio(form, c.clicked)->isChecked()) << what;
            if (c.after == After::First) {
                EXPECT_EQ(combo->currentIndex(), 0) << what << ": " << combo->currentText().toStdString();
            } else {
                EXPECT_EQ(combo->currentText(), chosen) << what;
            }
            EXPECT_TRUE(messageTexts().isEmpty()) << what << ": " << messageTexts().join(QLatin1Char('|')).toStdString();
            boxes.clear();
        }
    });
    // The named forms were all met.
    for (const ResetCase& c : kResets)
        EXPECT_TRUE(covered.count(c.code)) << c.code;
}

// A stroke chosen in one form is no start for another: every form opens on its first stroke, or on
// the first of the strokes it lists itself before the catalogue's list replaces them (KTL's 25).
TEST_F(MountingRules, AFormOpensOnItsFirstStrokeWhateverAnotherFormChose) {
    showWindow();
    TSeriesFormEngine* nqe = open("NQE");
    ASSERT_TRUE(nqe);
    auto* stroke = nqe->find<QComboBox>(QStringLiteral("CBSt"));
    ASSERT_TRUE(stroke);
    QTest::keyClick(stroke, Qt::Key_Down);
    QTest::keyClick(stroke, Qt::Key_Down);
    ASSERT_EQ(stroke->currentIndex(), 2);
    QTest::mouseClick(nqe->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);

    forEachForm([&](const SeriesLauncher& l, TSeriesFormEngine* form) {
        const series::InputDef* d = form->Definition().strokeInput();
        if (!d || QLatin1String(l.code) == QLatin1String("NQE"))
            return;
        auto* combo = form->find<QComboBox>(QLatin1String(d->control));
        ASSERT_TRUE(combo) << l.code;
        const QString own = d->fixedItems.empty() ? combo->itemText(0) : QLatin1String(d->fixedItems.front());
        EXPECT_EQ(combo->currentText(), own) << l.code;
        EXPECT_TRUE(messageTexts().isEmpty()) << l.code;
    });
}

// Entering a field whose form names an overlay for the checked mounting shows that overlay over that
// mounting's picture, and only there; a field with none for the mounting shows nothing.
TEST_F(MountingRules, EnteringAFieldShowsItsOverlayInEveryMounting) {
    showWindow();
    // The overlays the pictures of these mountings were drawn for; a declaration that drops them fails here.
    std::map<std::string, QString> mustShow = {
        {"LW4D 4 CBTheta", QStringLiteral("LW4D/LW4D_5_D")}, {"LW4D 5 CBTheta", QStringLiteral("LW4D/LW4D_6_D")},
        {"LW4T 4 CBTheta", QStringLiteral("LW4T/LW4T_5_D")}, {"LW4T 5 CBTheta", QStringLiteral("LW4T/LW4T_6_D")},
        {"BHE 2 CBtheta", QStringLiteral("BHE/BHE_3_D")},     {"NQU 1 CBL2", QStringLiteral("NQU/NQU_2_Ly")},
    };
    std::size_t met = 0;
    forEachForm([&](const SeriesLauncher& l, TSeriesFormEngine* form) {
        for (std::size_t m = 0; m < form->Mountings().size(); ++m) {
            clickMounting(form, int(m));
            for (const series::InputDef& d : form->Definition().inputs) {
                if (!d.control || (!d.overlay && d.overlayPerMounting.empty()))
                    continue;
                auto* in = form->Input(QLatin1String(d.control));
                if (!in || !in->control() || !in->control()->isVisible() || !in->control()->isEnabled())
                    continue;
                const std::string what = std::string(l.code) + " " + std::to_string(m) + " " + d.control;
                const char* suffix = m < d.overlayPerMounting.size() ? d.overlayPerMounting[m] : d.overlay;
                boxes.clear();
                const std::vector<int> before = shownOverlays(form);
                enter(in->control());
                ASSERT_TRUE(in->control()->isAncestorOf(QApplication::focusWidget()) || in->control()->hasFocus())
                    << what;
                const auto it = mustShow.find(what);
                if (it != mustShow.end()) {
                    ++met;
                    EXPECT_EQ(form->Mountings()[m].overlayKey, it->second) << what;
                }
                if (suffix || it != mustShow.end()) {
                    EXPECT_EQ(shownOverlays(form), std::vector<int>{int(m)}) << what;
                    EXPECT_FALSE(form->Mountings()[m].overlay->Picture().isNull()) << what;
                    EXPECT_TRUE(pictureErrors().isEmpty()) << what;
                } else {
                    // Nothing new shows; one that a field left up may still stand.
                    for (int shown : shownOverlays(form))
                        EXPECT_TRUE(std::find(before.begin(), before.end(), shown) != before.end()) << what;
                }
            }
        }
    });
    EXPECT_EQ(met, mustShow.size());
}

// Leaving a field takes its overlay down, except where the form keeps it up; on the frame forms an
// overlay kept up stays while the load is entered and goes when the load field is left.
TEST_F(MountingRules, LeavingAFieldKeepsItsOverlayOnlyWhereTheFormSaysSo) {
    showWindow();
    const struct {
        const char* code;
        int mounting;
        const char* control;
        bool stays;
        const char* via = nullptr;   // a field entered and left on the way
    } cases[] = {
        {"VEK", 0, "CBLoad", true}, {"VEK", 1, "CBLoad", true}, {"VEK", 0, "CBLx", false},
        {"NQU", 0, "CBL", true},    {"NQU", 1, "CBL2", true},   {"NQU", 1, "CBL1", false},
        {"NQAY", 0, "CBL2", true},  {"NQAY", 1, "CBL1", false}, {"NQAX", 1, "CBL2", true},
        {"NQAX", 0, "CBL1", false}, {"KTN", 0, "CBLx", false},
        {"NQU", 0, "CBL", false, "CBM"},   {"NQU", 1, "CBL2", false, "CBM"},
        {"NQAY", 0, "CBL2", false, "CBM"}, {"NQAX", 1, "CBL2", false, "CBM"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.code) + " " + std::to_string(c.mounting) + " " + c.control +
                                 (c.via ? std::string(" via ") + c.via : std::string());
        TSeriesFormEngine* form = open(c.code);
        ASSERT_TRUE(form) << what;
        clickMounting(form, c.mounting);
        auto* in = form->Input(QLatin1String(c.control));
        ASSERT_TRUE(in && in->control()) << what;
        enter(in->control());
        ASSERT_EQ(shownOverlays(form), std::vector<int>{c.mounting}) << what;
        if (c.via) {
            auto* via = form->Input(QLatin1String(c.via));
            ASSERT_TRUE(via && via->control()) << what;
            enter(via->control());
            ASSERT_EQ(shownOverlays(form), std::vector<int>{c.mounting}) << what;
        }
        // Leave for the pressure field, which has no overlay of its own.
        QWidget* pressure = nullptr;
        for (const series::InputDef& d : form->Definition().inputs)
            if (auto* other = d.control ? form->Input(QLatin1String(d.control)) : nullptr;
                !pressure && other && !d.overlay && other->combo && other->combo->lineEdit() &&
                other->control()->isVisible())
                pressure = other->control();
        ASSERT_TRUE(pressure) << what;
        enter(pressure);
        EXPECT_EQ(shownOverlays(form).size(), c.stays ? 1u : 0u) << what;
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
}

} // namespace
