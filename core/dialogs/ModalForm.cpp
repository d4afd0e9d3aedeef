#include "core/dialogs/ModalForm.h"

#include "core/FormBase.h"
#include "platform/DialogService.h"

#include <QDialog>
#include <QPointer>
#include <QVBoxLayout>

namespace {
const char* const kHostMarker = "kvsModalHost";
}

QWidget* ModalHostOf(const TForm* form) {
    if (!form)
        return nullptr;
    auto* host = qobject_cast<QDialog*>(form->parentWidget());
    return host && host->property(kHostMarker).toBool() ? host : nullptr;
}

int ShowModalForm(TForm* form, QWidget* parent) {
    if (!form)
        return platform::mrCancel;
    const QPointer<TForm> guard(form);
    QWidget* const oldParent = form->parentWidget();
    const Qt::WindowFlags oldFlags = form->windowFlags();
    const QSize size = form->size();

    QDialog host(parent ? parent : (oldParent ? oldParent->window() : nullptr));
    host.setProperty(kHostMarker, true);
    host.setObjectName(form->objectName());
    host.setWindowTitle(form->windowTitle());
    host.setWindowFlags((oldFlags & ~Qt::WindowType_Mask) | Qt::Dialog);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    form->setParent(&host, Qt::Widget);
    layout->addWidget(form);
    form->show();
    host.resize(size);

    const int result = platform::dialogs().exec(&host);

    if (guard) {
        layout->removeWidget(form);
        form->hide();
        form->setParent(oldParent, oldFlags);
        form->resize(size);
    }
    return result == QDialog::Rejected ? int(platform::mrCancel) : result;
}

void EndModalForm(TForm* form, int modalResult) {
    if (!form)
        return;
    if (auto* host = qobject_cast<QDialog*>(ModalHostOf(form)))
        host->done(modalResult);
    else
        form->close();
}
