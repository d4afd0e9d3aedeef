#pragma once
// An update server on 127.0.0.1 for the tests: an HTTP folder of files (HEAD, ranged GET), the web
// service's description and its SOAP operations over a small SQLite catalogue, switches for the
// faults a real server shows, and a log of every request. As a proxy it asks for credentials and
// hands authorised requests to its origin server.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

struct sqlite3;
class QTcpSocket;

class FakeUpdateServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method, target, path, version;
        QHash<QByteArray, QByteArray> headers;   // names lower-case
        QByteArray body;
    };
    struct Response {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool stall = false;    // never answer
        bool headOnly = false; // body length announced, body not sent
    };

    explicit FakeUpdateServer(QObject* parent = nullptr);
    ~FakeUpdateServer() override;

    quint16 port() const { return m_server.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }

    void setFile(const QString& path, const QByteArray& data) { m_files.insert(path, data); }
    // The catalogue the web service answers from (opened read-only).
    bool setCatalogue(const QString& databaseFile);

    // Fault switches.
    bool ignoreRange = false;        // GET answers 200 with the whole file
    bool wrongContentRange = false;  // 206 naming a piece one byte later
    bool stallAfterFirstPiece = false;
    bool serviceAnswersOne = false;  // the liveness query answers 1
    int stallOnRequest = -1;         // the n-th request (from 0) gets no answer
    bool sendWithoutLength = false;  // GET bodies go without Content-Length, ended by closing the connection

    // Proxy mode: every request needs Proxy-Authorization Basic user:password.
    void actAsProxyFor(FakeUpdateServer* origin, const QByteArray& user, const QByteArray& password);

    QStringList log;   // "METHOD path[ Range]", and for a proxy "PROXY <auth state> METHOD target"
    int requestCount = 0;

    Response handle(const Request& request);

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);
    Response soap(const Request& request);
    QByteArray wsdl() const;

    QTcpServer m_server;
    QHash<QString, QByteArray> m_files;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    sqlite3* m_db = nullptr;
    FakeUpdateServer* m_origin = nullptr;
    QByteArray m_proxyCredentials;
};
