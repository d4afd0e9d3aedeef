#pragma once
// Forms are plain widgets (TForm). A modal run puts the form into a QDialog host for the time of
// the run and runs that host through the dialog service, so scripted tests can answer it. The
// host takes the form's window flags and title, and the form's objectName as its own. A form has
// one host, made at its first run and kept with it (a hidden child of the form between runs).
class QWidget;
class TForm;

// Answers the modal result (platform::ModalResult); a host closed by Escape or by the window
// system answers mrCancel. The form survives the run and is a window of its own again afterwards.
int ShowModalForm(TForm* form, QWidget* parent = nullptr);

// Ends the modal run of the form with the result; a form that is not running modally is closed.
void EndModalForm(TForm* form, int modalResult);

// The host window of a form in a modal run, else nullptr.
QWidget* ModalHostOf(const TForm* form);
