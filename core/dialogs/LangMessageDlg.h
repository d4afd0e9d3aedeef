#pragma once
// The program's message dialog: the standard box of the dialog service with its Yes, No, OK and
// Cancel captions taken from a ";"-separated list of texts of the current language.
#include "platform/DialogService.h"

#include <QString>

class QWidget;

// ButtonTexts items are counted from 1: Yes takes item IndexBase, No item IndexBase + 1, OK item 3,
// Cancel item 4. An empty ButtonTexts keeps the standard captions; with a list, a missing item
// gives an empty caption. Buttons is a set of platform::MsgButton. Answers the modal result
// (mrOk 1, mrCancel 2, mrYes 6, mrNo 7, ...). Sizing the buttons to their captions is the
// layout's job in the Qt box.
int ShowLangMessageDlg(const QString& Msg, const QString& Caption, platform::MsgKind DlgType, unsigned Buttons,
                       const QString& ButtonTexts, int IndexBase, bool ShowBorderIcons, QWidget* parent = nullptr);

