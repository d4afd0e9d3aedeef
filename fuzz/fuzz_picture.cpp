// The picture loader on any bytes: the JPEG decoder the program uses for .JPG files and the Qt
// reader it uses for anything else, both within the pixel limit.
#include "fuzz/FuzzSupport.h"

#include "core/FormServices.h"

#include <QBuffer>
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QImage& image : {DecodeJpeg(bytes, nullptr), [&bytes] {
                                    QBuffer buffer;
                                    buffer.setData(bytes);
                                    buffer.open(QIODevice::ReadOnly);
                                    return DecodePicture(&buffer);
                                }()})
        if (qint64(image.width()) * image.height() > MaxPicturePixels)
            fuzz::Fail("a picture beyond the pixel limit was decoded");
    return 0;
}
