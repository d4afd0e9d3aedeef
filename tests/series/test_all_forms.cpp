// Every series form the program registers opens from its button in the main window, calculates with
// the real catalogue and library without any box, and goes back to the main page on Return.
#include "series/AllFormsFixture.h"

#include "core/print/FrmPrint.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "series/kte_variants/KteVariantForm.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>

#include <map>

namespace {

using AllForms = seriestest::AllFormsFixture;

TEST_F(AllForms, EveryRegisteredSeriesOpensCalculatesAndReturns) {
    window = std::make_unique<TFrmMainShell>();
    window->show();
    QStringList opened;
    for (const SeriesLauncher& l : SeriesLaunchers()) {
        const QString code = QLatin1String(l.code);
        TSkinButton* skb = window->SeriesButton(code);
        ASSERT_TRUE(skb) << l.code;
        EXPECT_EQ(skb->isEnabled(), SeriesFormAvailable(l)) << l.code;
        if (!SeriesFormAvailable(l))
            continue;
        boxes.clear();
        QTest::mouseClick(skb, Qt::LeftButton);
        auto* form = dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
        ASSERT_TRUE(form) << l.code;
        EXPECT_EQ(window->nbMainShell->currentIndex(), 1) << l.code;
        EXPECT_TRUE(form->isVisible()) << l.code;

        form->CalculateButton()->click();
        EXPECT_TRUE(form->ResultsValid()) << l.code;
        EXPECT_TRUE(boxes.messages().empty()) << l.code << ": " << (boxes.messages().empty() ? "" :
                                                   boxes.messages().front().text.toStdString());
        for (int n = 0; n < form->RowCount(); ++n)
            EXPECT_FALSE(form->Row(n).verdict.isEmpty() && !form->Row(n).value.isEmpty()) << l.code << " row " << n;

        form->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
        EXPECT_EQ(window->nbMainShell->currentIndex(), 0) << l.code;
        opened << code;
    }
    // At least the forms of the first families; every one the launcher table has a form for was opened.
    for (const char* code : {"KTN", "KTB", "RV4K", "RV4KW", "NQE", "NUR"})
        EXPECT_TRUE(opened.contains(QLatin1String(code))) << code;
}

// What a form shows: every caption and field text, every list with its entries.
QStringList Shown(const QWidget* form) {
    QStringList out;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form))
            continue;
        const QString name = w->objectName() + QLatin1Char('=');
        if (const auto* l = qobject_cast<const QLabel*>(w))
            out << name + l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            out << name + b->text();
        else if (const auto* p = qobject_cast<const TPanel*>(w))
            out << name + p->Caption();
        else if (const auto* r = qobject_cast<const TRichEdit*>(w))
            out << name + r->text();
        else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            QStringList entries;
            for (int i = 0; i < c->count(); ++i)
                entries << c->itemText(i);
            out << name + c->currentText() + QStringLiteral(" [") + entries.join(QLatin1Char('|')) + QLatin1Char(']');
        }
    }
    return out;
}

// The buttons of every row the result page shows, its unit button and its explanation control ("?",
// or a label), with the name a screen reader should give it: the caption its row shows, and for the
// unit button the unit column's heading after it.
QList<std::pair<QWidget*, QString>> ShownRowButtons(TSeriesForm* form) {
    QList<std::pair<QWidget*, QString>> out;
    const QLabel* unitHeading = form->find<QLabel>(QStringLiteral("LblUnit"));
    const auto unitName = [unitHeading](const QString& row) {
        return unitHeading ? row.trimmed() + QStringLiteral(", ") + unitHeading->text().trimmed() : QStringLiteral("?");
    };
    if (const auto* f = dynamic_cast<const series::TSeriesFormEngine*>(form)) {
        for (const series::ResultRowDef& d : f->Definition().rows) {
            const series::TSeriesFormEngine::RowWidgets* r = f->RowWidgetsOf(d.number);
            if (r->unit->isVisibleTo(f))
                out.push_back({r->unit, unitName(r->name->text())});
            if (r->explain->isVisibleTo(f))
                out.push_back({r->explain, r->name->text()});
        }
    } else if (const auto* f = dynamic_cast<const kte::TKteVariantForm*>(form)) {
        for (const kte::ShownRow& r : f->ShownRows()) {
            out.push_back({f->find<QWidget>(QStringLiteral("SBUnit") + r.key), unitName(r.name)});
            out.push_back({f->find<QWidget>(QStringLiteral("SBShuoming") + r.key), r.name});
        }
    }
    return out;
}

// A screen reader names each row's explanation control by its row's caption as the row shows it now,
// and its unit button so with the unit heading after it (the two never share one name), and offers
// its press while it can be pressed.
void ExpectRowButtonsNamedByRow(TSeriesForm* form, const char* code) {
    const QList<std::pair<QWidget*, QString>> buttons = ShownRowButtons(form);
    EXPECT_FALSE(buttons.isEmpty()) << code;
    for (const auto& [control, caption] : buttons) {
        ASSERT_TRUE(control) << code;
        const std::string where = std::string(code) + " " + control->objectName().toStdString();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        ASSERT_TRUE(a) << where;
        const QString name = a->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty() || name == QLatin1String("?")) << where << " is named \"" << name.toStdString() << '"';
        EXPECT_EQ(name, caption.trimmed()) << where;
        // A unit button still tells its unit.
        if (const auto* unit = qobject_cast<const QAbstractButton*>(control);
            unit && control->objectName().startsWith(QLatin1String("SBUnit")) && !unit->text().isEmpty())
            EXPECT_TRUE(a->text(QAccessible::Description).contains(unit->text()))
                << where << " is described \"" << a->text(QAccessible::Description).toStdString() << '"';
        EXPECT_EQ(a->role(), QAccessible::Button) << where;
        EXPECT_EQ(a->actionInterface() &&
                      a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                  control->isEnabled())
            << where;
    }
}

// The English the program carries: with Language/English.xml gone, and with one of its list texts
// left blank (KTR's cushions), every form opened from its button shows what it shows with the
// shipped file: every list with all its entries, every caption; a click on Calculate calculates its
// defaults with the same results. Every box that appears has a caption and words, never an ID. A
// screen reader names each row's unit button and explanation control after the row.
TEST_F(AllForms, EveryFormCalculatesItsDefaultsOnTheBuiltInEnglish) {
    RegisterKTEVariantForms();
    QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("DeBug=0\n");   // as shipped: no candidate list for the developer
    ini.close();
    const QString englishFile = dir.filePath(QStringLiteral("Language/English.xml"));
    QFile english(englishFile);
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    const QByteArray shipped = english.readAll();
    english.close();
    QByteArray blankCushion = shipped;
    const QByteArray cushion = "\"CBKs.Items.Strings[0]\" value=\"Rubber bumper\"";
    const qsizetype at = blankCushion.indexOf(cushion, blankCushion.indexOf("<FrmKTR>"));
    ASSERT_GT(at, 0);
    blankCushion.replace(at, cushion.size(), "\"CBKs.Items.Strings[0]\" value=\"\"");

    // A message ID shown for want of its text ("MSGChooseEntry", "INFORMATION", "KTEZNoModel").
    static const QRegularExpression messageId(QStringLiteral("^(MSG|[A-Z]{3,})[0-9A-Za-z_]*$"));
    const auto expectWords = [&](const char* what) {
        for (const platform::MessageRequest& m : boxes.messages()) {
            EXPECT_FALSE(m.caption.trimmed().isEmpty()) << what << ": " << m.text.toStdString();
            EXPECT_FALSE(m.text.trimmed().isEmpty()) << what;
            EXPECT_FALSE(messageId.match(m.text.trimmed()).hasMatch() || messageId.match(m.caption).hasMatch())
                << what << ": " << m.caption.toStdString() << " / " << m.text.toStdString();
        }
    };

    const struct {
        const char* what;
        const QByteArray* english;   // null: no English.xml
    } cases[] = {{"shipped English.xml", &shipped}, {"no English.xml", nullptr}, {"a blank list text", &blankCushion}};
    std::map<std::string, std::string> reference;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        DestroyCoreObjects();
        QFile::remove(englishFile);
        if (c.english) {
            ASSERT_TRUE(english.open(QIODevice::WriteOnly));
            english.write(*c.english);
            english.close();
        }
        PrepareProgram(dir.path());
        boxes.clear();
        ASSERT_NO_FATAL_FAILURE(showWindow());
        expectWords("start");
        int forms = 0;
        for (const SeriesLauncher& l : SeriesLaunchers()) {
            ASSERT_TRUE(SeriesFormAvailable(l)) << l.code;
            QTest::mouseClick(window->SeriesButton(QLatin1String(l.code)), Qt::LeftButton);
            TSeriesForm* form = window->CurrentSeriesForm.data();
            ASSERT_TRUE(form && form->isVisible()) << l.code;
            boxes.clear();
            QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("sbcacle")), Qt::LeftButton);
            expectWords(l.code);
            EXPECT_TRUE(form->find<QAbstractButton>(QStringLiteral("skbPrint"))->isEnabled()) << l.code << " calculated";
            ExpectRowButtonsNamedByRow(form, l.code);
            QStringList shown = Shown(form);
            for (const platform::MessageRequest& m : boxes.messages())
                shown << QStringLiteral("box: ") + m.text;
            const std::string text = shown.join(QLatin1Char('\n')).toStdString();
            if (c.english == &shipped)
                reference[l.code] = text;
            else
                EXPECT_EQ(text, reference[l.code]) << l.code;
            // Back to the main page by the form's own button (on a KTE variant's result page, its cancel).
            for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
                if (b->isVisible() && (b->objectName() == QLatin1String("SkbReturn") ||
                                       b->objectName() == QLatin1String("btnCancel"))) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    break;
                }
            ASSERT_EQ(window->nbMainShell->currentIndex(), 0) << l.code;
            ++forms;
        }
        EXPECT_EQ(forms, 51);
        // A refusal speaks as with the shipped file: an emptied pressure on KTN.
        auto* ktn = open("KTN");
        ASSERT_TRUE(ktn);
        seriestest::TypeInto(ktn, "CBPress", QString());
        boxes.clear();
        QTest::mouseClick(ktn->CalculateButton(), Qt::LeftButton);
        ASSERT_EQ(boxes.messages().size(), 1u);
        expectWords("refusal");
        const std::string refusal = (boxes.messages().front().caption + " / " + boxes.messages().front().text).toStdString();
        if (c.english == &shipped)
            reference["refusal"] = refusal;
        else
            EXPECT_EQ(refusal, reference["refusal"]);
        QTest::mouseClick(ktn->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
    TFrmPrint::RegisterSeriesReport(QStringLiteral("KTE-W7KV Series"), {});
}

// What the window's backing store holds: what the screen shows.
QImage OnScreen(QWidget* window) {
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A form kept after Return holds no decoded picture while hidden; its button brings it back with the
// pictures it showed, and the window shows it as it did before.
TEST_F(AllForms, AFormShownAgainShowsItsPictures) {
    showWindow();
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        std::vector<QImage> shown;
        for (const auto& m : form->Mountings()) {
            shown.push_back(m.picture->Picture().toImage());
            EXPECT_FALSE(shown.back().isNull()) << l.code;
        }
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
        ASSERT_TRUE(form->isHidden()) << l.code;
        for (const auto& m : form->Mountings())
            EXPECT_TRUE(m.picture->Picture().isNull()) << l.code;

        ASSERT_EQ(open(l), form) << l.code;
        ASSERT_TRUE(form->isVisible()) << l.code;
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(form->Mountings()[i].picture->Picture().toImage(), shown[i]) << l.code << " picture " << i;
        // The window comes to show the form as the form paints itself now, not what stood there before.
        const auto onScreen = [&] {
            return OnScreen(window.get()) == window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_TRUE(QTest::qWaitFor(onScreen, 3000)) << l.code << ": the window does not show the form";
    });
}

} // namespace
