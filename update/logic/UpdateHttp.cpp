/*
 * Sends one HTTP request at a time and waits for it in a local event loop, turning the reply into
 * an HttpReply. head, get and post all go through run, which builds the request, caps the body at
 * maxBody bytes, and fills in the status, the lower-cased headers and the error text. ApplyProxy
 * sets the proxy that every later request uses. abort reaches the reply under way through
 * m_current, which is set only while the loop runs.
 */
#include "update/logic/UpdateHttp.h"

#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace update {

// The text is trimmed before parsing: " 8080 " gives 8080, while "0", "70000" or "abc" give
// nothing.
std::optional<quint16> ProxyPortNumber(const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

UpdateHttp::UpdateHttp(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this)) {
    // The proxy stays off until ApplyProxy sets one. Replies are not deleted automatically, so run
    // can still read one after it finishes and then deletes it itself.
    m_manager->setProxy(QNetworkProxy::NoProxy);
    m_manager->setAutoDeleteReplies(false);
}

bool UpdateHttp::ApplyProxy(const TUrlInfo& info) {
    if (!info.UseProxy) {
        m_manager->setProxy(QNetworkProxy::NoProxy);
        return true;
    }
    const std::optional<quint16> port = ProxyPortNumber(info.ProxyPort);
    // When a proxy is asked for but its port or address is unusable, the manager falls back to no
    // proxy and reports false, so the caller can ask again.
    if (!port || info.ProxyAddress.trimmed().isEmpty()) {
        m_manager->setProxy(QNetworkProxy::NoProxy);
        return false;
    }
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, info.ProxyAddress.trimmed(), *port);
    if (info.UserLogin) {
        proxy.setUser(info.UserName);
        proxy.setPassword(info.UserPassword);
    }
    m_manager->setProxy(proxy);
    return true;
}

HttpReply UpdateHttp::head(const QUrl& url) { return run("HEAD", url, {}, {}, 0); }

HttpReply UpdateHttp::get(const QUrl& url, const QByteArray& range, qint64 maxBody) {
    QHash<QByteArray, QByteArray> headers;
    if (!range.isEmpty())
        headers.insert("Range", range);
    return run("GET", url, {}, headers, maxBody);
}

HttpReply UpdateHttp::post(const QUrl& url, const QByteArray& body, const QHash<QByteArray, QByteArray>& headers,
                           qint64 maxBody) {
    return run("POST", url, body, headers, maxBody);
}

void UpdateHttp::abort() {
    if (m_current)
        m_current->abort();
}

HttpReply UpdateHttp::run(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                          const QHash<QByteArray, QByteArray>& headers, qint64 maxBody) {
    HttpReply out;
    // Any scheme other than http or https fails before a request is made, with ok false and status
    // 0.
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        out.error = QStringLiteral("not an http address: ") + url.toString();
        return out;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("Accept-Encoding", "identity");
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("KVS-Update/1"));
    // Redirects are not followed: a 3xx answer comes back as it is, with its status.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(timeoutMs);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key(), it.value());
    // Only the verb, the path and any Range header are logged, never the host or query.
    requestLog << QString::fromLatin1(verb) + u' ' + url.path() +
                      (headers.contains("Range") ? u' ' + QString::fromLatin1(headers.value("Range")) : QString());

    QBuffer* upload = nullptr;
    if (!body.isEmpty()) {
        upload = new QBuffer;
        upload->setData(body);
        upload->open(QIODevice::ReadOnly);
    }
    // HEAD through its own call: as a custom verb the reply would wait for the announced body.
    QNetworkReply* reply = verb == "HEAD" ? m_manager->head(request) : m_manager->sendCustomRequest(request, verb, upload);
    if (upload)
        upload->setParent(reply);
    // The body is taken as it arrives, so the reply's own buffer never holds more than a read's worth.
    reply->setReadBufferSize(64 * 1024);
    bool tooLarge = false;
    // The tooLarge flag makes sure the reply is aborted only once, even when later signals report
    // sizes past the cap again.
    auto stopWhenTooLarge = [&](qint64 size) {
        if (size > maxBody && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    };
    // The announced length is checked as soon as the headers arrive. HEAD is skipped because its
    // announced length describes a body it never sends.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (verb != "HEAD" && announced.isValid())
            stopWhenTooLarge(announced.toLongLong());
    });
    connect(reply, &QNetworkReply::readyRead, reply, [&] {
        // At most maxBody+1 bytes are ever held. With maxBody 100 and 60 bytes already held, up to
        // 41 bytes are read; if all 41 arrive the size is 101, and the reply is aborted.
        out.body += reply->read(qMax<qint64>(0, maxBody + 1 - out.body.size()));
        stopWhenTooLarge(out.body.size() + reply->bytesAvailable());
    });
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    m_current = reply;
    // A reply that has already finished has emitted finished before the connection was made, so
    // the loop would never quit.
    if (!reply->isFinished())
        loop.exec();
    m_current = nullptr;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    out.ok = status.isValid();
    out.status = status.toInt();
    // Takes whatever was still buffered when the reply finished.
    if (!tooLarge && reply->isOpen()) {   // an aborted reply is closed
        out.body += reply->read(qMax<qint64>(0, maxBody + 1 - out.body.size()));
        stopWhenTooLarge(out.body.size() + reply->bytesAvailable());
    }
    for (const auto& pair : reply->rawHeaderPairs())
        out.headers.insert(pair.first.toLower(), pair.second);
    if (reply->error() != QNetworkReply::NoError)
        out.error = reply->errorString();
    // A status may still be present here, but a cancelled or timed-out transfer counts as not
    // answered.
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        out.ok = false;   // the transfer time-out or Cancel ended it
    if (tooLarge) {
        out.ok = false;
        out.tooLarge = true;
        out.body.clear();
        out.error = QStringLiteral("the answer is larger than %1 bytes").arg(maxBody);
    }
    // The lambdas capture locals by reference, and the reply outlives this call until deleteLater
    // runs, so they are disconnected first.
    QObject::disconnect(reply, nullptr, reply, nullptr);
    reply->deleteLater();
    return out;
}

} // namespace update
