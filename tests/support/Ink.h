#pragma once
// Where a field's text is drawn, read from the field's own picture: the first and last columns
// inside its frame whose pixels differ from the field's background.
#include <QHash>
#include <QImage>
#include <QWidget>

#include <utility>

namespace ink {

// {-1, -1} when nothing is drawn. `inset` leaves the frame out.
inline std::pair<int, int> Columns(QWidget* w, int inset = 3) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int scale = image.width() / std::max(1, w->width());
    const QRect inner = QRect(QPoint(0, 0), w->size()).adjusted(inset, inset, -inset, -inset);
    // The background is the colour most pixels inside the frame have.
    QHash<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[image.pixel(x * scale, y * scale)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();
    const auto differs = [background](QRgb c) {
        return std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
                   std::abs(qBlue(c) - qBlue(background)) > 60;
    };
    int first = -1, last = -1;
    for (int x = inner.left(); x <= inner.right(); ++x)
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            if (differs(image.pixel(x * scale, y * scale))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace ink
