#pragma once
// History files: a series form's Save button writes the state of its controls (inputs, unit choices
// and the results on show) into a scrambled file named by the user; the main window's History
// button copies such a file to the temporary History.ini in the program folder, unscrambles it,
// opens the series its extension names, whose form restores itself from History.ini while it is
// shown, and deletes History.ini again.
//
// What a series form calls:
//   Save button:        SaveFormHistory(HistoryKey, form)
//   while being shown:  RestoreFormHistory(form)   (after its units are bound and lists filled)
#include "core/FormBase.h"
#include "core/history/HistoryFile.h"
#include "platform/DialogService.h"

#include <QPointer>
#include <QString>
#include <memory>

class TFrmMainShell;

// AppPath + "History.ini": exists only while the main window opens a history file.
QString HistoryIniPath();

// One save of a form. The constructor runs the whole save: the save dialog opens in HistoryDir
// with the key as the only file type; a name whose extension is not the key gets the key appended,
// so that the file always leads back to its series.
class TSaveHistoryDlg {
public:
    TSaveHistoryDlg(const QString& HistoryKey, TForm* OwnerForm);

    // Asks before overwriting, writes and reports. True when the file was written.
    bool SaveToFile(const QString& FileName);
    // Writes the owner form's components to FileName, scrambled in memory and saved atomically, so
    // no readable or half-written file is ever left behind. True when written.
    bool WriteHistoryFile();

    QString Key;
    QPointer<TForm> Form;
    platform::FileRequest SaveDialog;   // the dialog's folder, file type and default extension
    QString FileName;                   // the chosen path; empty until chosen
};

// The last save (each save makes a new one).
extern std::unique_ptr<TSaveHistoryDlg> SaveHistoryDlg;

// What a series form's Save button runs.
void SaveFormHistory(const QString& HistoryKey, TForm* form);

// The history reader the main routine creates and never shows; the History button uses its
// unscrambling.
class TDispHistoryForm : public TForm {
    Q_OBJECT
public:
    explicit TDispHistoryForm(QWidget* parent = nullptr);
    // True when the file was unscrambled in place.
    bool UnscrambleHistoryFile(const QString& FileName) const;
};

extern TDispHistoryForm* DispHistoryForm;

// Applies History.ini to the form when it exists and has a [History] section with at least one
// usable entry (see ApplyHistory in HistoryForm.h) and stays within the history limits
// (HistoryFile.h). True when applied; otherwise the form is left as it was.
bool RestoreFormHistory(TForm* Form);

// The History button: choose a file, copy it to History.ini, unscramble it, run the series button
// its extension names and delete History.ini. A file that cannot be read, is larger than
// history::MaxFileSize, is no complete history file, claims a grid larger than a form's, names no series or gives the opened form nothing to restore is reported (MSG0040 + name +
// MSG0041); a form made for it is freed again and the main page stays. True when a form was
// restored.
bool OpenHistoryFile(TFrmMainShell* shell);

// Removes a History.ini that a crash left behind, so no form restores from a stale file.
void RemoveStaleHistoryIni();

// Program start: removes a stale History.ini, creates DispHistoryForm and binds the main window's
// History button. UninstallHistory undoes it (the program does so when it quits).
void InstallHistory();
void UninstallHistory();
