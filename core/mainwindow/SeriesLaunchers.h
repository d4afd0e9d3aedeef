#pragma once
// The series of the main window's button panel, the series table read from the catalogue and the
// launcher table that says how each button opens its calculation form.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QWidget;
class TSeriesForm;

// The 51 series in button order. A value's name is used as text: its button is "Skb" + name.
enum class TEnumSeriesType {
    VEK, BH7P, BHN, BHN2, BHNJ, BHE, BHL, LW4D, LW4T, LW4R, LW4N, LW6E, LW6EZ, LW6K, LWA, NQE, NQI,
    NQO, NQU, NQA, NQAX, NQAK, NQAT, NQAY, RZ4K, NQAH, NUR, KTD, KTB, KTV, KTR, KTE2, KTEW7KV, KTE,
    KTN, KTL, KTU, RV4E, RV4EZ1, RV4K, RV4KW, RV4T, RV4TT, RV4D, RV4DW, RV5K, RV5T, RV5TT, RV6U,
    RV6E, RV6D
};
constexpr int SeriesTypeCount = 51;

// The value names in order ("VEK", "BH7P", ...).
const std::array<const char*, SeriesTypeCount>& SeriesTypeNames();
QString SeriesTypeName(TEnumSeriesType type);

// How a launcher finds the identifier of its series.
enum class SeriesIdRule {
    ByCaption,          // SeriesIDList under the button's caption
    ByName,             // SeriesIDList under a fixed name
    Fixed,              // a fixed number
    FixedWhileCaption,  // the fixed number while the caption is fixedName, else by caption
};

struct SeriesLauncher {
    const char* code;            // value name of TEnumSeriesType; the button is "Skb" + code
    const char* designCaption;   // caption before translation and renames
    SeriesIdRule rule;
    const char* fixedName;       // ByName: the name looked up; FixedWhileCaption: the caption
    int fixedId;                 // Fixed, FixedWhileCaption
    const char* formClass;       // shared forms share one live instance
    const char* variant;         // VariantCode set before showing; nullptr: none
    const char* raisePanel;      // component brought to the front before showing; nullptr: none
    bool showMaximised;          // re-fitted to the work page on every show
    bool fitted;                 // follows the work page when the main window is resized
    const char* historyExtensions;   // comma-separated history keys that open this series
};

// The 51 launchers in button order.
const std::array<SeriesLauncher, SeriesTypeCount>& SeriesLaunchers();
// The launcher of a code (the value name, letter case ignored); nullptr when there is none.
const SeriesLauncher* FindSeriesLauncher(const QString& code);
// The launcher a history key opens (the extension of a history file); nullptr when none.
const SeriesLauncher* LauncherForHistoryKey(const QString& key);

// Series forms are registered by the series that builds them; a row without a factory has no form
// yet and its button stays disabled. Registering for one code registers the form class, so both
// buttons of a shared form become openable. An empty factory removes the registration.
using SeriesFormFactory = std::function<TSeriesForm*(QWidget* parent)>;
void RegisterSeriesForm(const QString& code, SeriesFormFactory factory);
bool SeriesFormAvailable(const SeriesLauncher& launcher);
TSeriesForm* CreateSeriesForm(const SeriesLauncher& launcher, QWidget* parent);

// The live form of each form class (the form globals: FrmKTN, FrmRV4K, ...); null when none.
QPointer<TSeriesForm>& SeriesFormGlobal(const QString& formClass);
// Whether form is the live form of the launcher's form class (builds nothing to answer).
bool IsFormOf(const SeriesLauncher& launcher, const TSeriesForm* form);
// Every live series form, each once.
QList<TSeriesForm*> LiveSeriesForms();

// SeriesIDList: "SeriesName=SeriesID" lines of table Series in ascending SeriesID.
extern QStringList SeriesIDList;
// The identifier of the series opened last; 0 after start-up. Series forms read it on creation.
extern int CurrentSeriesID;

// The text after "=" of the first line whose name matches (letter case ignored); empty when none.
QString SeriesIDValue(const QString& name);

// Fills AppPath's dependants at start-up: HistoryDir, SeriesIDList, CurrentSeriesID, the shared
// result flags.
void LoadSeriesList();

// What a launcher needs of the main window.
class SeriesLaunchHost {
public:
    virtual ~SeriesLaunchHost() = default;
    virtual QWidget* workPanel() const = 0;                  // parent of the docked series forms
    virtual TSeriesForm* currentSeriesForm() const = 0;      // the series form shown last
    virtual void setCurrentSeriesForm(TSeriesForm* form) = 0;
    virtual void showWorkPage() = 0;
    // The series is missing from SeriesIDList: tell the user (the launch stops).
    virtual void reportMissingSeries(const QString& name) = 0;
};

// The one launcher behind every series button: discards a stale form of the series, sets
// CurrentSeriesID, creates the form docked in the work page when needed, sets its variant and shows
// it on the work page. caption is the button's caption now. Answers false when it stopped (series
// missing from the list, form not built).
bool LaunchSeries(SeriesLaunchHost& host, const SeriesLauncher& launcher, const QString& caption);

// The main routine's hidden RV4E-Z1 instance, made while CurrentSeriesID is still 0 (once that form
// is registered); its launcher discards it at first use. It is never shown, so it is built only
// when its form global is asked for; until then it costs nothing.
void CreateStartupSeriesForms();
// Frees the start-up instance that was never built (FreeSeriesForms frees the built ones).
void DropStartupSeriesForms();
