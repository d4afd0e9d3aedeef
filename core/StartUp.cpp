#include "core/StartUp.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/XMLLan.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"

int DisplayDebug = 0;

void PrepareProgram(const QString& appDir) {
    InitCommonUnit(appDir);
    ApplyInstallLanguage();
    // The language file the application object will open, read meanwhile (the agreement and the
    // splash need none of it). A setting changed before then only means it is read once more.
    const QString language = platform::IniFile(AppSetIniPath())
                                 .readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                                             QStringLiteral("English"));
    if (TBaseClass::LanguageToLCID(language) != 0)
        PrefetchLanguageFile(TBaseClass::LanguageFile(language));
}

void CreateDataModule() {
    delete DM;
    DM = new TDM();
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
        const bool haveTexts = BaseClass->Lan && BaseClass->Lan->isOpen();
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
