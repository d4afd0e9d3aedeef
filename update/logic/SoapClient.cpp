/*
 * Implements the SOAP client for the update service. ParseWsdl pulls the endpoint and SOAPAction
 * values out of a WSDL, BuildEnvelope writes an RPC request, and ParseSoapAnswer reads back the
 * response parts or the fault. VorskWebService::Bind must succeed before call sends anything;
 * GetDataSetBySql and GetDataTableFields wrap call and read its integer return part. Row sets
 * travel as text built by BuildDataPacket and read by ParseDataPacket. Each parser walks its XML
 * through next, which counts element depth and stops past MaxXmlDepth.
 */
#include "update/logic/SoapClient.h"

#include "update/logic/UpdateHttp.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace update {

namespace {

const QString SoapEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString SoapEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString WsdlSoapNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");

// Reads the next token; false at the end, on an error or past the depth limit.
bool next(QXmlStreamReader& xml, int& depth) {
    if (xml.atEnd())
        return false;
    xml.readNext();
    // depth counts open elements, so the document element is at depth 1 when its start is seen.
    // The decrement on an end element comes after that check, so an end tag leaves depth at its
    // parent's level.
    if (xml.isStartElement() && ++depth > MaxXmlDepth) {
        xml.raiseError(QStringLiteral("nested too deeply"));
        return false;
    }
    if (xml.isEndElement())
        --depth;
    return !xml.hasError();
}

// Bool counts as an integer, so it is written and read back as a number; any type not listed is
// text.
QString typeName(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Bool:
        return QStringLiteral("integer");
    case QMetaType::Double: case QMetaType::Float:
        return QStringLiteral("real");
    default:
        return QStringLiteral("text");
    }
}

} // namespace

bool ParseWsdl(const QByteArray& wsdl, ServiceDescription& out) {
    out = {};
    QXmlStreamReader xml(wsdl);
    int depth = 0;
    QString operation;
    while (next(xml, depth)) {
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        // Any element outside the WSDL SOAP namespace that is named operation sets the current
        // name. The soap:operation that follows then records that name's soapAction.
        if (xml.namespaceUri() != WsdlSoapNs) {
            if (name == u"operation")
                operation = xml.attributes().value(QStringLiteral("name")).toString();
            continue;
        }
        // An empty name means no enclosing operation was seen, and its action is dropped. A
        // repeated name overwrites the earlier action, and the last soap:address wins.
        if (name == u"operation" && !operation.isEmpty())
            out.actions.insert(operation, xml.attributes().value(QStringLiteral("soapAction")).toString());
        else if (name == u"address")
            out.address = QUrl(xml.attributes().value(QStringLiteral("location")).toString());
    }
    if (xml.hasError())
        return false;
    // A missing or relative location fails here, as does any scheme other than http or https.
    return out.address.isValid() && (out.address.scheme() == u"http" || out.address.scheme() == u"https");
}

QByteArray BuildEnvelope(const QString& operation, const QList<QPair<QString, QString>>& stringParams) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(SoapEnvelopeNs, QStringLiteral("SOAP-ENV"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    xml.writeNamespace(SoapEncodingNs, QStringLiteral("SOAP-ENC"));
    xml.writeStartElement(SoapEnvelopeNs, QStringLiteral("Envelope"));
    xml.writeStartElement(SoapEnvelopeNs, QStringLiteral("Body"));
    // The SOAP encoding style is declared on Body, so it covers the operation element and its
    // parameters.
    xml.writeAttribute(SoapEnvelopeNs, QStringLiteral("encodingStyle"), SoapEncodingNs);
    xml.writeNamespace(ServiceNamespace, QStringLiteral("NS1"));
    xml.writeStartElement(ServiceNamespace, operation);
    // Parameters are unqualified elements, each typed xsd:string whatever its content.
    for (const auto& [name, value] : stringParams) {
        xml.writeStartElement(name);
        xml.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("type"),
                           QStringLiteral("xsd:string"));
        xml.writeCharacters(value);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return out;
}

SoapAnswer ParseSoapAnswer(const QByteArray& bytes, const QString& operation) {
    SoapAnswer answer;
    // An oversized answer returns a default SoapAnswer, with ok false.
    if (bytes.size() > MaxSoapAnswer)
        return answer;
    QXmlStreamReader xml(bytes);
    int depth = 0;
    // Depth 1 Envelope, 2 Body, 3 the response or Fault, 4 its parts.
    bool inBody = false, inResponse = false;
    while (next(xml, depth)) {
        if (xml.isEndElement()) {
            // Here depth has already been decremented: 2 means a depth-3 element (the response or
            // Fault) closed, and 1 means Body closed.
            if (depth == 2)
                inResponse = false;
            if (depth == 1)
                inBody = false;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        // Any root other than the SOAP Envelope refuses the whole answer.
        if (depth == 1 && !(xml.name() == u"Envelope" && xml.namespaceUri() == SoapEnvelopeNs))
            return {};
        if (depth == 2) {
            inBody = xml.name() == u"Body" && xml.namespaceUri() == SoapEnvelopeNs;
        } else if (depth == 3 && inBody) {
            if (xml.name() == u"Fault" && xml.namespaceUri() == SoapEnvelopeNs) {
                answer.fault = true;
                inResponse = true;
            } else {
                // The response element is matched by local name only, for example
                // GetDataSetBySqlResponse for GetDataSetBySql. ok stays true once any such element
                // is seen.
                inResponse = xml.name() == QString(operation + QStringLiteral("Response"));
                answer.ok = answer.ok || inResponse;
            }
        } else if (depth == 4 && inResponse) {
            const QString part = xml.name().toString();
            // IncludeChildElements keeps the text of nested elements, so a part with structure
            // still yields its concatenated text.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            --depth;   // readElementText consumed the end element
            if (xml.hasError())
                return {};
            // Inside a Fault only faultstring is kept, and once a Fault is seen no response parts
            // are recorded either.
            if (answer.fault && part == u"faultstring")
                answer.faultString = text;
            else if (!answer.fault)
                answer.parts.insert(part, text);
        }
    }
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return {};
    // A document cut short ends the loop before its end is reached, and such an answer is refused
    // too.
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return {};
    // A fault counts as a well-formed answer, which lets call tell a fault from an unreadable
    // reply.
    answer.ok = answer.ok || answer.fault;
    return answer;
}

QString BuildDataPacket(const QueryRows& rows) {
    QString out;
    QXmlStreamWriter xml(&out);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    // A column's type comes from its first non-null value; with no rows, or only nulls, it stays
    // text.
    for (int c = 0; c < rows.columns.size(); ++c) {
        QString type = QStringLiteral("text");
        for (const QVariantList& row : rows.rows)
            if (!row.value(c).isNull()) {
                type = typeName(row.value(c));
                break;
            }
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("name"), rows.columns[c]);
        xml.writeAttribute(QStringLiteral("type"), type);
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("ROWS"));
    for (const QVariantList& row : rows.rows) {
        xml.writeStartElement(QStringLiteral("ROW"));
        for (int c = 0; c < rows.columns.size(); ++c) {
            const QVariant v = row.value(c);
            if (v.isNull()) {
                xml.writeEmptyElement(QStringLiteral("F"));
                xml.writeAttribute(QStringLiteral("null"), QStringLiteral("1"));
            } else {
                // Doubles are printed with 17 significant digits so the text reads back as the
                // same value; other values use QVariant's text form.
                xml.writeTextElement(QStringLiteral("F"), v.typeId() == QMetaType::Double
                                                             ? QString::number(v.toDouble(), 'g', 17)
                                                             : v.toString());
            }
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    return out;
}

bool ParseDataPacket(const QString& packet, QueryRows& out) {
    out.clear();
    QXmlStreamReader xml(packet);
    int depth = 0;
    QStringList types;
    QVariantList row;
    bool inRow = false;
    while (next(xml, depth)) {
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (depth == 1 && name != u"DATAPACKET")
                return false;
            if (depth == 3 && name == u"FIELD") {
                out.columns << xml.attributes().value(QStringLiteral("name")).toString();
                types << xml.attributes().value(QStringLiteral("type")).toString();
            } else if (depth == 3 && name == u"ROW") {
                row.clear();
                inRow = true;
            } else if (depth == 4 && name == u"F" && inRow) {
                // An F beyond the declared field count refuses the packet. This also keeps the
                // types lookup below in range, since types grows together with columns.
                if (row.size() >= out.columns.size())
                    return false;
                const bool isNull = xml.attributes().value(QStringLiteral("null")) == u"1";
                const QString text = xml.readElementText();
                --depth;
                if (xml.hasError())
                    return false;
                const QString& type = types[row.size()];
                bool ok = true;
                QVariant v;
                // Values are converted by the field's declared type: integer becomes a 64-bit
                // integer, real a double, and anything else text. A value that does not convert
                // refuses the packet.
                if (isNull)
                    v = QVariant();
                else if (type == u"integer")
                    v = text.toLongLong(&ok);
                else if (type == u"real")
                    v = text.toDouble(&ok);
                else
                    v = text;
                if (!ok)
                    return false;
                row << v;
            }
        } else if (xml.isEndElement() && depth == 2 && inRow) {
            if (row.size() != out.columns.size())
                return false;
            out.rows << row;
            inRow = false;
        }
    }
    if (xml.hasError())
        return false;
    return true;
}

bool VorskWebService::Bind(const QUrl& wsdlAddress) {
    // Cleared first, so a failed rebind leaves the service unbound rather than on the old
    // description.
    m_bound = false;
    const HttpReply reply = m_http.get(wsdlAddress);
    if (!reply.ok || reply.status != 200) {
        m_error = reply.ok ? QStringLiteral("service description: status %1").arg(reply.status) : reply.error;
        return false;
    }
    if (!ParseWsdl(reply.body, m_description)) {
        m_error = QStringLiteral("service description unreadable");
        return false;
    }
    m_bound = true;
    return true;
}

std::optional<SoapAnswer> VorskWebService::call(const QString& operation, const QList<QPair<QString, QString>>& params) {
    if (!m_bound)
        return std::nullopt;
    QHash<QByteArray, QByteArray> headers;
    headers.insert("Content-Type", "text/xml; charset=utf-8");
    // An operation the description does not name sends an empty quoted action.
    headers.insert("SOAPAction", '"' + m_description.actions.value(operation).toUtf8() + '"');
    // maxAnswer is passed to post as the limit on the response body.
    const HttpReply reply = m_http.post(m_description.address, BuildEnvelope(operation, params), headers, maxAnswer);
    if (!reply.ok) {
        m_error = reply.error;
        return std::nullopt;
    }
    SoapAnswer answer = ParseSoapAnswer(reply.body, operation);
    if (!answer.ok || answer.fault) {
        // A fault reports the server's faultstring; any other unreadable answer reports the
        // operation and the HTTP status.
        m_error = answer.fault ? answer.faultString : QStringLiteral("%1: unreadable answer (status %2)").arg(operation).arg(reply.status);
        return std::nullopt;
    }
    return answer;
}

std::optional<int> VorskWebService::GetDataSetBySql(const QString& sql, QueryRows* rows) {
    const auto answer = call(QStringLiteral("GetDataSetBySql"), {{QStringLiteral("Sql"), sql}});
    if (!answer)
        return std::nullopt;
    bool ok = false;
    const int code = answer->parts.value(QStringLiteral("return")).trimmed().toInt(&ok);
    if (!ok) {
        m_error = QStringLiteral("GetDataSetBySql: no result code");
        return std::nullopt;
    }
    // Rows are parsed only for a zero result code, and only when the caller asked for them.
    if (rows && code == 0 && !ParseDataPacket(answer->parts.value(QStringLiteral("DataSet")), *rows)) {
        m_error = QStringLiteral("GetDataSetBySql: unreadable data packet");
        return std::nullopt;
    }
    return code;
}

std::optional<int> VorskWebService::GetDataTableFields(const QString& table, QString& fields) {
    const auto answer = call(QStringLiteral("GetDataTableFields"), {{QStringLiteral("TableName"), table}});
    if (!answer)
        return std::nullopt;
    bool ok = false;
    const int code = answer->parts.value(QStringLiteral("return")).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // fields gets the cboField part as text, which is empty when the answer has none.
    fields = answer->parts.value(QStringLiteral("cboField"));
    return code;
}

} // namespace update
