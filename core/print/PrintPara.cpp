/*
 * Text helpers for the print job: they wrap remarks, choose a report layout from the series title
 * and put a series into the language's title pattern.
 */
#include "core/print/PrintPara.h"

namespace {
constexpr int kRemarksLineLength = 50;
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

QString WrapRemarks(const QString& text) {
    QString result;
    QString rest = text;
    // For example, 120 characters without breaks give 50 + CR LF, 50 + CR LF, then 20. A tail of
    // 50 or fewer characters is appended as it is, breaks included.
    while (rest.size() > kRemarksLineLength) {
        const qsizetype lineBreak = rest.indexOf(kCrLf);
        if (lineBreak >= 0 && lineBreak < kRemarksLineLength) {
            result += rest.left(lineBreak + 2);
            rest.remove(0, lineBreak + 2);
        } else {
            result += rest.left(kRemarksLineLength) + kCrLf;
            rest.remove(0, kRemarksLineLength);
        }
    }
    return result + rest;
}

TReportLayout ChooseReportLayout(const QString& seriesTitle, const QString& language) {
    if (seriesTitle == QLatin1String("KTE-Z Series"))
        return TReportLayout::Layout2;
    if (seriesTitle == QLatin1String("RV4E/RV4E-Z Series") && language == QLatin1String("Italian"))
        return TReportLayout::Layout3;
    return TReportLayout::Layout1;
}

QString SeriesTitleInWords(const QString& seriesTitle, const QString& pattern) {
    static const QString suffix = QStringLiteral(" Series");
    // "Pump Series" with "Baureihe %1" gives "Baureihe Pump". " Series" alone leaves no series, so
    // the title is returned unchanged.
    const QString series = seriesTitle.endsWith(suffix) ? seriesTitle.chopped(suffix.size()).trimmed() : QString();
    if (series.isEmpty() || !pattern.contains(QLatin1String("%1")))
        return seriesTitle;
    return pattern.arg(series);
}
