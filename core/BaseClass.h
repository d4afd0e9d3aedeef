#pragma once
// The one application object: settings of AppSet.ini, the language engine, the unit manager, the
// state the series forms share and the cached message texts.
#include <QString>
#include <QVariantList>
#include <array>
#include <memory>

class TXMLLan;
class TUnitManag;
class QWidget;

// Cached message texts (filled by CacheMessageTexts).
extern QString InRangeText, OutRangeText, RangeSeparatorText;

class TBaseClass {
public:
    static constexpr int LanguageCount = 10;
    // Order of LanguageAvailable.
    static const std::array<const char*, LanguageCount> LanguageNames;

    TBaseClass();
    ~TBaseClass();

    TXMLLan* Lan = nullptr;
    bool UpdatePending = false;
    TUnitManag* UnitManager = nullptr;
    QString Language;
    QString DefaultLanguage;
    std::array<bool, LanguageCount> LanguageAvailable{};
    int AreaProduct = 0;
    bool FormReady = false;
    int DefaultSchemeID = 0;
    bool UnitFreedom = true;
    bool DeBug = true;
    QString InstallLanPath;
    int StartNum = 0;
    QString SavedComboText;
    QWidget* HighlightShape = nullptr;

    // Set when the chosen language file could not be used and English.xml was loaded in its place;
    // the text says which file failed. Shown once by the main window.
    QString LanguageFallbackNotice;

    void ReadSettings();
    void CheckInstallLanguage();
    static int LanguageToLCID(const QString& name);
    void CacheMessageTexts();

    // Path of a language file of the program folder.
    static QString LanguageFile(const QString& language);
    // Loads Language into Lan, falling back to English.xml (sets LanguageFallbackNotice).
    void LoadLanguage();

    // Scalar look-up of a series constant on the data module (bound parameters).
    double QueryScalar(const QString& sql, const QVariantList& params = {});

};

extern TBaseClass* BaseClass;
