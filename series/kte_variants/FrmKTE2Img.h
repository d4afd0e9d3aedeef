#pragma once
// The two picture pickers of the KTE variant forms: TfrmKTE2Img2 chooses the workpiece mounting
// position (the calling form's CBWk), TfrmKTE2Img the attitude of an external actuator (CBMou, items
// 1 to 3). A picture click chooses, OK writes the choice back, the close button changes nothing.
#include "core/dialogs/FrmShell.h"

#include <QPointer>
#include <QString>

class QComboBox;
class TBitBtn;
class TImage;
class TLabel;
class TShape;

namespace kte {

class TKteVariantForm;

class TKtePicturePicker : public TFrmShell {
    Q_OBJECT
public:
    QString CallerKey;                    // "KTEZ" or "KTE-W7KV": which form opened the picker
    QPointer<TKteVariantForm> Caller;     // that form

    TImage* Image(int index) const { return m_images.value(index); }
    TBitBtn* BitBtn1 = nullptr;
    TShape* Shape1 = nullptr;
    int Chosen() const;                   // the picture chosen last; -1 none

    // Chooses the picture of the calling form's current item; run before the picker is shown.
    void FormShow();
    void ImageClick(int index);
    void BitBtn1Click();

protected:
    TKtePicturePicker(const QString& name, const QSize& client, int pictures, const char* picturePrefix,
                      const QPoint& okAt);
    // The calling form's list this picker writes, and the item of picture 0.
    virtual QComboBox* Target() const = 0;
    virtual int FirstItem() const = 0;
    virtual void AfterWrite(bool changed) { (void)changed; }
    bool CallerKnown() const;

private:
    QList<TImage*> m_images;
    QList<bool> m_flags;
};

class TfrmKTE2Img2 : public TKtePicturePicker {
    Q_OBJECT
public:
    explicit TfrmKTE2Img2(QWidget* parent = nullptr);

protected:
    QComboBox* Target() const override;
    int FirstItem() const override { return 0; }
    void AfterWrite(bool changed) override;
};

class TfrmKTE2Img : public TKtePicturePicker {
    Q_OBJECT
public:
    explicit TfrmKTE2Img(QWidget* parent = nullptr);

protected:
    QComboBox* Target() const override;
    int FirstItem() const override { return 1; }
    void AfterWrite(bool changed) override;
};

} // namespace kte
