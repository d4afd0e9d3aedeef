#pragma once
// The user agreement shown at start-up, before the language texts are loaded: its captions and
// font come from the language's section of AppSet.ini, the agreement itself is a picture
// (Language/<language>.bmp). Agree may switch the agreement off for later starts.
#include "core/dialogs/FrmShell.h"

#include <QImage>

#include <functional>

class QPainter;
class QPrinter;
class QRectF;
class QScrollArea;
class TImage;
class TLabel;
class TSkinButton;

class TFrmAgreement : public TFrmShell {
    Q_OBJECT
public:
    explicit TFrmAgreement(QWidget* parent = nullptr);

    TLabel* labTitle = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    TImage* imgAgree = nullptr;
    TSkinButton* skbPrint = nullptr;
    TSkinButton* skbJapen = nullptr;
    TSkinButton* skbUnAgree = nullptr;
    TSkinButton* skbAgree = nullptr;
    TLabel* Confirme = nullptr;
    TLabel* Message1 = nullptr;
    TLabel* Message2 = nullptr;
    TLabel* Display = nullptr;
    TLabel* UnDisplay = nullptr;

    bool Agreed = false;
    QString ProgramFolder;
    QString AgreementLanguage;
    QString CloseCaption;

    // False when the agreement picture could not be read: the dialog cannot be shown.
    bool PictureLoaded() const { return !m_picture.isNull(); }
    const QImage& picture() const { return m_picture; }

    void skbAgreeClick();
    void skbUnAgreeClick();
    void PrintClick();
    void skbJapenClick();

protected:
    // The section's word for closing (skbClose), as the Japanese agreement's Close button shows it.
    QString CloseHint() const override { return CloseCaption; }

private:
    QImage m_picture;
};

// The Japanese agreement, shown from the agreement dialog of another language; same size, its own
// picture (Language/Japanese.bmp), print and close.
class TFrmAgreement_Japen : public TFrmShell {
    Q_OBJECT
public:
    explicit TFrmAgreement_Japen(QWidget* parent = nullptr);

    TLabel* labTitle1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    TImage* imgAgree = nullptr;
    TSkinButton* skbPrint1 = nullptr;
    TSkinButton* skbClose = nullptr;

    const QImage& picture() const { return m_picture; }
    void skbPrint1Click();
    void skbCloseClick();

protected:
    // The calling agreement's word for closing, which its Close button shows.
    QString CloseHint() const override;

private:
    QImage m_picture;
};

// The print preview of an agreement picture, run through the dialog service.
void PreviewAgreement(QWidget* parent, const QImage& picture, const QString& title);

// Paints the agreement picture onto the printer, one page per 1025 rows of the picture.
void PrintAgreementPicture(QPrinter& printer, const QImage& picture);
// The pages of that printout on any paged device: `printable` is the area a page may be painted in,
// in the painter's coordinates; newPage turns to the next page (false: stop). Every row of the
// picture is painted once, inside the printable area.
void PaintAgreementPages(QPainter& painter, const QRectF& printable, const QImage& picture,
                         const std::function<bool()>& newPage);

// Decodes the agreement's picture on a worker thread when this start shows the agreement (DisplayAgree,
// the language in AppSet.ini); the dialog takes it while the file is unchanged. main() calls it right
// after PrepareProgram, so the picture is ready by the time the first fonts are. Dropped when the
// application object goes.
void ReadAgreementPictureAhead();
// Waits for that worker and drops a picture the dialog did not take.
void DropAgreementPictureAhead();

// The start-up step: shows the agreement when DisplayAgree is set; false when the program is to
// end (not agreed, or the agreement could not be shown).
bool RunAgreement();
