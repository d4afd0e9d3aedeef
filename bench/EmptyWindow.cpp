// The floor of the start-up figure: an empty Qt window program that goes the same way as the
// session's --startup run (application, one window shown, event loop idle) and prints the same
// line, so KVS's start-up can be given as a multiple of what any Qt program costs on this machine.
// It shows one line of text: every real window draws text, and the fonts that costs are part of
// what any Qt program pays, not of what KVS adds.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <sys/resource.h>
#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("An empty window with one line of text.")));

    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(0);
    QObject::connect(&idle, &QTimer::timeout, [] {
        QCoreApplication::processEvents();
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("idle_ns=%lld peak_rss_kb=%ld boxes=0\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec,
                    usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    window.show();
    idle.start();
    return app.exec();
}
