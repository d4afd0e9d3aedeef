#include "platform/ApplicationWorkers.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct Finishers {
    std::mutex mutex;
    std::vector<void (*)()> named;
    bool routineAdded = false;   // for the application object to come or there now
};

// Never destroyed: an application object made static goes during the static destruction, maybe after
// this would have.
Finishers& finishers() {
    static auto* f = new Finishers;
    return *f;
}

void finishAll() {
    Finishers& f = finishers();
    std::vector<void (*)()> named;
    {
        std::lock_guard lock(f.mutex);
        named = f.named;
        // Qt runs a post routine once: a worker started for a later application object adds it again.
        f.routineAdded = false;
    }
    for (void (*finish)() : named)
        finish();
}

} // namespace

void FinishWithApplication(void (*finish)()) {
    Finishers& f = finishers();
    std::lock_guard lock(f.mutex);
    if (std::find(f.named.begin(), f.named.end(), finish) == f.named.end())
        f.named.push_back(finish);
    if (!f.routineAdded) {
        qAddPostRoutine(finishAll);
        f.routineAdded = true;
    }
}

} // namespace platform
