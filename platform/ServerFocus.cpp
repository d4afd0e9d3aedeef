#include "platform/ServerFocus.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_NONE);
    std::free(reply);
    return atom;
}

// Under a window manager Qt asks for a window's activation with a _NET_ACTIVE_WINDOW message to the
// root window. Qt selects the root's structure events itself, so it hears its own request too, and
// takes it for the activation: the window counts as active before the window manager has given it
// the keyboard focus, or where it never does (a box answered, or gone, before the window manager got
// to it, on a busy machine). The program then parts from the server: the keys the server still sends
// to the window beneath go to the "active" box, a screen reader is told of a focus that has no keys,
// and as that window goes Qt waits a tenth of a second for a focus-in that never comes, since the
// server's focus never moved, and leaves the program with no active window at all: no focus, no
// keys, until the user clicks. Such a message is a request to the window manager, never news for a
// client: the filter takes it before Qt does, and the activation follows the server's focus events.
class RequestsAreNoActivation : public QObject, public QAbstractNativeEventFilter {
public:
    RequestsAreNoActivation(QObject* parent, xcb_atom_t request) : QObject(parent), m_request(request) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        return (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
               reinterpret_cast<const xcb_client_message_event_t*>(event)->type == m_request;
    }

private:
    const xcb_atom_t m_request;
};

} // namespace

void FollowServerFocus() {
    static QPointer<RequestsAreNoActivation> installed;
    if (installed || !qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const xcb_atom_t request = Atom(x11->connection(), "_NET_ACTIVE_WINDOW");
    if (request == XCB_NONE)
        return;   // the server did not answer
    installed = new RequestsAreNoActivation(qGuiApp, request);
    qGuiApp->installNativeEventFilter(installed);
}

} // namespace platform
