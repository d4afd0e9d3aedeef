#include "core/mainwindow/SeriesForm.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/mainwindow/FrmMainShell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>

namespace {
// A button that does something (Return, Cancel, Calculate), unlike a choice the user sets.
bool isCommand(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && !b->isCheckable();
}
} // namespace

TSeriesForm::TSeriesForm(const QString& name, QWidget* parent) : TForm(name, parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now) && !isCommand(now))
            m_lastInput = now;
    });
}

void TSeriesForm::hideEvent(QHideEvent* event) {
    TForm::hideEvent(event);
    if (!isHidden())   // hidden with its window: nothing to give back
        return;
    setUpdatesEnabled(false);
    ReleaseWhileHidden();
    // Qt leaves the focus on a hidden field when the page shown has nothing to take it; keys and the
    // next focus change would still reach a form no one sees.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) {
        m_lastFocus = focus;
        focus->clearFocus();
    } else if (QWidget* mine = focusWidget(); mine && mine != this) {
        m_lastFocus = mine;   // the window was not active: the form's own record of it
    }
    // Left by a button (Return), the form would come back one key away from leaving again: it gives
    // back the last control the user was in before the buttons, else its first one.
    if (isCommand(m_lastFocus))
        m_lastFocus = m_lastInput;
}

void TSeriesForm::showEvent(QShowEvent* event) {
    setUpdatesEnabled(true);
    TForm::showEvent(event);
}

bool TSeriesForm::CheckListChosen(QComboBox* list, const QString& caption) {
    if (!list || list->currentIndex() >= 0)
        return true;
    const QString text = BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(QStringLiteral("MSGChooseEntry"))
                                                     : QStringLiteral("MSGChooseEntry");
    ShowLangMessageDlg(text + caption, InformationText, platform::MsgKind::Information, platform::mbOK,
                       DlgButtonTexts, 1, true, this);
    list->setFocus();
    return false;
}

void TSeriesForm::SkbReturnClick() {
    hide();
    if (FrmMainShell)
        FrmMainShell->ShowMainPage();
}
