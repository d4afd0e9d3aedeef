#pragma once
// The print job a series form hands to the print dialog: the series part (captions, picture key,
// input rows, result rows) written by the form, the header (title, user, date, remarks) written by
// the dialog before every action.
#include <QList>
#include <QString>

// One input row of the report. A group heading has an empty Value; SubName is a second, right-aligned
// caption line that only a few series use.
struct TInPutNameValue {
    QString Name;
    QString SubName;
    QString Value;   // as a rule the input text followed directly by its unit: "0.5MPa"
};

// One result row as the series form shows it.
struct TResultValue {
    QString Name;
    QString Unit;
    QString Value;
    QString Range;
    QString Verdict;
};

// The five column headings of the result table.
struct TResultName {
    QString Name;
    QString Unit;
    QString Value;
    QString Range;
    QString Verdict;
};

struct TPrintPara {
    // Written by the print dialog.
    QString Title;
    QString User;
    QString PrintDate;
    QString Remarks;          // wrapped by WrapRemarks; lines end in CR LF
    QString TitleCaption;
    QString UserCaption;
    QString DateCaption;
    QString RemarksCaption;
    QString FontName;         // the language file's font; the HTML page names it first
    QString SeriesCaption;    // SeriesTitle in the user's words (SeriesTitleInWords)
    // Written by the series form.
    QString PictureCaption;
    QString InputCaption;
    QString ResultCaption;
    QString SeriesTitle;      // "<code> Series" in English; chooses the report layout
    QString PictureKey;       // "<folder>/<name>" under img/, without extension
    QString MountingText;
    QList<TInPutNameValue> Inputs;
    TResultName ResultNames;
    QList<TResultValue> Results;

    // The series title the page, the HTML page and the preview show: SeriesCaption, SeriesTitle
    // until the dialog has set it.
    QString ShownSeriesTitle() const { return SeriesCaption.isEmpty() ? SeriesTitle : SeriesCaption; }

    // Empties every field (the dialog does this when it closes).
    void Clear() { *this = TPrintPara(); }
};

// Breaks a text into lines of at most 50 characters. Line breaks already in the text (CR LF) are
// kept; a longer run is cut at 50 characters and gets a CR LF.
QString WrapRemarks(const QString& text);

// The three report layouts (see ReportForms.h).
enum class TReportLayout { Layout1, Layout2, Layout3 };

// Layout 2 for the KTE-Z series; layout 3 for the RV4E series when the language is Italian (both
// compared exactly, letter case included); layout 1 for everything else.
TReportLayout ChooseReportLayout(const QString& seriesTitle, const QString& language);

// The series title in the user's words: the record's SeriesTitle is the English "<series> Series"
// the series definitions write (it chooses the layout above and a series' own report, and so stays
// English); shown, its series is put into the language's pattern (MSGSeriesTitle, "Baureihe %1").
// A title of another shape, or a pattern without %1, is shown as it is.
QString SeriesTitleInWords(const QString& seriesTitle, const QString& pattern);
