// Runs every benchmark and prints one table, each figure with its spread (mean ± standard deviation
// over the runs), followed by the ratios that hold across machines:
//   - start-up: the session's --startup run and the empty-window floor, started as whole processes
//     one after the other; the time runs from just before the process is started to the moment the
//     process reports its main window shown and idle (its mean over the floor's), and as a user
//     meets it: process start to process end, each round's run over the same round's floor run,
//     the median of those ratios;
//   - the sweep (every series button opened and calculated), its peak memory and each form's first
//     opening: the session's --open-all run;
//   - everything else: the Google Benchmark cases of the session, with repetitions.
// Start-up is measured twice: with the language file the build ships, and in a copy of the program
// folder whose language file is grown to the size all series forms' texts need (copies of the
// file's own form texts under other names, which no window reads). The sweep runs in that copy.
//
// Options: --runs N (process starts of each program, default 10), --repetitions N (of each
// benchmark case, default 5), --memory-runs N (default 3), --filter REGEX (benchmark cases),
// --min-time SECONDS (per case and repetition), --language-kb N (size of the grown language file,
// default 440: the texts of 48 series forms and the rest of the program), --session PATH (another
// build's kvs_bench, run on that build's program folder, to compare builds on one machine).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace {

struct Options {
    int runs = 10;
    int repetitions = 5;
    int memoryRuns = 3;
    QString filter;
    QString minTime;
    int languageKb = 440;
    QString session = QStringLiteral(KVS_BENCH_SESSION);
};

// A figure with its spread. Times are in milliseconds, memory in kibibytes.
struct Figure {
    double mean = 0;
    double stddev = 0;
    bool valid = false;
    QString error;
};

Figure figureOf(const std::vector<double>& values) {
    Figure f;
    if (values.empty())
        return f;
    double sum = 0;
    for (double v : values)
        sum += v;
    f.mean = sum / double(values.size());
    double squares = 0;
    for (double v : values)
        squares += (v - f.mean) * (v - f.mean);
    f.stddev = values.size() > 1 ? std::sqrt(squares / double(values.size() - 1)) : 0.0;
    f.valid = true;
    return f;
}

Figure failed(const QString& why) {
    Figure f;
    f.error = why;
    return f;
}

// a / b with the spread carried over from both (independent relative errors).
Figure ratio(const Figure& a, const Figure& b) {
    if (!a.valid || !b.valid || b.mean == 0)
        return failed(QStringLiteral("not measured"));
    Figure r;
    r.mean = a.mean / b.mean;
    const double ra = a.mean != 0 ? a.stddev / a.mean : 0;
    const double rb = b.stddev / b.mean;
    r.stddev = std::fabs(r.mean) * std::sqrt(ra * ra + rb * rb);
    r.valid = true;
    return r;
}

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

QProcessEnvironment headless() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// key=value pairs of a line printed by the session or the floor.
std::map<QString, QString> fieldsOf(const QString& line) {
    std::map<QString, QString> out;
    for (const QString& part : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq > 0)
            out[part.left(eq)] = part.mid(eq + 1);
    }
    return out;
}

struct ProcessRun {
    bool ok = false;
    long long startNs = 0;
    long long exitNs = 0;   // when the process was seen to have ended
    QStringList lines;
    QString error;
};

ProcessRun runProcess(const QString& program, const QStringList& args, int timeoutMs = 180000) {
    ProcessRun run;
    QProcess p;
    p.setProcessEnvironment(headless());
    p.setProgram(program);
    p.setArguments(args);
    run.startNs = monotonicNs();
    p.start();
    if (!p.waitForStarted(timeoutMs) || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        run.error = QStringLiteral("%1 did not finish: %2").arg(QFileInfo(program).fileName(), p.errorString());
        return run;
    }
    run.exitNs = monotonicNs();
    run.lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        run.error = QStringLiteral("%1 %2 failed (exit %3): %4")
                        .arg(QFileInfo(program).fileName(), args.join(QLatin1Char(' ')))
                        .arg(p.exitCode())
                        .arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return run;
    }
    run.ok = true;
    return run;
}

struct StartupFigures {
    Figure time;
    Figure peakKb;
    // Process start to process end, one entry per round (NaN where the run failed): the same rounds
    // of two programs pair up for the whole-process ratio.
    std::vector<double> wholeMs;
};

// Start-up of several programs, runs interleaved so that a change in the machine's load hits all
// alike; one discarded warm-up run each fills the page cache.
std::vector<StartupFigures> measureStartup(const std::vector<std::pair<QString, QStringList>>& programs, int runs) {
    const std::size_t n = programs.size();
    std::vector<std::vector<double>> times(n), peaks(n), wholes(n);
    std::vector<QString> errors(n);
    for (int i = -1; i < runs; ++i)
        for (std::size_t k = 0; k < n; ++k) {
            if (i >= 0)
                wholes[k].push_back(std::nan(""));
            const auto& [exe, args] = programs[k];
            const ProcessRun run = runProcess(exe, args);
            if (!run.ok) {
                errors[k] = run.error;
                continue;
            }
            const auto f = fieldsOf(run.lines.value(0));
            if (!f.count(QStringLiteral("idle_ns"))) {
                errors[k] = QStringLiteral("no idle stamp");
                continue;
            }
            if (i < 0)
                continue;
            wholes[k].back() = double(run.exitNs - run.startNs) / 1e6;
            times[k].push_back(double(f.at(QStringLiteral("idle_ns")).toLongLong() - run.startNs) / 1e6);
            peaks[k].push_back(f.at(QStringLiteral("peak_rss_kb")).toDouble());
        }
    std::vector<StartupFigures> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        out[k].wholeMs = wholes[k];
        if (!errors[k].isEmpty() && times[k].empty()) {
            out[k].time = failed(errors[k]);
            out[k].peakKb = failed(errors[k]);
            continue;
        }
        out[k].time = figureOf(times[k]);
        out[k].peakKb = figureOf(peaks[k]);
    }
    return out;
}

struct MedianRatio {
    bool valid = false;
    double median = 0, low = 0, high = 0;   // the median and the quartiles of the pairwise ratios
    std::size_t pairs = 0;
};

// The ratio of two programs' whole-process times as a user meets it: each round's run of `a` over
// the same round's run of `b`, and the median of those ratios, so a burst of load that hits one
// round moves one ratio and not the figure. Rounds where either run failed are left out.
MedianRatio pairwiseMedianRatio(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (std::isfinite(a[i]) && std::isfinite(b[i]) && b[i] > 0)
            r.push_back(a[i] / b[i]);
    MedianRatio m;
    if (r.empty())
        return m;
    std::sort(r.begin(), r.end());
    const auto at = [&r](double q) {
        const double pos = q * double(r.size() - 1);
        const std::size_t lo = std::size_t(std::floor(pos)), hi = std::size_t(std::ceil(pos));
        return r[lo] + (r[hi] - r[lo]) * (pos - double(lo));
    };
    m.valid = true;
    m.median = at(0.5);
    m.low = at(0.25);
    m.high = at(0.75);
    m.pairs = r.size();
    return m;
}

// The shipped language file grown to `targetBytes`: copies of its form-text elements under names no
// window has are added to the form-texts section until the file has that size. Empty when the
// section is not found.
QByteArray grownLanguage(const QByteArray& file, qint64 targetBytes) {
    const QByteArray end = "</FormTexts>";
    const qsizetype sectionEnd = file.indexOf(end);
    if (sectionEnd < 0)
        return QByteArray();
    const QString section = QString::fromUtf8(file.left(sectionEnd));
    static const QRegularExpression element(QStringLiteral("\\n( *)<([A-Za-z]\\w*)>(.*?)</\\2>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QStringList forms;
    for (auto it = element.globalMatch(section); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2) != QLatin1String("FormTexts"))
            forms << m.captured(0);
    }
    if (forms.isEmpty())
        return QByteArray();
    QByteArray added;
    for (int i = 0; file.size() + added.size() < targetBytes; ++i) {
        const QString& form = forms[i % forms.size()];
        const QString name = form.section(QLatin1Char('<'), 1, 1).section(QLatin1Char('>'), 0, 0);
        QString copy = form;
        const QString other = QStringLiteral("BenchForm%1").arg(i);
        copy.replace(QLatin1Char('<') + name + QLatin1Char('>'), QLatin1Char('<') + other + QLatin1Char('>'));
        copy.replace(QStringLiteral("</") + name + QLatin1Char('>'), QStringLiteral("</") + other + QLatin1Char('>'));
        added += copy.toUtf8();
    }
    QByteArray out = file.left(sectionEnd);
    // the section's closing tag keeps its own line
    while (out.endsWith(' '))
        out.chop(1);
    return out + added + "\n  " + file.mid(sectionEnd);
}

// The program folder the session runs on, as it reports it; empty with the reason in *error.
QString programFolderOf(const QString& sessionExe, QString* error) {
    const ProcessRun run = runProcess(sessionExe, {QStringLiteral("--print-program-folder")});
    if (!run.ok || run.lines.value(0).isEmpty())
        *error = run.ok ? QStringLiteral("%1 names no program folder").arg(sessionExe) : run.error;
    return run.ok ? run.lines.value(0) : QString();
}

// A copy of the program folder with the grown language file, for the session's --program-folder:
// the settings copied (start-up writes them), everything else linked. Answers whether it was made,
// with the reason in *error when not.
bool fullLanguageFolder(const QString& programFolder, const QString& folder, qint64 languageBytes, QString* error) {
    const QDir app(programFolder);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/Language"));
    for (const QFileInfo& entry : app.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = folder + QLatin1Char('/') + entry.fileName();
        if (entry.fileName() == QLatin1String("Language"))
            continue;
        const bool copied = entry.isFile() && entry.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0;
        if (!(copied ? QFile::copy(entry.absoluteFilePath(), target) : QFile::link(entry.absoluteFilePath(), target))) {
            *error = QStringLiteral("cannot prepare %1").arg(target);
            return false;
        }
    }
    for (const QFileInfo& entry : QDir(app.filePath(QStringLiteral("Language"))).entryInfoList(QDir::Files)) {
        const QString target = folder + QStringLiteral("/Language/") + entry.fileName();
        if (entry.fileName() != QLatin1String("English.xml")) {
            QFile::link(entry.absoluteFilePath(), target);
            continue;
        }
        QFile in(entry.absoluteFilePath());
        const QByteArray grown = in.open(QIODevice::ReadOnly) ? grownLanguage(in.readAll(), languageBytes) : QByteArray();
        QFile out(target);
        if (grown.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(grown) != grown.size()) {
            *error = QStringLiteral("cannot grow %1").arg(entry.absoluteFilePath());
            return false;
        }
    }
    return true;
}

struct SessionFigures {
    Figure peakKb;
    Figure sweep;   // ms
    int forms = 0;
    int buttons = 0;
    int calculated = 0;
    std::vector<std::pair<QString, Figure>> firstOpen;   // by series code, in opening order
};

SessionFigures measureSession(const QString& sessionExe, const QStringList& folderArgs, int runs) {
    SessionFigures out;
    std::vector<double> peaks, sweeps;
    std::vector<QString> order;
    std::map<QString, std::vector<double>> opens;
    QString error;
    for (int i = 0; i < runs; ++i) {
        const ProcessRun run = runProcess(sessionExe, QStringList{QStringLiteral("--open-all")} + folderArgs);
        if (!run.ok) {
            error = run.error;
            continue;
        }
        for (const QString& line : run.lines) {
            if (line.startsWith(QLatin1String("first_open_ns "))) {
                const auto f = fieldsOf(line.mid(14));
                for (const auto& [code, ns] : f) {
                    if (!opens.count(code))
                        order.push_back(code);
                    opens[code].push_back(ns.toDouble() / 1e6);
                }
            } else if (line.startsWith(QLatin1String("forms="))) {
                const auto f = fieldsOf(line);
                out.forms = f.at(QStringLiteral("forms")).toInt();
                out.buttons = f.count(QStringLiteral("buttons")) ? f.at(QStringLiteral("buttons")).toInt() : 0;
                out.calculated = f.count(QStringLiteral("calculated")) ? f.at(QStringLiteral("calculated")).toInt() : 0;
                peaks.push_back(f.at(QStringLiteral("peak_rss_kb")).toDouble());
                if (f.count(QStringLiteral("sweep_ns")))
                    sweeps.push_back(f.at(QStringLiteral("sweep_ns")).toDouble() / 1e6);
            }
        }
    }
    out.peakKb = peaks.empty() ? failed(error.isEmpty() ? QStringLiteral("no result") : error) : figureOf(peaks);
    out.sweep = sweeps.empty() ? failed(error.isEmpty() ? QStringLiteral("no result") : error) : figureOf(sweeps);
    for (const QString& code : order)
        out.firstOpen.emplace_back(code, figureOf(opens[code]));
    return out;
}

struct CaseFigure {
    QString name;
    Figure time;   // ms
    double lookups = 0;
};

double toMs(double value, const QString& unit) {
    if (unit == QLatin1String("ns"))
        return value / 1e6;
    if (unit == QLatin1String("us"))
        return value / 1e3;
    if (unit == QLatin1String("s"))
        return value * 1e3;
    return value;
}

// The Google Benchmark cases, aggregated over the repetitions (wall time). The session's own
// console output goes to a log beside the JSON file.
std::vector<CaseFigure> measureCases(const QString& sessionExe, const Options& o, const QString& resultDir,
                                     QString* error) {
    const QString json = resultDir + QStringLiteral("/benchmarks.json");
    const QString log = resultDir + QStringLiteral("/benchmarks.log");
    QFile::remove(json);
    QStringList args{QStringLiteral("--benchmark_repetitions=%1").arg(o.repetitions),
                     QStringLiteral("--benchmark_report_aggregates_only=true"),
                     // Repetitions of all cases interleaved: a change in the machine's load shows
                     // in the spread instead of shifting one case's mean.
                     QStringLiteral("--benchmark_enable_random_interleaving=true"),
                     QStringLiteral("--benchmark_out_format=json"), QStringLiteral("--benchmark_out=") + json};
    if (!o.filter.isEmpty())
        args << QStringLiteral("--benchmark_filter=") + o.filter;
    if (!o.minTime.isEmpty())
        args << QStringLiteral("--benchmark_min_time=") + o.minTime;

    QProcess p;
    p.setProcessEnvironment(headless());
    p.setStandardOutputFile(log);
    p.setStandardErrorFile(log, QIODevice::Append);
    p.start(sessionExe, args);
    if (!p.waitForStarted() || !p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        *error = QStringLiteral("the benchmark session failed (exit %1); see %2").arg(p.exitCode()).arg(log);

    // The cases in the session's own order (repetitions are interleaved in the results).
    std::vector<CaseFigure> out;
    QStringList listArgs{QStringLiteral("--benchmark_list_tests=true")};
    if (!o.filter.isEmpty())
        listArgs << QStringLiteral("--benchmark_filter=") + o.filter;
    const ProcessRun list = runProcess(sessionExe, listArgs);
    for (QString name : list.lines) {
        if (name.endsWith(QLatin1String("/real_time")))
            name.chop(10);
        out.push_back(CaseFigure{name.trimmed(), {}, 0});
    }
    QFile f(json);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error->isEmpty())
            *error = QStringLiteral("no results in %1").arg(json);
        return out;
    }
    const QJsonArray runs = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("benchmarks")).toArray();
    const auto at = [&out](const QString& name) -> CaseFigure& {
        for (CaseFigure& c : out)
            if (c.name == name)
                return c;
        out.push_back(CaseFigure{name, {}, 0});
        return out.back();
    };
    for (const QJsonValue& v : runs) {
        const QJsonObject r = v.toObject();
        // Cases timed on the wall clock carry a "/real_time" suffix.
        QString name = r.value(QStringLiteral("run_name")).toString();
        if (name.endsWith(QLatin1String("/real_time")))
            name.chop(10);
        CaseFigure& c = at(name);
        if (r.value(QStringLiteral("error_occurred")).toBool()) {
            c.time = failed(r.value(QStringLiteral("error_message")).toString());
            continue;
        }
        const QString aggregate = r.value(QStringLiteral("aggregate_name")).toString();
        const double ms = toMs(r.value(QStringLiteral("real_time")).toDouble(), r.value(QStringLiteral("time_unit")).toString());
        if (aggregate == QLatin1String("mean")) {
            c.time.mean = ms;
            c.time.valid = true;
            c.lookups = r.value(QStringLiteral("look-ups")).toDouble();
        } else if (aggregate == QLatin1String("stddev")) {
            c.time.stddev = ms;
        } else if (aggregate.isEmpty() && !c.time.valid) {
            // A single repetition reports no aggregates.
            c.time.mean = ms;
            c.time.valid = true;
            c.lookups = r.value(QStringLiteral("look-ups")).toDouble();
        }
    }
    return out;
}

// ---- printing

QString timeText(double ms) {
    if (ms >= 1000)
        return QString::number(ms / 1000, 'f', 2) + QStringLiteral(" s");
    if (ms >= 1)
        return QString::number(ms, 'f', ms >= 100 ? 1 : 2) + QStringLiteral(" ms");
    if (ms >= 0.001)
        return QString::number(ms * 1000, 'f', ms >= 0.1 ? 1 : 2) + QStringLiteral(" µs");
    return QString::number(ms * 1e6, 'f', 0) + QStringLiteral(" ns");
}

QString memoryText(double kb) { return QString::number(kb / 1024, 'f', 1) + QStringLiteral(" MiB"); }

QString ratioText(double r) { return QString::number(r, 'f', r >= 100 ? 0 : (r >= 10 ? 1 : 2)) + QStringLiteral(" x"); }

enum class Kind { Time, Memory, Ratio };

// Pads by characters, not bytes: the µ sign is two bytes.
QString padded(const QString& s, int width) { return s.size() >= width ? s : s + QString(width - s.size(), QLatin1Char(' ')); }

void printRow(const QString& label, const Figure& f, Kind kind) {
    QString value, spread;
    if (!f.valid) {
        value = QStringLiteral("—");
        spread = f.error.isEmpty() || f.error == QLatin1String("not measured") ? QStringLiteral("not measured")
                                                                              : QStringLiteral("failed: ") + f.error;
    } else {
        const auto text = [kind](double v) {
            return kind == Kind::Time ? timeText(v) : kind == Kind::Memory ? memoryText(v) : ratioText(v);
        };
        value = text(f.mean);
        const QString sd = kind == Kind::Ratio ? QString::number(f.stddev, 'f', f.mean >= 10 ? 1 : 2) : text(f.stddev);
        spread = QStringLiteral("± %1").arg(sd);
        if (f.mean != 0 && kind != Kind::Ratio)
            spread += QStringLiteral(" (%1%)").arg(QString::number(100 * f.stddev / f.mean, 'f', 1));
    }
    const QString line = padded(label, 66) + QLatin1Char(' ') + padded(value, 11) + QLatin1Char(' ') + spread;
    std::printf("%s\n", line.toUtf8().constData());
}

void printMedianRow(const QString& label, const MedianRatio& m) {
    const QString value = m.valid ? ratioText(m.median) : QStringLiteral("—");
    const QString spread = m.valid ? QStringLiteral("quartiles %1 to %2, %3 pairs")
                                         .arg(QString::number(m.low, 'f', 2), QString::number(m.high, 'f', 2))
                                         .arg(m.pairs)
                                   : QStringLiteral("not measured");
    const QString line = padded(label, 66) + QLatin1Char(' ') + padded(value, 11) + QLatin1Char(' ') + spread;
    std::printf("%s\n", line.toUtf8().constData());
}

void printHeading(const QString& text) { std::printf("\n%s\n", text.toUtf8().constData()); }

QString describe(const QString& name, double lookups) {
    const QStringList p = name.split(QLatin1Char('/'));
    const QString what = p.value(0), code = p.value(1), part = p.value(2);
    if (what == QLatin1String("open"))
        return QStringLiteral("Open %1: launcher click to form shown").arg(code);
    if (what == QLatin1String("calc")) {
        if (part == QLatin1String("end_to_end"))
            return QStringLiteral("Calculate %1, end to end").arg(code);
        if (part == QLatin1String("lookups"))
            return QStringLiteral("  its constant look-ups alone (%1 queries, as the engine runs them)").arg(lookups, 0, 'f', 0);
        if (part == QLatin1String("library_call"))
            return QStringLiteral("  its library call alone (file checked, library kept loaded)");
        if (part == QLatin1String("formulas"))
            return QStringLiteral("  its formulas alone (library kept loaded)");
    }
    if (what == QLatin1String("history"))
        return part == QLatin1String("save") ? QStringLiteral("Save a history file (%1)").arg(code)
                                             : QStringLiteral("Reopen a history file (%1): History to form restored").arg(code);
    if (what == QLatin1String("export"))
        return part == QLatin1String("html") ? QStringLiteral("One HTML export (%1)").arg(code)
                                             : QStringLiteral("One report rendered to PDF (%1)").arg(code);
    return name;
}

// The machine's load when the run began: other work on the machine widens every spread.
QString loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

QString cpuModel() {
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
    return QStringLiteral("unknown CPU");
}

bool parseOptions(const QStringList& args, Options& o) {
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        const QString next = args.value(i + 1);
        bool ok = true;
        if (a == QLatin1String("--runs"))
            o.runs = next.toInt(&ok), ++i;
        else if (a == QLatin1String("--repetitions"))
            o.repetitions = next.toInt(&ok), ++i;
        else if (a == QLatin1String("--memory-runs"))
            o.memoryRuns = next.toInt(&ok), ++i;
        else if (a == QLatin1String("--filter"))
            o.filter = next, ++i;
        else if (a == QLatin1String("--min-time"))
            o.minTime = next, ++i;
        else if (a == QLatin1String("--session"))
            o.session = next, ++i;
        else if (a == QLatin1String("--language-kb"))
            o.languageKb = next.toInt(&ok), ++i;
        else
            ok = false;
        if (!ok || o.runs < 1 || o.repetitions < 1 || o.memoryRuns < 1) {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--repetitions N] [--memory-runs N] [--filter REGEX] "
                         "[--min-time SECONDS] [--language-kb N] [--session PATH]\n",
                         qPrintable(args.value(0)));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    if (!parseOptions(QCoreApplication::arguments(), o))
        return 2;
    const QString session = o.session;
    const QString floorExe = QStringLiteral(KVS_BENCH_EMPTY);
    const QString resultDir = QCoreApplication::applicationDirPath() + QStringLiteral("/results");
    QDir().mkpath(resultDir);

    const QString load = loadAverage();
    QString fullError;
    const QString fullFolder = resultDir + QStringLiteral("/full-language");
    const QString programFolder = programFolderOf(session, &fullError);
    const bool full = !programFolder.isEmpty() &&
                      fullLanguageFolder(programFolder, fullFolder, qint64(o.languageKb) * 1024, &fullError);
    const QStringList fullArgs{QStringLiteral("--program-folder"), fullFolder};
    const qint64 fullBytes = QFileInfo(fullFolder + QStringLiteral("/Language/English.xml")).size();
    std::fprintf(stderr, "start-up: %d runs of the empty window, of KVS and of KVS with the full language file...\n",
                 o.runs);
    const QStringList startup{QStringLiteral("--startup")};
    std::vector<std::pair<QString, QStringList>> programs{{floorExe, {}}, {session, startup}};
    if (full)
        programs.emplace_back(session, startup + fullArgs);
    const std::vector<StartupFigures> starts = measureStartup(programs, o.runs);
    const StartupFigures& floorStart = starts[0];
    const StartupFigures& kvsStart = starts[1];
    StartupFigures fullStart{failed(fullError), failed(fullError), {}};
    if (full)
        fullStart = starts[2];
    std::fprintf(stderr, "the sweep over every series button: %d runs...\n", o.memoryRuns);
    const SessionFigures all = measureSession(session, full ? fullArgs : QStringList(), o.memoryRuns);
    std::fprintf(stderr, "benchmark cases, %d repetitions each (log: %s/benchmarks.log)...\n", o.repetitions,
                 qPrintable(resultDir));
    QString caseError;
    const std::vector<CaseFigure> cases = measureCases(session, o, resultDir, &caseError);

    std::printf("KVS benchmarks: %s, %d cores, load average %s at the start\n"
                "Mean ± standard deviation over %d process runs (start-up, memory: %d) or %d repetitions (the rest)\n",
                qPrintable(cpuModel()), QThread::idealThreadCount(), qPrintable(load), o.runs, o.memoryRuns,
                o.repetitions);

    printHeading(QStringLiteral("Step"));
    printRow(QStringLiteral("Start-up to main window shown and idle: empty Qt window (floor)"), floorStart.time, Kind::Time);
    printRow(QStringLiteral("Start-up to main window shown and idle: KVS"), kvsStart.time, Kind::Time);
    printRow(QStringLiteral("  the same with the full language file (%1 KiB)").arg(fullBytes / 1024), fullStart.time,
             Kind::Time);
    const auto finite = [](const std::vector<double>& v) {
        std::vector<double> out;
        std::copy_if(v.begin(), v.end(), std::back_inserter(out), [](double x) { return std::isfinite(x); });
        return out.empty() ? failed(QStringLiteral("not measured")) : figureOf(out);
    };
    printRow(QStringLiteral("Whole process, start to exit: empty Qt window (floor)"), finite(floorStart.wholeMs), Kind::Time);
    printRow(QStringLiteral("Whole process, start to exit: KVS --startup"), finite(kvsStart.wholeMs), Kind::Time);
    printRow(QStringLiteral("Sweep: every series button (%1) opened and calculated (%2 did)").arg(all.buttons).arg(all.calculated),
             all.sweep, Kind::Time);
    for (const auto& [code, f] : all.firstOpen)
        printRow(QStringLiteral("First opening of %1 in a session (cold)").arg(code), f, Kind::Time);
    for (const CaseFigure& c : cases)
        printRow(describe(c.name, c.lookups), c.time, Kind::Time);
    if (!caseError.isEmpty())
        std::printf("  (%s)\n", qPrintable(caseError));

    printHeading(QStringLiteral("Peak memory (resident)"));
    printRow(QStringLiteral("Empty Qt window at idle"), floorStart.peakKb, Kind::Memory);
    printRow(QStringLiteral("KVS at idle after start-up"), kvsStart.peakKb, Kind::Memory);
    printRow(QStringLiteral("  the same with the full language file"), fullStart.peakKb, Kind::Memory);
    printRow(QStringLiteral("KVS after the sweep (%1 forms alive)").arg(all.forms), all.peakKb, Kind::Memory);

    printHeading(QStringLiteral("Ratios"));
    printRow(QStringLiteral("KVS start-up / empty-window start-up (to idle, mean)"), ratio(kvsStart.time, floorStart.time),
             Kind::Ratio);
    printRow(QStringLiteral("  with the full language file"), ratio(fullStart.time, floorStart.time), Kind::Ratio);
    printMedianRow(QStringLiteral("KVS start-up / empty-window, whole processes (goal <= 1.5)"),
                   pairwiseMedianRatio(kvsStart.wholeMs, floorStart.wholeMs));
    printMedianRow(QStringLiteral("  with the full language file"), pairwiseMedianRatio(fullStart.wholeMs, floorStart.wholeMs));
    const auto find = [&cases](const QString& name) {
        for (const CaseFigure& c : cases)
            if (c.name == name)
                return c.time;
        return failed(QStringLiteral("not measured"));
    };
    const auto measured = [&cases](const QString& name) {
        return std::any_of(cases.begin(), cases.end(), [&name](const CaseFigure& c) { return c.name == name; });
    };
    for (const CaseFigure& c : cases) {
        if (!c.name.endsWith(QLatin1String("/end_to_end")))
            continue;
        const QString key = c.name.chopped(int(qstrlen("/end_to_end")));
        // A form that computes in the program (the KTE variant forms) has no library call to compare.
        if (!measured(key + "/library_call"))
            continue;
        const QString code = key.mid(5);
        const Figure lookups = find(key + "/lookups"), call = find(key + "/library_call");
        Figure parts = failed(QStringLiteral("not measured"));
        if (lookups.valid && call.valid) {
            parts = lookups;
            parts.mean += call.mean;
            parts.stddev = std::sqrt(lookups.stddev * lookups.stddev + call.stddev * call.stddev);
        }
        printRow(QStringLiteral("Calculate %1 / (its look-ups + library call) (goal <= 3)").arg(code), ratio(c.time, parts),
                 Kind::Ratio);
        printRow(QStringLiteral("Calculate %1 / its library call").arg(code), ratio(c.time, call), Kind::Ratio);
        printRow(QStringLiteral("Calculate %1 / its look-ups").arg(code), ratio(c.time, find(key + "/lookups")), Kind::Ratio);
        printRow(QStringLiteral("Library call %1 / its formulas").arg(code),
                 ratio(find(key + "/library_call"), find(key + "/formulas")), Kind::Ratio);
    }
    printRow(QStringLiteral("Sweep peak memory / empty-window peak memory (goal <= 3)"), ratio(all.peakKb, floorStart.peakKb),
             Kind::Ratio);

    // The slowest step a user waits for: start-up against the single actions.
    QString slowest = QStringLiteral("start-up");
    double slowestMs = kvsStart.time.valid ? kvsStart.time.mean : 0;
    for (const auto& [code, f] : all.firstOpen)
        if (f.valid && f.mean > slowestMs)
            slowest = QStringLiteral("first opening of ") + code, slowestMs = f.mean;
    for (const CaseFigure& c : cases)
        if (c.time.valid && c.time.mean > slowestMs)
            slowest = describe(c.name, c.lookups).trimmed(), slowestMs = c.time.mean;
    std::printf("\nSlowest step: %s (%s)\n", qPrintable(slowest), timeText(slowestMs).toUtf8().constData());

    const bool complete = floorStart.time.valid && kvsStart.time.valid && fullStart.time.valid && all.peakKb.valid &&
                          caseError.isEmpty() &&
                          std::all_of(cases.begin(), cases.end(), [](const CaseFigure& c) { return c.time.valid; });
    return complete ? 0 : 1;
}
