// Which window of the program is active on a real X server: the one the server gives the keyboard,
// never one that only asked for it. A request for a window's activation goes to the root window, for
// a window manager to grant or not, and Qt hears it there too. Run on an X server of its own with no
// window manager (platform_server_focus_on_x), where nobody grants it: the request stands for one a
// window manager has not granted yet on a busy machine, or refused. Skips offscreen.
#include "support/XServer.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::FocusOf;

// Asks for window's activation as Qt asks a window manager for it, from a connection of the test's own.
void AskForActivation(xcb_connection_t* x, xcb_window_t window, xcb_window_t active) {
    const xcb_atom_t type = testsupport::AtomOf(x, "_NET_ACTIVE_WINDOW");
    ASSERT_NE(type, xcb_atom_t(XCB_NONE));
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = type;
    request.data.data32[0] = 1;   // from an application
    request.data.data32[1] = XCB_CURRENT_TIME;
    request.data.data32[2] = active;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(x);
}

TEST(ServerFocus, AWindowAskedForIsNotActiveUntilTheServerGivesItTheKeyboard) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: run by platform_server_focus_on_x";
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
        GTEST_FAIL() << "xdotool is not installed: run scripts/setup.sh";
    const testsupport::XConnection x = testsupport::ConnectToX();
    ASSERT_FALSE(xcb_connection_has_error(x.get()));

    QWidget form;
    form.setGeometry(100, 100, 300, 120);
    auto* field = new QLineEdit(&form);
    (new QVBoxLayout(&form))->addWidget(field);
    form.show();
    form.activateWindow();   // no window manager: the program gives itself the keyboard
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    const auto formX = xcb_window_t(form.winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FocusOf(x.get()) == formX; }, 5000));

    // Another window, shown without the keyboard, and a request for its activation nobody grants.
    auto other = std::make_unique<QWidget>();
    other->setGeometry(500, 100, 200, 100);
    other->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other.get()));
    AskForActivation(x.get(), xcb_window_t(other->winId()), formX);
    QTest::qWait(300);
    EXPECT_EQ(QApplication::activeWindow(), &form) << "a window counted as active that has no keys";
    EXPECT_EQ(FocusOf(x.get()), formX);

    // The other window goes; once Qt would have given up waiting for a focus-in (a tenth of a second),
    // the form is still the active window, and the keys the server sends it land in its field.
    other.reset();
    QTest::qWait(300);
    EXPECT_EQ(QApplication::activeWindow(), &form) << "no window is active, the server's focus on the form";
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"),
                                                  QStringLiteral("42")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == QLatin1String("42"); }, 5000))
        << "the field reads \"" << field->text().toStdString() << "\"";
}

} // namespace
