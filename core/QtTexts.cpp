#include "core/QtTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <utility>

QString QtLocaleOfLanguage(const QString& language) {
    static const std::pair<const char*, const char*> table[] = {
        {"Chinese", "zh_CN"}, {"German", "de"}, {"Italian", "it"}, {"Japanese", "ja"},    {"Korean", "ko"},
        {"French", "fr"},     {"Spanish", "es"}, {"Russian", "ru"}, {"Portuguese", "pt_PT"}};
    for (const auto& [name, locale] : table)
        if (language == QLatin1String(name))
            return QLatin1String(locale);
    return {};
}

bool UseQtTranslation(const QString& language) {
    // Owned by the application object: gone with it, and then not removed from the next one.
    static QPointer<QTranslator> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString locale = QtLocaleOfLanguage(language);
    // The exact file: QTranslator::load would otherwise fall back on shorter names ("qtbase.qm").
    const QString file = locale.isEmpty() ? QString()
                                          : QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                                QStringLiteral("/qtbase_") + locale + QStringLiteral(".qm");
    const bool exists = !file.isEmpty() && QFileInfo(file).isFile();
    // The same catalogue again: no change for the windows to be told of.
    if (installed && exists && installed->filePath() == file)
        return true;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (!exists)
        return false;
    auto* translator = new QTranslator(app);
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}
