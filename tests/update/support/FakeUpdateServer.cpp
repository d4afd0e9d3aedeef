/*
 * A local HTTP server for tests that the update client talks to. Each connection's bytes collect
 * in a buffer until whole requests can be cut out, and `onReadable` passes each one to `handle`.
 * `handle` logs it, counts it and answers in one of three ways: the WSDL, a SOAP call run against
 * the read-only SQLite catalogue, or a file from the in-memory folder with HEAD and single byte
 * ranges. The public switches bend these answers into the faults being tested. In proxy mode,
 * `handle` checks the credentials and then calls the origin's `handle` directly, so the origin's
 * log, counter and switches apply.
 */
#include "FakeUpdateServer.h"

#include "update/logic/SoapClient.h"

#include <QFile>
#include <QTcpSocket>
#include <QUrl>
#include <QXmlStreamReader>
#include <sqlite3.h>

namespace {

// The SOAP endpoint; `wsdl()` writes it into the description as the service address, so the client
// posts back here.
const QByteArray ServicePath = "/VorskWebService_qpx.dll/soap/IVorskWebService_qpx";
const QByteArray WsdlPath = "/VorskWebService_qpx.dll/wsdl/IVorskWebService_qpx";

// Statuses without a phrase here, such as the 500 of a SOAP fault, go out as "Error".
QByteArray reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 416: return "Range Not Satisfiable";
    default: return "Error";
    }
}

// `inner` goes into the Body as it is, so callers escape any text they put in it.
QByteArray soapEnvelope(const QByteArray& inner) {
    return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP-ENV:Body>" + inner + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// `toHtmlEscaped` turns `<`, `>`, `&` and `"` into entities, so a value such as `a<&>"b` stays
// character data inside the XML.
QByteArray escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

} // namespace

FakeUpdateServer::FakeUpdateServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &FakeUpdateServer::onConnection);
    // Port 0 lets the system pick a free port; `port()` and `base()` report it.
    m_server.listen(QHostAddress::LocalHost, 0);
}

FakeUpdateServer::~FakeUpdateServer() {
    // Sockets still open go with the server; their farewells must not reach the buffers gone before.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->disconnect(this);
    if (m_db)
        sqlite3_close(m_db);
}

bool FakeUpdateServer::setCatalogue(const QString& databaseFile) {
    if (m_db)
        sqlite3_close(m_db);
    // Cleared first, so a catalogue that was closed above is never used or closed again.
    m_db = nullptr;
    return sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
}

void FakeUpdateServer::actAsProxyFor(FakeUpdateServer* origin, const QByteArray& user, const QByteArray& password) {
    m_origin = origin;
    // The exact header value later compared in `handle`. For example, user "u" and password "p"
    // give "Basic dTpw".
    m_proxyCredentials = "Basic " + (user + ':' + password).toBase64();
}

void FakeUpdateServer::onConnection() {
    // One `newConnection` signal can stand for several pending sockets, so all of them are taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // Deleted later, not inside its own `disconnected` signal; its buffer goes first so no
            // stale entry stays keyed by the pointer.
            socket->deleteLater();
        });
    }
}

void FakeUpdateServer::onReadable(QTcpSocket* socket) {
    // Bytes stay buffered between `readyRead` calls, because a request may arrive in pieces or
    // several may arrive together.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request r;
        // Lines are split on `\n`, and `trimmed` drops the `\r` left at their ends.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.target = first.value(1);
        r.version = first.value(2);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing `Content-Length` reads as 0. If the headers end at 100 with a length of 20,
        // the buffer needs 124 bytes; until then nothing is consumed, and the headers are parsed
        // again on the next read.
        const qsizetype length = r.headers.value("content-length").toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        r.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        r.path = QUrl(QString::fromLatin1(r.target)).path(QUrl::FullyDecoded).toUtf8();

        const Response response = handle(r);
        // A stalled request is consumed but never answered, and the loop goes on to any request
        // buffered after it.
        if (response.stall)
            continue;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
        bool hasLength = false;
        for (const auto& [name, value] : response.headers) {
            out += name + ": " + value + "\r\n";
            // Checked case-insensitively, so a handler's own `Content-Length` (as for HEAD) is not
            // sent twice.
            hasLength = hasLength || name.compare("Content-Length", Qt::CaseInsensitive) == 0;
        }
        // Only a GET body is ended by closing the connection; other methods keep a length.
        const bool closeAtEnd = sendWithoutLength && r.method == "GET";
        if (closeAtEnd)
            out += "Connection: close\r\n";
        else if (!hasLength)
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += "\r\n";
        if (!response.headOnly)
            out += response.body;
        socket->write(out);
        if (closeAtEnd) {
            // Qt writes out the pending bytes before closing. The `return` drops any further
            // buffered requests.
            socket->disconnectFromHost();
            return;
        }
    }
}

FakeUpdateServer::Response FakeUpdateServer::handle(const Request& r) {
    // Counted from 0 and before anything else, so `stallOnRequest = 2` stalls the third request. A
    // proxied request counts on both servers.
    const int n = requestCount++;
    if (m_origin) {
        const bool authorised = r.headers.value("proxy-authorization") == m_proxyCredentials;
        log << QStringLiteral("PROXY %1 %2 %3")
                   .arg(authorised ? QStringLiteral("authorised") : QStringLiteral("refused"),
                        QString::fromLatin1(r.method), QString::fromLatin1(r.target));
        if (!authorised)
            return {407, {{"Proxy-Authenticate", "Basic realm=\"kvs\""}}, "proxy login needed"};
        // The proxy's own stall, range and length switches play no part; the origin applies its
        // own.
        return m_origin->handle(r);
    }
    const QByteArray range = r.headers.value("range");
    // For example "GET /Help/new.html bytes=0-99".
    log << QString::fromLatin1(r.method + ' ' + r.path + (range.isEmpty() ? QByteArray() : ' ' + range));
    // Checked before the routing, so a stall can hit the WSDL and SOAP requests too.
    if (n == stallOnRequest)
        return {200, {}, {}, true};

    if (r.path == WsdlPath)
        return {200, {{"Content-Type", "text/xml"}}, wsdl()};
    if (r.path == ServicePath && r.method == "POST")
        return soap(r);

    // Files are keyed without the leading slash: `/Help/new.html` finds `setFile("Help/new.html",
    // …)`.
    const QString path = QString::fromUtf8(r.path.mid(1));
    if (!m_files.contains(path))
        return {404, {}, "not here"};
    const QByteArray& data = m_files[path];
    if (r.method == "HEAD")
        return {200, {{"Content-Length", QByteArray::number(data.size())}}, data, false, true};
    if (range.isEmpty() || ignoreRange)
        return {200, {}, data};
    // Only a range from byte 0 is answered, so a download stops after its first piece.
    if (stallAfterFirstPiece && !range.startsWith("bytes=0-"))
        return {200, {}, {}, true};
    // bytes=first-last, last inclusive and cut at the end of the file.
    const QList<QByteArray> bounds = range.mid(6).split('-');
    const qint64 first = bounds.value(0).toLongLong();
    // For a 10-byte file, "bytes=4-99" gives first 4 and last min(99, 9) = 9: six bytes, "bytes
    // 4-9/10".
    const qint64 last = qMin<qint64>(bounds.value(1).toLongLong(), data.size() - 1);
    if (first > last)
        return {416, {{"Content-Range", "bytes */" + QByteArray::number(data.size())}}, {}};
    // The body stays the same; only the header is moved, so "4-9" is announced as "5-10".
    const qint64 shift = wrongContentRange ? 1 : 0;
    return {206,
            {{"Content-Range", "bytes " + QByteArray::number(first + shift) + '-' + QByteArray::number(last + shift) + '/' +
                                   QByteArray::number(data.size())}},
            data.mid(first, last - first + 1)};
}

QByteArray FakeUpdateServer::wsdl() const {
    QFile file(QStringLiteral(KVS_TEST_DATA_DIR "/update/fixtures/IVorskWebService_qpx.wsdl"));
    file.open(QIODevice::ReadOnly);
    QByteArray text = file.readAll();
    // `base()` ends in `/`, which `chopped(1)` removes before `ServicePath` is added.
    text.replace("@ADDRESS@", (base().chopped(1) + QString::fromLatin1(ServicePath)).toUtf8());
    return text;
}

FakeUpdateServer::Response FakeUpdateServer::soap(const Request& r) {
    // The operation is the Body's first element; its parameters its children.
    QXmlStreamReader xml(r.body);
    QString operation;
    QHash<QString, QString> params;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Envelope is depth 1, Body 2, the operation 3 and its parameters 4.
            ++depth;
            if (depth == 3)
                operation = xml.name().toString();
            else if (depth == 4) {
                const QString name = xml.name().toString();
                params.insert(name, xml.readElementText());
                // `readElementText` has already read the parameter's end element, so that end is
                // never seen below and the depth is lowered here.
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    auto fault = [](const QString& text) {
        // A SOAP fault travels as HTTP 500, so the client gets no return code.
        return Response{500, {{"Content-Type", "text/xml"}},
                        soapEnvelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" + escaped(text) +
                                     "</faultstring></SOAP-ENV:Fault>")};
    };
    // The reply element is the operation's name plus "Response", in the service's namespace.
    auto answer = [&](const QByteArray& parts) {
        return Response{200, {{"Content-Type", "text/xml"}},
                        soapEnvelope("<NS1:" + operation.toUtf8() + "Response xmlns:NS1=\"" + update::ServiceNamespace.toUtf8() +
                                     "\">" + parts + "</NS1:" + operation.toUtf8() + "Response>")};
    };
    if (!m_db)
        return fault(QStringLiteral("no catalogue"));
    if (operation == u"GetDataSetBySql") {
        const QString sql = params.value(QStringLiteral("Sql"));
        // The liveness query is answered with 1 without touching the catalogue.
        if (serviceAnswersOne && sql.contains(QStringLiteral("ParaID = 1")))
            return answer("<return>1</return><DataSet></DataSet>");
        sqlite3_stmt* stmt = nullptr;
        // SQL that does not prepare, such as an unknown table, is answered with return code 3, not
        // a fault.
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return answer("<return>3</return><DataSet></DataSet>");
        QueryRows rows;
        // Columns are named from the prepared statement, so an empty result still carries them.
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            rows.columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QVariantList row;
            for (int c = 0; c < rows.columns.size(); ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER: row << qint64(sqlite3_column_int64(stmt, c)); break;
                case SQLITE_FLOAT: row << sqlite3_column_double(stmt, c); break;
                case SQLITE_NULL: row << QVariant(); break;
                // Text and any other type, blobs included, are read as UTF-8 text.
                default: row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
                }
            }
            rows.rows << row;
        }
        sqlite3_finalize(stmt);
        // The data packet is escaped because it travels as the text of `DataSet`.
        return answer("<return>0</return><DataSet>" + escaped(update::BuildDataPacket(rows)) + "</DataSet>");
    }
    if (operation == u"GetDataTableFields") {
        const QString table = params.value(QStringLiteral("TableName"));
        sqlite3_stmt* stmt = nullptr;
        QStringList names;
        // The table name is bound, not pasted in. An unknown table gives no rows, which becomes
        // return code 1 and an empty `cboField`.
        const QByteArray sql = "SELECT name FROM pragma_table_info(?)";
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            const QByteArray t = table.toUtf8();
            sqlite3_bind_text(stmt, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            sqlite3_finalize(stmt);
        }
        return answer("<return>" + QByteArray(names.isEmpty() ? "1" : "0") + "</return><cboField>" +
                      escaped(names.join(u',')) + "</cboField>");
    }
    // Any other operation gets a fault that names it.
    return fault(QStringLiteral("no such operation: ") + operation);
}
