#include "platform/FontsAhead.h"

#include "platform/ApplicationWorkers.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <mutex>

namespace platform {
namespace {

std::mutex& aheadMutex() {
    static std::mutex m;
    return m;
}

// Waited for at the latest when the program ends (a future of std::async blocks in its destructor),
// so the worker never outlives the library it runs in.
std::future<void>& ahead() {
    static std::future<void> f;
    return f;
}

} // namespace

void LoadFontsAhead() {
    std::lock_guard lock(aheadMutex());
    if (ahead().valid())
        return;
    // FcInit loads the default configuration once per process and is safe to call from any thread;
    // Qt's own call later finds it loaded and returns at once. A failure is Qt's to meet and report
    // when it asks again, as it would without this.
    ahead() = std::async(std::launch::async, [] { FcInit(); });
    FinishWithApplication(AwaitFontsAhead);
}

void AwaitFontsAhead() {
    std::lock_guard lock(aheadMutex());
    if (ahead().valid())
        ahead().wait();
}

} // namespace platform
