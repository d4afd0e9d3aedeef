#pragma once
// The program's widget style: the desktop's own, with tall scroll bars painted in bands; every
// control the mouse wheel would change is guarded as it is polished (core/widgets/WheelGuard.h).
//
// The raster engine splits every fill taller than about a hundred rows across a thread pool. A
// scroll bar's groove and handle are such fills: each paint of a form's scroll bar woke the pool's
// threads several times, which cost more than the painting (about a millisecond a paint against a
// fifth of one). Painted through a clip of a few dozen rows (or columns, for a horizontal bar, which
// styles draw turned) at a time, no fill is tall enough.
#include <QProxyStyle>

#include <functional>

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Rows (columns) painted at a time: below the height at which fills are shared out.
    static constexpr int kBandRows = 64;

    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
};

// Runs draw once for every band of at most ProgramStyle::kBandRows rows of area (columns when
// alongRows is false), the painter clipped to the band. A fill drawn through it is never shared out
// to the painting thread pool, and paints the pixels it would have painted at once.
void PaintInBands(QPainter* painter, const QRect& area, bool alongRows, const std::function<void()>& draw);

// Makes ProgramStyle the application's style (once; before the first window is best).
void InstallProgramStyle();
