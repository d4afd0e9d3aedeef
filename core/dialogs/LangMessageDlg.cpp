/*
 * Turns the message arguments into one platform::MessageRequest and returns the modal result the
 * dialog service answers for it.
 */
#include "core/dialogs/LangMessageDlg.h"

#include "core/CommonUnit.h"

namespace {
// A null text keeps the standard caption; an empty, non-null one is an empty caption.
QString buttonText(const QString& list, int index) {
    const QString item = GetDelimitedItem(list, QStringLiteral(";"), index);
    // A null item becomes a non-null empty string, so once a list is given every caption is set,
    // even if it is empty.
    return item.isNull() ? QStringLiteral("") : item;
}

platform::MessageRequest buildRequest(const QString& Msg, const QString& Caption, platform::MsgKind DlgType,
                                      unsigned Buttons, const QString& ButtonTexts, int IndexBase,
                                      bool ShowBorderIcons) {
    platform::MessageRequest request;
    request.text = Msg;
    request.caption = Caption;
    request.kind = DlgType;
    request.buttons = Buttons;
    request.borderIcons = ShowBorderIcons;
    // Yes and No follow IndexBase, while OK and Cancel always read items 3 and 4: with IndexBase
    // 2, No and OK both read item 3.
    if (!ButtonTexts.isEmpty()) {
        request.yesText = buttonText(ButtonTexts, IndexBase);
        request.noText = buttonText(ButtonTexts, IndexBase + 1);
        request.okText = buttonText(ButtonTexts, 3);
        request.cancelText = buttonText(ButtonTexts, 4);
    }
    return request;
}
} // namespace

int ShowLangMessageDlg(const QString& Msg, const QString& Caption, platform::MsgKind DlgType, unsigned Buttons,
                       const QString& ButtonTexts, int IndexBase, bool ShowBorderIcons, QWidget* parent) {
    return platform::dialogs().message(
        parent, buildRequest(Msg, Caption, DlgType, Buttons, ButtonTexts, IndexBase, ShowBorderIcons));
}
