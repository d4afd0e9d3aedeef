#pragma once
// The report forms: one printed A4 page of a selection (program title, the user's title, name and
// date, series title, mounting picture, input conditions, result table, remarks). Three layouts
// share one structure and one fill and differ in geometry and type sizes: layout 1
// (TFrmpringdetael) for most series, layout 2 (TFrmpringdetael2, denser, 9 pt) for KTE-Z, layout 3
// (TFrmpringdetael3, a wider input box) for RV4E in Italian. The input rows and the result table
// are built at fill time from the print record.
#include "core/print/PrintPara.h"
#include "core/print/ReportModel.h"

#include <QImage>
#include <QString>
#include <QStringList>

struct TReportGeometry;

// Texts of a report that come from the program, not from the print record.
struct TReportTexts {
    QString ProgramTitle;   // the main window's title
    QString Version;        // "Version: 3.1.32"
    QString MakerName;      // bottom left
    QStringList Headings;   // the five column headings shown while there are no result rows
};

// A picture of img/ for a print record: the file found (by the program's one lookup order) and the
// picture, null when neither file exists or the file is no picture.
struct TReportPicture {
    QString FileName;
    QImage Picture;
    bool isNull() const { return Picture.isNull(); }
};
TReportPicture LoadReportPicture(const QString& pictureKey);

// The NUR and BHN pictures are drawn flatter than they are (stretched to the image's width at
// 0.694 of their height).
bool IsStretchedPicture(const QString& pictureKey);

// The report of a print job. A series with a report of its own derives from this.
class TReportForm {
public:
    virtual ~TReportForm();

    // The page. The print dialog previews, prints or writes it.
    TReport QuickRMain;

    // Fills the page from the record; the picture comes from img/, the texts from the language file.
    virtual void FillReport(const TPrintPara& para) = 0;

    // Set by the last fill when the record's picture could not be loaded; the page then has no picture.
    bool PictureMissing = false;
};

// The shared fill of the three layouts.
class TReportDetail : public TReportForm {
public:
    void FillReport(const TPrintPara& para) override;
    // The fill with the program texts and the picture given (tests, PDF output).
    void FillReport(const TPrintPara& para, const TReportTexts& texts, const QImage& picture);
    void BuildReportGrids(const TPrintPara& para);

    // The texts of the language section of this layout and the running program.
    TReportTexts CurrentTexts() const;

    QString Name() const { return m_name; }

protected:
    TReportDetail(const TReportGeometry& geometry, const QString& name, const QString& languageSection);

private:
    void buildFixedElements();
    void placePicture(const QString& pictureKey, const QImage& picture);

    const TReportGeometry& m_g;
    QString m_name;
    QString m_languageSection;
    TReportTexts m_texts;   // of the fill in progress
};

class TFrmpringdetael : public TReportDetail {
public:
    TFrmpringdetael();
};

class TFrmpringdetael2 : public TReportDetail {
public:
    TFrmpringdetael2();
};

// Takes the texts of layout 1's language section, as the language engine maps it.
class TFrmpringdetael3 : public TReportDetail {
public:
    TFrmpringdetael3();
};

// A new report of the layout (caller owns it).
TReportDetail* CreateReportDetail(TReportLayout layout);

// The last report built of each layout.
extern TFrmpringdetael* Frmpringdetael;
extern TFrmpringdetael2* Frmpringdetael2;
extern TFrmpringdetael3* Frmpringdetael3;
// Frees the three and sets them to nullptr.
void FreeReportForms();
