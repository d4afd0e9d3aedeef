// Where each window stands on the screen. A client of the accessibility bus (a tool that clicks,
// magnifies or reviews by position) is told a window's place and every control's in screen
// coordinates (Component.GetExtents): that must be where the X server has the window, with a window
// manager that placed it and without one. And every dialog the program opens stands centred over the
// window it belongs to.
#include "series/AllFormsFixture.h"

#include "core/history/History.h"
#include "core/print/FrmPrint.h"
#include "core/print/FrmSetSavePath.h"
#include "series/engine/SeriesServices.h"
#include "settings/SettingsFlow.h"
#include "support/BusCensus.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>
#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The X server's own answer, on a connection of the test's: where a window's client area (without
// the frame a window manager puts around it) stands in root coordinates.
class XServer {
public:
    XServer() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~XServer() { xcb_disconnect(m_connection); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool connected() const { return xcb_connection_has_error(m_connection) == 0; }

    std::optional<QRect> clientArea(const QWidget* window) const {
        const auto id = static_cast<xcb_window_t>(window->winId());
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr), &std::free);
        if (!geometry)
            return std::nullopt;
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
            xcb_translate_coordinates_reply(m_connection, xcb_translate_coordinates(m_connection, id, geometry->root, 0, 0),
                                            nullptr),
            &std::free);
        if (!origin)
            return std::nullopt;
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

private:
    xcb_connection_t* m_connection;
};

// What the bus tells a client of an object's place on the screen.
std::optional<QRect> ToldExtents(testsupport::BusClient& client, QAccessibleInterface* a) {
    const QDBusMessage reply = client.call(testsupport::BusClient::PathOf(a), QStringLiteral("org.a11y.atspi.Component"),
                                           QStringLiteral("GetExtents"), {QVariant::fromValue(uint(0))});   // screen
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    int x = 0, y = 0, w = 0, h = 0;
    const auto box = reply.arguments().first().value<QDBusArgument>();
    box.beginStructure();
    box >> x >> y >> w >> h;
    box.endStructure();
    return QRect(x, y, w, h);
}

std::string Text(const std::optional<QRect>& r) {
    if (!r)
        return "nothing";
    return QStringLiteral("%1,%2 %3x%4").arg(r->x()).arg(r->y()).arg(r->width()).arg(r->height()).toStdString();
}

// Off the centre by no more than half a pixel of each half size, and what a window manager's frame
// may settle differently.
constexpr int kFrameSlack = 4;

class WindowPlaces : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(!onX() || x.connected());
        InstallSeriesServices();
        AllFormsFixture::SetUp();
        HistoryDir = dir.path();
        InstallSettings();
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 5000));
        platform::setDialogService(nullptr);   // the program's own dialogs, as the user meets them
    }
    void TearDown() override {
        UninstallHistory();
        seriestest::RemoveSeriesHooks();
        TFrmMainShell::SettingsHandler = nullptr;
        delete FrmPrint;
        FrmPrint = nullptr;
        AllFormsFixture::TearDown();
    }

    // The window and the controls inside it are told where the X server has them, once the window
    // manager (if any) has placed it and told the program.
    void expectToldWhereItStands(QWidget* shown, const std::string& what) {
        SCOPED_TRACE(what);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(shown);
        ASSERT_TRUE(a);
        std::optional<QRect> atX, told;
        const bool agree = QTest::qWaitFor([&] {
            atX = x.clientArea(shown);
            told = ToldExtents(bus, a);
            return atX && told && atX == told;
        }, 3000);
        EXPECT_TRUE(agree) << what << " is told at " << Text(told) << ", the X server has it at " << Text(atX);
        if (!atX)
            return;
        // A control inside is told at the window's place plus its own offset in the window.
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->window() != shown || !control->focusPolicy())
                continue;
            QAccessibleInterface* c = QAccessible::queryAccessibleInterface(control);
            const QRect expected(atX->topLeft() + control->mapTo(shown, QPoint(0, 0)), control->size());
            EXPECT_EQ(Text(ToldExtents(bus, c)), Text(expected)) << control->objectName().toStdString();
            break;
        }
    }

    static bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    // Where a window's client area stands: as the X server has it, else (offscreen, with no window
    // system but Qt's) where Qt has it.
    std::optional<QRect> placeOf(const QWidget* shown) const {
        return onX() ? x.clientArea(shown) : std::optional<QRect>(shown->geometry());
    }

    // The dialog's client area is centred over its owner's.
    void expectCentredOver(QWidget* dialog, QWidget* owner, const std::string& what) {
        const std::optional<QRect> placed = placeOf(dialog), over = placeOf(owner);
        ASSERT_TRUE(placed && over) << what;
        const QPoint off = placed->center() - over->center();
        EXPECT_LE(std::abs(off.x()), kFrameSlack) << what << " at " << Text(placed) << " over " << Text(over);
        EXPECT_LE(std::abs(off.y()), kFrameSlack) << what << " at " << Text(placed) << " over " << Text(over);
    }

    // Runs `inside` on the next modal window that comes up and is shown, then closes it.
    void whenUp(std::function<void(QWidget*)> inside) { awaitAbove(QApplication::activeModalWidget(), std::move(inside)); }
    void awaitAbove(QPointer<QWidget> below, std::function<void(QWidget*)> inside) {
        QTimer::singleShot(20, [this, below, inside] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || top == below || !top->isVisible() || !top->windowHandle() || !top->windowHandle()->isExposed()) {
                awaitAbove(below, inside);
                return;
            }
            const QPointer<QWidget> up(top);
            inside(top);
            if (up && up->isVisible())
                if (auto* dialog = qobject_cast<QDialog*>(up.data()))
                    dialog->reject();
        });
    }

    // The print form of a calculated KTD, opened by its button; `inside` runs in it.
    void inThePrintForm(const std::function<void(QWidget*)>& inside) {
        series::TSeriesFormEngine* form = open("KTD");
        ASSERT_TRUE(form);
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("sbcacle")), Qt::LeftButton);
        ASSERT_TRUE(form->PrintButton()->isEnabled());
        whenUp(inside);
        QTest::mouseClick(form->PrintButton(), Qt::LeftButton);
    }

    XServer x;
    testsupport::BusClient bus;
};


TEST_F(WindowPlaces, EveryWindowIsToldWhereItStandsAndDialogsOpenCentredOverTheirOwner) {
    if (!onX())
        GTEST_SKIP() << "no X server: the places are the X server's";
    REQUIRE_BUS(bus);
    // The main window away from the screen's centre: over its owner is then not over the screen.
    const QRect screen = window->screen()->availableGeometry();
    window->move(screen.topLeft() + QPoint(screen.width() / 16, screen.height() / 20));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const std::optional<QRect> at = placeOf(window.get());
        return at && (at->center() - screen.center()).manhattanLength() > 100;
    }, 3000)) << "the main window stands at " << Text(placeOf(window.get()));
    expectToldWhereItStands(window.get(), "the main window");

    int opened = 0;
    whenUp([&](QWidget* settings) {
        ++opened;
        expectToldWhereItStands(settings, "All Settings");
        expectCentredOver(settings, window.get(), "All Settings");
    });
    QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("skbOtherSet")), Qt::LeftButton);

    inThePrintForm([&](QWidget* print) {
        ++opened;
        expectToldWhereItStands(print, "the print form");
        expectCentredOver(print, window.get(), "the print form");
        whenUp([&](QWidget* exportForm) {
            ++opened;
            expectToldWhereItStands(exportForm, "the export form");
            expectCentredOver(exportForm, window.get(), "the export form");
        });
        QTest::mouseClick(FrmPrint->btnexprot, Qt::LeftButton);
        // Qt's print dialog at the size its own showing gives it: its printer list (filled as it
        // shows) wide enough for its longest entry, "Print to File (PDF)".
        whenUp([&](QWidget* setup) {
            ++opened;
            expectCentredOver(setup, print, "Qt's print dialog");
            QComboBox* printers = nullptr;
            for (QComboBox* list : setup->findChildren<QComboBox*>())
                if (list->findText(QStringLiteral("Print to File (PDF)")) >= 0)
                    printers = list;
            ASSERT_TRUE(printers) << "no printer list offers printing to a file";
            EXPECT_GE(printers->width(), printers->sizeHint().width())
                << "the printer list cuts its entries: " << printers->width() << " of " << printers->sizeHint().width();
        });
        QTest::mouseClick(FrmPrint->btnprintSet, Qt::LeftButton);
        // Print: the preview, or the box saying no printer is available.
        whenUp([&](QWidget* shown) {
            ++opened;
            if (!qobject_cast<QPrintPreviewDialog*>(shown))
                expectCentredOver(shown, print, "Print's box");
        });
        QTest::mouseClick(FrmPrint->btnprint, Qt::LeftButton);
    });

    // The dialogs Qt's print preview opens itself stand centred over it too.
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, window.get());
    preview.resize(1000, 700);   // every tool button on its bar
    whenUp([&](QWidget* shownPreview) {
        for (const char* tool : {"Print", "Page setup"}) {
            QToolButton* button = nullptr;
            for (QToolButton* b : shownPreview->findChildren<QToolButton*>())
                if (b->defaultAction() && b->defaultAction()->text() == QLatin1String(tool) && b->isVisible())
                    button = b;
            if (!button) {
                ADD_FAILURE() << "the preview shows no tool button " << tool;
                continue;
            }
            whenUp([&](QWidget* dialog) {
                ++opened;
                expectCentredOver(dialog, shownPreview, std::string("the preview's ") + tool + " dialog");
            });
            QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    platform::dialogs().exec(&preview);

    whenUp([&](QWidget* files) {
        ++opened;
        expectToldWhereItStands(files, "History's file dialog");
        expectCentredOver(files, window.get(), "History's file dialog");
    });
    QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("SkbHistory")), Qt::LeftButton);

    whenUp([&](QWidget* box) {
        ++opened;
        expectToldWhereItStands(box, "the exit question");
        expectCentredOver(box, window.get(), "the exit question");
    });
    QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("sbExit")), Qt::LeftButton);
    EXPECT_EQ(opened, 9);
}

// A form run modally stands in the same dialog at every run; moved by the user (its title dragged, as
// the program moves it where no window manager does), closed and opened again, it stands centred over
// the window it belongs to again, where it stood at its first opening.
TEST_F(WindowPlaces, AFormMovedAndOpenedAgainStandsCentredOverItsOwnerAgain) {
    if (qEnvironmentVariableIsSet("KVS_WINDOW_MANAGER"))
        GTEST_SKIP() << "a window manager moves the window itself: no program's drag to follow";
    QList<QRect> openings;
    inThePrintForm([&](QWidget* print) {
        const auto moveAndClose = [&](QWidget* exportForm) {
            const std::optional<QRect> placed = placeOf(exportForm);
            ASSERT_TRUE(placed);
            openings << *placed;
            expectCentredOver(exportForm, print, "the export form, opening " + std::to_string(openings.size()));
            QWidget* title = frmSetSavePath ? frmSetSavePath->imaTopC : nullptr;
            ASSERT_TRUE(title);
            const QPoint grip = title->rect().center();
            QTest::mousePress(title, Qt::LeftButton, {}, grip);
            QTest::mouseMove(title, grip + QPoint(60, 40));
            QTest::mouseRelease(title, Qt::LeftButton, {}, grip);   // the title moved with the pointer
            EXPECT_TRUE(QTest::qWaitFor([&] { return placeOf(exportForm) == placed->translated(60, 40); }, 2000))
                << "dragged to " << Text(placeOf(exportForm)) << " from " << Text(placed);
        };
        whenUp(moveAndClose);
        QTest::mouseClick(FrmPrint->btnexprot, Qt::LeftButton);
        whenUp(moveAndClose);
        QTest::mouseClick(FrmPrint->btnexprot, Qt::LeftButton);
    });
    ASSERT_EQ(openings.size(), 2);
    EXPECT_EQ(Text(openings[1]), Text(openings[0]));
}

} // namespace
