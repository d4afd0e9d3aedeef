#include "settings/SettingsFlow.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/StartUp.h"
#include "core/XMLLan.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/mainwindow/SeriesForm.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/units/UnitManag.h"
#include "core/widgets/SkinButton.h"
#include "platform/FileTimes.h"
#include "settings/FrmAllSetting.h"

#include <QScopeGuard>

#include <utility>

namespace {

// The button whose launcher made the form shown last, so it can be made again.
TSkinButton* ButtonOfForm(const TFrmMainShell& window, const TSeriesForm* form) {
    if (!form)
        return nullptr;
    for (const SeriesLauncher& l : SeriesLaunchers()) {
        if (!IsFormOf(l, form))
            continue;
        const QString variant = l.variant ? QLatin1String(l.variant) : QString();
        if (variant == form->VariantCode)
            return window.SeriesButton(QLatin1String(l.code));
    }
    return nullptr;
}

// A file the opening wrote gets its start-up time back; one it did not write is not touched at all,
// since the stamp holds whole minutes and setting it would move the file's own time.
class FileTimeKeeper {
public:
    explicit FileTimeKeeper(QString path) : m_path(std::move(path)) { m_known = platform::identityOf(m_path, m_before); }
    void restoreIfWritten(const QString& stamp) const {
        platform::FileIdentity now;
        if (m_known && platform::identityOf(m_path, now) && now == m_before)
            return;
        RestoreFileTime(m_path, stamp);
    }

private:
    QString m_path;
    platform::FileIdentity m_before;
    bool m_known = false;
};

// Runs at the end whatever happened before: the updater compares these times with its own.
struct RestoreStamps {
    FileTimeKeeper ini{AppSetIniPath()};
    FileTimeKeeper catalogue{DatabasePath()};
    ~RestoreStamps() {
        ini.restoreIfWritten(IniFileDate);
        if (DM) {
            DM->Disconnect();
            catalogue.restoreIfWritten(DBFileDate);
            DM->ConnectDatabase();
        }
        delete FrmAllSetting;
        FrmAllSetting = nullptr;
    }
};

} // namespace

void RunAllSettings(TFrmMainShell& window) {
    // One run at a time: a run started while the dialog is up (the button reached past the modal
    // dialog) would free the dialog the first run still reads.
    static bool running = false;
    if (running)
        return;
    running = true;
    const auto done = qScopeGuard([] { running = false; });
    const RestoreStamps restore;
    if (!FrmAllSetting)
        FrmAllSetting = new TFrmAllSetting(&window);
    FrmAllSetting->Execute(&window);
    const bool languageChanged = FrmAllSetting->LanguageChanged;
    const bool accepted = FrmAllSetting->Accepted;
    const bool listsChanged = FrmAllSetting->ValueListsChanged;
    if (!languageChanged && !accepted && !listsChanged)
        return;

    // Every series form is built again on the new texts, units and lists; the one shown last at once.
    TSkinButton* reopen = ButtonOfForm(window, window.CurrentSeriesForm.data());
    window.FreeSeriesForms();
    if (languageChanged) {
        BaseClass->LoadLanguage();
        ReportStartupNotices(&window);
        window.Retranslate();
        BaseClass->CacheMessageTexts();
        window.EnableSeriesByArea();
    }
    if (accepted)
        BaseClass->UnitManager->LoadSchemes();
    if (listsChanged)
        BaseClass->UnitManager->ResetParameters();
    if (reopen && reopen->isEnabled()) {
        // Built again and left as Return left it: hidden, with the main page shown, so the next series
        // opened is not laid over it. The user never saw the form: leaving it by Return gives the focus
        // back to where it was, as any form left by Return does.
        window.RunSeriesButton(reopen);
        if (TSeriesForm* form = window.CurrentSeriesForm.data())
            form->SkbReturnClick();
        window.ShowMainPage();
    }
}

void InstallSettings() { TFrmMainShell::SettingsHandler = &RunAllSettings; }
