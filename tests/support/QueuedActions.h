#pragma once
// What an accessibility call sets off (a click, the focus moving on, text typed into a line without
// the focus) runs once the call has returned, from the event loop, as Qt's own Press does. A test
// lets the event loop turn before it looks at the outcome. A push button's Press is shown pressed
// for 100 ms first and clicks only then: wait for what the click does (QTest::qWaitFor), not for
// the event loop to turn once.
#include <QTest>

namespace testsupport {

inline void RunQueuedActions() { QTest::qWait(1); }

} // namespace testsupport
