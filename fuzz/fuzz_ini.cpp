// The ini reader on any bytes, and its writer's promise: after writing one key, that key reads
// back as written and every other key of the file reads as before.
#include "fuzz/FuzzSupport.h"

#include "platform/IniFile.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace {

using Values = QHash<QString, QString>;   // "section\nkey" (lower case) -> value

QString slot(const QString& section, const QString& key) { return (section + u'\n' + key).toLower(); }

Values readAll(const platform::IniFile& ini) {
    Values out;
    for (const QString& section : ini.readSections())
        for (const QString& key : ini.readSection(section)) {
            const QString s = slot(section, key);
            if (!out.contains(s))
                out.insert(s, ini.readString(section, key));
        }
    return out;
}

void checkWrite(platform::IniFile& ini, const QString& section, const QString& key) {
    const Values before = readAll(ini);
    const QString value = QStringLiteral("written value");
    if (!ini.writeString(section, key, value))
        fuzz::Fail("write failed");
    if (ini.readString(section, key) != value)
        fuzz::Fail("written value does not read back");
    const Values after = readAll(ini);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.key() != slot(section, key) && after.value(it.key()) != it.value())
            fuzz::Fail("another key changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir* dir = new QTemporaryDir;
    const QString path = dir->filePath(QStringLiteral("AppSet.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::Fail("cannot write the input file");
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    platform::IniFile ini(path);
    // A key of the file when it has one (a new value for it), and a key it has not.
    const QStringList sections = ini.readSections();
    if (!sections.isEmpty()) {
        const QStringList keys = ini.readSection(sections.first());
        if (!keys.isEmpty())
            checkWrite(ini, sections.first(), keys.first());
    }
    checkWrite(ini, QStringLiteral("System"), QStringLiteral("FuzzNewKey"));
    return 0;
}
