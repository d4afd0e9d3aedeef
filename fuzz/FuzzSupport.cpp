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
    static QApplication app(argc, argv);
}

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
