#pragma once
// The update's HTTP client: one request at a time, waited for in a local event loop so the windows
// keep painting and Cancel stays clickable; proxy as the settings say, identity encoding, a transfer
// time-out so a stalled server fails the request instead of hanging the run.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace update {

// The seven HTTPURL values of AppSet.ini. The password is never read from or written to the file.
struct TUrlInfo {
    QString Url;
    bool UseProxy = false;
    QString ProxyAddress;
    QString ProxyPort;
    bool UserLogin = false;
    QString UserName;
    QString UserPassword;
};

// The port of a proxy: a number from 1 to 65535; nothing for any other text.
std::optional<quint16> ProxyPortNumber(const QString& text);

struct HttpReply {
    bool ok = false;            // a response arrived (any status)
    bool tooLarge = false;      // the answer announced or sent more than the request allowed
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers;   // names lower-case
    QString error;
    QByteArray header(const char* name) const { return headers.value(QByteArray(name).toLower()); }
};

class UpdateHttp : public QObject {
    Q_OBJECT
public:
    explicit UpdateHttp(QObject* parent = nullptr);

    // False when UseProxy is set and the port is not a number from 1 to 65535 (the proxy stays off).
    bool ApplyProxy(const TUrlInfo& info);

    // Each answer's body may hold at most maxBody bytes: a longer one (announced or as it arrives)
    // is stopped there and fails, so nothing a server sends is held whole before it is judged.
    HttpReply head(const QUrl& url);
    HttpReply get(const QUrl& url, const QByteArray& range = {}, qint64 maxBody = DefaultMaxBody);
    HttpReply post(const QUrl& url, const QByteArray& body, const QHash<QByteArray, QByteArray>& headers,
                   qint64 maxBody = DefaultMaxBody);

    // Ends the request under way (Cancel): it fails at once instead of at its next check.
    void abort();

    static constexpr qint64 DefaultMaxBody = 1024 * 1024;
    int timeoutMs = 30000;
    // One line per request sent: "<METHOD> <path>[ <Range header>]". Tests read it.
    QStringList requestLog;

private:
    HttpReply run(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                  const QHash<QByteArray, QByteArray>& headers, qint64 maxBody);

    QNetworkAccessManager* m_manager;
    QNetworkReply* m_current = nullptr;
};

} // namespace update
