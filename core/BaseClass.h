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

// The keys of AppSet.ini's section System that All Settings shows and saves.
struct TStoredSettings {
    QString DefaultLanguage;
    int AreaProduct = 0;
    bool UnitFreedom = true;
    int DefaultSchemeID = 0;
};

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
    // The four keys as AppSet.ini holds them now (its defaults for any missing): another copy of the
    // program started from the same folder may have saved them since this one read them.
    static TStoredSettings ReadStoredSettings();
    // Takes them as the settings this copy uses.
    void TakeStoredSettings(const TStoredSettings& stored);
    void CheckInstallLanguage();
    static int LanguageToLCID(const QString& name);
    void CacheMessageTexts();

    // Path of a language file of the program folder.
    static QString LanguageFile(const QString& language);
    // Loads Language into Lan, falling back to English.xml (sets LanguageFallbackNotice), and Qt's
    // own catalogue of the language that was loaded (core/QtTexts.h). Start-up (ReadSettings) and a
    // language change (All Settings) both come here.
    void LoadLanguage();

    // Scalar look-up of a series constant on the data module (bound parameters).
    double QueryScalar(const QString& sql, const QVariantList& params = {});

    // ---- shared form services
    // In core/FormServices.cpp; the globals and the key filter are in core/FormServices.h.
    // Numeric key filters: the key as it passes, QChar() when it is swallowed. Enter (13) is swallowed
    // by EditKeyFilter (NumericKeyFilter then moves the focus on), kept by SeparatorKeyFilter.
    static QChar EditKeyFilter(QChar key, bool allowMinus);
    static QChar ComboKeyFilter(QChar key, bool allowMinus);
    static QChar SeparatorKeyFilter(QChar key);

    // img/<name>.bmp, else img/<name>.JPG; the image keeps its picture when neither loads.
    void LoadPicture(QWidget* image, const QString& name, bool showError);
    void ShowInfoBox(const QString& line1, const QString& line2);
    // Throw ConvertError on a count or item that is not a number.
    void FillComboFromLanguage(const QString& formName, class QComboBox* combo);
    void SelectComboItemByValue(class QComboBox* combo);
    void SaveComboText(class QComboBox* combo);
    void RestoreComboText(class QComboBox* combo);
    void RestoreComboTextEx(class QComboBox* combo);
    static int CheckRange(double value, double minimum, double maximum);
    void SetVerdict(QWidget* field, QWidget* button, double verdict, QString& text);
    void ClearStaleResults(class TForm* form, QWidget* panel);
    void HighlightPicture(QWidget* image, bool& flag);
    void DrawHighlight(QWidget* image);
    static void FramePicture(QWidget* image, QWidget* shape);
    void SetInputEnabled(QWidget* control, bool enable, bool clear, class TForm* owner);

private:
    void loadLanguageFile();
    void restoreComboText(class QComboBox* combo, const char* messageId);
    // Lets the highlight shape forget itself when a form deletes it, without outliving this object.
    std::shared_ptr<bool> m_servicesAlive = std::make_shared<bool>(true);

public:
    // ---- end of shared form services
};

extern TBaseClass* BaseClass;
