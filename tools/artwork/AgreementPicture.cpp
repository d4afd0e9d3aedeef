// Writes the user agreement as a picture per language into the program folder's Language/
// (<language>.bmp). The agreement dialog shows it at start-up and prints it page by page, before any
// language file is loaded, so the text lives in the picture. Each language's text comes from
// data/agreement/<language>.json ({"title", "paragraphs": [[heading, text], ...]}) and is drawn in the
// font its section of the AppSet.ini template names.
//
//   kvs_agreement_gen <Language folder> <AppSet.ini template> <agreement .json>...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSettings>
#include <QStringList>
#include <QTextLayout>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 500;
constexpr int kMargin = 24;

struct Agreement {
    QString title;
    std::vector<std::pair<QString, QString>> paragraphs;   // heading (may be empty), text
};

bool ReadAgreement(const QString& path, Agreement* out, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parseError);
    const QJsonObject o = doc.object();
    if (!doc.isObject() || !o.value(QStringLiteral("title")).isString() || !o.value(QStringLiteral("paragraphs")).isArray()) {
        *error = path + QStringLiteral(": not an agreement (title and paragraphs) ") + parseError.errorString();
        return false;
    }
    out->title = o.value(QStringLiteral("title")).toString();
    for (const QJsonValue& p : o.value(QStringLiteral("paragraphs")).toArray()) {
        const QJsonArray pair = p.toArray();
        if (pair.size() != 2 || !pair[0].isString() || !pair[1].isString()) {
            *error = path + QStringLiteral(": a paragraph is not [heading, text]");
            return false;
        }
        out->paragraphs.emplace_back(pair[0].toString(), pair[1].toString());
    }
    return true;
}

// Lays a text out in the column: at word boundaries where the script has them, between any two
// characters where it has none (Chinese, Japanese), never past the margin.
class Block {
  public:
    Block(const QString& text, const QFont& font, int width) : m_layout(text, font) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        m_layout.endLayout();
        m_height = int(std::ceil(y));
    }
    int height() const { return m_height; }
    void draw(QPainter& p, int x, int y) const { m_layout.draw(&p, QPointF(x, y)); }

  private:
    QTextLayout m_layout;
    int m_height = 0;
};

QImage DrawAgreement(const Agreement& a, const QString& family) {
    QFont body(family);
    body.setPixelSize(14);
    QFont heading = body;
    heading.setBold(true);
    QFont titleFont = body;
    titleFont.setPixelSize(22);
    titleFont.setBold(true);
    const int textWidth = kWidth - 2 * kMargin;

    struct Placed {
        std::unique_ptr<Block> block;
        int gap;
    };
    std::vector<Placed> blocks;
    blocks.push_back({std::make_unique<Block>(a.title, titleFont, textWidth), 20});
    for (const auto& [h, text] : a.paragraphs) {
        if (!h.isEmpty())
            blocks.push_back({std::make_unique<Block>(h, heading, textWidth), 4});
        blocks.push_back({std::make_unique<Block>(text, body, textWidth), 16});
    }
    // The picture is as tall as its text.
    int height = 2 * kMargin;
    for (const auto& b : blocks)
        height += b.block->height() + b.gap;

    QImage image(kWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x1f, 0x2a, 0x37));
    int y = kMargin;
    for (const auto& b : blocks) {
        b.block->draw(p, kMargin, y);
        y += b.block->height() + b.gap;
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: kvs_agreement_gen <Language folder> <AppSet.ini template> <agreement .json>...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "kvs_agreement_gen: cannot create %s\n", argv[1]);
        return 1;
    }
    const QSettings appSet(QString::fromLocal8Bit(argv[2]), QSettings::IniFormat);
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        const QString language = QFileInfo(source).completeBaseName();
        Agreement agreement;
        QString error;
        if (!ReadAgreement(source, &agreement, &error)) {
            std::fprintf(stderr, "kvs_agreement_gen: %s\n", qPrintable(error));
            ++failures;
            continue;
        }
        const QString family =
            appSet.value(language + QStringLiteral("/FontName"), QStringLiteral("DejaVu Sans")).toString();
        const QString path = folder.filePath(language + QStringLiteral(".bmp"));
        if (!DrawAgreement(agreement, family).save(path, "BMP")) {
            std::fprintf(stderr, "kvs_agreement_gen: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
