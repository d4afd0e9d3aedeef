// How fast the program answers a client of the accessibility bus. A window with a control of every kind
// the program's forms hold (the program's own accessible interfaces, the guard in front of Qt's bridge)
// is asked the census's calls (tests/support/BusCensus.h: every call of every interface, at every edge,
// to one object of each kind), round after round, by the tests' own client; the latency of each call is
// the time from sending it to having its answer back on the event loop. Prints, per method and over all
// calls, the median, the 90th and 99th percentile and the slowest, and how late the same program's idle
// event loop turns (a timer due every 10 ms, for a few seconds with no call): on a machine busy with
// other work both grow together, and the tests judge a hang by neither (support/BusTimeLimits.h).
// Runs on an X server with the session's accessibility bus, as the bus tests do: scripts/bench.sh --bus.
// Options: --rounds N (default 3), --idle-seconds S (default 3).
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/StdControls.h"
#include "support/BusCensus.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Percentiles {
    std::size_t count = 0;
    double median = 0, p90 = 0, p99 = 0, max = 0;
};

// Nearest-rank percentiles of the times (milliseconds).
Percentiles PercentilesOf(std::vector<double> ms) {
    Percentiles p;
    if (ms.empty())
        return p;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::size_t(std::max(1.0, std::ceil(q * double(ms.size())))) - 1]; };
    p.count = ms.size();
    p.median = at(0.5);
    p.p90 = at(0.9);
    p.p99 = at(0.99);
    p.max = ms.back();
    return p;
}

void PrintRow(const QString& label, const Percentiles& p) {
    std::printf("%-46s %8zu %9.3f %9.3f %9.3f %9.3f\n", qPrintable(label), p.count, p.median, p.p90, p.p99, p.max);
}

// A window of the controls the program's forms hold, made after the program's interfaces are installed.
struct Controls {
    bool programsInterfaces = (accessibility::InstallInputAccessibility(), true);
    QWidget window;

    Controls() {
        auto* layout = new QVBoxLayout(&window);
        auto* list = new TComboBox(&window);
        list->addItems({QStringLiteral("KTE-Z 40"), QStringLiteral("KTE-Z 63")});
        auto* editable = new QComboBox(&window);
        editable->setEditable(true);
        editable->addItems({QStringLiteral("0.2"), QStringLiteral("0.3")});
        auto* input = new TRichEdit(&window);
        input->setText(QStringLiteral("0.63"));
        auto* result = new TRichEdit(&window);
        result->setText(QStringLiteral("<5 mm"));
        result->setReadOnly(true);
        auto* grid = new TStringGrid(&window);
        grid->setRowCount(11);
        grid->setColumnCount(2);
        auto* tree = new QTreeWidget(&window);
        new QTreeWidgetItem(new QTreeWidgetItem(tree, {QStringLiteral("home")}), {QStringLiteral("user")});
        tree->expandAll();
        auto* units = new QListWidget(&window);
        units->addItems({QStringLiteral("Megapascal"), QStringLiteral("Bar")});
        for (QWidget* w : std::initializer_list<QWidget*>{
                 new QLineEdit(QStringLiteral("0.5"), &window), new QSpinBox(&window), list, editable, input, result,
                 new QPlainTextEdit(QStringLiteral("Remarks\nof two lines"), &window), new QCheckBox(QStringLiteral("Cushion"), &window),
                 new QPushButton(QStringLiteral("Calculate"), &window), grid, tree, units})
            layout->addWidget(w);
        window.resize(600, 900);
        window.show();
    }
};

// How late a timer due every 10 ms fires on the idle event loop, for `seconds` (milliseconds late).
std::vector<double> IdleLateness(double seconds) {
    std::vector<double> late;
    QElapsedTimer clock;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(10);
    qint64 last = 0;
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        late.push_back(std::max(0.0, double(now - last) / 1e6 - 10.0));
        last = now;
        if (double(now) / 1e9 >= seconds)
            loop.quit();
    });
    clock.start();
    timer.start();
    loop.exec();
    return late;
}

} // namespace

int main(int argc, char** argv) {
    // Qt's bridge and views warn of every question outside a table or a text, which the census asks on
    // purpose: only the table is printed.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    int rounds = 3;
    double idleSeconds = 3;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds"))
            rounds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--idle-seconds"))
            idleSeconds = std::max(0.1, args[++i].toDouble());
    }
    Controls controls;
    if (!QTest::qWaitForWindowExposed(&controls.window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    testsupport::BusClient client;
    if (!client.ready()) {
        std::fprintf(stderr, "%s (run through scripts/bench.sh --bus)\n", qPrintable(client.problem));
        return 1;
    }
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("machine load (1, 5, 15 min): %s\n", load.readLine().trimmed().split(' ').mid(0, 3).join(", ").constData());

    std::map<QString, std::vector<double>> byMethod;
    std::vector<double> all;
    int unanswered = 0;
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        const qsizetype count = testsupport::CensusObjects(&controls.window).size();
        for (qsizetype k = 0; k < count; ++k) {
            // Chosen again before each object, as the census does: a view makes its cells anew.
            const QList<QAccessibleInterface*> objects = testsupport::CensusObjects(&controls.window);
            if (k >= objects.size())
                break;
            const QString path = testsupport::BusClient::PathOf(objects[k]);
            for (const testsupport::CensusCall& c : testsupport::CensusCalls(objects[k])) {
                clock.start();
                const QDBusMessage reply = client.call(path, c.interface, c.member, c.args);
                const double ms = double(clock.nsecsElapsed()) / 1e6;
                if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
                    ++unanswered;
                byMethod[c.interface.section(u'.', -1) + u'.' + c.member].push_back(ms);
                all.push_back(ms);
            }
        }
    }
    const std::vector<double> idle = IdleLateness(idleSeconds);

    std::printf("%-46s %8s %9s %9s %9s %9s\n", "call (milliseconds)", "calls", "median", "90th", "99th", "slowest");
    for (const auto& [method, times] : byMethod)
        PrintRow(method, PercentilesOf(times));
    PrintRow(QStringLiteral("every call"), PercentilesOf(all));
    PrintRow(QStringLiteral("idle event loop, lateness of a 10 ms timer"), PercentilesOf(idle));
    if (unanswered > 0) {
        std::printf("%d calls not answered\n", unanswered);
        return 1;
    }
    return 0;
}
