// The benchmark session: the program starts exactly as KVS does, and once its main window is shown
// and the event loop is idle it either
//   --startup    prints the moment it got there (CLOCK_MONOTONIC) and its peak memory, and quits;
//   --open-all   the sweep: clicks every series button in turn, each form opened through its
//                launcher and calculated on the inputs it shows (forms stay alive after Return, as
//                the launch rules say); prints the time of each form's first opening, the time of
//                the whole sweep and its peak memory, and quits;
//   (otherwise)  runs the Google Benchmark cases on the live program and quits.
// --program-folder DIR runs the program on another program folder (AppPath) than the build's own,
// which it uses otherwise; --print-program-folder prints that folder and quits.
//
// The program starts through RunProgram, as its main() (app/main.cpp) does, so the start-up
// measured is always the program's own order of steps. The executable is built outside the program
// folder, which ships only the program, and hands RunProgram the folder. Every box is answered by
// script; an unexpected one fails the run instead of waiting for a click that never comes.

#include "app/Program.h"
#include "core/StartUp.h"
#include "core/dialogs/FrmShell.h"
#include "core/dialogs/FrmSplash.h"
#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "series/engine/SeriesServices.h"
#include "series/kt/KTForms.h"
#include "settings/FrmAgreement.h"
#include "settings/SettingsFlow.h"
#include <QApplication>
#include <QDialog>

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/MomentCall.h"
#include "core/XMLLan.h"
#include "core/print/FrmPrint.h"
#include "core/print/HtmlExport.h"
#include "core/print/ReportForms.h"
#include "core/print/ReportModel.h"
#include "core/widgets/SkinButton.h"
#include "platform/DialogService.h"
#include "platform/SharedLibrary.h"
#include "series/engine/SeriesFormBase.h"
#include "series/kte_variants/KteVariantForm.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Mode { Startup, OpenAll, Benchmarks };
Mode g_mode = Mode::Benchmarks;
platform::ScriptedDialogService* g_boxes = nullptr;
std::string g_calcFailure;   // why the last calculatedForm() gave no form

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string boxTexts(std::size_t from) {
    std::string out;
    const auto& calls = g_boxes->calls();
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].kind == platform::ScriptedDialogService::Call::Message)
            out += (out.empty() ? "" : " | ") + calls[i].message.text.toStdString();
    return out;
}

// Boxes shown since `from` other than the expected one (its message ID; nullptr: none expected).
bool unexpectedBoxes(std::size_t from, const char* expectedId = nullptr) {
    const QString expected =
        expectedId && BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(QLatin1String(expectedId)) : QString();
    const auto& calls = g_boxes->calls();
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].kind == platform::ScriptedDialogService::Call::Message &&
            (expected.isEmpty() || calls[i].message.text != expected))
            return true;
    return false;
}

// ---- the live program

TSkinButton* buttonOf(const SeriesLauncher& l) { return FrmMainShell->SeriesButton(QLatin1String(l.code)); }

// What the user sees after Return, with every form freed so that the next launch builds it anew.
void backToMainPage() {
    FrmMainShell->ShowMainPage();
    FrmMainShell->FreeSeriesForms();
    QCoreApplication::processEvents();
}

// Launcher click to the form shown: the launch, then the events it posted (layout, paint). Any
// series form, the KTE variant forms included.
TSeriesForm* openForm(const SeriesLauncher& l) {
    if (!FrmMainShell->RunSeriesButton(buttonOf(l)))
        return nullptr;
    QCoreApplication::processEvents();
    return FrmMainShell->CurrentSeriesForm.data();
}

// One launcher per form class: buttons that share a form open the same thing.
std::vector<const SeriesLauncher*> availableLaunchers() {
    std::vector<const SeriesLauncher*> out;
    std::set<std::string> classes;
    for (const SeriesLauncher& l : SeriesLaunchers())
        if (SeriesFormAvailable(l) && buttonOf(l) && classes.insert(l.formClass).second)
            out.push_back(&l);
    return out;
}

// Calculate on any series form: the engine's forms, and the KTE variant forms, which compute in the
// program and show their own result page.
TSkinButton* calculateButtonOf(TSeriesForm* form) {
    if (auto* engine = dynamic_cast<series::TSeriesFormEngine*>(form))
        return engine->CalculateButton();
    if (auto* variant = dynamic_cast<kte::TKteVariantForm*>(form))
        return variant->sbcacle;
    return nullptr;
}

bool showsResults(TSeriesForm* form) {
    if (auto* engine = dynamic_cast<series::TSeriesFormEngine*>(form))
        return engine->ResultsValid();
    auto* variant = dynamic_cast<kte::TKteVariantForm*>(form);
    return variant && !variant->ShownRows().isEmpty();
}

// The first model chosen where an engine form shows none.
void chooseModel(TSeriesForm* form) {
    auto* engine = dynamic_cast<series::TSeriesFormEngine*>(form);
    QComboBox* model = engine ? engine->ModelCombo() : nullptr;
    if (model && model->currentText().isEmpty() && model->count() > 0) {
        model->setCurrentIndex(0);
        emit model->activated(0);
    }
}

// A form opened and calculated once with the inputs it shows (the first model when none is
// chosen), with the block the library got (an engine form's); nullptr when that calculation did not
// give results.
TSeriesForm* calculatedForm(const SeriesLauncher& l, moment::TMomentBlock* block = nullptr) {
    backToMainPage();
    g_calcFailure = "the form does not open";
    TSeriesForm* form = openForm(l);
    TSkinButton* calculate = calculateButtonOf(form);
    if (!calculate)
        return nullptr;
    chooseModel(form);
    moment::TMomentBlock seen{};
    series::SeriesFormHooks::Calculator = [&seen](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        seen = in;
        return series::SeriesFormHooks::LibraryPath.isEmpty()
                   ? CallMomentLibrary(in, out)
                   : CallMomentLibrary(in, out, series::SeriesFormHooks::LibraryPath);
    };
    const std::size_t before = g_boxes->calls().size();
    calculate->click();
    series::SeriesFormHooks::Calculator = nullptr;
    if (!showsResults(form) || unexpectedBoxes(before)) {
        g_calcFailure = "the form does not calculate with the inputs it shows";
        if (unexpectedBoxes(before))
            g_calcFailure += ": " + boxTexts(before);
        return nullptr;
    }
    if (block)
        *block = seen;
    return form;
}

// The same for the cases that take an engine form apart (its look-ups, its library call, its saved
// history and reports).
series::TSeriesFormEngine* calculatedEngineForm(const SeriesLauncher& l, moment::TMomentBlock* block = nullptr) {
    return dynamic_cast<series::TSeriesFormEngine*>(calculatedForm(l, block));
}

// Whether the launcher opens one of the engine's forms.
bool opensEngineForm(const SeriesLauncher& l) {
    backToMainPage();
    const bool engine = dynamic_cast<series::TSeriesFormEngine*>(openForm(l)) != nullptr;
    backToMainPage();
    return engine;
}

QString libraryPath() {
    return series::SeriesFormHooks::LibraryPath.isEmpty() ? AppPath + QStringLiteral("libMoment.so")
                                                          : series::SeriesFormHooks::LibraryPath;
}

void failOnBoxes(benchmark::State& state, std::size_t from, const char* expectedId = nullptr) {
    if (unexpectedBoxes(from, expectedId))
        state.SkipWithError(("a message box appeared: " + boxTexts(from)).c_str());
}

// ---- the cases

void OpenSeriesForm(benchmark::State& state, const SeriesLauncher* l) {
    backToMainPage();
    const std::size_t before = g_boxes->calls().size();
    for (auto _ : state) {
        if (!openForm(*l)) {
            state.SkipWithError("the launcher opened no form");
            break;
        }
        state.PauseTiming();
        backToMainPage();
        state.ResumeTiming();
    }
    failOnBoxes(state, before);
}

// Calculate as the button runs it: inputs read, constants looked up, the library loaded, called and
// freed, rows judged and shown (and painted).
void CalculateEndToEnd(benchmark::State& state, const SeriesLauncher* l) {
    TSeriesForm* form = calculatedForm(*l);
    if (!form) {
        state.SkipWithError(g_calcFailure.c_str());
        return;
    }
    TSkinButton* calculate = calculateButtonOf(form);
    const std::size_t before = g_boxes->calls().size();
    for (auto _ : state) {
        calculate->click();
        QCoreApplication::processEvents();
    }
    if (!showsResults(form))
        state.SkipWithError("the calculation gave no results");
    failOnBoxes(state, before);
}

// The constant look-ups of one calculation alone, as the engine builds and runs them: those before
// the library call in one read transaction, those after it in another.
void CalculateLookups(benchmark::State& state, const SeriesLauncher* l) {
    series::TSeriesFormEngine* form = calculatedEngineForm(*l);
    if (!form) {
        state.SkipWithError(g_calcFailure.c_str());
        return;
    }
    const series::SeriesDefinition& d = form->Definition();
    for (auto _ : state)
        for (const bool afterCall : {false, true}) {
            TDM::ReadTransaction transaction(DM);
            for (const series::ConstantLookup& lookup : d.lookups) {
                if (lookup.afterCall != afterCall)
                    continue;
                const series::BoundStatement s = series::LookupStatement(d, lookup, form->Record());
                benchmark::DoNotOptimize(BaseClass->QueryScalar(s.sql, s.params));
            }
            transaction.Commit();
        }
    state.counters["look-ups"] = double(d.lookups.size());
}

// The library call alone, as Calculate makes it: the file's identity checked, the library kept
// loaded, the export called.
void CalculateLibraryCall(benchmark::State& state, const SeriesLauncher* l) {
    moment::TMomentBlock in{};
    if (!calculatedEngineForm(*l, &in)) {
        state.SkipWithError(g_calcFailure.c_str());
        return;
    }
    backToMainPage();
    const QString path = libraryPath();
    for (auto _ : state) {
        moment::TMomentBlock out{};
        if (CallMomentLibrary(in, out, path) != MomentCallResult::Ok) {
            state.SkipWithError("the library could not be called");
            break;
        }
        benchmark::ClobberMemory();
    }
}

// The formulas alone: the library's export called on a library kept loaded.
void CalculateFormulas(benchmark::State& state, const SeriesLauncher* l) {
    moment::TMomentBlock in{};
    if (!calculatedEngineForm(*l, &in)) {
        state.SkipWithError(g_calcFailure.c_str());
        return;
    }
    backToMainPage();
    platform::SharedLibrary library;
    const auto moment =
        library.load(libraryPath()) ? reinterpret_cast<moment::MomentFunction>(library.symbol("Moment")) : nullptr;
    if (!moment) {
        state.SkipWithError("the library could not be loaded");
        return;
    }
    for (auto _ : state) {
        moment::TMomentBlock out{};
        moment(&out, &in);
        benchmark::ClobberMemory();
    }
}

// The Save button of a calculated form, the file dialog answered with a new name each time (an
// existing name would add the overwrite question). The confirmation box is answered as it comes.
void HistorySave(benchmark::State& state, const SeriesLauncher* l) {
    series::TSeriesFormEngine* form = calculatedEngineForm(*l);
    QTemporaryDir dir;
    if (!form || !dir.isValid()) {
        state.SkipWithError(form ? "no temporary folder" : g_calcFailure.c_str());
        return;
    }
    const std::size_t before = g_boxes->calls().size();
    int n = 0;
    for (auto _ : state) {
        g_boxes->answerFile(dir.filePath(QStringLiteral("calc%1").arg(++n)));
        form->SaveButton()->click();
    }
    const QString saved = dir.filePath(QStringLiteral("calc%1.%2").arg(n).arg(form->HistoryKey()));
    if (!QFileInfo::exists(saved))
        state.SkipWithError("the history file was not written");
    failOnBoxes(state, before, "SAVEFILESUC");
}

// The History button on a saved calculation: the file read and unscrambled, its series opened
// anew and restored from it.
void HistoryReopen(benchmark::State& state, const SeriesLauncher* l) {
    series::TSeriesFormEngine* form = calculatedEngineForm(*l);
    QTemporaryDir dir;
    if (!form || !dir.isValid()) {
        state.SkipWithError(form ? "no temporary folder" : g_calcFailure.c_str());
        return;
    }
    g_boxes->answerFile(dir.filePath(QStringLiteral("calc")));
    form->SaveButton()->click();
    const QString file = dir.filePath(QStringLiteral("calc.") + form->HistoryKey());
    if (!QFileInfo::exists(file)) {
        state.SkipWithError("the history file was not written");
        return;
    }
    const std::size_t before = g_boxes->calls().size();
    for (auto _ : state) {
        state.PauseTiming();
        backToMainPage();
        g_boxes->answerFile(file);
        state.ResumeTiming();
        FrmMainShell->SkbHistory->click();
        QCoreApplication::processEvents();
        if (!FrmMainShell->CurrentSeriesForm) {
            state.SkipWithError("the history file opened no form");
            break;
        }
    }
    failOnBoxes(state, before);
}

// One HTML export of a calculated form: the page built and written with its picture, as the print
// dialog's export does once the folder is chosen.
void ExportHtml(benchmark::State& state, const SeriesLauncher* l) {
    series::TSeriesFormEngine* form = calculatedEngineForm(*l);
    QTemporaryDir dir;
    if (!form || !dir.isValid()) {
        state.SkipWithError(form ? "no temporary folder" : g_calcFailure.c_str());
        return;
    }
    TPrintPara para;
    FillPrintPara(form->PrintData(), para);
    const QString title =
        BaseClass->Lan->GetItemValue(QStringLiteral("FrmMainShell"), QStringLiteral("labMainTitle.Caption"));
    const QString folder = dir.filePath(QStringLiteral("export"));
    for (auto _ : state) {
        const QStringList lines = BuildHtmlPage(para, title, QStringLiteral("page"));
        const THtmlExportResult result = ExportHtmlPage(lines, para.PictureKey, folder, QStringLiteral("page"));
        if (!result.PageWritten || result.Picture != TPictureCopy::Copied) {
            state.SkipWithError(("the export failed: " + result.Error.toStdString()).c_str());
            break;
        }
    }
}

// One report of a calculated form rendered to a PDF file, as the print dialog builds it.
void ExportPdf(benchmark::State& state, const SeriesLauncher* l) {
    series::TSeriesFormEngine* form = calculatedEngineForm(*l);
    QTemporaryDir dir;
    if (!form || !dir.isValid()) {
        state.SkipWithError(form ? "no temporary folder" : g_calcFailure.c_str());
        return;
    }
    TFrmPrint& dialog = PrintDialog();
    FillPrintPara(form->PrintData(), dialog.PrintPara);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const std::size_t before = g_boxes->calls().size();
    for (auto _ : state) {
        dialog.CollectPrintHeader();
        TReportForm* report = dialog.BuildReport();
        QString error;
        if (!report || !WriteReportPdf(report->QuickRMain, pdf, &error)) {
            state.SkipWithError(("the report was not written: " + error.toStdString()).c_str());
            break;
        }
    }
    failOnBoxes(state, before);
}

void registerBenchmarks() {
    const std::vector<const SeriesLauncher*> launchers = availableLaunchers();
    const auto add = [](const std::string& name, void (*fn)(benchmark::State&, const SeriesLauncher*),
                        const SeriesLauncher* l, benchmark::TimeUnit unit = benchmark::kMillisecond) {
        benchmark::RegisterBenchmark(name.c_str(), fn, l)->Unit(unit)->UseRealTime();
    };
    for (const SeriesLauncher* l : launchers)
        add(std::string("open/") + l->code, OpenSeriesForm, l);
    // Every form's Calculate; a form that does not calculate with the inputs it shows is reported
    // as failed rather than measured on made-up inputs. Its parts only where the engine's form
    // looks up and calls the library: the KTE variant forms compute in the program.
    for (const SeriesLauncher* l : launchers) {
        const std::string key = std::string("calc/") + l->code;
        add(key + "/end_to_end", CalculateEndToEnd, l);
        if (!opensEngineForm(*l))
            continue;
        add(key + "/lookups", CalculateLookups, l, benchmark::kMicrosecond);
        add(key + "/library_call", CalculateLibraryCall, l, benchmark::kMicrosecond);
        add(key + "/formulas", CalculateFormulas, l, benchmark::kNanosecond);
    }
    // History files and exports on one calculated form: KTN when it is there.
    const SeriesLauncher* sample = nullptr;
    for (const SeriesLauncher* l : launchers)
        if ((!sample || std::strcmp(l->code, "KTN") == 0) && calculatedEngineForm(*l))
            sample = l;
    backToMainPage();
    if (!sample)
        return;
    const std::string code = sample->code;
    add("history/" + code + "/save", HistorySave, sample);
    add("history/" + code + "/reopen", HistoryReopen, sample);
    add("export/" + code + "/html", ExportHtml, sample);
    add("export/" + code + "/pdf", ExportPdf, sample);
}

// ---- the sweep

// Every series button in turn, as a user would click through them: the form opened, a model chosen
// when none is, Calculate clicked, its Return button clicked. A form that does not calculate on the inputs it shows is
// named and the sweep goes on; the boxes it showed are answered by script.
void runSweep() {
    if (!g_boxes->calls().empty()) {
        std::fprintf(stderr, "start-up showed boxes: %s\n", boxTexts(0).c_str());
        QCoreApplication::exit(2);
        return;
    }
    std::set<std::string> classes;
    int buttons = 0, opened = 0, calculated = 0;
    const long long sweepStart = monotonicNs();
    for (const SeriesLauncher& l : SeriesLaunchers()) {
        if (!SeriesFormAvailable(l) || !buttonOf(l))
            continue;
        ++buttons;
        const bool first = classes.insert(l.formClass).second;
        const long long start = monotonicNs();
        if (!FrmMainShell->RunSeriesButton(buttonOf(l)) || !FrmMainShell->CurrentSeriesForm) {
            std::fprintf(stderr, "%s: the launcher opened no form\n", l.code);
            continue;
        }
        QCoreApplication::processEvents();
        if (first)
            std::printf("first_open_ns %s=%lld\n", l.code, monotonicNs() - start);
        ++opened;
        TSeriesForm* form = FrmMainShell->CurrentSeriesForm.data();
        chooseModel(form);
        const std::size_t before = g_boxes->calls().size();
        if (TSkinButton* calculate = calculateButtonOf(form)) {
            calculate->click();
            QCoreApplication::processEvents();
        }
        if (showsResults(form) && !unexpectedBoxes(before))
            ++calculated;
        else
            std::fprintf(stderr, "%s: no results on the inputs shown%s%s\n", l.code,
                         unexpectedBoxes(before) ? ": " : "", boxTexts(before).c_str());
        // Return, as the user leaves a form: it hides the form (which then gives back what it can
        // read again) and shows the main page.
        if (auto* back = FrmMainShell->CurrentSeriesForm->findChild<QAbstractButton*>(QStringLiteral("SkbReturn")))
            back->click();
        else
            FrmMainShell->ShowMainPage();
        QCoreApplication::processEvents();
    }
    const long long sweepNs = monotonicNs() - sweepStart;
    std::printf("forms=%zu buttons=%d opened=%d calculated=%d sweep_ns=%lld peak_rss_kb=%ld\n", classes.size(),
                buttons, opened, calculated, sweepNs, peakRssKb());
    std::fflush(stdout);
    QCoreApplication::exit(opened == buttons ? 0 : 2);
}

// ---- reaching "shown and idle"

void atIdle() {
    if (g_mode == Mode::Startup) {
        const long long stamp = monotonicNs();
        std::printf("idle_ns=%lld peak_rss_kb=%ld boxes=%zu\n", stamp, peakRssKb(), g_boxes->calls().size());
        if (!g_boxes->calls().empty())
            std::fprintf(stderr, "start-up showed boxes: %s\n", boxTexts(0).c_str());
        std::fflush(stdout);
        QCoreApplication::exit(g_boxes->calls().empty() ? 0 : 2);
        return;
    }
    if (g_mode == Mode::OpenAll) {
        runSweep();
        return;
    }
    if (!g_boxes->calls().empty()) {
        std::fprintf(stderr, "start-up showed boxes: %s\n", boxTexts(0).c_str());
        QCoreApplication::exit(2);
        return;
    }
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QCoreApplication::exit(0);
}

// Arms a zero timer when the main window is shown: it fires once the event loop has dealt with
// everything the show queued (layout, expose, paint), which is the moment the user could click.
class IdleWatch : public QObject {
public:
    explicit IdleWatch(QObject* parent) : QObject(parent) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            QCoreApplication::processEvents();
            atIdle();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && FrmMainShell && watched == FrmMainShell) {
            QCoreApplication::instance()->removeEventFilter(this);
            m_timer.start();
        }
        return false;
    }

private:
    QTimer m_timer;
};

void installWatch() {
    g_boxes = new platform::ScriptedDialogService();
    // A start that shows the agreement has it agreed at once (the question answered "show again");
    // its dialog and question are the user's part, not boxes the start-up showed.
    g_boxes->answerExec([](QDialog* host) {
        auto* agreement = host->findChild<TFrmAgreement*>();
        if (!agreement)
            return 0;
        agreement->skbAgreeClick();
        g_boxes->clear();
        return host->result();
    });
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new IdleWatch(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> args(argv, argv + argc);
    const char* programFolder = KVS_BENCH_PROGRAM_FOLDER;
    bool printFolder = false;
    for (auto it = args.begin() + 1; it != args.end();) {
        if (std::strcmp(*it, "--startup") == 0)
            g_mode = Mode::Startup;
        else if (std::strcmp(*it, "--open-all") == 0)
            g_mode = Mode::OpenAll;
        else if (std::strcmp(*it, "--print-program-folder") == 0)
            printFolder = true;
        else if (std::strcmp(*it, "--program-folder") == 0 && it + 1 != args.end()) {
            it = args.erase(it);   // the option; its value goes below
            programFolder = *it;
        } else {
            ++it;
            continue;
        }
        it = args.erase(it);
    }
    if (printFolder) {
        std::printf("%s\n", programFolder);
        return 0;
    }
    int count = int(args.size());
    args.push_back(nullptr);
    if (g_mode == Mode::Benchmarks) {
        benchmark::Initialize(&count, args.data());
        if (benchmark::ReportUnrecognizedArguments(count, args.data()))
            return 1;
    }
    return RunProgram(count, args.data(), QString::fromLocal8Bit(programFolder));
}
