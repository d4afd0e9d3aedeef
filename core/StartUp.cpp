#include "core/StartUp.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/FormServices.h"
#include "core/XMLLan.h"
#include "core/widgets/ProgramStyle.h"
#include "core/widgets/SkinImages.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"

#include <QDir>

int DisplayDebug = 0;

void PrepareProgram(const QString& appDir) {
    InstallProgramStyle();
    InitCommonUnit(appDir);
    // A write the program was killed in may have left its temporary file in the program folder
    // (AppSet.ini's); one another running copy is writing right now is young and stays.
    platform::RemoveAtomicWriteLeftovers(AppPath);
    ApplyInstallLanguage();
    // The language file the application object will open, read meanwhile (the agreement and the
    // splash need none of it). A setting changed before then only means it is read once more.
    const QString language = platform::IniFile(AppSetIniPath())
                                 .readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                                             QStringLiteral("English"));
    if (TBaseClass::LanguageToLCID(language) != 0)
        PrefetchLanguageFile(TBaseClass::LanguageFile(language));
    // The skin pictures beside it (window frames, buttons, splash, button panel): the first windows
    // show most of them.
    QStringList pictures;
    for (const QString& file : QDir(AppPath + QStringLiteral("img")).entryList({QStringLiteral("*.png"), QStringLiteral("*.ppm")}, QDir::Files))
        pictures << file.chopped(4);
    PrefetchSkinImages(pictures);
    // The main window's own picture, a JPEG, shown when the window is.
    ReadProgramPictureAhead(QStringLiteral("Main"));
    // The catalogue the main window opens first thing.
    OpenCatalogueAhead(DefaultCataloguePath());
}

void CreateDataModule() {
    delete DM;
    DM = new TDM();
    // A catalogue without what the program reads counts as none (reported as a missing one).
    DM->RequireTables(ProgramCatalogue());
}

void CreateApplicationObject() {
    delete BaseClass;
    BaseClass = new TBaseClass();
}

void CreateCoreObjects() {
    StoreIniFileDate(AppSetIniPath());
    CreateDataModule();
    CreateApplicationObject();
    DisplayDebug = DM->ReadDisplayDebug();
    BaseClass->CacheMessageTexts();
}

void ReportStartupNotices(QWidget* parent) {
    if (DM)
        DM->reportPendingFailure();
    if (BaseClass && !BaseClass->LanguageFallbackNotice.isEmpty()) {
        platform::MessageRequest r;
        r.kind = platform::MsgKind::Warning;
        r.buttons = platform::mbOK;
        const bool haveTexts = BaseClass->Lan && BaseClass->Lan->isOpen() && BaseClass->Lan->hasTexts();
        r.caption = MessageTextOrBuiltIn(BaseClass->Lan, QStringLiteral("INFORMATION"));
        r.text = haveTexts ? BaseClass->Lan->GetMessageText(QStringLiteral("MSGLanFallback"))
                           : QStringLiteral("No language file could be read: ") +
                                 BaseClass->LanguageFallbackNotice;
        platform::dialogs().message(parent, r);
        BaseClass->LanguageFallbackNotice.clear();
    }
}

void DestroyCoreObjects() {
    delete BaseClass;
    BaseClass = nullptr;
    delete DM;
    DM = nullptr;
}
