/*
 * Shows a row of pictures in a modal picker, frames the one clicked and, on OK, writes its index
 * into a combo box of the calling KTE variant form. Subclasses choose that list and the item of
 * picture 0 through Target and FirstItem, and AfterWrite tells the caller what happened. Caller
 * and CallerKey must be set and FormShow run before the picker is shown, so the caller's current
 * item starts framed.
 */
#include "series/kte_variants/FrmKTE2Img.h"

#include "core/BaseClass.h"
#include "core/XMLLan.h"
#include "core/dialogs/ModalForm.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"
#include "series/kte_variants/KteVariantForm.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace kte {

TKtePicturePicker::TKtePicturePicker(const QString& name, const QSize& client, int pictures,
                                     const char* picturePrefix, const QPoint& okAt)
    : TFrmShell(name, nullptr, client) {
    own(new TLabel(panTop), QStringLiteral("LabTitle"), vkLabel)->move(24, 10);
    Shape1 = own(new TShape(panClient), QStringLiteral("Shape1"), vkShape);
    Shape1->setPenColor(Qt::blue);
    Shape1->setPenWidth(2);
    Shape1->setBrush(Qt::NoBrush);
    Shape1->hide();
    // Pictures share the width evenly: 721 wide with 3 pictures gives step (721 - 8) / 3 = 237, so
    // images start at x = 6, 243 and 480.
    const int step = (client.width() - 8) / pictures;
    for (int i = 0; i < pictures; ++i) {
        auto* image = own(new TImage(panClient), QStringLiteral("Image%1").arg(i + 1), vkImage);
        image->setGeometry(4 + i * step + 2, 16, 230, 161);
        image->setCenter(true);
        if (BaseClass)
            BaseClass->LoadPicture(image, QStringLiteral("KTE2/%1%2").arg(QLatin1String(picturePrefix)).arg(i + 1), false);
        auto* caption = own(new TLabel(panClient), QStringLiteral("Label%1").arg(i + 1), vkLabel);
        caption->setGeometry(4 + i * step + 2, 182, 230, 20);
        caption->setAlignment(Qt::AlignCenter);
        m_images << image;
        m_flags << false;
        connect(image, &TImage::clicked, this, [this, i] { ImageClick(i); });
    }
    BitBtn1 = own(new TBitBtn(panClient), QStringLiteral("BitBtn1"), vkBitBtn | vkButton);
    BitBtn1->setText(QStringLiteral("OK"));
    BitBtn1->setGeometry(okAt.x(), okAt.y(), 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->TranslateForm(this, nullptr, {});
    for (int i = 0; i < m_images.size(); ++i)
        m_images[i]->setAccessibleName(find<QLabel>(QStringLiteral("Label%1").arg(i + 1))->text());
    // Raised because the images were created after it and would otherwise cover the frame.
    Shape1->raise();
}

bool TKtePicturePicker::CallerKnown() const {
    // Caller must still exist, its key must be one of the two variant forms and match the key the
    // picker was given.
    return Caller && (CallerKey == QLatin1String("KTEZ") || CallerKey == QLatin1String("KTE-W7KV")) &&
           CallerKey == Caller->CallerKey;
}

// ImageClick keeps at most one flag set, so this is that picture's index.
int TKtePicturePicker::Chosen() const { return m_flags.indexOf(true); }

void TKtePicturePicker::ImageClick(int index) {
    for (bool& f : m_flags)
        f = false;
    TBaseClass::FramePicture(m_images[index], Shape1);
    Shape1->show();
    Shape1->raise();
    m_flags[index] = true;
}

void TKtePicturePicker::FormShow() {
    // The picture of the calling form's current item is chosen; an item without one shows no frame.
    Shape1->hide();
    if (!CallerKnown())
        return;
    // The attitude picker has FirstItem 1: combo item 2 frames picture 1, item 0 gives -1 and no
    // frame.
    const int picture = Target()->currentIndex() - FirstItem();
    if (picture >= 0 && picture < m_images.size())
        ImageClick(picture);
}

void TKtePicturePicker::BitBtn1Click() {
    if (CallerKnown()) {
        const int chosen = Chosen();
        const int before = Target()->currentIndex();
        if (chosen >= 0) {
            // Set without the list's change handler, as a user pick would not be.
            const QSignalBlocker block(Target());
            Target()->setCurrentIndex(chosen + FirstItem());
        }
        // AfterWrite uses Caller without a check, so it only runs here, for a known caller; OK
        // with no picture chosen reports no change.
        AfterWrite(Target()->currentIndex() != before);
    }
    // The picker closes with mrOk in every case, known caller or not.
    EndModalForm(this, platform::mrOk);
}

TfrmKTE2Img2::TfrmKTE2Img2(QWidget* parent)
    : TKtePicturePicker(QStringLiteral("frmKTE2Img2"), QSize(499, 323), 2, "Wk_", QPoint(208, 216)) {
    // Takes the parent while keeping its own window flags.
    if (parent)
        setParent(parent, windowFlags());
}

QComboBox* TfrmKTE2Img2::Target() const { return Caller ? Caller->CBWk : nullptr; }

// The workpiece position decides the end checks: results of another position must not stay; the
// same position keeps them.
void TfrmKTE2Img2::AfterWrite(bool changed) {
    if (changed)
        Caller->ClearResults();
}

TfrmKTE2Img::TfrmKTE2Img(QWidget* parent)
    : TKtePicturePicker(QStringLiteral("frmKTE2Img"), QSize(721, 369), 3, "Mou_", QPoint(336, 232)) {
    if (parent)
        setParent(parent, windowFlags());
}

QComboBox* TfrmKTE2Img::Target() const { return Caller ? Caller->CBMou : nullptr; }

// The attitude decides which inputs and rows there are: the form clears and re-arranges itself.
void TfrmKTE2Img::AfterWrite(bool) { Caller->CBMouChange(); }

} // namespace kte
