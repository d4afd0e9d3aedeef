#pragma once
// Process-wide paths and stamps taken before anything else runs, and small shared routines.
#include <QString>
#include <optional>

class QLabel;
class QWidget;

// The program folder (folder of the executable) with a trailing '/'.
extern QString AppPath;
extern bool DisplayAgree;
extern QString IniFileDate;   // stamp of AppSet.ini ("yyyy-mm-dd hh:nn"), empty when none was taken
extern QString DBFileDate;    // stamp of data/VorskData.db
extern QString HistoryDir;    // start folder of the history file dialogs
extern QString SelectTypeText, InformationText, DlgButtonTexts;   // cached message texts

// Sets AppPath and takes DBFileDate and DisplayAgree (the unit start of the original). Tests call it
// with their own folder.
void InitCommonUnit(const QString& appDir);

QString AppSetIniPath();      // AppPath + "AppSet.ini"
QString DatabasePath();       // AppPath + "data/VorskData.db"

void StoreIniFileDate(const QString& fileName);
QString GetFileTimeText(const QString& fileName);
void RestoreFileTime(const QString& fileName, const QString& stamp);

// The installer's language on the first run (no availability check; see TBaseClass for the second
// step). Also takes IniFileDate.
void ApplyInstallLanguage();
// The code in the file the installer leaves for the first run: a small text file whose first line
// is the decimal code of one of the ten languages. Nothing for any other file, which the program
// then never removes.
std::optional<int> ReadInstallerLanguageFile(const QString& path);
// Maps an installer language code to a language name; empty when the code is unknown.
QString LanguageOfInstallerCode(int code);

QString GetDelimitedItem(const QString& text, const QString& delimiter, int index);
void GetAreaColumnName(int area, QString& name);
// "major.minor" (parts 2) or "major.minor.release" (parts 3) of the program version; empty otherwise.
QString GetFileVersionText(const QString& fileName, int parts);
void ReadDisplayAgree();
