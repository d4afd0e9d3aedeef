// Writes a translated language file from English.xml and a translation table; refuses the table,
// with every problem listed, when any text lacks its translation or a translation breaks a rule.
//
//   kvs_language_gen <English.xml> <translation table .json> <output .xml>
#include "LanguageTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {
bool ReadAll(const QString& path, QByteArray* content) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *content = f.readAll();
    return true;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: kvs_language_gen <English.xml> <table.json> <output.xml>\n");
        return 2;
    }
    const QString englishPath = QString::fromLocal8Bit(argv[1]);
    const QString tablePath = QString::fromLocal8Bit(argv[2]);
    const QString outPath = QString::fromLocal8Bit(argv[3]);
    QByteArray english, table;
    if (!ReadAll(englishPath, &english) || !ReadAll(tablePath, &table)) {
        std::fprintf(stderr, "kvs_language_gen: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    const language::BuildResult result = language::BuildLanguageFile(english, table);
    if (!result.problems.isEmpty()) {
        std::fprintf(stderr, "%s: %lld problem(s); %s not written:\n", qPrintable(tablePath),
                     static_cast<long long>(result.problems.size()), qPrintable(QFileInfo(outPath).fileName()));
        for (const QString& p : result.problems)
            std::fprintf(stderr, "  %s\n", p.toUtf8().constData());
        return 1;
    }
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(result.xml) != result.xml.size() || !out.commit()) {
        std::fprintf(stderr, "kvs_language_gen: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
