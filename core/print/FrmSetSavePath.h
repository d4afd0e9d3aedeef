#pragma once
// The export-folder dialog: the user picks a folder in the tree, names a sub-folder (new, or an
// existing one after a question) and a file name. The fields keep their contents from one showing
// to the next.
#include "core/dialogs/FrmShell.h"

class QFileSystemModel;
class QFrame;
class QTreeView;
class TBitBtn;
class TEdit;
class TLabel;
class TPanel;

class TfrmSetSavePath : public TFrmShell {
    Q_OBJECT
public:
    explicit TfrmSetSavePath(QWidget* parent = nullptr);
    ~TfrmSetSavePath() override;

    TLabel* LabTitle = nullptr;
    TLabel* sbClose = nullptr;      // hidden; carries the close-button hint
    TLabel* LabHint = nullptr;
    TPanel* Panel1 = nullptr;
    TEdit* ediPath = nullptr;       // the folder chosen in the tree
    QFrame* Bevel2 = nullptr;
    QTreeView* tvPath = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* ediDir = nullptr;        // sub-folder
    TLabel* Label2 = nullptr;
    TEdit* ediFileName = nullptr;   // file name without extension
    QFrame* Bevel1 = nullptr;
    TBitBtn* btnOk = nullptr;
    TBitBtn* btnCancel = nullptr;

    // True when the user closed this showing with OK.
    bool Confirmed = false;

    // Shows the dialog modally; answers Confirmed.
    bool Execute(QWidget* parent = nullptr);

    // The export target of a confirmed showing: the sub-folder in the chosen folder, and the trimmed
    // file name.
    QString TargetFolder() const;
    QString PageName() const;

    // Chooses a folder in the tree, as a click on it does.
    void SelectFolder(const QString& path);

    // A sub-folder or file name that stays one name inside the chosen folder: no path separator,
    // no "..", no control character.
    static bool IsValidName(const QString& name);

    void ShowControlHint(QObject* sender);
    void CloseButtonMouseMove(QObject* sender) override;
    void tvPathChange();
    void btnOkClick();
    void btnCancelClick();

private:
    void FormCreate();
    void newFolderTree();
    int message(const char* messageId, bool question);

    QFileSystemModel* m_folders = nullptr;
};

// Made at start-up or by the first export; freed by the main window with the series forms.
extern TfrmSetSavePath* frmSetSavePath;
