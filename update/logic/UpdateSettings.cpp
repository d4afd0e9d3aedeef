/*
 * Reads the update's entries of AppSet.ini through platform::IniFile into an UpdateSettings,
 * writes the proxy entries back without changing the file's times, and builds the service and
 * download addresses from the stored base address.
 */
#include "update/logic/UpdateSettings.h"

#include "platform/FileTimes.h"
#include "platform/IniFile.h"

namespace update {

namespace {
const QString Http = QStringLiteral("HTTPURL");
}

// UseProxy and UserLogin are true only for a stored 1; a missing key or any other number reads as
// false. DownloadModle comes from section DBModle and defaults to 0. No password is read from the
// file.
UpdateSettings ReadUrlSettings(const QString& iniFile) {
    const platform::IniFile ini(iniFile);
    UpdateSettings s;
    s.UrlInfo.Url = ini.readString(Http, QStringLiteral("Url"));
    s.UrlInfo.UseProxy = ini.readInteger(Http, QStringLiteral("UseProxy"), 0) == 1;
    s.UrlInfo.ProxyAddress = ini.readString(Http, QStringLiteral("ProxyAddress"));
    s.UrlInfo.ProxyPort = ini.readString(Http, QStringLiteral("ProxyPort"));
    s.UrlInfo.UserLogin = ini.readInteger(Http, QStringLiteral("UserLogin"), 0) == 1;
    s.UrlInfo.UserName = ini.readString(Http, QStringLiteral("UserName"));
    s.DownloadModle = ini.readInteger(QStringLiteral("DBModle"), QStringLiteral("DownloadModle"), 0);
    s.FilePath = ini.readString(Http, QStringLiteral("FilePath"));
    return s;
}

bool SaveProxySettings(const QString& iniFile, const TUrlInfo& info, const QString& stamp) {
    platform::IniFile ini(iniFile);
    // The && chain stops at the first write that fails, so the keys after it keep their old
    // values.
    const bool ok = ini.writeInteger(Http, QStringLiteral("UseProxy"), info.UseProxy ? 1 : 0) &&
                    ini.writeString(Http, QStringLiteral("ProxyAddress"), info.ProxyAddress) &&
                    ini.writeString(Http, QStringLiteral("ProxyPort"), info.ProxyPort) &&
                    ini.writeInteger(Http, QStringLiteral("UserLogin"), info.UserLogin ? 1 : 0) &&
                    ini.writeString(Http, QStringLiteral("UserName"), info.UserName) &&
                    ini.writeString(Http, QStringLiteral("UserPassword"), QString());
    platform::restoreFileTime(iniFile, stamp);
    return ok;
}

// The path is appended directly with no '/' added, unlike DownloadBase.
QString WsdlAddress(const QString& url) { return url + QStringLiteral("VorskWebService_qpx.dll/wsdl/IVorskWebService_qpx"); }

QString DownloadBase(const QString& url) { return url.endsWith(u'/') ? url : url + u'/'; }

} // namespace update
