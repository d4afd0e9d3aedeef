#include "update/logic/UpdateHttp.h"

#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace update {

std::optional<quint16> ProxyPortNumber(const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

UpdateHttp::UpdateHttp(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this)) {
    m_manager->setProxy(QNetworkProxy::NoProxy);
    m_manager->setAutoDeleteReplies(false);
}

bool UpdateHttp::ApplyProxy(const TUrlInfo& info) {
    if (!info.UseProxy) {
        m_manager->setProxy(QNetworkProxy::NoProxy);
        return true;
    }
    const std::optional<quint16> port = ProxyPortNumber(info.ProxyPort);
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

HttpReply UpdateHttp::head(const QUrl& url) { return run("HEAD", url, {}, {}); }

HttpReply UpdateHttp::get(const QUrl& url, const QByteArray& range) {
    QHash<QByteArray, QByteArray> headers;
    if (!range.isEmpty())
        headers.insert("Range", range);
    return run("GET", url, {}, headers);
}

HttpReply UpdateHttp::post(const QUrl& url, const QByteArray& body, const QHash<QByteArray, QByteArray>& headers) {
    return run("POST", url, body, headers);
}

HttpReply UpdateHttp::run(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                          const QHash<QByteArray, QByteArray>& headers) {
    HttpReply out;
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        out.error = QStringLiteral("not an http address: ") + url.toString();
        return out;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("Accept-Encoding", "identity");
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("KVS-Update/1"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(timeoutMs);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key(), it.value());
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
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    out.ok = status.isValid();
    out.status = status.toInt();
    out.body = reply->readAll();
    for (const auto& pair : reply->rawHeaderPairs())
        out.headers.insert(pair.first.toLower(), pair.second);
    if (reply->error() != QNetworkReply::NoError)
        out.error = reply->errorString();
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        out.ok = false;   // the transfer time-out ended it
    reply->deleteLater();
    return out;
}

} // namespace update
