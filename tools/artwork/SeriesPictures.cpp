#include "SeriesPictures.h"

#include "Palette.h"

#include <deque>
#include <string>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <memory>

namespace artwork {
namespace {

const QColor kDim(0x4f, 0x5d, 0x6c);
const QColor kFaded(0xa9, 0xb4, 0xc0);
const QColor kEdge(0x34, 0x4c, 0x66);

// --- a little 3-D geometry ---------------------------------------------------------------------

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 normalized(Vec3 a) { return a * (1.0 / std::sqrt(dot(a, a))); }

// A rotation as the images of the three axes.
struct Rotation {
    Vec3 ex, ey, ez;
    Vec3 operator()(Vec3 v) const { return ex * v.x + ey * v.y + ez * v.z; }
};

// --- actuator models -----------------------------------------------------------------------------
// An actuator is drawn in its own coordinates: x along the stroke (the moving part travels to +x),
// y across, z away from the mounting face, which lies in the plane z = 0.

enum class Finish { Body, Rod, Plate, Load, Mount };

struct Face {
    std::vector<Vec3> points;
    bool edged = true;   // a real edge all round (a box face, a rod's end); facets of a round bar are not
};

struct Solid {
    std::vector<Face> faces;
    Finish finish;
};

struct ActuatorModel {
    std::vector<Solid> solids;   // the mounting surface first
    Vec3 reference;              // on the moving part: where the overhangs are measured from
    Vec3 overhang;               // Lx, Ly, Lz: from the reference point to the load's centre of gravity
};

Solid box(Vec3 lo, Vec3 hi, Finish finish) {
    auto v = [&](int i) { return Vec3{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}; };
    static const int quads[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                    {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    Solid s{{}, finish};
    for (const auto& q : quads)
        s.faces.push_back({{v(q[0]), v(q[1]), v(q[2]), v(q[3])}, true});
    return s;
}

// A round bar along x, as a prism of many sides.
Solid barX(double x0, double x1, double y, double z, double radius, Finish finish, int sides = 20) {
    Solid s{{}, finish};
    std::vector<Vec3> front, back;
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * M_PI * i / sides;
        const double cy = y + radius * std::cos(a), cz = z + radius * std::sin(a);
        back.push_back({x0, cy, cz});
        front.push_back({x1, cy, cz});
    }
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        s.faces.push_back({{back[i], back[j], front[j], front[i]}, false});
    }
    s.faces.push_back({back, true});
    s.faces.push_back({front, true});
    return s;
}

// A guided cylinder: a block body holding the cylinder and two guide rods, a table riding on the
// body and an end plate joining table, piston rod and guide rods. The overhangs are measured from the
// centre of the table top: Lx along the stroke, Ly across it, Lz normal to the table.
ActuatorModel guidedCylinder() {
    const double bodyLength = 56, halfWidth = 16, bodyHeight = 22, axisZ = 11;
    const double tableX0 = 14, tableX1 = 70, tableTop = 29, plateX1 = 76;
    ActuatorModel m;
    m.solids.push_back(box({-8, -30, -4}, {62, 30, 0}, Finish::Mount));
    m.solids.push_back(box({0, -halfWidth, 0}, {bodyLength, halfWidth, bodyHeight}, Finish::Body));
    m.solids.push_back(box({tableX0, -halfWidth, bodyHeight + 1}, {tableX1, halfWidth, tableTop}, Finish::Plate));
    m.solids.push_back(barX(bodyLength, tableX1, -9.5, axisZ, 3.2, Finish::Rod));
    m.solids.push_back(barX(bodyLength, tableX1, 0, axisZ, 4.2, Finish::Rod));
    m.solids.push_back(barX(bodyLength, tableX1, 9.5, axisZ, 3.2, Finish::Rod));
    m.solids.push_back(box({tableX1, -halfWidth, 2}, {plateX1, halfWidth, tableTop}, Finish::Plate));
    // The load sits on the table, off its centre in all three axes and overhanging the end plate.
    m.reference = {(tableX0 + tableX1) / 2, 0, tableTop};
    m.overhang = {22, 13, 16};
    const Vec3 half{18, 13, m.overhang.z};
    const Vec3 centre = m.reference + m.overhang;
    m.solids.push_back(box(centre - half, centre + half, Finish::Load));
    return m;
}

// A compact cylinder: a short square body, a plain piston rod out of its front face and a round
// rod-end nut. The overhangs are measured from the centre of the rod end: Lx along the rod.
ActuatorModel rodCylinder() {
    const double bodyLength = 34, halfWidth = 15, axisZ = 15, rodEnd = 66;
    ActuatorModel m;
    m.solids.push_back(box({-8, -26, -4}, {40, 26, 0}, Finish::Mount));
    m.solids.push_back(box({0, -halfWidth, 0}, {bodyLength, halfWidth, 2 * axisZ}, Finish::Body));
    m.solids.push_back(barX(bodyLength, rodEnd - 6, 0, axisZ, 4.0, Finish::Rod));
    m.solids.push_back(barX(rodEnd - 6, rodEnd, 0, axisZ, 6.5, Finish::Plate, 6));
    m.reference = {rodEnd, 0, axisZ};
    m.overhang = {18, 10, 12};
    const Vec3 half{10, 12, 10};
    const Vec3 centre = m.reference + m.overhang;
    m.solids.push_back(box(centre - half, centre + half, Finish::Load));
    return m;
}

// A guided rodless cylinder: a long tube between two end caps, the carriage riding on top of it.
// The overhangs are measured from the centre of the carriage top: Lx along the stroke.
ActuatorModel rodlessCylinder() {
    const double length = 96, halfWidth = 12, tubeTop = 18, capLength = 8;
    const double carriageX0 = 30, carriageX1 = 62, carriageTop = 27;
    ActuatorModel m;
    m.solids.push_back(box({-4, -22, -4}, {length + 4, 22, 0}, Finish::Mount));
    m.solids.push_back(box({0, -halfWidth - 2, 0}, {capLength, halfWidth + 2, tubeTop + 2}, Finish::Plate));
    m.solids.push_back(box({capLength, -halfWidth, 0}, {length - capLength, halfWidth, tubeTop}, Finish::Body));
    m.solids.push_back(box({length - capLength, -halfWidth - 2, 0}, {length, halfWidth + 2, tubeTop + 2}, Finish::Plate));
    m.solids.push_back(box({carriageX0, -halfWidth - 3, tubeTop}, {carriageX1, halfWidth + 3, carriageTop}, Finish::Plate));
    m.reference = {(carriageX0 + carriageX1) / 2, 0, carriageTop};
    m.overhang = {14, 10, 12};
    const Vec3 half{14, 11, m.overhang.z};
    const Vec3 centre = m.reference + m.overhang;
    m.solids.push_back(box(centre - half, centre + half, Finish::Load));
    return m;
}

ActuatorModel buildModel(ActuatorKind kind) {
    switch (kind) {
    case ActuatorKind::GuidedCylinder:
        break;
    case ActuatorKind::RodCylinder:
        return rodCylinder();
    case ActuatorKind::RodlessCylinder:
        return rodlessCylinder();
    }
    return guidedCylinder();
}

// --- mounting and view ---------------------------------------------------------------------------
// The actuator is turned so its mounting face lies on the floor, under the ceiling or against the
// wall behind it; the view is taken from the side away from the mounting surface, so the surface is
// always behind the actuator and the drawing order of solids stays simple.

struct View {
    Rotation place;
    Vec3 toward;   // from the scene to the eye
    Vec3 right, up;
};

View makeView(Mounting mounting) {
    View v;
    switch (mounting) {
    case Mounting::Horizontal:
        v.place = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        v.toward = {0.8, -1, 0.75};
        break;
    case Mounting::Ceiling:   // upside down, seen from below
        v.place = {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
        v.toward = {-0.8, -1, -0.75};
        break;
    case Mounting::Wall:      // mounting face against the wall behind, stroke horizontal
        v.place = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
        v.toward = {-0.75, -0.8, 0.6};
        break;
    case Mounting::Vertical:  // mounting face against the wall behind, stroke upwards
        v.place = {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}};
        v.toward = {0.8, -1, 0.6};
        break;
    }
    v.toward = normalized(v.toward);
    v.right = normalized(cross({0, 0, 1}, v.toward));
    v.up = cross(v.toward, v.right);
    return v;
}

Vec3 faceNormal(const std::vector<Vec3>& pts) {   // Newell's method
    Vec3 n;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec3& a = pts[i];
        const Vec3& b = pts[(i + 1) % pts.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return normalized(n);
}

Vec3 centroid(const std::vector<Vec3>& pts) {
    Vec3 c;
    for (const Vec3& p : pts)
        c = c + p;
    return c * (1.0 / double(pts.size()));
}

struct Finishing {
    QColor colour;
    int alpha;
};

Finishing finishing(Finish f) {
    switch (f) {
    case Finish::Body: return {QColor(0xd4, 0xdd, 0xe7), 255};
    case Finish::Rod: return {QColor(0xf1, 0xf4, 0xf7), 255};
    case Finish::Plate: return {QColor(0xa9, 0xb9, 0xca), 255};
    case Finish::Load: return {QColor(0x9f, 0xbd, 0xdc), 185};   // see-through: the chain inside shows
    case Finish::Mount: return {QColor(0xe2, 0xe7, 0xed), 255};
    }
    return {Qt::gray, 255};
}

// --- the picture ------------------------------------------------------------------------------------

class Picture {
public:
    Picture(ActuatorKind kind, Mounting mounting, Dimension emphasised)
        : m_model(buildModel(kind)), m_view(makeView(mounting)), m_emphasised(emphasised),
          m_image(SeriesPictureWidth, SeriesPictureHeight, QImage::Format_RGB32) {
        m_image.fill(kPaper);
        fit();
    }

    QImage draw() {
        QPainter p(&m_image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSolids(p);
        const QPointF triadCorner = triadOrigin();
        drawChain(p);
        drawTriad(p, triadCorner);
        p.end();
        return m_image;
    }

private:
    Vec3 world(Vec3 local) const { return m_view.place(local); }
    QPointF project(Vec3 w) const {
        return QPointF(dot(w, m_view.right), -dot(w, m_view.up)) * m_scale + m_offset;
    }
    QPointF screen(Vec3 local) const { return project(world(local)); }
    double depth(Vec3 w) const { return dot(w, m_view.toward); }

    // Scale and place the actuator in the picture with room round it; the mounting surface may run
    // off the edges, as a floor or wall would.
    void fit() {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const Solid& s : m_model.solids)
            for (const Face& f : s.faces)
                if (s.finish != Finish::Mount)
                    for (const Vec3& pt : f.points) {
                        const Vec3 w = world(pt);
                        const double sx = dot(w, m_view.right), sy = -dot(w, m_view.up);
                        x0 = std::min(x0, sx), x1 = std::max(x1, sx);
                        y0 = std::min(y0, sy), y1 = std::max(y1, sy);
                    }
        const double margin = 7;
        const double w = m_image.width() - 2 * margin, h = m_image.height() - 2 * margin;
        m_scale = std::min(w / (x1 - x0), h / (y1 - y0));
        m_offset = QPointF(margin + (w - (x1 - x0) * m_scale) / 2 - x0 * m_scale,
                           margin + (h - (y1 - y0) * m_scale) / 2 - y0 * m_scale);
    }

    QColor shade(Finish finish, Vec3 normal) const {
        // Light from over the viewer's left shoulder, fixed to the view so every orientation is lit alike.
        const Vec3 light = normalized(m_view.up * 0.6 + m_view.toward * 0.75 - m_view.right * 0.3);
        const double k = 0.62 + 0.42 * std::max(0.0, dot(normal, light));
        Finishing f = finishing(finish);
        if (finish == Finish::Load && m_emphasised == Dimension::Mass)
            f.colour = kAccent.lighter(170);   // the overlay of a load-mass input points at the load
        auto c = [k](int v) { return std::clamp(int(std::lround(v * k)), 0, 255); };
        return QColor(c(f.colour.red()), c(f.colour.green()), c(f.colour.blue()), f.alpha);
    }

    QPolygonF polygon(const std::vector<Vec3>& pts) const {
        QPolygonF poly;
        for (const Vec3& pt : pts)
            poly << screen(pt);
        return poly;
    }

    void drawSolids(QPainter& p) {
        // Solids do not cut into each other, so drawing them back to front by their centres is enough;
        // the mounting surface lies behind everything.
        std::vector<std::pair<double, const Solid*>> order;
        for (const Solid& s : m_model.solids) {
            std::vector<Vec3> all;
            for (const Face& f : s.faces)
                all.insert(all.end(), f.points.begin(), f.points.end());
            order.push_back({s.finish == Finish::Mount ? -1e9 : depth(world(centroid(all))), &s});
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : order)
            drawSolid(p, *entry.second);
    }

    void drawSolid(QPainter& p, const Solid& s) {
        std::vector<Vec3> all;
        for (const Face& f : s.faces)
            all.insert(all.end(), f.points.begin(), f.points.end());
        const Vec3 centre = centroid(all);
        QPainterPath outline;
        const QPen edge(s.finish == Finish::Mount ? QColor(0x8a, 0x9a, 0xab) : kEdge, 0.9, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin);
        for (const Face& f : s.faces) {
            Vec3 n = faceNormal(f.points);
            if (dot(n, centroid(f.points) - centre) < 0)
                n = n * -1.0;
            const Vec3 nw = world(n);
            if (dot(nw, m_view.toward) <= 1e-9)
                continue;
            const QPolygonF poly = polygon(f.points);
            const QColor fill = shade(s.finish, nw);
            // Facets of a round bar are filled with their own colour as pen, so no seams show.
            p.setPen(f.edged ? edge : QPen(fill, 0.8));
            p.setBrush(fill);
            p.drawPolygon(poly);
            if (s.finish == Finish::Mount)
                hatch(p, poly);
            QPainterPath piece;
            piece.addPolygon(poly);
            piece.closeSubpath();
            outline = outline.united(piece);
        }
        p.setPen(edge);
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline.simplified());
    }

    // The fixed surface the actuator is mounted on carries the usual section hatching.
    void hatch(QPainter& p, const QPolygonF& poly) {
        p.save();
        QPainterPath clip;
        clip.addPolygon(poly);
        p.setClipPath(clip);
        p.setPen(QPen(QColor(0x9c, 0xab, 0xbb), 0.8));
        const QRectF r = poly.boundingRect();
        for (double x = r.left() - r.height(); x < r.right(); x += 4.5)
            p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
        p.restore();
    }

    // The axis symbol, relative to its origin: per axis the arrow tip and the centre of its letter.
    struct TriadAxis {
        QPointF tip, letter;
    };
    std::array<TriadAxis, 3> triadLayout() const {
        const std::array<Vec3, 3> axes = {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
        std::array<TriadAxis, 3> out;
        for (int i = 0; i < 3; ++i) {
            const Vec3 w = world(axes[i]);
            QPointF d(dot(w, m_view.right), -dot(w, m_view.up));
            const double shown = std::hypot(d.x(), d.y());
            const double len = 16 * std::max(0.6, shown);   // foreshortened, but never to a stub
            d /= shown;
            out[i] = {d * len, d * (len + 6)};
        }
        return out;
    }

    // The origin of the axis symbol in the corner of the picture with the least of the actuator in it.
    QPointF triadOrigin() const {
        const auto layout = triadLayout();
        QRectF extent(0, 0, 0, 0);
        for (const TriadAxis& a : layout) {
            extent = extent.united(QRectF(a.tip, QSizeF(0, 0)).normalized());
            extent = extent.united(QRectF(a.letter - QPointF(5, 5), QSizeF(10, 10)));
        }
        const double inset = 4;
        const double w = m_image.width(), h = m_image.height();
        const std::array<QPointF, 4> topLefts = {QPointF(inset, h - inset - extent.height()), QPointF(inset, inset),
                                                 QPointF(w - inset - extent.width(), h - inset - extent.height()),
                                                 QPointF(w - inset - extent.width(), inset)};
        int best = 0, bestCount = 1 << 30;
        for (int i = 0; i < 4; ++i) {
            const QRect r = QRectF(topLefts[i], extent.size()).toAlignedRect().intersected(m_image.rect());
            int count = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    count += m_image.pixel(x, y) != kPaper.rgb();
            if (count < bestCount)
                best = i, bestCount = count;
        }
        return topLefts[best] - extent.topLeft();
    }

    bool isEmphasised(Dimension d) const { return m_emphasised == d; }
    QColor dimColour(Dimension d) const {
        if (m_emphasised == Dimension::None)
            return kDim;
        return isEmphasised(d) ? kAccent : kFaded;
    }

    static void arrowHead(QPainter& p, QPointF tip, QPointF from, double size, const QColor& colour) {
        const QLineF dir(tip, from);
        QLineF a = dir, b = dir;
        a.setLength(size);
        a.setAngle(dir.angle() + 24);
        b.setLength(size);
        b.setAngle(dir.angle() - 24);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(a.p2());
        head.lineTo(b.p2());
        head.closeSubpath();
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(head);
        p.restore();
    }

    // "L" with its axis letter as a subscript, on a light ground so it reads over the drawing.
    void drawDimLabel(QPainter& p, QPointF centre, const QString& axis, const QColor& colour, bool strong) {
        QFont main(QStringLiteral("DejaVu Sans"));
        main.setPixelSize(strong ? 13 : 11);
        main.setItalic(true);
        main.setBold(true);
        QFont sub = main;
        sub.setPixelSize(strong ? 10 : 8);
        const QFontMetricsF fm(main), fs(sub);
        const double w = fm.horizontalAdvance(QStringLiteral("L")) + fs.horizontalAdvance(axis);
        const double h = fm.ascent();
        const QPointF base(centre.x() - w / 2, centre.y() + h / 2 - 1);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, strong ? 235 : 200));
        p.drawRoundedRect(QRectF(base.x() - 2.5, base.y() - h - 0.5, w + 5, h + 5), 3, 3);
        if (strong) {
            p.setPen(QPen(kAccent, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(base.x() - 2.5, base.y() - h - 0.5, w + 5, h + 5), 3, 3);
        }
        p.setPen(colour);
        p.setFont(main);
        p.drawText(base, QStringLiteral("L"));
        p.setFont(sub);
        p.drawText(base + QPointF(fm.horizontalAdvance(QStringLiteral("L")), 3), axis);
        p.restore();
    }

    // The overhang as a chain of three dimensions along the actuator's axes, from the reference point
    // to the load's centre of gravity. Of the six orders of the axes the one is taken whose chain
    // folds back on itself least in this view.
    std::array<int, 3> chainOrder() const {
        std::array<int, 3> order = {0, 1, 2}, best = order;
        double bestScore = -1;
        do {
            const auto pt = chainPoints(order);
            double sharpest = 180;
            for (int k = 1; k < 3; ++k) {
                const double angle = QLineF(pt[k], pt[k - 1]).angleTo(QLineF(pt[k], pt[k + 1]));
                sharpest = std::min(sharpest, std::min(angle, 360 - angle));
            }
            const double score = std::floor(std::min(sharpest, 80.0) / 10) * 1000 +
                                 distanceToSegment(pt[0], QLineF(pt[2], pt[3]));
            if (score > bestScore + 1e-9)
                bestScore = score, best = order;
        } while (std::next_permutation(order.begin(), order.end()));
        return best;
    }

    std::array<QPointF, 4> chainPoints(const std::array<int, 3>& order) const {
        const Vec3 l = m_model.overhang;
        const std::array<Vec3, 3> step = {Vec3{l.x, 0, 0}, Vec3{0, l.y, 0}, Vec3{0, 0, l.z}};
        std::array<QPointF, 4> pt;
        Vec3 at = m_model.reference;
        pt[0] = screen(at);
        for (int k = 0; k < 3; ++k) {
            at = at + step[order[k]];
            pt[k + 1] = screen(at);
        }
        return pt;
    }

    void drawChain(QPainter& p) {
        const std::array<Dimension, 3> dims = {Dimension::Lx, Dimension::Ly, Dimension::Lz};
        const std::array<QString, 3> letters = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
        const std::array<int, 3> axis = chainOrder();   // segment k runs along axis[k]
        const std::array<QPointF, 4> pt = chainPoints(axis);
        std::array<QLineF, 3> segment;
        for (int k = 0; k < 3; ++k)
            segment[k] = QLineF(pt[k], pt[k + 1]);

        // Emphasised last, so it lies on top of the others.
        std::array<int, 3> drawOrder = {0, 1, 2};
        std::stable_sort(drawOrder.begin(), drawOrder.end(), [&](int a, int b) {
            return !isEmphasised(dims[axis[a]]) && isEmphasised(dims[axis[b]]);
        });
        for (int k : drawOrder) {
            const bool strong = isEmphasised(dims[axis[k]]);
            const QColor c = dimColour(dims[axis[k]]);
            const QLineF& line = segment[k];
            if (strong) {
                p.setPen(QPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 70), 6, Qt::SolidLine,
                              Qt::RoundCap));
                p.drawLine(line);
            }
            p.setPen(QPen(c, strong ? 2.0 : 1.2, Qt::SolidLine, Qt::FlatCap));
            QLineF inner = line;
            const double head = strong ? 7 : 6;
            if (line.length() > 2 * head) {   // the line stops under the arrow heads
                inner.setP1(line.pointAt(head * 0.6 / line.length()));
                inner.setP2(line.pointAt(1 - head * 0.6 / line.length()));
            }
            p.drawLine(inner);
            arrowHead(p, line.p1(), line.p2(), head, c);
            arrowHead(p, line.p2(), line.p1(), head, c);
        }
        markReference(p, pt[0]);
        markCentreOfGravity(p, pt[3]);

        // Labels last, each beside its own dimension where it is farthest from everything else.
        std::vector<QPointF> taken = {pt[0], pt[3]};
        std::array<QPointF, 3> labelAt;
        for (int k = 0; k < 3; ++k) {
            const QLineF& line = segment[k];
            QPointF normal(-line.dy(), line.dx());
            normal /= std::max(1e-9, std::hypot(normal.x(), normal.y()));
            QPointF best;
            double bestScore = -1e9;
            for (double t : {0.5, 0.4, 0.6, 0.3, 0.7})
                for (double side : {1.0, -1.0})
                    for (double offset : {13.0, 16.0}) {
                        const QPointF c = line.pointAt(t) + normal * side * offset;
                        double score = 1e9;
                        for (int j = 0; j < 3; ++j)
                            if (j != k)
                                score = std::min(score, distanceToSegment(c, segment[j]));
                        for (const QPointF& q : taken)
                            score = std::min(score, std::hypot(c.x() - q.x(), c.y() - q.y()) - 3);
                        if (c.x() < 11 || c.y() < 9 || c.x() > m_image.width() - 11 || c.y() > m_image.height() - 9)
                            score -= 100;
                        score -= std::abs(t - 0.5) * 8 + (offset - 13) * 0.5;   // prefer the middle, close in
                        if (score > bestScore)
                            bestScore = score, best = c;
                    }
            labelAt[k] = best;
            taken.push_back(best);
        }
        for (int k : drawOrder) {
            const Dimension d = dims[axis[k]];
            drawDimLabel(p, labelAt[k], letters[axis[k]], isEmphasised(d) ? kAccentDark : dimColour(d),
                         isEmphasised(d));
        }
    }

    static double distanceToSegment(QPointF c, const QLineF& s) {
        const QPointF d = s.p2() - s.p1();
        const double len2 = QPointF::dotProduct(d, d);
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(c - s.p1(), d) / len2, 0.0, 1.0) : 0.0;
        const QPointF q = s.p1() + d * t;
        return std::hypot(c.x() - q.x(), c.y() - q.y());
    }

    static void markReference(QPainter& p, QPointF at) {
        p.save();
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(kInk);
        p.drawEllipse(at, 2.6, 2.6);
        p.restore();
    }

    // Centre-of-gravity symbol: a circle with two opposite quarters filled.
    static void markCentreOfGravity(QPainter& p, QPointF at) {
        const double r = 5;
        p.save();
        p.setPen(QPen(kInk, 1.1));
        p.setBrush(Qt::white);
        p.drawEllipse(at, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        const QRectF box(at.x() - r, at.y() - r, 2 * r, 2 * r);
        p.drawPie(box, 0, 90 * 16);
        p.drawPie(box, 180 * 16, 90 * 16);
        p.restore();
    }

    // The actuator's own axes as it is mounted, so Lx, Ly, Lz read the same in every orientation.
    void drawTriad(QPainter& p, QPointF origin) {
        const std::array<Dimension, 3> dims = {Dimension::Lx, Dimension::Ly, Dimension::Lz};
        const std::array<QString, 3> names = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
        const auto layout = triadLayout();
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(9);
        f.setBold(true);
        p.save();
        p.setFont(f);
        for (int i = 0; i < 3; ++i) {
            const bool strong = isEmphasised(dims[i]);
            const QColor c = strong ? kAccent : kDim;
            const QPointF tip = origin + layout[i].tip;
            p.setPen(QPen(c, strong ? 1.8 : 1.2, Qt::SolidLine, Qt::FlatCap));
            const QLineF shaft(origin, tip);
            p.drawLine(origin, shaft.pointAt(1 - 3 / shaft.length()));   // the head covers the end
            arrowHead(p, tip, origin, 5, c);
            const QPointF at = origin + layout[i].letter;
            p.setPen(c);
            p.drawText(QRectF(at.x() - 6, at.y() - 6, 12, 12), Qt::AlignCenter, names[i]);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kDim);
        p.drawEllipse(origin, 1.6, 1.6);
        p.restore();
    }

    ActuatorModel m_model;
    View m_view;
    Dimension m_emphasised;
    QImage m_image;
    double m_scale = 1;
    QPointF m_offset;
};

// --- files ---------------------------------------------------------------------------------------

// The program decodes its pictures with libjpeg-turbo, so they are encoded with it as well.
bool writeJpeg(const QImage& image, const QString& path, QString* error) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    if (!handle || tjCompress2(handle.get(), rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()), rgb.height(),
                               TJPF_RGB, &bytes, &size, TJSAMP_444, 93, TJFLAG_ACCURATEDCT) != 0) {
        *error = QString::fromLocal8Bit(tjGetErrorStr2(handle.get()));
        tjFree(bytes);
        return false;
    }
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.write(reinterpret_cast<const char*>(bytes), qint64(size)) == qint64(size) && file.commit();
    tjFree(bytes);
    if (!ok)
        *error = file.errorString();
    return ok;
}

QString dimensionName(Dimension d) {
    switch (d) {
    case Dimension::Lx: return QStringLiteral("Lx");
    case Dimension::Ly: return QStringLiteral("Ly");
    case Dimension::Lz: return QStringLiteral("Lz");
    case Dimension::Mass: return QStringLiteral("M");
    case Dimension::None: break;
    }
    return {};
}

// NQO as NQE: horizontal, lateral (on its side) and vertical; F and W point at the load, e runs
// across the axis.
SeriesPictureSet nqoPictures() {
    return {"NQO", ActuatorKind::GuidedCylinder, {}, {{"NQO_1", Mounting::Horizontal, Dimension::None},
                                                      {"NQO_1_F", Mounting::Horizontal, Dimension::Mass},
                                                      {"NQO_2", Mounting::Wall, Dimension::None},
                                                      {"NQO_2_F", Mounting::Wall, Dimension::Mass},
                                                      {"NQO_3", Mounting::Vertical, Dimension::None},
                                                      {"NQO_3_W", Mounting::Vertical, Dimension::Mass},
                                                      {"NQO_3_L", Mounting::Vertical, Dimension::Ly}}};
}

} // namespace

namespace {
// The KT members on the KTN picture: a guided table in four mountings with its three overhangs.
void AddKtFamilyPictures(std::vector<SeriesPictureSet>& sets) {
    for (const char* code : {"KTD", "KTV", "KTR", "KTL", "KTU", "KTE"})
        sets.push_back({code, ActuatorKind::GuidedCylinder, {Dimension::Lx, Dimension::Ly, Dimension::Lz}});
}
// The guided cylinders the program calculates itself: NQI (vertical picture 2 first, the horizontal
// one with words, per language) and the NQAK pictures the NQAK, NQAY and NQAX forms show (L1 along
// the stroke, L2 across it, M the load).
SeriesPictureSet NQIPictureSet() {
    return {"NQI", ActuatorKind::GuidedCylinder, {}, {{"NQI_2", Mounting::Vertical, Dimension::None},
                                                      {"NQI_2_L", Mounting::Vertical, Dimension::Ly},
                                                      {"NQI_1English", Mounting::Horizontal, Dimension::None},
                                                      {"NQI_1_L", Mounting::Horizontal, Dimension::Ly}}};
}
SeriesPictureSet NQAKPictureSet() {
    return {"NQAK", ActuatorKind::GuidedCylinder, {}, {{"NQAK_1", Mounting::Vertical, Dimension::None},
                                                       {"NQAK_1_L1", Mounting::Vertical, Dimension::Lx},
                                                       {"NQAK_1_L2", Mounting::Vertical, Dimension::Ly},
                                                       {"NQAK_1_M", Mounting::Vertical, Dimension::Mass},
                                                       {"NQAK_2English", Mounting::Horizontal, Dimension::None},
                                                       {"NQAK_2_L1", Mounting::Horizontal, Dimension::Lx},
                                                       {"NQAK_2_L2", Mounting::Horizontal, Dimension::Ly},
                                                       {"NQAK_2_M", Mounting::Horizontal, Dimension::Mass}}};
}

// The transfer forms: vertical (L1, L2 off the axis), horizontal with words (L1 along, L2 across) and the
// stopper (L the height of the hit, m and v the work).
SeriesPictureSet TransferPictureSet(const char* code) {
    static std::deque<std::string> names;
    const auto name = [code](const char* suffix) { return names.emplace_back(std::string(code) + suffix).c_str(); };
    using M = Mounting;
    using D = Dimension;
    return {code, ActuatorKind::GuidedCylinder, {}, {{name("_1"), M::Vertical, D::None}, {name("_1_L1"), M::Vertical, D::Lx},
                                                     {name("_1_L2"), M::Vertical, D::Ly}, {name("_2English"), M::Horizontal, D::None},
                                                     {name("_2_L1"), M::Horizontal, D::Lx}, {name("_2_L2"), M::Horizontal, D::Ly},
                                                     {name("_3"), M::Wall, D::None}, {name("_3_L"), M::Wall, D::Lz},
                                                     {name("_3_m"), M::Wall, D::Mass}, {name("_3_v"), M::Wall, D::Lx}}};
}

// The compact and NQ forms on the library: VEK a plain-rod cylinder lifting (Lx, Ly off the rod axis)
// or pushing (L along the rod) its load; NQU a miniature guided cylinder (L off the guide's centre
// line vertically, L1 and L2 along and across the stroke horizontally).
std::vector<SeriesPictureSet> CompactLibraryPictureSets() {
    using M = Mounting;
    using D = Dimension;
    return {
        {"VEK", ActuatorKind::RodCylinder, {}, {{"VEK_1", M::Vertical, D::None}, {"VEK_1_Lx", M::Vertical, D::Ly},
                                                {"VEK_1_Ly", M::Vertical, D::Lz}, {"VEK_1_m", M::Vertical, D::Mass},
                                                {"VEK_2", M::Horizontal, D::None}, {"VEK_2_L", M::Horizontal, D::Lx},
                                                {"VEK_2_m", M::Horizontal, D::Mass}}},
        {"NQU", ActuatorKind::GuidedCylinder, {}, {{"NQU_1", M::Vertical, D::None}, {"NQU_1_L", M::Vertical, D::Ly},
                                                   {"NQU_2", M::Horizontal, D::None}, {"NQU_2_Lx", M::Horizontal, D::Lx},
                                                   {"NQU_2_Ly", M::Horizontal, D::Ly}}},
        TransferPictureSet("NQAT"),
        TransferPictureSet("NQA"),
        // Lifting (L1 off the axis), carrying with the load ahead (L1) or beside (L2), the stopper.
        {"NQAH", ActuatorKind::GuidedCylinder, {}, {{"NQAH_1", M::Vertical, D::None}, {"NQAH_1_L1", M::Vertical, D::Lx},
                                                    {"NQAH_2", M::Horizontal, D::None}, {"NQAH_2_L1", M::Horizontal, D::Lx},
                                                    {"NQAH_3", M::Horizontal, D::None}, {"NQAH_3_L2", M::Horizontal, D::Ly},
                                                    {"NQAH_4", M::Wall, D::None}, {"NQAH_4_L", M::Wall, D::Lz},
                                                    {"NQAH_4_m", M::Wall, D::Mass}, {"NQAH_4_v", M::Wall, D::Lx}}},
    };
}

// The BH forms: guided cylinders; on the BHN kind, Lx runs across the stroke and Ly along it.
std::vector<SeriesPictureSet> BHPictureSets() {
    using M = Mounting;
    using D = Dimension;
    std::vector<SeriesPictureSet> sets;
    for (const char* code : {"BHN", "BHNJ"}) {
        const std::string c = code;
        static std::deque<std::string> names;
        const auto name = [&](const char* suffix) { return names.emplace_back(c + suffix).c_str(); };
        sets.push_back({code, ActuatorKind::GuidedCylinder, {},
                        {{name("_1"), M::Horizontal, D::None}, {name("_1_Lx"), M::Horizontal, D::Ly},
                         {name("_1_Ly"), M::Horizontal, D::Lx}, {name("_2"), M::Vertical, D::None},
                         {name("_2_Lx"), M::Vertical, D::Ly}, {name("_2_Ly"), M::Vertical, D::Lx}}});
    }
    // The four-orientation forms: the KT drawing in its four mountings with Lx, Ly, Lz.
    sets.push_back({"LWA", ActuatorKind::GuidedCylinder, {D::Lx, D::Ly, D::Lz}});
    for (const char* code : {"BHL", "BH7P"})
        sets.push_back({code, ActuatorKind::GuidedCylinder, {D::Lx, D::Ly, D::Lz}});
    return sets;
}

// The LW forms: rod cylinders with the mountings of each form; W and Wb emphasise load and
// attachment, L0 the reach along the rod, A the incline (drawn in the wall mounting).
std::vector<SeriesPictureSet> LWPictureSets() {
    using M = Mounting;
    using D = Dimension;
    return {
        {"LW6E", ActuatorKind::RodCylinder, {}, {{"LW6E_1", M::Horizontal, D::None}, {"LW6E_1_W", M::Horizontal, D::Mass},
                                                 {"LW6E_1_Wb", M::Horizontal, D::Mass}, {"LW6E_1_L0", M::Horizontal, D::Lx},
                                                 {"LW6E_2", M::Vertical, D::None}, {"LW6E_2_W", M::Vertical, D::Mass},
                                                 {"LW6E_2_Wb", M::Vertical, D::Mass}, {"LW6E_3", M::Wall, D::None},
                                                 {"LW6E_3_W", M::Wall, D::Mass}, {"LW6E_3_Wb", M::Wall, D::Mass},
                                                 {"LW6E_3_L0", M::Wall, D::Lx}, {"LW6E_3_A", M::Wall, D::Lz}}},
    };
}

// The RV-family members beyond RV4K: rodless carriages with the four mountings and Lx, Ly, Lz each.
void AddRVFamilyPictures(std::vector<SeriesPictureSet>& sets) {
    for (const char* code : {"RV4D", "RV4T", "RV4TT", "RV4E", "RV5K", "RV5T", "RV5TT", "RZ4K", "RV6D", "RV6U",
                             "RV6E"})
        sets.push_back({code, ActuatorKind::RodlessCylinder, {Dimension::Lx, Dimension::Ly, Dimension::Lz}});
}

// The other LW forms (LW6K, ...): their pictures by mounting number, each with its overlays
// (suffix and the dimension it emphasises). File names live as long as the program.
struct LWOverlay {
    const char* suffix;
    Dimension emphasised;
};
struct LWMountingPictures {
    Mounting mounting;
    std::vector<LWOverlay> overlays;
};
SeriesPictureSet LWNumberedSet(const char* code, ActuatorKind kind, const std::vector<LWMountingPictures>& mountings) {
    static std::deque<std::string> names;
    SeriesPictureSet set{code, kind, {}};
    for (std::size_t i = 0; i < mountings.size(); ++i) {
        const std::string stem = std::string(code) + "_" + std::to_string(i + 1);
        names.push_back(stem);
        set.files.push_back({names.back().c_str(), mountings[i].mounting, Dimension::None});
        for (const LWOverlay& o : mountings[i].overlays) {
            names.push_back(stem + "_" + o.suffix);
            set.files.push_back({names.back().c_str(), mountings[i].mounting, o.emphasised});
        }
    }
    return set;
}

// LW4D, LW4T: the slide unit in six mountings (the inclined ones drawn as horizontal and ceiling), each
// with its overhangs; the inclined ones also with the angle theta.
SeriesPictureSet SlideUnitPictures(const char* code) {
    using M = Mounting;
    using D = Dimension;
    const LWOverlay lx{"Lx", D::Lx}, ly{"Ly", D::Ly}, lz{"Lz", D::Lz}, angle{"D", D::Lz};
    return LWNumberedSet(code, ActuatorKind::GuidedCylinder,
                         {{M::Horizontal, {lx, ly, lz}}, {M::Ceiling, {lx, ly, lz}}, {M::Wall, {lx, ly, lz}},
                          {M::Vertical, {lx, ly, lz}}, {M::Horizontal, {lx, ly, lz, angle}},
                          {M::Ceiling, {lx, ly, lz, angle}}});
}

// LW4R: the slide unit in eight mountings (the inclined ones drawn as horizontal and ceiling, pushing as
// horizontal); the load on the table in mounting 1, held at the end plate with the reach L0 in the
// others; the inclined ones also with the angle theta, pushing with the friction of the work.
SeriesPictureSet LW4RPictures() {
    using M = Mounting;
    using D = Dimension;
    const LWOverlay l0{"L0", D::Lx}, angle{"D", D::Lz}, friction{"u", D::Mass};
    return LWNumberedSet("LW4R", ActuatorKind::GuidedCylinder,
                         {{M::Horizontal, {}}, {M::Horizontal, {l0}}, {M::Vertical, {l0}},
                          {M::Horizontal, {l0, angle}}, {M::Ceiling, {l0, angle}}, {M::Ceiling, {l0}},
                          {M::Horizontal, {l0, friction}}, {M::Wall, {l0}}});
}

std::vector<SeriesPictureSet> LWMorePictureSets() {
    using M = Mounting;
    using D = Dimension;
    const LWOverlay w{"W", D::Mass}, wb{"WB", D::Mass}, l0{"L0", D::Lx}, incline{"D", D::Lz};
    return {
        LWNumberedSet("LW6K", ActuatorKind::RodCylinder,
                      {{M::Horizontal, {w, wb, l0}}, {M::Vertical, {w, wb}}, {M::Wall, {w, wb, l0, incline}}}),
        SlideUnitPictures("LW4D"),
        SlideUnitPictures("LW4T"),
        LW4RPictures(),
    };
}

// The LW/BH forms the program calculates itself: the BHE slide table in four mountings with its
// overhangs (D, the wall angle, on the wall), the LW4N-Z slide unit in four mountings, no overlays.
std::vector<SeriesPictureSet> InProgramLWBHPictureSets() {
    using M = Mounting;
    using D = Dimension;
    std::vector<SeriesPictureFile> bhe;
    static const char* const names[4][4] = {{"BHE_1", "BHE_1_Lx", "BHE_1_Ly", "BHE_1_Lz"},
                                            {"BHE_2", "BHE_2_Lx", "BHE_2_Ly", "BHE_2_Lz"},
                                            {"BHE_3", "BHE_3_Lx", "BHE_3_Ly", "BHE_3_Lz"},
                                            {"BHE_4", nullptr, nullptr, nullptr}};
    for (int m = 0; m < 4; ++m) {
        bhe.push_back({names[m][0], M(m + 1), D::None});
        for (int k = 1; k < 4 && names[m][k]; ++k)
            bhe.push_back({names[m][k], M(m + 1), D(k)});
    }
    bhe.push_back({"BHE_3_D", M::Wall, D::Mass});
    return {
        {"BHE", ActuatorKind::GuidedCylinder, {}, bhe},
        {"LW4N-Z", ActuatorKind::RodlessCylinder, {}, {{"LW4N-Z_1", M::Horizontal, D::None},
                                                        {"LW4N-Z_2", M::Ceiling, D::None},
                                                        {"LW4N-Z_3", M::Wall, D::None},
                                                        {"LW4N-Z_4", M::Vertical, D::None}}},
    };
}

} // namespace

const std::vector<SeriesPictureSet>& SeriesPictureSets() {
    static const std::vector<SeriesPictureSet> sets = [] {
    std::vector<SeriesPictureSet> sets = {
        {"KTN", ActuatorKind::GuidedCylinder, {Dimension::Lx, Dimension::Ly, Dimension::Lz}},
        {"RV4K", ActuatorKind::RodlessCylinder, {Dimension::Lx, Dimension::Ly, Dimension::Lz}},
        // Horizontal, lateral (on its side) and vertical; F and W point at the load, e runs across the axis.
        {"NQE", ActuatorKind::GuidedCylinder, {}, {{"NQE_1", Mounting::Horizontal, Dimension::None},
                                                   {"NQE_1_F", Mounting::Horizontal, Dimension::Mass},
                                                   {"NQE_2", Mounting::Wall, Dimension::None},
                                                   {"NQE_2_F", Mounting::Wall, Dimension::Mass},
                                                   {"NQE_3", Mounting::Vertical, Dimension::None},
                                                   {"NQE_3_W", Mounting::Vertical, Dimension::Mass},
                                                   {"NQE_3_L", Mounting::Vertical, Dimension::Ly}}},
        // Two mountings; the vertical picture is kept per language, its overlays are not.
        {"NUR", ActuatorKind::RodCylinder, {}, {{"NUR_1", Mounting::Horizontal, Dimension::None},
                                                {"NUR_1_L", Mounting::Horizontal, Dimension::Lx},
                                                {"NUR_2English", Mounting::Vertical, Dimension::None},
                                                {"NUR_2_Lx", Mounting::Vertical, Dimension::Ly},
                                                {"NUR_2_Ly", Mounting::Vertical, Dimension::Lz}}},
        // Picture 1 vertical, 2 horizontal; L runs along the rod, the eccentricity l across it.
        {"KTB", ActuatorKind::RodCylinder, {}, {{"KTB_1", Mounting::Vertical, Dimension::None},
                                                {"KTB_1_L", Mounting::Vertical, Dimension::Lx},
                                                {"KTB_1_M", Mounting::Vertical, Dimension::Mass},
                                                {"KTB_2", Mounting::Horizontal, Dimension::None},
                                                {"KTB_2_LL", Mounting::Horizontal, Dimension::Lx},
                                                {"KTB_2_M", Mounting::Horizontal, Dimension::Mass},
                                                {"KTB_2_L", Mounting::Horizontal, Dimension::Ly}}},
        nqoPictures(),
        NQIPictureSet(), NQAKPictureSet(),
    };
    AddKtFamilyPictures(sets);
    AddRVFamilyPictures(sets);
    for (SeriesPictureSet& set : LWPictureSets())
        sets.push_back(std::move(set));
    for (SeriesPictureSet& set : LWMorePictureSets())
        sets.push_back(std::move(set));
    for (SeriesPictureSet& set : BHPictureSets())
        sets.push_back(std::move(set));
    for (SeriesPictureSet& set : InProgramLWBHPictureSets())
        sets.push_back(std::move(set));
    for (SeriesPictureSet& set : CompactLibraryPictureSets())
        sets.push_back(std::move(set));
    return sets;
    }();
    return sets;
}

QImage DrawMountingPicture(ActuatorKind kind, Mounting mounting, Dimension emphasised) {
    return Picture(kind, mounting, emphasised).draw();
}

namespace {
// The ten languages the program offers, as the file names spell them.
const char* const kLanguageNames[] = {"Chinese", "English", "German",     "Italian", "Japanese",
                                      "Korean",  "French",  "Portuguese", "Spanish", "Russian"};
} // namespace

int WriteSeriesPictures(const QString& imgFolder, QStringList* errors) {
    int written = 0;
    for (const SeriesPictureSet& set : SeriesPictureSets()) {
        const QString code = QString::fromLatin1(set.code);
        const QDir dir(QDir(imgFolder).filePath(code));
        if (!QDir().mkpath(dir.path())) {
            errors->append(QStringLiteral("cannot create %1").arg(dir.path()));
            continue;
        }
        std::vector<SeriesPictureFile> named;
        std::vector<QString> names;
        if (!set.files.empty()) {
            // A picture kept per language ("..._2English") is written under every language's name, so
            // no form lacks its picture in any language. The drawing itself has no words, only the
            // dimension symbols, so the languages share it.
            const QLatin1String perLanguage("English");
            for (const SeriesPictureFile& f : set.files) {
                const QString name = QString::fromLatin1(f.name);
                if (!name.endsWith(perLanguage)) {
                    named.push_back(f);
                    names.push_back(name);
                    continue;
                }
                for (const char* language : kLanguageNames) {
                    named.push_back(f);
                    names.push_back(name.chopped(perLanguage.size()) + QLatin1String(language));
                }
            }
        }
        for (Mounting mounting : {Mounting::Horizontal, Mounting::Ceiling, Mounting::Wall, Mounting::Vertical}) {
            if (!set.files.empty())
                break;
            const QString base = QStringLiteral("%1_%2").arg(code).arg(int(mounting));
            named.push_back({nullptr, mounting, Dimension::None});
            names.push_back(base);
            for (Dimension d : set.overlays) {
                named.push_back({nullptr, mounting, d});
                names.push_back(base + QLatin1Char('_') + dimensionName(d));
            }
        }
        for (std::size_t i = 0; i < named.size(); ++i) {
            const QString path = dir.filePath(names[i] + QStringLiteral(".JPG"));
            QString error;
            if (writeJpeg(DrawMountingPicture(set.kind, named[i].mounting, named[i].emphasised), path, &error))
                ++written;
            else
                errors->append(QStringLiteral("cannot write %1: %2").arg(path, error));
        }
    }
    return written;
}

} // namespace artwork

namespace artwork {

namespace {

// A slide table seen from the side: body, table and end plate; returns the table's top edge.
void drawSlideTable(QPainter& p, const QRectF& body, bool endPlateHighlighted) {
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(QColor(0xc8, 0xd0, 0xd8));
    p.drawRect(body);
    const QRectF table(body.left() + 6, body.top() - 14, body.width() - 4, 14);
    p.setBrush(QColor(0xe2, 0xe8, 0xee));
    p.drawRect(table);
    const QRectF plate(table.right(), table.top(), 10, body.bottom() - table.top() - 6);
    p.setBrush(endPlateHighlighted ? QColor(0xf0, 0xa0, 0x30) : QColor(0xe2, 0xe8, 0xee));
    p.drawRect(plate);
}

QImage kteVariantPicture(int kind, int index) {
    QImage image(230, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor work(0xf0, 0xa0, 0x30);
    if (kind == 0) {
        // Workpiece position: on the table top (1) or on the end plate (2).
        const QRectF body(40, 90, 130, 34);
        drawSlideTable(p, body, index == 2);
        p.setBrush(work);
        p.setPen(QPen(kEdge, 1.5));
        if (index == 1)
            p.drawRect(QRectF(80, 46, 60, 30));
        else
            p.drawRect(QRectF(body.right() + 16, 40, 30, 60));
    } else {
        // The table riding on an external actuator: horizontal, on a wall, vertical.
        p.setPen(QPen(kEdge, 1.5));
        p.setBrush(QColor(0xa9, 0xb4, 0xc0));
        const bool vertical = index == 3;
        const QRectF rail = vertical ? QRectF(30, 10, 26, 140) : QRectF(10, index == 2 ? 20 : 120, 210, 24);
        p.drawRect(rail);
        const QRectF body = vertical ? QRectF(70, 50, 110, 30) : QRectF(60, index == 2 ? 60 : 70, 110, 30);
        drawSlideTable(p, body, false);
        p.setBrush(work);
        p.drawRect(QRectF(body.left() + 30, body.top() - 40, 40, 26));
        // The direction the external actuator moves the table.
        p.setPen(QPen(QColor(0xc0, 0x30, 0x30), 3));
        if (vertical)
            p.drawLine(QPointF(200, 30), QPointF(200, 130));
        else
            p.drawLine(QPointF(40, 150 - (index == 2 ? 100 : 0)), QPointF(190, 150 - (index == 2 ? 100 : 0)));
    }
    return image;
}

} // namespace

int WriteKteVariantPictures(const QString& imgFolder, QStringList* errors) {
    const QDir dir(QDir(imgFolder).filePath(QStringLiteral("KTE2")));
    if (!QDir().mkpath(dir.path())) {
        errors->append(QStringLiteral("cannot create %1").arg(dir.path()));
        return 0;
    }
    std::vector<std::pair<QString, QImage>> files;
    const Mounting mountings[4] = {Mounting::Horizontal, Mounting::Ceiling, Mounting::Wall, Mounting::Vertical};
    for (int i = 0; i < 4; ++i)
        files.emplace_back(QStringLiteral("KTE_%1").arg(i + 1),
                           DrawMountingPicture(ActuatorKind::GuidedCylinder, mountings[i], Dimension::None));
    for (int i = 1; i <= 2; ++i)
        files.emplace_back(QStringLiteral("Wk_%1").arg(i), kteVariantPicture(0, i));
    for (int i = 1; i <= 3; ++i)
        files.emplace_back(QStringLiteral("Mou_%1").arg(i), kteVariantPicture(1, i));
    int written = 0;
    for (const auto& [name, image] : files) {
        const QString path = dir.filePath(name + QStringLiteral(".JPG"));
        QString error;
        if (writeJpeg(image, path, &error))
            ++written;
        else
            errors->append(QStringLiteral("cannot write %1: %2").arg(path, error));
    }
    return written;
}

} // namespace artwork
