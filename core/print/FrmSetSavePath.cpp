/*
 * Runs the export dialog, where the user picks a parent folder in a tree, a new folder name and a
 * page name. The tree is a folders-only file-system model rebuilt on every Execute. Selecting a
 * node writes its path into the read-only ediPath, which TargetFolder and btnOkClick read. Execute
 * returns Confirmed, which only btnOkClick sets, and only after checking both names, any existing
 * targets and the user's consent to overwrite. The print dialog then reads TargetFolder and
 * PageName.
 */
#include "core/print/FrmSetSavePath.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "core/dialogs/FrmSplash.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/dialogs/ModalForm.h"
#include "core/print/DialogChrome.h"
#include "core/widgets/StdControls.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>
#include <QValidator>

#include <memory>

// The single export dialog, reset to nullptr by the destructor when it points at that object.
TfrmSetSavePath* frmSetSavePath = nullptr;

namespace {

// Slash, backslash, characters below 0x20, 0x7f, and any other Unicode control character.
bool isNameBreaking(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f ||
           c.category() == QChar::Other_Control;
}

// Separators and control characters cannot be typed or pasted into a name.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // One forbidden character rejects the whole edit, so a paste that contains one is refused as a
    // whole rather than filtered.
    State validate(QString& input, int&) const override {
        for (QChar c : input)
            if (isNameBreaking(c))
                return Invalid;
        return Acceptable;
    }
};

QFrame* bevel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Message text in the current language, or the id itself when there is no language engine.
QString messageText(const char* id) {
    return BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(QLatin1String(id)) : QLatin1String(id);
}

} // namespace

TfrmSetSavePath::TfrmSetSavePath(QWidget* parent)
    : TFrmShell(QStringLiteral("frmSetSavePath"), parent, QSize(332, 363)) {
    LabTitle = own(new TLabel(panTop), QStringLiteral("LabTitle"), vkLabel);
    sbClose = own(new TLabel(panTop), QStringLiteral("sbClose"), vkLabel);
    LabHint = own(new TLabel(Panel2), QStringLiteral("LabHint"), vkLabel);
    Panel1 = own(new TPanel(panClient), QStringLiteral("Panel1"), vkPanel);
    ediPath = own(new TEdit(Panel1), QStringLiteral("ediPath"), vkEdit);
    Bevel2 = own(bevel(Panel1), QStringLiteral("Bevel2"), vkNone);
    tvPath = own(new QTreeView(Panel1), QStringLiteral("tvPath"), vkShellTreeView);
    Label1 = own(new TLabel(Panel1), QStringLiteral("Label1"), vkLabel);
    ediDir = own(new TEdit(Panel1), QStringLiteral("ediDir"), vkEdit);
    Label2 = own(new TLabel(Panel1), QStringLiteral("Label2"), vkLabel);
    ediFileName = own(new TEdit(Panel1), QStringLiteral("ediFileName"), vkEdit);
    Bevel1 = own(bevel(Panel1), QStringLiteral("Bevel1"), vkNone);
    btnOk = own(new TBitBtn(Panel1), QStringLiteral("btnOk"), vkBitBtn);
    btnCancel = own(new TBitBtn(Panel1), QStringLiteral("btnCancel"), vkBitBtn);

    LabTitle->setText(QStringLiteral("Export"));
    printdialogs::StyleTitle(LabTitle, QPoint(16, 14), 200);
    sbClose->hide();
    printdialogs::StyleHintLine(LabHint, QPoint(6, 5), 300);

    // Panel1 fills panClient through a layout with no margins; the controls inside Panel1 keep
    // their fixed positions.
    auto* fill = new QVBoxLayout(panClient);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Panel1);
    Panel1->setColor(QColor(224, 224, 224));

    ediPath->setGeometry(8, 5, 306, 21);
    ediPath->setReadOnly(true);
    Bevel2->setGeometry(7, 28, 308, 158);
    tvPath->setGeometry(9, 29, 303, 154);
    Label1->setGeometry(9, 192, 306, 16);
    ediDir->setGeometry(8, 209, 306, 21);
    Label2->setGeometry(9, 230, 306, 16);
    ediFileName->setGeometry(8, 245, 306, 21);
    Bevel1->setGeometry(8, 271, 305, 2);
    btnOk->setGeometry(157, 279, 76, 25);
    btnCancel->setGeometry(237, 279, 76, 25);
    Label1->setText(QStringLiteral("Folder name"));
    Label2->setText(QStringLiteral("File name"));
    Label1->setBuddy(ediDir);
    Label2->setBuddy(ediFileName);
    btnOk->setText(QStringLiteral("OK"));
    btnCancel->setText(QStringLiteral("Cancel"));
    btnOk->setDefault(true);
    // Each validator is owned by its edit.
    for (TEdit* name : {ediDir, ediFileName})
        name->setValidator(new NameValidator(name));

    newFolderTree();
    tvPath->header()->hide();
    tvPath->setFrameShape(QFrame::NoFrame);
    tvPath->setAccessibleName(QStringLiteral("Folders"));

    connect(btnOk, &QPushButton::clicked, this, &TfrmSetSavePath::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmSetSavePath::btnCancelClick);

    FormCreate();
}

TfrmSetSavePath::~TfrmSetSavePath() {
    if (frmSetSavePath == this)
        frmSetSavePath = nullptr;
}

void TfrmSetSavePath::FormCreate() {
    const MouseMoveHandler hint = [this](QObject* sender) { ShowControlHint(sender); };
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->TranslateForm(this, nullptr, hint);
    printdialogs::CopyLabelHint(Label1, ediDir, hint);
    printdialogs::CopyLabelHint(Label2, ediFileName, hint);
    TFrmSplash::StepProgress(20);

    // Start in the user's home folder.
    const QString home = QDir::homePath();
    // Selects home first, then expands it so that its subfolders are read.
    SelectFolder(home);
    tvPath->expand(m_folders->index(home));
}

// Folders only, from the file-system root, read as the user opens them. Not watched: a fresh tree
// for every showing is current without a watcher on every folder the user has opened.
void TfrmSetSavePath::newFolderTree() {
    // The old model is freed only after the view holds the new one, so the view never points at a
    // freed model.
    QFileSystemModel* old = m_folders;
    m_folders = new QFileSystemModel(this);
    m_folders->setOption(QFileSystemModel::DontWatchForChanges);
    m_folders->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QString());
    tvPath->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        tvPath->hideColumn(column);
    // Connected again each time, because setModel gives the view a new selection model.
    connect(tvPath->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { tvPathChange(); });
    delete old;
}

bool TfrmSetSavePath::Execute(QWidget* parent) {
    Confirmed = false;
    // Keeps last time's folder: the path is read before the rebuild and selected again in the new
    // tree. The separators are turned back from the native form that tvPathChange writes.
    const QString chosen = QDir::fromNativeSeparators(ediPath->text().trimmed());
    newFolderTree();
    if (!chosen.isEmpty())
        SelectFolder(chosen);
    ShowModal(parent);
    return Confirmed;
}

QString TfrmSetSavePath::TargetFolder() const {
    // QDir joins with one separator, also in the root folder.
    return QDir::cleanPath(QDir(ediPath->text().trimmed()).filePath(ediDir->text().trimmed()));
}

QString TfrmSetSavePath::PageName() const { return ediFileName->text().trimmed(); }

// The folder chosen, in view: also once the folders beside it have been read, which push it down
// (a folder out of view is neither seen nor read by a screen reader, which reads only what shows).
void TfrmSetSavePath::SelectFolder(const QString& path) {
    // A path the model cannot resolve is only written into the field, and the tree selection is
    // left as it is.
    const QModelIndex index = m_folders->index(path);
    if (!index.isValid()) {
        ediPath->setText(path);
        return;
    }
    tvPath->setCurrentIndex(index);
    tvPath->scrollTo(index);
    const QString parent = m_folders->filePath(index.parent());
    // A shared pointer holds the connection so the lambda can disconnect itself. It waits for the
    // parent folder's directoryLoaded, then for the next layoutChanged, and then centres the
    // selection once more.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this, once, parent](const QString& loaded) {
        if (loaded != parent)
            return;
        disconnect(*once);
        // The rows of the folder arrive after the signal and are sorted later still.
        *once = connect(m_folders, &QAbstractItemModel::layoutChanged, this, [this, once] {
            disconnect(*once);
            tvPath->scrollTo(tvPath->currentIndex(), QAbstractItemView::PositionAtCenter);
        });
    });
}

// Also rejects any "..", which the validator lets through because dots are allowed characters; a
// name therefore cannot climb out of the chosen folder.
bool TfrmSetSavePath::IsValidName(const QString& name) {
    if (name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name)
        if (isNameBreaking(c))
            return false;
    return true;
}

void TfrmSetSavePath::ShowControlHint(QObject* sender) { LabHint->setText(hintOf(sender)); }

void TfrmSetSavePath::CloseButtonMouseMove(QObject*) { LabHint->setText(hintOf(sbClose)); }

void TfrmSetSavePath::tvPathChange() {
    // Shows the path with native separators.
    ediPath->setText(QDir::toNativeSeparators(m_folders->filePath(tvPath->currentIndex())));
}

// A question gets Yes and No with a confirmation icon; anything else gets OK with a warning. The
// callers compare the result with mrYes.
int TfrmSetSavePath::message(const char* messageId, bool question) {
    return ShowLangMessageDlg(messageText(messageId), messageText("INFORMATION"),
                              question ? platform::MsgKind::Confirmation : platform::MsgKind::Warning,
                              question ? platform::mbYes | platform::mbNo : unsigned(platform::mbOK), DlgButtonTexts, 1,
                              true, this);
}

// The checks run in order: a folder chosen; a folder name given and valid; consent to reuse an
// existing folder; a page name given and valid; consent to overwrite an existing .html page. The
// first check that fails shows its message and leaves the dialog open.
void TfrmSetSavePath::btnOkClick() {
    if (!QFileInfo(ediPath->text().trimmed()).isDir())
        return;   // nothing chosen yet
    const QString dir = ediDir->text().trimmed();
    if (dir.isEmpty()) {
        message("MSG9001", false);
        return;
    }
    if (!IsValidName(dir)) {
        message("MSGBADNAME", false);
        return;
    }
    if (QFileInfo::exists(TargetFolder()) && message("MSG9002", true) != platform::mrYes)
        return;
    const QString name = PageName();
    if (name.isEmpty()) {
        message("INFILENAME", false);
        return;
    }
    if (!IsValidName(name)) {
        message("MSGBADNAME", false);
        return;
    }
    if (QFileInfo::exists(QDir(TargetFolder()).filePath(name + QStringLiteral(".html"))) &&
        message("FILEOVER", true) != platform::mrYes)
        return;
    Confirmed = true;
    EndModalForm(this, platform::mrOk);
}

void TfrmSetSavePath::btnCancelClick() {
    // Cleared here as well, so a cancelled showing returns false from Execute.
    Confirmed = false;
    EndModalForm(this, platform::mrCancel);
}
