#pragma once
// Qt's own texts in the program's language: the captions and buttons of the dialogs Qt builds (the
// file dialog, the print preview, the page set-up and print dialogs, a line's context menu) come
// from Qt's catalogue (qtbase_<locale>.qm, Debian's qt6-translations-l10n), not from the language
// files, and stay English unless that catalogue is installed.
#include <QString>

// Qt's locale name for one of the program's ten languages ("de", "zh_CN"); empty for English
// (Qt's texts are English) and for any other name. Portuguese is the program's European
// Portuguese ("pt_PT"), for which Qt has no catalogue.
QString QtLocaleOfLanguage(const QString& language);

// Installs Qt's catalogue for the language from QLibraryInfo::path(TranslationsPath), replacing
// the one installed before (Qt then tells every window of the change); English, a language Qt has
// no catalogue for, or a catalogue that cannot be read leaves Qt's English. Answers whether a
// catalogue is in use. Needs the application object; without one it does nothing.
bool UseQtTranslation(const QString& language);
