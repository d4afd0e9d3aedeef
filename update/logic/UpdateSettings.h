#pragma once
// The update's settings in AppSet.ini: section HTTPURL (server address, folder, proxy) and DBModle.
// The proxy password is not kept in the file (the desktop keyring holds it); its key stays empty.
#include "update/logic/UpdateHttp.h"

#include <QString>

namespace update {

struct UpdateSettings {
    TUrlInfo UrlInfo;
    int DownloadModle = 0;   // 0: the catalogue is a file like any other; else its tables come from the service
    QString FilePath;
};

// The one reading of DownloadModle. 1 brings the catalogue's tables through the web service; the
// other values but 0 have no use of their own and are taken as 1 throughout, so the catalogue is never
// both replaced as a file and written table by table in one run.
inline bool TablesFromService(int downloadModle) { return downloadModle != 0; }

UpdateSettings ReadUrlSettings(const QString& iniFile);
// Writes UseProxy, ProxyAddress, ProxyPort, UserLogin, UserName and an empty UserPassword, then sets
// the file's times back to `stamp` (also when writing failed). False when writing failed.
bool SaveProxySettings(const QString& iniFile, const TUrlInfo& info, const QString& stamp);

// The service description's address under the base address, as stored.
QString WsdlAddress(const QString& url);
// The base address with a trailing '/'.
QString DownloadBase(const QString& url);

} // namespace update
