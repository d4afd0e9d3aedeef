#pragma once
// The base form of the skinned dialogs: a borderless window with rounded corners, a picture title
// bar by which the window is dragged, picture borders, and a close button whose hint a derived
// dialog shows in its own status line (CloseButtonMouseMove).
//
// Derived dialogs put their controls on panClient. The close button is placed once, from the
// client size handed to the constructor; it does not follow later changes of width.
//
// The window's name (what a screen reader says, what the window manager lists) is the text of the
// first label on the title bar that is not hidden and has text: panTop's own labels, in the order
// of its children, as made unless one was raised (NameAfterTitle). A dialog with no such label
// stays unnamed, since the base gives no name of its own; one whose title label is later hidden or
// emptied keeps the name it had.
#include "core/FormBase.h"

#include <QPoint>
#include <QRegion>
#include <QSize>

class QMouseEvent;
class TImage;
class TPanel;
class TSkinButton;

class TFrmShell : public TForm {
    Q_OBJECT
public:
    explicit TFrmShell(const QString& name = QStringLiteral("FrmShell"), QWidget* parent = nullptr,
                       const QSize& clientSize = QSize(564, 453));
    ~TFrmShell() override;

    TPanel* panTop = nullptr;
    TImage* imaTopL = nullptr;
    TImage* imaTopC = nullptr;
    TImage* imaTopR = nullptr;
    TPanel* Panel2 = nullptr;     // bottom border and status strip
    TImage* Image4 = nullptr;
    TImage* Image6 = nullptr;
    TImage* Image5 = nullptr;
    TPanel* Panel3 = nullptr;     // body
    TImage* Image7 = nullptr;
    TImage* Image8 = nullptr;
    TPanel* panClient = nullptr;  // where derived dialogs put their controls

    // Created at run time on panTop; not one of the form's registered components.
    TSkinButton* CloseButton = nullptr;

    // Runs when the mouse moves over the close button. Dialogs with a status label show the close
    // hint there; the base does nothing.
    virtual void CloseButtonMouseMove(QObject* sender);
    // Closes the form (ends a modal run with mrCancel) when sender is a skin button of style
    // sbsClose; any other sender does nothing.
    void CloseButtonClick(QObject* sender);

    // Runs the form modally through the dialog service (see ModalForm.h).
    int ShowModal(QWidget* parent = nullptr);

    // The window shape: the rectangle with corners cut by an 11 x 11 ellipse.
    static QRegion RoundedRegion(const QSize& size);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Names the window after the title its title bar shows (accessibility::NameAfterTitleBar, which names
    // the main window too; done when it shows, again when a dialog changes its title while it is up).
    void NameAfterTitle();

    // The close button's hint, and so its name, in the language the dialog shows: the dialog's own
    // close hint in the language file, else the skinned dialogs' common one. A dialog shown before
    // the language file is read gives its own. Empty leaves the button named after its style.
    virtual QString CloseHint() const;

private:
    void FormCreate();
    // Names the close button, as its hint, by CloseHint (done when the dialog shows).
    void NameCloseButton();
    void FormResize();
    void imaTopCMouseDown(QMouseEvent* event);
    void titleMouseMove(QMouseEvent* event);
    void titleMouseUp(QMouseEvent* event);

    bool m_dragging = false;
    QPoint m_dragOffset;
};

// The shell form the main routine creates at start-up.
extern TFrmShell* FrmShell;
