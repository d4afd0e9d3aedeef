#include "fuzz/FuzzSupport.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

void EnsureApplication() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kvs-fuzz";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: a static one would be destroyed at exit after Qt's own globals
    // made since (its accessibility's), and Qt's clean-up as it goes would use them.
    static QApplication* const app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
