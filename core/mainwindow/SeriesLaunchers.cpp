/*
 * Keeps the launcher table, the registry of form factories and the live form of each form class,
 * all keyed by form class so that two codes sharing a class share one factory and one live form.
 * LaunchSeries is the path of every button: it resolves the series identifier through SeriesIDList
 * (filled by LoadSeriesList), sets CurrentSeriesID, then reuses or builds the form through the
 * factories and form globals and shows it on the host's work page. The start-up instance is only
 * recorded by form class and is built on first request through SeriesFormGlobal; LaunchSeries and
 * DropStartupSeriesForms clear that record. Forms must be registered before
 * CreateStartupSeriesForms or a launch can find them.
 */
#include "core/mainwindow/SeriesLaunchers.h"

#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/FormServices.h"
#include "core/mainwindow/SeriesForm.h"

#include <QDir>
#include <QHash>
#include <QStandardPaths>
#include <optional>

// Read line by line by SeriesIDValue; a line without '=' never matches any name.
QStringList SeriesIDList;
// LaunchSeries sets it before creating a form, and buildStartupForm sets it to 0 only for the
// duration of one creation.
int CurrentSeriesID = 0;

namespace {

using R = SeriesIdRule;

// One row per button, in button order. Fixed numbers are rows of table Series whose launchers do
// not look them up (their buttons' captions are no series names).
const std::array<SeriesLauncher, SeriesTypeCount> kLaunchers = {{
    // code       design caption  rule                  name      id  form class        variant  raise     max    fitted history keys
    {"VEK",       "VEK",       R::ByCaption,         nullptr,  0,  "TFrmVEK",       nullptr, nullptr,  true,  true,  "VEK"},
    {"BH7P",      "BH7P",      R::ByCaption,         nullptr,  0,  "TFrmBH7P",      nullptr, nullptr,  true,  true,  "BH7P"},
    {"BHN",       "BHN",       R::ByCaption,         nullptr,  0,  "TFrmBHN",       nullptr, nullptr,  true,  true,  "BHN"},
    {"BHN2",      "BHN2",      R::Fixed,             nullptr,  47, "TFrmBHN2",      nullptr, nullptr,  false, false, "BHN2"},
    {"BHNJ",      "BHNJ",      R::ByCaption,         nullptr,  0,  "TFrmBHNJ",      nullptr, nullptr,  true,  true,  "BHNJ"},
    {"BHE",       "BHE",       R::ByCaption,         nullptr,  0,  "TFrmBHE",       nullptr, nullptr,  true,  true,  "BHE"},
    {"BHL",       "BHL",       R::ByCaption,         nullptr,  0,  "TFrmBHL",       nullptr, nullptr,  true,  true,  "BHL"},
    {"LW4D",      "LW4D",      R::ByCaption,         nullptr,  0,  "TFrmLW4D",      nullptr, nullptr,  true,  true,  "LW4D"},
    {"LW4T",      "LW4T",      R::ByName,            "LW4T",   0,  "TFrmLW4T",      nullptr, nullptr,  true,  true,  "LW4T"},
    {"LW4R",      "LW4R",      R::ByCaption,         nullptr,  0,  "TFrmLW4R",      nullptr, nullptr,  true,  true,  "LW4R"},
    {"LW4N",      "LW4N-Z",    R::ByCaption,         nullptr,  0,  "TFrmLW4N_Z",    nullptr, nullptr,  true,  false, "LW4N,LW4N-Z"},
    {"LW6E",      "LW6E",      R::ByCaption,         nullptr,  0,  "TFrmLW6E",      "LW6E",  nullptr,  true,  true,  "LW6E"},
    {"LW6EZ",     "LW6E-Z",    R::Fixed,             nullptr,  9,  "TFrmLW6E",      "LW6EZ", nullptr,  true,  true,  "LW6EZ,LW6E-Z"},
    {"LW6K",      "LW6K",      R::ByCaption,         nullptr,  0,  "TFrmLW6K",      nullptr, nullptr,  true,  true,  "LW6K"},
    {"LWA",       "LWA/LWO",   R::ByName,            "LWA",    0,  "TFrmLWA",       nullptr, nullptr,  true,  true,  "LWA"},
    {"NQE",       "NQE",       R::ByCaption,         nullptr,  0,  "TFrmNQE",       nullptr, nullptr,  true,  true,  "NQE"},
    {"NQI",       "NQI",       R::Fixed,             nullptr,  44, "TFrmNQI",       nullptr, nullptr,  false, false, "NQI"},
    {"NQO",       "NQO",       R::ByCaption,         nullptr,  0,  "TFrmNQO",       nullptr, nullptr,  true,  true,  "NQO"},
    {"NQU",       "NQU",       R::ByCaption,         nullptr,  0,  "TFrmNQU",       nullptr, nullptr,  true,  true,  "NQU"},
    {"NQA",       "NQA",       R::ByName,            "NQA",    0,  "TFrmNQA",       nullptr, nullptr,  true,  true,  "NQA,NQA-Z"},
    {"NQAX",      "NQAX",      R::Fixed,             nullptr,  46, "TFrmNQAX",      nullptr, nullptr,  false, false, "NQAX"},
    {"NQAK",      "NQAK",      R::ByName,            "NQAK",   0,  "TFrmNQAK",      nullptr, nullptr,  true,  true,  "NQAK,NQAK-Z"},
    {"NQAT",      "NQAT",      R::ByCaption,         nullptr,  0,  "TFrmNQAT",      nullptr, nullptr,  true,  true,  "NQAT"},
    {"NQAY",      "NQAY",      R::Fixed,             nullptr,  45, "TFrmNQAY",      nullptr, nullptr,  false, false, "NQAY"},
    {"RZ4K",      "RZ4K",      R::ByCaption,         nullptr,  0,  "TFrmRZ4K",      nullptr, nullptr,  true,  true,  "RZ4K"},
    {"NQAH",      "NQAH",      R::ByName,            "NQAH",   0,  "TFrmNQAH",      nullptr, nullptr,  true,  true,  "NQAH,NQAH-Z"},
    {"NUR",       "NUR",       R::ByCaption,         nullptr,  0,  "TFrmNUR",       nullptr, nullptr,  true,  true,  "NUR"},
    {"KTD",       "KTD",       R::ByCaption,         nullptr,  0,  "TFrmKTD",       nullptr, nullptr,  true,  true,  "KTD"},
    {"KTB",       "KTB-Z",     R::FixedWhileCaption, "KTB-Z",  22, "TFrmKTB",       nullptr, nullptr,  true,  true,  "KTB,KTB-Z"},
    {"KTV",       "KTV",       R::ByCaption,         nullptr,  0,  "TFrmKTV",       nullptr, nullptr,  true,  true,  "KTV"},
    {"KTR",       "KTR",       R::ByName,            "KTR",    0,  "TFrmKTR",       nullptr, nullptr,  true,  true,  "KTR"},
    {"KTE2",      "KTE-Z",     R::Fixed,             nullptr,  25, "TfrmKTE2",      nullptr, nullptr,  true,  true,  "KTE2,KTE-Z"},
    {"KTEW7KV",   "KTE-W7KV",  R::Fixed,             nullptr,  43, "TfrmKTE_W7KV",  nullptr, nullptr,  false, false, "KTEW7KV,KTE-W7KV"},
    {"KTE",       "KTE",       R::ByCaption,         nullptr,  0,  "TFrmKTE",       nullptr, "Panel55", true, true,  "KTE"},
    {"KTN",       "KTN",       R::ByCaption,         nullptr,  0,  "TFrmKTN",       nullptr, nullptr,  true,  true,  "KTN"},
    {"KTL",       "KTL",       R::ByCaption,         nullptr,  0,  "TFrmKTL",       nullptr, nullptr,  true,  true,  "KTL"},
    {"KTU",       "KTU",       R::ByCaption,         nullptr,  0,  "TFrmKTU",       nullptr, nullptr,  true,  true,  "KTU"},
    {"RV4E",      "RV4E",      R::ByName,            "RV4E",   0,  "TFrmRV4E",      nullptr, nullptr,  true,  true,  "RV4E"},
    {"RV4EZ1",    "RV4EZ1",    R::ByName,            "RV4EZ1", 0,  "TFrmRV4EZ1",    nullptr, nullptr,  true,  true,  "RV4EZ1,RV4E-Z1"},
    {"RV4K",      "RV4K",      R::ByCaption,         nullptr,  0,  "TFrmRV4K",      "RV4K",  nullptr,  true,  true,  "RV4K"},
    {"RV4KW",     "RV4KW",     R::ByName,            "RV4K",   0,  "TFrmRV4K",      "RV4KW", nullptr,  true,  true,  "RV4KW"},
    {"RV4T",      "RV4T",      R::ByName,            "RV4T",   0,  "TFrmRV4T",      nullptr, nullptr,  true,  true,  "RV4T"},
    {"RV4TT",     "RV4TT",     R::ByCaption,         nullptr,  0,  "TFrmRV4TT",     nullptr, nullptr,  true,  true,  "RV4TT"},
    {"RV4D",      "RV4D",      R::ByCaption,         nullptr,  0,  "TFrmRV4D",      "RV4D",  nullptr,  true,  true,  "RV4D"},
    {"RV4DW",     "RV4DW",     R::ByName,            "RV4D",   0,  "TFrmRV4D",      "RV4DW", nullptr,  true,  true,  "RV4DW"},
    {"RV5K",      "RV5K",      R::ByCaption,         nullptr,  0,  "TFrmRV5K",      nullptr, nullptr,  true,  true,  "RV5K"},
    {"RV5T",      "RV5T",      R::ByCaption,         nullptr,  0,  "TFrmRV5T",      nullptr, nullptr,  true,  true,  "RV5T"},
    {"RV5TT",     "RV5TT",     R::ByCaption,         nullptr,  0,  "TFrmRV5TT",     nullptr, nullptr,  true,  true,  "RV5TT"},
    {"RV6U",      "RV6U",      R::ByCaption,         nullptr,  0,  "TFrmRV6U",      nullptr, nullptr,  true,  true,  "RV6U"},
    {"RV6E",      "RV6E",      R::ByCaption,         nullptr,  0,  "TFrmRV6E",      nullptr, nullptr,  true,  true,  "RV6E"},
    {"RV6D",      "RV6D",      R::ByCaption,         nullptr,  0,  "TFrmRV6D",      nullptr, nullptr,  true,  true,  "RV6D"},
}};

// Copies the code column in row order, so SeriesTypeName maps an enum value to its own name only
// while the rows stay in the enum's order.
std::array<const char*, SeriesTypeCount> makeNames() {
    std::array<const char*, SeriesTypeCount> names{};
    for (int i = 0; i < SeriesTypeCount; ++i)
        names[i] = kLaunchers[i].code;
    return names;
}

// Keyed by form class, not by code: "LW6E" and "LW6EZ" both resolve to "TFrmLW6E" and so to one
// factory. A function-local static is built on first call, whatever the order of static
// initialisation.
QHash<QString, SeriesFormFactory>& factories() {
    static QHash<QString, SeriesFormFactory> f;
    return f;
}

// QPointer entries read null once their form is deleted elsewhere; operator[] in SeriesFormGlobal
// can also leave null entries, so readers skip nulls.
QHash<QString, QPointer<TSeriesForm>>& formGlobals() {
    static QHash<QString, QPointer<TSeriesForm>> g;
    return g;
}

} // namespace

const std::array<const char*, SeriesTypeCount>& SeriesTypeNames() {
    static const auto names = makeNames();
    return names;
}

QString SeriesTypeName(TEnumSeriesType type) {
    return QLatin1String(SeriesTypeNames()[static_cast<int>(type)]);
}

const std::array<SeriesLauncher, SeriesTypeCount>& SeriesLaunchers() { return kLaunchers; }

// Linear search over the rows; the first match wins, and a code such as "rv4kw" finds the RV4KW
// row because case is ignored.
const SeriesLauncher* FindSeriesLauncher(const QString& code) {
    for (const SeriesLauncher& l : kLaunchers)
        if (code.compare(QLatin1String(l.code), Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

// Splits each row's list at commas, so "LW6E-Z" finds the LW6EZ row and "KTB" the KTB row; if a
// key appeared in two rows, the earlier row in table order would win.
const SeriesLauncher* LauncherForHistoryKey(const QString& key) {
    for (const SeriesLauncher& l : kLaunchers)
        for (const QString& k : QString::fromLatin1(l.historyExtensions).split(QLatin1Char(',')))
            if (key.compare(k, Qt::CaseInsensitive) == 0)
                return &l;
    return nullptr;
}

// An unknown code is ignored without a sign. Registering "RV4KW" fills the TFrmRV4K entry, which
// the RV4K row uses too; a second registration replaces the first.
void RegisterSeriesForm(const QString& code, SeriesFormFactory factory) {
    const SeriesLauncher* l = FindSeriesLauncher(code);
    if (!l)
        return;
    const QString formClass = QLatin1String(l->formClass);
    if (factory)
        factories().insert(formClass, std::move(factory));
    else
        factories().remove(formClass);
}

bool SeriesFormAvailable(const SeriesLauncher& launcher) {
    return factories().contains(QLatin1String(launcher.formClass));
}

// Null when the class has no factory; otherwise whatever the factory returns, which the callers
// check for null as well.
TSeriesForm* CreateSeriesForm(const SeriesLauncher& launcher, QWidget* parent) {
    const auto it = factories().constFind(QLatin1String(launcher.formClass));
    if (it == factories().cend())
        return nullptr;
    return (*it)(parent);
}

namespace {

// The form class of the start-up instance that is due but not built yet. The instance is only ever
// discarded (its launcher drops it, FreeSeriesForms frees it), so it is built only when someone asks
// for it by its form global.
QString& pendingStartupForm() {
    // Empty while no start-up instance is pending.
    static QString formClass;
    return formClass;
}

// Builds the start-up instance as start-up would have: hidden, without parent, for series 0.
TSeriesForm* buildStartupForm(const QString& formClass) {
    // Uses the first row with this form class; rows sharing a class give the same factory, so
    // which one matches makes no difference.
    for (const SeriesLauncher& l : kLaunchers) {
        if (formClass != QLatin1String(l.formClass))
            continue;
        // Saves and restores the caller's identifier around the creation: with 38 current, the
        // form is created while it reads 0, and 38 is back afterwards.
        const int current = CurrentSeriesID;
        CurrentSeriesID = 0;
        TSeriesForm* form = CreateSeriesForm(l, nullptr);
        CurrentSeriesID = current;
        if (form)
            form->hide();
        return form;
    }
    return nullptr;
}

} // namespace

// The pending record is cleared before building, so the start-up instance is built at most once,
// and not at all if a form of that class already lives. The returned reference is the hash slot
// itself, which operator[] creates (null) for a class not seen before.
QPointer<TSeriesForm>& SeriesFormGlobal(const QString& formClass) {
    if (!pendingStartupForm().isEmpty() && formClass == pendingStartupForm()) {
        pendingStartupForm().clear();
        if (!formGlobals().value(formClass))
            if (TSeriesForm* form = buildStartupForm(formClass))
                formGlobals()[formClass] = form;
    }
    return formGlobals()[formClass];
}

// Uses value(), not SeriesFormGlobal, so answering never builds the pending start-up instance and
// never adds a slot.
bool IsFormOf(const SeriesLauncher& launcher, const TSeriesForm* form) {
    return form && launcher.formClass && formGlobals().value(QLatin1String(launcher.formClass)).data() == form;
}

void DropStartupSeriesForms() { pendingStartupForm().clear(); }

// Null slots are skipped; the contains check keeps one form listed once even if two slots held it.
QList<TSeriesForm*> LiveSeriesForms() {
    QList<TSeriesForm*> out;
    for (const auto& p : std::as_const(formGlobals()))
        if (p && !out.contains(p.data()))
            out << p.data();
    return out;
}

// Splits at the first '=', so "RV4K=12" gives "12" for "rv4k"; the text is returned untrimmed and
// seriesIdFor trims it.
QString SeriesIDValue(const QString& name) {
    for (const QString& line : std::as_const(SeriesIDList)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

// HistoryDir falls back to the home directory when no desktop location exists. Without DM the list
// stays empty: every name lookup then fails and only Fixed rows still launch.
void LoadSeriesList() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    HistoryDir = !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();

    SeriesIDList.clear();
    if (DM) {
        QueryRows rows;
        DM->QueryToXML(QStringLiteral("Select SeriesID, SeriesName from Series order by SeriesID"), {}, rows);
        for (int r = 0; r < rows.rows.size(); ++r)
            SeriesIDList << rows.value(r, QStringLiteral("SeriesName")).toString() + QLatin1Char('=') +
                                rows.value(r, QStringLiteral("SeriesID")).toString();
    }
    CurrentSeriesID = 0;
    ResultsShown = false;
    MountingPictureFlags.fill(false);
}

namespace {

// The series identifier the launcher sets; nullopt when the series is missing from the list.
std::optional<int> seriesIdFor(const SeriesLauncher& l, const QString& caption, QString& lookedUp) {
    // Fixed returns without touching lookedUp. FixedWhileCaption for KTB gives 22 while the
    // caption is "KTB-Z", and after a rename looks the new caption up. ByName lets RV4KW look up
    // "RV4K", so both buttons share an identifier and differ only by variant. lookedUp is the name
    // the host reports when the lookup fails.
    switch (l.rule) {
    case SeriesIdRule::Fixed:
        return l.fixedId;
    case SeriesIdRule::FixedWhileCaption:
        if (caption == QLatin1String(l.fixedName))
            return l.fixedId;
        lookedUp = caption;
        break;
    case SeriesIdRule::ByName:
        lookedUp = QLatin1String(l.fixedName);
        break;
    case SeriesIdRule::ByCaption:
        lookedUp = caption;
        break;
    }
    bool ok = false;
    // A name missing from the list yields text that does not parse as a number, and that ends the
    // launch.
    const int id = SeriesIDValue(lookedUp).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

// The work page's size for a docked form.
void fitToPanel(QWidget* form, const QWidget* panel) {
    // Places the form at the panel's origin with the panel's full size.
    form->setGeometry(QRect(QPoint(0, 0), panel->size()));
}

} // namespace

bool LaunchSeries(SeriesLaunchHost& host, const SeriesLauncher& l, const QString& caption) {
    // A start-up instance of this series is never the current form: it would be discarded unbuilt.
    if (pendingStartupForm() == QLatin1String(l.formClass))
        pendingStartupForm().clear();
    // The pending record was cleared just above, so this call never builds a start-up instance
    // only for it to be deleted next. A surviving form that is not the current one is deleted
    // through this slot, whose QPointer then reads null and makes a fresh form be built below.
    QPointer<TSeriesForm>& global = SeriesFormGlobal(QLatin1String(l.formClass));
    // Only the form shown last keeps its inputs: a left-over form of this series starts afresh.
    if (global && global.data() != host.currentSeriesForm())
        delete global.data();

    QString lookedUp;
    const std::optional<int> id = seriesIdFor(l, caption, lookedUp);
    // The stale form has already been deleted even when the launch stops here.
    if (!id) {
        host.reportMissingSeries(lookedUp);
        return false;
    }
    // Set before CreateSeriesForm, since a new form reads the identifier during creation.
    CurrentSeriesID = *id;

    bool created = false;
    if (!global) {
        // An unregistered form class stops the launch without a message, unlike a missing series.
        if (!SeriesFormAvailable(l))
            return false;
        global = CreateSeriesForm(l, host.workPanel());
        if (!global)
            return false;
        created = true;
    }
    TSeriesForm* form = global.data();
    // A form built without a parent is moved into the work panel; setParent hides it, so the
    // FormShow test below then holds.
    if (form->parentWidget() != host.workPanel())
        form->setParent(host.workPanel());
    // A new form is fitted once here; showMaximised rows are fitted again after every show.
    if (created)
        fitToPanel(form, host.workPanel());
    // A shared form gets the variant of the button just pressed (RV4K, then RV4KW on the same
    // TFrmRV4K); rows without a variant leave VariantCode as it was.
    if (l.variant)
        form->VariantCode = QLatin1String(l.variant);
    // Nothing is raised when no component has that name or it is not a widget.
    if (l.raisePanel)
        if (auto* panel = qobject_cast<QWidget*>(form->findComponent(QLatin1String(l.raisePanel))))
            panel->raise();

    // A new form has not been shown yet even where Qt would show it along with its parent.
    if (created || form->isHidden())
        form->FormShow();
    // FormShow has run first, so units and lists are filled before the form becomes visible.
    form->show();
    if (l.showMaximised)
        fitToPanel(form, host.workPanel());

    // The current form is set only on a launch that got this far, and it is the form the next
    // launch keeps.
    host.setCurrentSeriesForm(form);
    host.showWorkPage();
    return true;
}

void CreateStartupSeriesForms() {
    // RV4EZ1 is a row of the table, so l is never null here. Only the form class is recorded, and
    // only when no form of it lives and its factory is registered.
    const SeriesLauncher* l = FindSeriesLauncher(QStringLiteral("RV4EZ1"));
    if (!formGlobals().value(QLatin1String(l->formClass)) && SeriesFormAvailable(*l))
        pendingStartupForm() = QLatin1String(l->formClass);
}
