// The web service's answers on any bytes: the SOAP envelope, the data packet inside it and the
// service description. A packet that reads has one value per field in every row.
#include "fuzz/FuzzSupport.h"

#include "update/logic/SoapClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const update::SoapAnswer answer = update::ParseSoapAnswer(bytes, QStringLiteral("GetDataSetBySql"));
    if (answer.fault && !answer.parts.isEmpty())
        fuzz::Fail("a fault with result parts");
    for (const QString& packet : {answer.parts.value(QStringLiteral("DataSet")), QString::fromUtf8(bytes)}) {
        QueryRows rows;
        if (update::ParseDataPacket(packet, rows))
            for (const QVariantList& row : rows.rows)
                if (row.size() != rows.columns.size())
                    fuzz::Fail("a row without one value per field");
    }
    update::ServiceDescription description;
    if (update::ParseWsdl(bytes, description) && description.address.scheme() != u"http" &&
        description.address.scheme() != u"https")
        fuzz::Fail("a service address that is not http");
    return 0;
}
