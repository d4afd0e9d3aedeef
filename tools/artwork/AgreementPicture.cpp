// Writes the user agreement as a picture, one per language, into the program folder's Language/
// (English.bmp). The agreement dialog shows it at start-up and prints it page by page, before any
// language file is loaded, so the text lives in the picture.
//
//   kvs_agreement_gen <Language folder>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>

namespace {

constexpr int kWidth = 500;
constexpr int kMargin = 24;

struct Paragraph {
    const char* heading;
    const char* text;
};

const Paragraph kEnglish[] = {
    {"", "Please read this agreement carefully before you use the program. By choosing \"I agree\" you accept its "
         "terms. If you do not accept them, choose \"I do not agree\": the program then ends."},
    {"1. Subject", "This program helps engineers select pneumatic actuators from the maker's catalogue. It "
                   "checks the operating conditions you enter against the catalogue's allowable values and the "
                   "calculations described in its documentation."},
    {"2. Licence", "You may install and use the program on any number of computers of your organisation for "
                   "selecting and checking actuators. You may not sell, rent or lend the program, nor remove "
                   "its notices."},
    {"3. Results", "The results are a design aid. They rest on the values you enter and on idealised models of "
                   "mechanics: masses, moments about the guide, kinetic energy at the stroke end, buckling of "
                   "the rod and the like. They do not replace the review of the application by a qualified "
                   "engineer, tests under real conditions, or the safety rules that apply to your machine."},
    {"4. Catalogue data", "Allowable values and dimensions come from the catalogue database that ships with the "
                          "program and may be brought up to date. Where the printed catalogue or the product's "
                          "instruction manual differs, these take precedence."},
    {"5. Units", "The program converts inputs and results between units of measure. Check that each value was "
                 "entered in the unit shown beside it before you rely on a result."},
    {"6. Warranty", "The program is provided as it is. The maker gives no warranty that it is free of errors or "
                    "fit for a particular purpose beyond what the law requires."},
    {"7. Liability", "The maker is not liable for damage that results from the use of the program or of its "
                     "results, except where the law does not allow this limitation, in particular for damage "
                     "caused intentionally or by gross negligence, and for injury to life, body or health."},
    {"8. Updates", "Updates of the program and of the catalogue are offered from time to time. They are "
                   "subject to this agreement unless they come with terms of their own."},
    {"9. Records", "Calculations you save are stored on your computer only. The program sends no data about "
                   "you or your calculations anywhere."},
    {"10. Final provisions", "Should a provision of this agreement be invalid, the others remain in force. The "
                             "law of the maker's seat applies."},
};

QImage drawAgreement(const QString& title, const Paragraph* paragraphs, int count) {
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPixelSize(14);
    QFont heading = body;
    heading.setBold(true);
    QFont titleFont = body;
    titleFont.setPixelSize(22);
    titleFont.setBold(true);
    const int textWidth = kWidth - 2 * kMargin;

    // Measure first: the picture is as tall as its text.
    auto blockHeight = [&](const QFont& f, const QString& text) {
        return QFontMetrics(f).boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, text).height();
    };
    int height = kMargin + blockHeight(titleFont, title) + 20;
    for (int i = 0; i < count; ++i) {
        if (*paragraphs[i].heading)
            height += blockHeight(heading, QString::fromUtf8(paragraphs[i].heading)) + 4;
        height += blockHeight(body, QString::fromUtf8(paragraphs[i].text)) + 16;
    }
    height += kMargin;

    QImage image(kWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x1f, 0x2a, 0x37));
    int y = kMargin;
    auto draw = [&](const QFont& f, const QString& text, int gap) {
        p.setFont(f);
        const int h = blockHeight(f, text);
        p.drawText(QRect(kMargin, y, textWidth, h), Qt::TextWordWrap, text);
        y += h + gap;
    };
    draw(titleFont, title, 20);
    for (int i = 0; i < count; ++i) {
        if (*paragraphs[i].heading)
            draw(heading, QString::fromUtf8(paragraphs[i].heading), 4);
        draw(body, QString::fromUtf8(paragraphs[i].text), 16);
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvs_agreement_gen <Language folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "kvs_agreement_gen: cannot create %s\n", argv[1]);
        return 1;
    }
    const QImage english = drawAgreement(QStringLiteral("User agreement"), kEnglish, int(std::size(kEnglish)));
    const QString path = folder.filePath(QStringLiteral("English.bmp"));
    if (!english.save(path, "BMP")) {
        std::fprintf(stderr, "kvs_agreement_gen: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
