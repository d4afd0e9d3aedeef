#include "core/CommonUnit.h"

#include "platform/FileTimes.h"
#include "platform/IniFile.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

QString AppPath;
bool DisplayAgree = true;
QString IniFileDate;
QString DBFileDate;
QString HistoryDir;
QString SelectTypeText, InformationText, DlgButtonTexts;

namespace {
const QString kSystem = QStringLiteral("System");
}

void InitCommonUnit(const QString& appDir) {
    AppPath = QDir::cleanPath(QDir(appDir).absolutePath()) + QLatin1Char('/');
    DBFileDate = GetFileTimeText(DatabasePath());
    ReadDisplayAgree();
}

QString AppSetIniPath() { return AppPath + QStringLiteral("AppSet.ini"); }
QString DatabasePath() { return AppPath + QStringLiteral("data/VorskData.db"); }

void StoreIniFileDate(const QString& fileName) {
    const QString stamp = platform::fileStamp(fileName);
    if (!stamp.isEmpty())
        IniFileDate = stamp;
}

QString GetFileTimeText(const QString& fileName) { return platform::fileStamp(fileName); }

void RestoreFileTime(const QString& fileName, const QString& stamp) {
    platform::restoreFileTime(fileName, stamp);
}

QString LanguageOfInstallerCode(int code) {
    switch (code) {
    case 1031: return QStringLiteral("German");
    case 1033: return QStringLiteral("English");
    case 1034: return QStringLiteral("Spanish");
    case 1036: return QStringLiteral("French");
    case 1040: return QStringLiteral("Italian");
    case 1041: return QStringLiteral("Japanese");
    case 1042: return QStringLiteral("Korean");
    case 1044: return QStringLiteral("Portuguese");
    case 1049: return QStringLiteral("Russian");
    case 2052: return QStringLiteral("Chinese");
    default: return QString();
    }
}

std::optional<int> ReadInstallerLanguageFile(const QString& path) {
    constexpr qint64 kMaxInstallerFileSize = 256;   // a code and a second short line
    const platform::RegularFileRead file = platform::ReadRegularFile(path, kMaxInstallerFileSize);
    if (!file.ok())
        return std::nullopt;
    const QString firstLine = QString::fromLatin1(file.data.left(file.data.indexOf('\n'))).trimmed();
    bool ok = false;
    const int code = firstLine.toInt(&ok);
    // Only a file naming one of the program's languages is the installer's: any other file the
    // setting may point at is left alone.
    if (!ok || firstLine.startsWith(QLatin1Char('+')) || LanguageOfInstallerCode(code).isEmpty())
        return std::nullopt;
    return code;
}

// The installer's file goes only once the choice it carries is in AppSet.ini: a choice that cannot
// be written is tried again on the next start.
void ApplyInstallLanguage() {
    const QString iniPath = AppSetIniPath();
    platform::IniFile ini(iniPath);
    const QString installLanPath = ini.readString(kSystem, QStringLiteral("InstallLanPath"));
    const int startNum = ini.readInteger(kSystem, QStringLiteral("StartNum"), 0);
    StoreIniFileDate(iniPath);   // before any write

    const std::optional<int> code = ReadInstallerLanguageFile(installLanPath);
    if (!code)
        return;
    bool written = true;
    if (startNum == 0) {
        const QString name = LanguageOfInstallerCode(*code);
        if (!name.isEmpty())
            written = ini.writeString(kSystem, QStringLiteral("DefaultLanguage"), name);
        written = written && ini.writeInteger(kSystem, QStringLiteral("StartNum"), 1);
        RestoreFileTime(iniPath, IniFileDate);
    }
    if (written)
        QFile::remove(installLanPath);
}

QString GetDelimitedItem(const QString& text, const QString& delimiter, int index) {
    if (index < 1 || delimiter.isEmpty())
        return QString();
    const QStringList items = (text.trimmed() + delimiter).split(delimiter);
    // The appended delimiter makes the last split part an empty tail that is not an item.
    if (index > items.size() - 1)
        return QString();
    return items.at(index - 1);
}

void GetAreaColumnName(int area, QString& name) {
    switch (area) {
    case 0: name = QStringLiteral("ALLAREA"); break;
    case 1: name = QStringLiteral("ASIA"); break;
    case 2: name = QStringLiteral("EUROPE"); break;
    case 3: name = QStringLiteral("NORTHAMERICA"); break;
    default: break;
    }
}

QString GetFileVersionText(const QString& fileName, int parts) {
    // Linux executables carry no version resource: the program knows its own version, any other
    // file has none.
    const QString self = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    if (self.isEmpty() || QFileInfo(fileName).canonicalFilePath() != QFileInfo(self).canonicalFilePath())
        return QString();
    const QStringList v = QStringLiteral(KVS_VERSION).split(QLatin1Char('.'));
    if (parts == 2 && v.size() >= 2)
        return v.mid(0, 2).join(QLatin1Char('.'));
    if (parts == 3 && v.size() >= 3)
        return v.mid(0, 3).join(QLatin1Char('.'));
    return QString();
}

void ReadDisplayAgree() {
    DisplayAgree = platform::IniFile(AppSetIniPath()).readBool(kSystem, QStringLiteral("DisplayAgree"), true);
}
