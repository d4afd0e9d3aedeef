#pragma once
// The client of the update server's web service: SOAP 1.1, RPC style with SOAP encoding, bound
// through the service description (WSDL) that names the address and each operation's action.
// Rows travel as a data packet: <DATAPACKET> with its FIELDS (name, type) and ROWS of F values in
// field order.
#include "core/DataModule.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <optional>

namespace update {

class UpdateHttp;

inline const QString ServiceNamespace = QStringLiteral("urn:VorskWebService_qpxIntf-IVorskWebService_qpx");
// Answers larger than this are stopped while they arrive and refused; a whole catalogue table is far
// smaller. The service description counts as any small answer (UpdateHttp::DefaultMaxBody).
constexpr qsizetype MaxSoapAnswer = 64 * 1024 * 1024;
constexpr int MaxXmlDepth = 32;

struct ServiceDescription {
    QUrl address;
    QHash<QString, QString> actions;   // operation -> SOAPAction
};
// False when the description names no http(s) address.
bool ParseWsdl(const QByteArray& wsdl, ServiceDescription& out);

QByteArray BuildEnvelope(const QString& operation, const QList<QPair<QString, QString>>& stringParams);

struct SoapAnswer {
    bool ok = false;       // a well-formed response of the operation or a fault
    bool fault = false;
    QString faultString;
    QHash<QString, QString> parts;   // part (local name) -> text
};
SoapAnswer ParseSoapAnswer(const QByteArray& xml, const QString& operation);

QString BuildDataPacket(const QueryRows& rows);
// False on anything but a well-formed packet whose rows each hold one value per field.
bool ParseDataPacket(const QString& packet, QueryRows& out);

class VorskWebService {
public:
    explicit VorskWebService(UpdateHttp& http) : m_http(http) {}

    // Fetches and reads the description; false when it cannot be had.
    bool Bind(const QUrl& wsdlAddress);
    bool bound() const { return m_bound; }

    // The operation's result code, or nothing when the call did not complete (not reached, a fault,
    // an answer that is not the operation's).
    std::optional<int> GetDataSetBySql(const QString& sql, QueryRows* rows = nullptr);
    std::optional<int> GetDataTableFields(const QString& table, QString& fields);

    QString lastError() const { return m_error; }

    qint64 maxAnswer = MaxSoapAnswer;   // tests lower it

private:
    std::optional<SoapAnswer> call(const QString& operation, const QList<QPair<QString, QString>>& params);

    UpdateHttp& m_http;
    ServiceDescription m_description;
    bool m_bound = false;
    QString m_error;
};

} // namespace update
