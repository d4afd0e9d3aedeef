#pragma once
// What the launchers need of a series form. Every calculation form derives from it; the launcher
// creates it docked in the main window's work page, sets VariantCode and shows it.
#include "core/FormBase.h"

#include <QPointer>
#include <QString>

class TSeriesForm : public TForm {
    Q_OBJECT
public:
    // Creation runs the form's own FormCreate work (parameters of CurrentSeriesID, translation);
    // VariantCode is not set yet at that point.
    TSeriesForm(const QString& name, QWidget* parent);

    // Set by the shared forms' launchers after creation and before every show ("RV4K"/"RV4KW",
    // "RV4D"/"RV4DW", "LW6E"/"LW6EZ"); empty for the others.
    QString VariantCode;

    // Runs when the launcher shows a new or hidden form: bind units, fill lists, restore a history
    // file when one is being opened.
    virtual void FormShow() {}

    // The Return button: hide the form and go back to the main page. The hidden form stays alive
    // until its series is launched again or the main window frees the series forms.
    void SkbReturnClick();

    // The control the user was in when the form was last hidden (left by a button: the last one
    // before the buttons): shown again, the form gives it back.
    QWidget* LastFocus() const { return m_lastFocus; }

protected:
    // A list whose choice the calculation takes has an entry chosen; otherwise one box "choose an
    // entry" names it by its caption, the focus goes to it, and the answer is false.
    bool CheckListChosen(class QComboBox* list, const QString& caption);

    // A form hidden itself (by Return; not with its window) may stay alive for the whole session:
    // it gives back what it can make again when shown (its decoded pictures). Nothing by default.
    virtual void ReleaseWhileHidden() {}

    // A hidden form takes no part in its window's update passes: the main window's pages switch by
    // turning updates off and on over all they hold, and every form kept alive would be walked.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> m_lastFocus;
    // The last control of the form the user was in that is not a command button.
    QPointer<QWidget> m_lastInput;
};
