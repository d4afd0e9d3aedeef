#pragma once
// History files: a series form's Save button writes the state of its controls (inputs, unit choices
// and the results on show) into a scrambled file named by the user; the main window's History
// button reads such a file, unscrambles it in memory (HistoryOpening) and opens the series its
// extension names, whose form restores itself from that text while it is shown. Nothing is written
// for it, so copies of the program running beside each other never read each other's file.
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

// AppPath + "History.ini": the working copy earlier versions of the program unscrambled a history
// file into. The program no longer writes it; one left behind is removed at start.
QString HistoryIniPath();

// The unscrambled text of the history file being opened, held while its series form is launched:
// every RestoreFormHistory in its lifetime applies it, and it counts what they took.
class HistoryOpening {
public:
    explicit HistoryOpening(const QByteArray& plain);
    ~HistoryOpening();
    HistoryOpening(const HistoryOpening&) = delete;
    HistoryOpening& operator=(const HistoryOpening&) = delete;

    const HistoryDocument Document;
    int Restores = 0;
    int Applied = 0;             // usable entries, over all restores
    int ChoicesOutOfRange = 0;   // after the latest restore

private:
    HistoryOpening* m_outer;
};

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

// The history reader the main routine creates and never shows; it unscrambles a file in place.
class TDispHistoryForm : public TForm {
    Q_OBJECT
public:
    explicit TDispHistoryForm(QWidget* parent = nullptr);
    // True when the file was unscrambled in place.
    bool UnscrambleHistoryFile(const QString& FileName) const;
};

extern TDispHistoryForm* DispHistoryForm;

// Applies the history file being opened (HistoryOpening) to the form when it has a [History]
// section with at least one usable entry (see ApplyHistory in HistoryForm.h) and stays within the
// history limits (HistoryFile.h). True when applied; otherwise, and whenever no file is being
// opened, the form is left as it was.
bool RestoreFormHistory(TForm* Form);

// The History button: choose a file, unscramble it in memory and run the series button its
// extension names, while a HistoryOpening holds the text. A file that cannot be read, is larger than
// history::MaxFileSize, is no complete history file, claims a grid larger than a form's, names no series or gives the opened form nothing to restore is reported (MSG0040 + name +
// MSG0041); a form made for it is freed again and the main page stays. True when a form was
// restored.
bool OpenHistoryFile(TFrmMainShell* shell);

// Removes a History.ini an earlier version left behind.
void RemoveStaleHistoryIni();

// Program start: removes a stale History.ini, creates DispHistoryForm and binds the main window's
// History button. UninstallHistory undoes it (the program does so when it quits).
void InstallHistory();
void UninstallHistory();
