/*
 * Holds the settings the application object reads from AppSet.ini and loads the language engine.
 * The constructor runs ReadSettings, which takes the stored keys, marks which of the ten languages
 * may be chosen, applies the installer's language on the first start and loads the language file
 * with an English fallback. Only then is the unit manager made, from the LCID of the language that
 * actually loaded. The global BaseClass pointer is what ProgramTexts reads, so texts reach code
 * outside the windows only while it is set.
 */
#include "core/BaseClass.h"

#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/QtTexts.h"
#include "core/XMLLan.h"
#include "core/units/UnitManag.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

// Null until the application object is assigned; until then ProgramTexts yields no texts.
TBaseClass* BaseClass = nullptr;
QString InRangeText, OutRangeText, RangeSeparatorText;

namespace {
const QString kSystem = QStringLiteral("System");
const QString kEnglish = QStringLiteral("English");
} // namespace

// Index i of this list is index i of LanguageAvailable, and CheckInstallLanguage finds a
// language's index by searching it.
const std::array<const char*, TBaseClass::LanguageCount> TBaseClass::LanguageNames = {
    "Chinese", "English", "German", "Italian", "Japanese", "Korean", "French", "Portuguese", "Spanish", "Russian"};

TBaseClass::TBaseClass() {
    // Code below the windows finds the program's texts through the application object.
    ProgramTexts = [] { return BaseClass ? static_cast<const TXMLLan*>(BaseClass->Lan) : nullptr; };
    ReadSettings();
    // Made after ReadSettings so the LCID is of the language that loaded, e.g. English (1033)
    // after a fallback.
    UnitManager = new TUnitManag(LanguageToLCID(Language));
    UpdatePending = false;
}

TBaseClass::~TBaseClass() {
    delete UnitManager;
    UnitManager = nullptr;
    delete Lan;
    Lan = nullptr;
    // Qt's texts go back to English with the object that chose their language.
    UseQtTranslation(kEnglish);
}

void TBaseClass::ReadSettings() {
    platform::IniFile ini(AppSetIniPath());
    TakeStoredSettings(ReadStoredSettings());
    Language = DefaultLanguage;
    for (int i = 0; i < LanguageCount; ++i) {
        const QString name = QLatin1String(LanguageNames[i]);
        // A missing key makes every language selectable except Russian, which must be switched on
        // with 1.
        const int def = name == QLatin1String("Russian") ? 0 : 1;
        LanguageAvailable[i] = ini.readInteger(kSystem, name, def) == 1;
    }
    // Runs after the availability loop because it reads LanguageAvailable to reject a language
    // that cannot be chosen.
    CheckInstallLanguage();
    DeBug = ini.readInteger(kSystem, QStringLiteral("DeBug"), 1) == 1;
    LoadLanguage();
}

TStoredSettings TBaseClass::ReadStoredSettings() {
    const platform::IniFile ini(AppSetIniPath());
    TStoredSettings stored;
    stored.DefaultLanguage = ini.readString(kSystem, QStringLiteral("DefaultLanguage"), kEnglish);
    stored.AreaProduct = ini.readInteger(kSystem, QStringLiteral("AreaProduct"), 0);
    stored.UnitFreedom = ini.readInteger(kSystem, QStringLiteral("UnitFreedom"), 1) == 1;
    stored.DefaultSchemeID = ini.readInteger(kSystem, QStringLiteral("DefaultSchemeID"), 0);
    return stored;
}

void TBaseClass::TakeStoredSettings(const TStoredSettings& stored) {
    DefaultLanguage = stored.DefaultLanguage;
    AreaProduct = stored.AreaProduct;
    UnitFreedom = stored.UnitFreedom;
    DefaultSchemeID = stored.DefaultSchemeID;
}

void TBaseClass::CheckInstallLanguage() {
    const QString iniPath = AppSetIniPath();
    platform::IniFile ini(iniPath);
    InstallLanPath = ini.readString(kSystem, QStringLiteral("InstallLanPath"));
    StartNum = ini.readInteger(kSystem, QStringLiteral("StartNum"), 0);

    // As in the main routine's step: the installer's file goes only once the choice is written.
    if (const std::optional<int> code = ReadInstallerLanguageFile(InstallLanPath)) {
        bool written = true;
        if (StartNum == 0) {
            QString name = LanguageOfInstallerCode(*code);
            if (!name.isEmpty()) {
                // The name comes from LanguageOfInstallerCode, whose ten names all appear in
                // LanguageNames, so the index stays below LanguageCount.
                const int index = int(std::find_if(LanguageNames.begin(), LanguageNames.end(),
                                                   [&](const char* n) { return name == QLatin1String(n); }) -
                                      LanguageNames.begin());
                // English is always there; any other language only when it is selectable.
                if (name != kEnglish && !LanguageAvailable[index])
                    name = kEnglish;
                DefaultLanguage = name;
            }
            // Language still holds the stored default from ReadSettings; installer code 1036 with
            // French available makes it French and writes it.
            if (DefaultLanguage != Language) {
                written = ini.writeString(kSystem, QStringLiteral("DefaultLanguage"), DefaultLanguage);
                Language = DefaultLanguage;
            }
            // A failed DefaultLanguage write leaves written false, so StartNum stays 0 and the
            // installer's file is kept for the next start.
            written = written && ini.writeInteger(kSystem, QStringLiteral("StartNum"), 1);
        }
        if (written)
            QFile::remove(InstallLanPath);
    }
    // Puts back the AppSet.ini stamp taken before these writes.
    RestoreFileTime(iniPath, IniFileDate);
}

int TBaseClass::LanguageToLCID(const QString& name) {
    static const std::pair<const char*, int> table[] = {
        {"Japanese", 1041}, {"Chinese", 2052}, {"Korean", 1042},  {"English", 1033},    {"Spanish", 1034},
        {"French", 1036},   {"German", 1031},  {"Italian", 1040}, {"Portuguese", 1044}, {"Russian", 1049}};
    for (const auto& [n, id] : table)
        if (name == QLatin1String(n))
            return id;
    // Zero marks an unknown name; loadLanguageFile relies on it to refuse building a path from the
    // setting.
    return 0;
}

QString TBaseClass::LanguageFile(const QString& language) {
    return AppPath + QStringLiteral("Language/") + language + QStringLiteral(".xml");
}

void TBaseClass::LoadLanguage() {
    loadLanguageFile();
    // Qt's own dialogs in the language the windows now speak: English where the file fell back to
    // English.xml, or to the built-in English when no file could be opened.
    UseQtTranslation(Lan->isOpen() ? Language : kEnglish);
}

void TBaseClass::loadLanguageFile() {
    LanguageFallbackNotice.clear();
    // Only the ten known names make a file name: a setting can never point the engine elsewhere.
    const bool known = LanguageToLCID(Language) != 0;
    const QString wanted = known ? LanguageFile(Language) : QString();
    // A file whose sections hold no texts is as unusable as one that cannot be read.
    const auto usable = [this] { return Lan->isOpen() && Lan->hasTexts(); };
    bool loaded = false;
    if (known) {
        if (!Lan)
            Lan = new TXMLLan(wanted);
        else
            Lan->Reload(wanted);
        loaded = usable();
    }
    if (loaded)
        return;
    // For a known language the notice names the file that failed; for an unknown setting, e.g.
    // "Klingon", it names the setting itself.
    const QString failed = known ? wanted : Language;
    if (!Lan)
        Lan = new TXMLLan(LanguageFile(kEnglish));
    else
        Lan->Reload(LanguageFile(kEnglish));
    // The notice is left empty only when English was asked for and English.xml turned out usable.
    if (Language != kEnglish || !usable())
        LanguageFallbackNotice = failed;
    // When English.xml cannot be opened either, Language keeps its old value and Lan serves its
    // built-in texts.
    if (Lan->isOpen())
        Language = kEnglish;
}

void TBaseClass::CacheMessageTexts() {
    // Needs Lan, which the constructor's LoadLanguage always creates.
    InRangeText = Lan->GetMessageText(QStringLiteral("MSGINRange"));
    OutRangeText = Lan->GetMessageText(QStringLiteral("MSGOutRange"));
    RangeSeparatorText = Lan->GetMessageText(QStringLiteral("MSGLianJie"));
    SelectTypeText = Lan->GetMessageText(QStringLiteral("SELECTTYPE"));
    InformationText = Lan->GetMessageText(QStringLiteral("INFORMATION"));
    QStringList buttons;
    for (const char* id : {"MSGYES", "MSGNO", "MSGOK", "MSGCANCEL", "MSGSAVE", "MSGNOSAVE"})
        buttons << Lan->GetMessageText(QLatin1String(id));
    // One string with the six button texts separated by ';', in the order yes, no, ok, cancel,
    // save, don't save.
    DlgButtonTexts = buttons.join(QLatin1Char(';'));
}

double TBaseClass::QueryScalar(const QString& sql, const QVariantList& params) {
    // With no data module a look-up fails with a DatabaseError rather than returning 0.
    if (!DM)
        throw DatabaseError("no data module");
    return DM->QueryScalar(sql, params);
}
