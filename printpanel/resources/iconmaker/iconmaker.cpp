// Draws the pictures of the touch screen (PNG) and the waiting animation (GIF)
// into a folder at build time, assembles the licence text, and writes the
// resource description that lists them. Every picture is drawn here from simple
// shapes; nothing is copied in.
//
//   iconmaker <output folder> <qrc file> <licence notice> <licence package list>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

#include "gifwriter.h"
#include "iconlist.h"
#include "licences.h"

namespace {

// Default glyph colour, used when neither a fixed colour nor the file name decides otherwise.
const QColor kGrey("#5b6270");
// The icon table repeats this value, the red and the green as text for its fixed colours, so a
// change here does not reach those rows.
const QColor kBlue("#3993fa");
const QColor kDisabled("#c8c8cc");
const QColor kOff("#b0b0b6");
// Also works as a marker: brand compares its colour with this one to recognise a picture for the
// dark strip.
const QColor kWhite("#ffffff");
const QColor kRed("#e5534b");
const QColor kGreen("#2fb36b");
const QColor kOrange("#f39c12");
const QColor kPage("#f7f7fa");
const QColor kStrip("#2f3a48");

// Glyphs are drawn in a 100 x 100 box.
struct Pen {
    // A reference, so stroke and fill change the caller's painter and the settings outlast this
    // object. A temporary Pen is therefore enough to set up a drawing.
    QPainter &p;
    QColor c;
    // Switches to outline drawing and drops any brush, so a shape that needs both an outline and a
    // filling must set its brush after this call. The width is in box units: 7 units in a 44-pixel
    // icon at scale 0.8 come out about 2.5 pixels wide. Round caps reach half the width beyond the
    // end points.
    void stroke(qreal w = 7)
    {
        QPen pen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }
    // The counterpart of stroke: it removes the outline, so filled shapes keep their exact size.
    // Glyphs that mix lines and solid parts alternate the two calls, since each undoes the other.
    void fill()
    {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
    }
};

// One shape serves all four directions. It points right at angle 0, and because y grows downwards
// a positive angle turns it clockwise: 90 moves the tip from (16, 0) to (0, 16), which is down.
void chevron(QPainter &p, const QColor &c, qreal angle)
{
    Pen pen{p, c};
    pen.stroke(10);
    p.save();
    p.translate(50, 50);
    p.rotate(angle);
    p.drawPolyline(QPolygonF({QPointF(-12, -28), QPointF(16, 0), QPointF(-12, 28)}));
    p.restore();
}

// len is half the shaft, measured from the centre, so the default 34 runs from 16 to 84 in the
// box. The head has a fixed size of 18 units, and callers that place the arrow inside another
// shape pass a shorter len.
void arrow(QPainter &p, const QColor &c, qreal angle, qreal len = 34)
{
    Pen pen{p, c};
    pen.stroke(9);
    p.save();
    p.translate(50, 50);
    p.rotate(angle);
    p.drawLine(QPointF(-len, 0), QPointF(len, 0));
    p.drawPolyline(QPolygonF({QPointF(len - 18, -18), QPointF(len, 0), QPointF(len - 18, 18)}));
    p.restore();
}

void back(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(9);
    QPainterPath path(QPointF(30, 35));
    path.lineTo(62, 35);
    // The arc starts at the top of a circle centred on (62, 53), exactly where the line ended, and
    // runs clockwise to (62, 71). If the rectangle moves, the lines must move too, or arcTo
    // inserts a connecting segment.
    path.arcTo(QRectF(44, 35, 36, 36), 90, -180);
    path.lineTo(30, 71);
    p.drawPath(path);
    p.drawPolyline(QPolygonF({QPointF(44, 21), QPointF(28, 35), QPointF(44, 49)}));
}

// Without the vertical bar this is the minus sign, so both signs share length and thickness.
void plus(QPainter &p, const QColor &c, bool vertical = true)
{
    Pen pen{p, c};
    pen.stroke(11);
    p.drawLine(QPointF(20, 50), QPointF(80, 50));
    if (vertical)
        p.drawLine(QPointF(50, 20), QPointF(50, 80));
}

void check(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(11);
    p.drawPolyline(QPolygonF({QPointF(20, 52), QPointF(42, 74), QPointF(82, 28)}));
}

void cross(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(11);
    p.drawLine(QPointF(26, 26), QPointF(74, 74));
    p.drawLine(QPointF(74, 26), QPointF(26, 74));
}

// Draws a solid disc and then lets inner paint on top. The inner glyph must use another colour
// than c to be visible; the callers pass white.
void circleBadge(QPainter &p, const QColor &c, const std::function<void()> &inner)
{
    Pen pen{p, c};
    pen.fill();
    p.drawEllipse(QRectF(6, 6, 88, 88));
    p.save();
    p.translate(50, 50);
    // Shrinks the inner glyph about the centre of the box rather than its corner: x = 20 lands on
    // 50 - 30 * 0.75 = 27.5, inside the disc.
    p.scale(0.75, 0.75);
    p.translate(-50, -50);
    inner();
    p.restore();
}

void pauseGlyph(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    p.drawRoundedRect(QRectF(28, 22, 14, 56), 3, 3);
    p.drawRoundedRect(QRectF(58, 22, 14, 56), 3, 3);
}

void play(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    p.drawPolygon(QPolygonF({QPointF(32, 20), QPointF(80, 50), QPointF(32, 80)}));
}

void stopGlyph(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    p.drawRoundedRect(QRectF(26, 26, 48, 48), 5, 5);
}

void dots(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(22 + i * 28, 50), 8, 8);
}

void gear(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    p.save();
    p.translate(50, 50);
    // Eight turns of 45 degrees make a full circle. The teeth reach inwards to 22 units from the
    // centre, so the disc of radius 29 drawn next covers their inner ends and joins them.
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(-7, -42, 14, 20), 2, 2);
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 29, 29);
    // The hole is painted white, not cut out, so it stays white on a coloured ground. The restore
    // below also undoes this brush.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 12, 12);
    p.restore();
}

void info(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawEllipse(QRectF(10, 10, 80, 80));
    pen.fill();
    p.drawEllipse(QPointF(50, 30), 6, 6);
    p.drawRoundedRect(QRectF(44, 42, 12, 34), 3, 3);
}

// level runs from 0 to 4: 1 lights only the dot, and each further step lights one more arc from
// the inside out. Unlit parts are still drawn, in dim, so all strengths keep the same outline.
void wifi(QPainter &p, const QColor &c, int level, const QColor &dim)
{
    QPen pen(c, 9, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < 3; ++i) {
        const qreal r = 20 + i * 18;
        // With level 3, arcs 0 and 1 get the full colour and arc 2 is dimmed, because the dot
        // already accounts for one level.
        pen.setColor(i < level - 1 ? c : dim);
        p.setPen(pen);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 45 and spanning 90 centres the arc on the top.
        p.drawArc(QRectF(50 - r, 78 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(level >= 1 ? c : dim);
    p.drawEllipse(QPointF(50, 76), 7, 7);
}

// Meant to go over a finished wifi glyph, in the lower right corner. The solid body is drawn last
// and covers the open ends of the shackle.
void lockBadge(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(5);
    p.drawArc(QRectF(72, 50, 18, 22), 0, 180 * 16);
    pen.fill();
    p.drawRoundedRect(QRectF(68, 62, 26, 22), 3, 3);
}

void ethernet(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawRect(QRectF(36, 12, 28, 22));
    p.drawRect(QRectF(8, 66, 28, 22));
    p.drawRect(QRectF(64, 66, 28, 22));
    p.drawLine(QPointF(50, 34), QPointF(50, 50));
    p.drawLine(QPointF(22, 50), QPointF(78, 50));
    p.drawLine(QPointF(22, 50), QPointF(22, 66));
    p.drawLine(QPointF(78, 50), QPointF(78, 66));
}

void hotspot(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawLine(QPointF(50, 48), QPointF(50, 90));
    p.drawLine(QPointF(36, 90), QPointF(64, 90));
    for (int i = 0; i < 2; ++i) {
        const qreal r = 16 + i * 16;
        // The first arc spans 40 degrees either side of three o'clock, and the second does the
        // same around nine o'clock, so the waves leave the mast on both sides.
        p.drawArc(QRectF(50 - r, 40 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        p.drawArc(QRectF(50 - r, 40 - r, 2 * r, 2 * r), 140 * 16, 80 * 16);
    }
    pen.fill();
    p.drawEllipse(QPointF(50, 40), 7, 7);
}

void cloud(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    QPainterPath path;
    // The circles and the base overlap within one path. The default odd-even rule would leave
    // holes where two of them meet; the winding rule fills the union.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QRectF(12, 44, 34, 34));
    path.addEllipse(QRectF(28, 24, 44, 44));
    path.addEllipse(QRectF(56, 40, 34, 34));
    path.addRect(QRectF(29, 56, 44, 22));
    p.drawPath(path);
}

void usb(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawLine(QPointF(50, 14), QPointF(50, 80));
    p.drawPolyline(QPolygonF({QPointF(50, 66), QPointF(28, 50), QPointF(28, 38)}));
    p.drawPolyline(QPolygonF({QPointF(50, 56), QPointF(72, 42), QPointF(72, 32)}));
    // The solid tips come after the lines so that they cover the line ends.
    pen.fill();
    p.drawPolygon(QPolygonF({QPointF(50, 6), QPointF(40, 20), QPointF(60, 20)}));
    p.drawEllipse(QPointF(50, 84), 9, 9);
    p.drawEllipse(QPointF(28, 34), 6, 6);
    p.drawRect(QRectF(66, 22, 12, 12));
}

// Uses its own two yellows whatever colour is asked for. The c parameter stays only to match the
// other glyph functions.
void folder(QPainter &p, const QColor &c)
{
    Pen pen{p, QColor("#f2b632")};
    pen.fill();
    QPainterPath path(QPointF(8, 22));
    path.lineTo(38, 22);
    path.lineTo(46, 30);
    path.lineTo(92, 30);
    path.lineTo(92, 82);
    path.lineTo(8, 82);
    path.closeSubpath();
    p.drawPath(path);
    // The lighter front panel is painted over the lower part of the back, leaving the tab and a
    // strip above y = 40 in the darker shade.
    p.setBrush(QColor("#f7c95a"));
    p.drawRect(QRectF(8, 40, 84, 42));
    Q_UNUSED(c);
}

void fileG(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(6);
    QPainterPath path(QPointF(20, 8));
    path.lineTo(62, 8);
    path.lineTo(80, 26);
    path.lineTo(80, 92);
    path.lineTo(20, 92);
    path.closeSubpath();
    // Must follow stroke, which clears the brush. The white page then hides whatever lies behind
    // the sheet.
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawPolyline(QPolygonF({QPointF(62, 8), QPointF(62, 26), QPointF(80, 26)}));
    QFont f;
    // A pixel size is scaled by the painter like any other length, so the letter keeps its
    // proportion to the page in every icon size.
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kBlue);
    p.drawText(QRectF(20, 30, 60, 56), Qt::AlignCenter, QStringLiteral("G"));
}

// level is meant to be 1 to 3. It sets the height of the column, while the caller picks the
// matching filling colour.
void thermo(QPainter &p, const QColor &c, int level, const QColor &fillColour)
{
    Pen pen{p, c};
    pen.stroke(6);
    p.drawRoundedRect(QRectF(40, 8, 20, 62), 10, 10);
    p.drawEllipse(QPointF(50, 76), 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(fillColour);
    p.drawEllipse(QPointF(50, 76), 9, 9);
    // Levels 1, 2 and 3 put the top at 47, 32 and 17. The column ends at 72, inside the bulb's
    // filling, so the two join without a gap; a level of 4 would rise above the tube.
    const qreal top = 62 - level * 15;
    p.drawRect(QRectF(46, top, 8, 72 - top));
}

// tip scales only the outlet and the lower end of the taper, so nozzle sizes can be told apart
// while the body stays the same. A tip of 0.6 gives an outlet 4.8 units wide, and 1.6 gives 12.8.
void nozzle(QPainter &p, const QColor &c, qreal tip = 1.0)
{
    Pen pen{p, c};
    pen.fill();
    p.drawRect(QRectF(30, 10, 40, 30));
    p.drawPolygon(QPolygonF({QPointF(30, 44), QPointF(70, 44), QPointF(50 + 6 * tip, 74),
                             QPointF(50 - 6 * tip, 74)}));
    p.drawRect(QRectF(50 - 4 * tip, 74, 8 * tip, 10));
    // The three lines are wider than the block behind them, so only their ends stand out, as fins
    // at both sides.
    pen.stroke(4);
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(22, 16 + i * 9), QPointF(78, 16 + i * 9));
}

void platform(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    p.drawRoundedRect(QRectF(8, 56, 84, 14), 3, 3);
    pen.stroke(6);
    for (int i = 0; i < 3; ++i) {
        const qreal x = 30 + i * 20;
        QPainterPath wave(QPointF(x, 48));
        // The control points lie on opposite sides of x, which bends the line into an S while both
        // ends stay on the same vertical.
        wave.cubicTo(QPointF(x - 8, 38), QPointF(x + 8, 30), QPointF(x, 18));
        p.drawPath(wave);
    }
    p.drawLine(QPointF(22, 70), QPointF(22, 86));
    p.drawLine(QPointF(78, 70), QPointF(78, 86));
}

void spool(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawEllipse(QRectF(12, 12, 76, 76));
    p.drawEllipse(QRectF(36, 36, 28, 28));
    pen.stroke(4);
    p.drawEllipse(QRectF(24, 24, 52, 52));
    pen.stroke(6);
    p.drawLine(QPointF(84, 56), QPointF(96, 96));
}

void wrench(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(14);
    p.drawLine(QPointF(30, 72), QPointF(62, 40));
    pen.stroke(9);
    p.drawArc(QRectF(52, 14, 36, 36), -60 * 16, 270 * 16);
    pen.fill();
    p.drawEllipse(QPointF(26, 76), 10, 10);
}

void cube(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    QPolygonF outline({QPointF(50, 10), QPointF(86, 30), QPointF(86, 70), QPointF(50, 90),
                       QPointF(14, 70), QPointF(14, 30)});
    // The brush is empty after stroke, so the polygon is only an outline and the inner edges stay
    // visible.
    p.drawPolygon(outline);
    p.drawPolyline(QPolygonF({QPointF(14, 30), QPointF(50, 50), QPointF(86, 30)}));
    p.drawLine(QPointF(50, 50), QPointF(50, 90));
}

void camera(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    p.drawRoundedRect(QRectF(6, 30, 88, 58), 10, 10);
    p.drawPolygon(QPolygonF({QPointF(30, 33), QPointF(38, 16), QPointF(62, 16), QPointF(70, 33)}));
    // The lens ring and the flash window are cut out of the body, so the lens
    // reads on the white status-strip glyph as on the grey ones.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(QPointF(50, 59), 23, 23);
    p.drawEllipse(QPointF(81, 42), 5, 5);
    // Normal painting must be back before the inner lens is drawn, and also for badges that
    // callers add afterwards; left in clear mode they would erase pixels instead of colouring
    // them.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawEllipse(QPointF(50, 59), 14, 14);
}

void bulb(QPainter &p, const QColor &c, bool on)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawEllipse(QRectF(26, 10, 48, 48));
    p.drawLine(QPointF(40, 58), QPointF(40, 72));
    p.drawLine(QPointF(60, 58), QPointF(60, 72));
    p.drawLine(QPointF(38, 78), QPointF(62, 78));
    p.drawLine(QPointF(42, 88), QPointF(58, 88));
    if (on) {
        pen.stroke(5);
        p.drawLine(QPointF(12, 20), QPointF(20, 26));
        p.drawLine(QPointF(88, 20), QPointF(80, 26));
        p.drawLine(QPointF(8, 40), QPointF(18, 40));
        p.drawLine(QPointF(92, 40), QPointF(82, 40));
    } else {
        pen.stroke(6);
        p.drawLine(QPointF(14, 90), QPointF(86, 10));
    }
}

// The bell sits left of the centre to leave room on the right for either sound waves or a small
// cross.
void bell(QPainter &p, const QColor &c, bool up)
{
    Pen pen{p, c};
    pen.fill();
    QPainterPath path(QPointF(14, 74));
    path.lineTo(22, 62);
    path.lineTo(22, 40);
    path.cubicTo(QPointF(22, 16), QPointF(62, 16), QPointF(62, 40));
    path.lineTo(62, 62);
    path.lineTo(70, 74);
    path.closeSubpath();
    p.drawPath(path);
    p.drawEllipse(QPointF(42, 82), 7, 7);
    pen.stroke(6);
    if (up) {
        for (int i = 0; i < 2; ++i)
            p.drawArc(QRectF(56 - i * 10, 30 - i * 10, 30 + i * 20, 40 + i * 20), -50 * 16, 100 * 16);
    } else {
        p.drawLine(QPointF(76, 34), QPointF(94, 58));
        p.drawLine(QPointF(94, 34), QPointF(76, 58));
    }
}

void trash(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawLine(QPointF(16, 24), QPointF(84, 24));
    p.drawRect(QRectF(38, 12, 24, 12));
    p.drawPolygon(QPolygonF({QPointF(24, 30), QPointF(76, 30), QPointF(70, 90), QPointF(30, 90)}));
    p.drawLine(QPointF(42, 42), QPointF(42, 78));
    p.drawLine(QPointF(58, 42), QPointF(58, 78));
}

void copyGlyph(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawRoundedRect(QRectF(14, 10, 48, 58), 5, 5);
    // The white filling of the front sheet hides the corner of the back sheet, so the back one has
    // to be drawn first and this brush set after stroke.
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(38, 32, 48, 58), 5, 5);
}

void clock(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(8);
    p.drawEllipse(QRectF(10, 10, 80, 80));
    p.drawPolyline(QPolygonF({QPointF(50, 26), QPointF(50, 50), QPointF(68, 62)}));
}

void house(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(8);
    p.drawPolyline(QPolygonF({QPointF(10, 50), QPointF(50, 14), QPointF(90, 50)}));
    p.drawPolyline(QPolygonF({QPointF(22, 42), QPointF(22, 86), QPointF(78, 86), QPointF(78, 42)}));
    p.drawRect(QRectF(42, 60, 16, 26));
}

void globe(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(6);
    p.drawEllipse(QRectF(10, 10, 80, 80));
    p.drawEllipse(QRectF(32, 10, 36, 80));
    p.drawLine(QPointF(10, 50), QPointF(90, 50));
    p.drawLine(QPointF(18, 30), QPointF(82, 30));
    p.drawLine(QPointF(18, 70), QPointF(82, 70));
}

void grid(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawEllipse(QPointF(22 + i * 28, 22 + j * 28), 8, 8);
}

void reset(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(9);
    // Runs 280 degrees anticlockwise from 60, which leaves a gap at the upper right. The triangle
    // sits at the 60-degree end, so the arrow points into the gap.
    p.drawArc(QRectF(16, 16, 68, 68), 60 * 16, 280 * 16);
    pen.fill();
    p.drawPolygon(QPolygonF({QPointF(60, 6), QPointF(78, 22), QPointF(54, 30)}));
}

void bars(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    // All three bars end at y = 88: 56 + 32, 34 + 54 and 14 + 74.
    p.drawRect(QRectF(14, 56, 16, 32));
    p.drawRect(QRectF(42, 34, 16, 54));
    p.drawRect(QRectF(70, 14, 16, 74));
}

void jogCross(QPainter &p, const QColor &c)
{
    // Draws the same arrowhead four times, turned about the centre, then the cross that links
    // them. Fill is set before save, so restore takes back only the rotation.
    for (int a = 0; a < 360; a += 90) {
        Pen pen{p, c};
        pen.fill();
        p.save();
        p.translate(50, 50);
        p.rotate(a);
        p.drawPolygon(QPolygonF({QPointF(0, -44), QPointF(14, -26), QPointF(-14, -26)}));
        p.restore();
    }
    Pen pen{p, c};
    pen.stroke(7);
    p.drawLine(QPointF(50, 26), QPointF(50, 74));
    p.drawLine(QPointF(26, 50), QPointF(74, 50));
}

void switchGlyph(QPainter &p, bool on, qreal w, qreal h)
{
    // Drawn in pixels over the whole picture, not in the 100-unit box.
    const QRectF track(2, h * 0.2, w - 4, h * 0.6);
    // For a 72x44 picture the track is 26.4 pixels high, and using half of that as corner radius
    // makes its ends full half circles.
    p.setPen(Qt::NoPen);
    p.setBrush(on ? kBlue : kDisabled);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal r = h * 0.38;
    p.setBrush(Qt::white);
    p.setPen(QPen(on ? kBlue : kOff, 2));
    // The knob has a radius of 16.72 at height 44, so its centre lies at x = 53.28 when on and
    // 18.72 when off. The 2-pixel margin leaves room for the outline.
    p.drawEllipse(QPointF(on ? w - r - 2 : r + 2, h / 2), r, r);
}

void eye(QPainter &p, const QColor &c, bool open)
{
    Pen pen{p, c};
    pen.stroke(7);
    QPainterPath path(QPointF(8, 50));
    // A quadratic curve reaches only halfway to its control point, so the lids pass through y = 29
    // and y = 71, not 8 and 92.
    path.quadTo(QPointF(50, 8), QPointF(92, 50));
    path.quadTo(QPointF(50, 92), QPointF(8, 50));
    p.drawPath(path);
    pen.fill();
    p.drawEllipse(QPointF(50, 50), 13, 13);
    if (!open) {
        pen.stroke(7);
        p.drawLine(QPointF(16, 86), QPointF(84, 14));
    }
}

void capGlyph(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawPolygon(QPolygonF({QPointF(50, 14), QPointF(86, 52), QPointF(66, 52), QPointF(66, 84),
                             QPointF(34, 84), QPointF(34, 52), QPointF(14, 52)}));
}

void spaceGlyph(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(8);
    p.drawPolyline(QPolygonF({QPointF(14, 44), QPointF(14, 66), QPointF(86, 66), QPointF(86, 44)}));
}

void backspace(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(7);
    p.drawPolygon(QPolygonF({QPointF(8, 50), QPointF(32, 22), QPointF(90, 22), QPointF(90, 78),
                             QPointF(32, 78)}));
    p.drawLine(QPointF(46, 38), QPointF(70, 62));
    p.drawLine(QPointF(70, 38), QPointF(46, 62));
}

// Filament going into (load) or out of (unload) the nozzle.
void loadGlyph(QPainter &p, const QColor &c, bool in)
{
    // Reuses the nozzle at reduced size, moved so that it stays centred on x = 50 and occupies the
    // lower half. The transform is undone before the filament is drawn, since it would also shrink
    // the line width.
    p.save();
    p.translate(25, 40);
    p.scale(0.5, 0.6);
    nozzle(p, c);
    p.restore();
    Pen pen{p, c};
    pen.stroke(8);
    p.drawLine(QPointF(50, 6), QPointF(50, 36));
    // For loading, the tip at 38 lies below the barbs at 24, so the arrow points down into the
    // nozzle. For unloading, 4 lies above 18 and it points up.
    const qreal tip = in ? 38 : 4;
    const qreal back = in ? 24 : 18;
    p.drawPolyline(QPolygonF({QPointF(38, back), QPointF(50, tip), QPointF(62, back)}));
}

void chip(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    p.drawRoundedRect(QRectF(22, 22, 56, 56), 6, 6);
    pen.stroke(6);
    for (int i = 0; i < 4; ++i) {
        // Gives 30, 43, 56 and 69, which keeps the pins within the body's edges at 22 and 78.
        const qreal v = 30 + i * 13;
        p.drawLine(QPointF(v, 8), QPointF(v, 22));
        p.drawLine(QPointF(v, 78), QPointF(v, 92));
        p.drawLine(QPointF(8, v), QPointF(22, v));
        p.drawLine(QPointF(78, v), QPointF(92, v));
    }
}

void stick(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.fill();
    p.drawRoundedRect(QRectF(26, 34, 48, 60), 6, 6);
    // The plug is an outline, so the two contacts filled in afterwards show up inside it.
    pen.stroke(6);
    p.drawRect(QRectF(34, 8, 32, 26));
    pen.fill();
    p.drawRect(QRectF(40, 16, 7, 7));
    p.drawRect(QRectF(53, 16, 7, 7));
}

// The letters go on top of the cloud and must fit a box 72 units wide at a height of 26 units,
// which limits them to about three characters.
void brand(QPainter &p, const QColor &c, const QString &letters)
{
    cloud(p, c);
    QFont f;
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    // On the white status-strip cloud the letters take the strip's colour.
    p.setPen(c == kWhite ? kStrip : kWhite);
    p.drawText(QRectF(14, 34, 72, 44), Qt::AlignCenter, letters);
}

void listGlyph(QPainter &p, const QColor &c)
{
    Pen pen{p, c};
    pen.stroke(8);
    for (int i = 0; i < 3; ++i) {
        // A point drawn with a round-capped pen becomes a dot as wide as the pen, here 8 units, so
        // the bullets match the lines.
        p.drawPoint(QPointF(18, 26 + i * 24));
        p.drawLine(QPointF(34, 26 + i * 24), QPointF(86, 26 + i * 24));
    }
}

// Draws one glyph by name in a 100 x 100 box.
bool drawGlyph(QPainter &p, const QString &glyph, const QColor &c, const QColor &dim)
{
    // Built once, on the first call, and then only searched. Every entry has the same signature,
    // and those that need no dim colour leave that parameter unnamed. A row in the icon table can
    // use a glyph only if its name is a key here.
    static const QMap<QString, std::function<void(QPainter &, const QColor &, const QColor &)>> glyphs = {
        {"chevron-left", [](QPainter &q, const QColor &k, const QColor &) { chevron(q, k, 180); }},
        {"chevron-right", [](QPainter &q, const QColor &k, const QColor &) { chevron(q, k, 0); }},
        {"chevron-up", [](QPainter &q, const QColor &k, const QColor &) { chevron(q, k, -90); }},
        {"chevron-down", [](QPainter &q, const QColor &k, const QColor &) { chevron(q, k, 90); }},
        {"arrow-up", [](QPainter &q, const QColor &k, const QColor &) { arrow(q, k, -90); }},
        {"arrow-down", [](QPainter &q, const QColor &k, const QColor &) { arrow(q, k, 90); }},
        {"arrow-left", [](QPainter &q, const QColor &k, const QColor &) { arrow(q, k, 180); }},
        {"arrow-right", [](QPainter &q, const QColor &k, const QColor &) { arrow(q, k, 0); }},
        {"arrow-front", [](QPainter &q, const QColor &k, const QColor &) { arrow(q, k, 135); }},
        {"arrow-back", [](QPainter &q, const QColor &k, const QColor &) { arrow(q, k, -45); }},
        {"back", [](QPainter &q, const QColor &k, const QColor &) { back(q, k); }},
        {"plus", [](QPainter &q, const QColor &k, const QColor &) { plus(q, k); }},
        {"minus", [](QPainter &q, const QColor &k, const QColor &) { plus(q, k, false); }},
        {"check", [](QPainter &q, const QColor &k, const QColor &) { check(q, k); }},
        {"cross", [](QPainter &q, const QColor &k, const QColor &) { cross(q, k); }},
        {"check-badge", [](QPainter &q, const QColor &k, const QColor &) { circleBadge(q, k, [&] { check(q, Qt::white); }); }},
        {"cross-badge", [](QPainter &q, const QColor &k, const QColor &) { circleBadge(q, k, [&] { cross(q, Qt::white); }); }},
        {"play-badge", [](QPainter &q, const QColor &k, const QColor &) { circleBadge(q, k, [&] { play(q, Qt::white); }); }},
        {"ring", [](QPainter &q, const QColor &k, const QColor &) { Pen{q, k}.stroke(7); q.drawEllipse(QRectF(10, 10, 80, 80)); }},
        {"pause", [](QPainter &q, const QColor &k, const QColor &) { pauseGlyph(q, k); }},
        {"play", [](QPainter &q, const QColor &k, const QColor &) { play(q, k); }},
        {"stop", [](QPainter &q, const QColor &k, const QColor &) { stopGlyph(q, k); }},
        {"dots", [](QPainter &q, const QColor &k, const QColor &) { dots(q, k); }},
        {"gear", [](QPainter &q, const QColor &k, const QColor &) { gear(q, k); }},
        {"info", [](QPainter &q, const QColor &k, const QColor &) { info(q, k); }},
        {"wifi", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 4, d); }},
        {"wifi-none", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 4, d); cross(q, kRed); }},
        {"wifi1", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 1, d); }},
        {"wifi2", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 2, d); }},
        {"wifi3", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 3, d); }},
        {"wifi4", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 4, d); }},
        {"wifi1-lock", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 1, d); lockBadge(q, k); }},
        {"wifi2-lock", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 2, d); lockBadge(q, k); }},
        {"wifi3-lock", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 3, d); lockBadge(q, k); }},
        {"wifi4-lock", [](QPainter &q, const QColor &k, const QColor &d) { wifi(q, k, 4, d); lockBadge(q, k); }},
        {"ethernet", [](QPainter &q, const QColor &k, const QColor &) { ethernet(q, k); }},
        {"ethernet-none", [](QPainter &q, const QColor &k, const QColor &) { ethernet(q, k); cross(q, kRed); }},
        {"hotspot", [](QPainter &q, const QColor &k, const QColor &) { hotspot(q, k); }},
        {"cloud", [](QPainter &q, const QColor &k, const QColor &) { cloud(q, k); }},
        {"usb", [](QPainter &q, const QColor &k, const QColor &) { usb(q, k); }},
        {"usb-yes", [](QPainter &q, const QColor &k, const QColor &) { usb(q, k); }},
        {"folder", [](QPainter &q, const QColor &k, const QColor &) { folder(q, k); }},
        {"gfile", [](QPainter &q, const QColor &k, const QColor &) { fileG(q, k); }},
        {"thermo", [](QPainter &q, const QColor &k, const QColor &) { thermo(q, k, 2, kRed); }},
        {"thermo1", [](QPainter &q, const QColor &k, const QColor &) { thermo(q, k, 1, kBlue); }},
        {"thermo2", [](QPainter &q, const QColor &k, const QColor &) { thermo(q, k, 2, kOrange); }},
        {"thermo3", [](QPainter &q, const QColor &k, const QColor &) { thermo(q, k, 3, kRed); }},
        {"nozzle", [](QPainter &q, const QColor &k, const QColor &) { nozzle(q, k); }},
        {"nozzle-small", [](QPainter &q, const QColor &k, const QColor &) { nozzle(q, k, 0.6); }},
        {"nozzle-large", [](QPainter &q, const QColor &k, const QColor &) { nozzle(q, k, 1.6); }},
        {"nozzle-check", [](QPainter &q, const QColor &k, const QColor &) {
             // The nozzle moves left to make room. The half-size tick lands at x = 56 to 87 in the
             // lower right corner and is green regardless of the icon's colour.
             q.save(); q.translate(-12, 0); nozzle(q, k); q.restore();
             q.save(); q.translate(46, 46); q.scale(0.5, 0.5); check(q, kGreen); q.restore(); }},
        {"nozzle-temp", [](QPainter &q, const QColor &k, const QColor &) {
             // The save and restore pairs keep the two transforms apart; without them the
             // thermometer would be shifted by the nozzle's offset as well.
             q.save(); q.translate(-14, 0); nozzle(q, k); q.restore();
             q.save(); q.translate(52, 20); q.scale(0.55, 0.7); thermo(q, k, 2, kRed); q.restore(); }},
        {"platform", [](QPainter &q, const QColor &k, const QColor &) { platform(q, k); }},
        {"spool", [](QPainter &q, const QColor &k, const QColor &) { spool(q, k); }},
        {"wrench", [](QPainter &q, const QColor &k, const QColor &) { wrench(q, k); }},
        {"cube", [](QPainter &q, const QColor &k, const QColor &) { cube(q, k); }},
        {"camera", [](QPainter &q, const QColor &k, const QColor &) { camera(q, k); }},
        {"bulb-on", [](QPainter &q, const QColor &k, const QColor &) { bulb(q, k, true); }},
        {"bulb-off", [](QPainter &q, const QColor &k, const QColor &) { bulb(q, k, false); }},
        {"bell-up", [](QPainter &q, const QColor &k, const QColor &) { bell(q, k, true); }},
        {"bell-down", [](QPainter &q, const QColor &k, const QColor &) { bell(q, k, false); }},
        {"trash", [](QPainter &q, const QColor &k, const QColor &) { trash(q, k); }},
        {"copy", [](QPainter &q, const QColor &k, const QColor &) { copyGlyph(q, k); }},
        {"clock", [](QPainter &q, const QColor &k, const QColor &) { clock(q, k); }},
        {"house", [](QPainter &q, const QColor &k, const QColor &) { house(q, k); }},
        {"globe", [](QPainter &q, const QColor &k, const QColor &) { globe(q, k); }},
        {"grid", [](QPainter &q, const QColor &k, const QColor &) { grid(q, k); }},
        {"grid-adjust", [](QPainter &q, const QColor &k, const QColor &) {
             // The arrow stays blue in both states of the icon and goes over the dots, so it has
             // to be drawn after them.
             grid(q, k); arrow(q, kBlue, -90, 20); }},
        {"upgrade", [](QPainter &q, const QColor &k, const QColor &) {
             // The half-length of 26 keeps the arrow clear of the ring, whose radius is 42.
             Pen{q, k}.stroke(7); q.drawEllipse(QRectF(8, 8, 84, 84)); arrow(q, k, -90, 26); }},
        {"reset", [](QPainter &q, const QColor &k, const QColor &) { reset(q, k); }},
        {"bars", [](QPainter &q, const QColor &k, const QColor &) { bars(q, k); }},
        {"jog", [](QPainter &q, const QColor &k, const QColor &) { jogCross(q, k); }},
        {"eye", [](QPainter &q, const QColor &k, const QColor &) { eye(q, k, true); }},
        {"eye-off", [](QPainter &q, const QColor &k, const QColor &) { eye(q, k, false); }},
        {"cap", [](QPainter &q, const QColor &k, const QColor &) { capGlyph(q, k); }},
        {"space", [](QPainter &q, const QColor &k, const QColor &) { spaceGlyph(q, k); }},
        {"backspace", [](QPainter &q, const QColor &k, const QColor &) { backspace(q, k); }},
        {"load", [](QPainter &q, const QColor &k, const QColor &) { loadGlyph(q, k, true); }},
        {"unload", [](QPainter &q, const QColor &k, const QColor &) { loadGlyph(q, k, false); }},
        {"manualload", [](QPainter &q, const QColor &k, const QColor &) {
             // loadGlyph restores the transform it found, so the small wrench can be placed
             // directly from the box's own origin, at the upper right.
             loadGlyph(q, k, true); q.save(); q.translate(56, 0); q.scale(0.44, 0.44); wrench(q, k); q.restore(); }},
        {"chip", [](QPainter &q, const QColor &k, const QColor &) { chip(q, k); }},
        {"stick", [](QPainter &q, const QColor &k, const QColor &) { stick(q, k); }},
        {"list", [](QPainter &q, const QColor &k, const QColor &) { listGlyph(q, k); }},
        {"brand-plimm", [](QPainter &q, const QColor &k, const QColor &) { brand(q, k, QStringLiteral("P")); }},
        {"brand-polar", [](QPainter &q, const QColor &k, const QColor &) { brand(q, k, QStringLiteral("PC")); }},
        {"brand-mmf", [](QPainter &q, const QColor &k, const QColor &) { brand(q, k, QStringLiteral("MMF")); }},
        {"camera-yes", [](QPainter &q, const QColor &k, const QColor &) {
             // The badge occupies the lower right quarter and is painted after the camera, whose
             // cut-outs would otherwise remove parts of it.
             camera(q, k); q.save(); q.translate(50, 50); q.scale(0.5, 0.5); check(q, kGreen); q.restore(); }},
        {"camera-no", [](QPainter &q, const QColor &k, const QColor &) {
             // The camera is drawn in the off grey instead of the requested colour, so the red
             // cross stands out.
             camera(q, kOff); q.save(); q.translate(50, 50); q.scale(0.5, 0.5); cross(q, kRed); q.restore(); }},
        {"usb-no", [](QPainter &q, const QColor &, const QColor &) {
             usb(q, kOff); q.save(); q.translate(50, 50); q.scale(0.5, 0.5); cross(q, kRed); q.restore(); }},
        {"usb-ok", [](QPainter &q, const QColor &k, const QColor &) {
             usb(q, k); q.save(); q.translate(50, 50); q.scale(0.5, 0.5); check(q, kGreen); q.restore(); }},
        {"camera-select", [](QPainter &q, const QColor &k, const QColor &) { camera(q, k); }},
        {"idle", [](QPainter &q, const QColor &k, const QColor &) { clock(q, k); }},
        {"printing", [](QPainter &q, const QColor &k, const QColor &) { cube(q, k); }},
    };
    // Uses find so that an unknown name can be reported. Indexing the constant map would return an
    // empty function, and calling that throws.
    const auto it = glyphs.find(glyph);
    if (it == glyphs.end())
        return false;
    it.value()(p, c, dim);
    return true;
}

// Decides in a fixed order: the row's own colour, then the "top_" prefix, then the ending. The
// prefix comes first so that a status-strip picture stays white whatever its name ends with.
QColor glyphColour(const IconSpec &spec)
{
    if (spec.colour)
        return QColor(QLatin1String(spec.colour));
    const QString base = QFileInfo(spec.name).completeBaseName();
    if (base.startsWith(QLatin1String("top_")))
        return kWhite;
    if (base.endsWith(QLatin1String("_c")) || base.endsWith(QLatin1String("_h")))
        return kBlue;
    if (base.endsWith(QLatin1String("_d")))
        return kDisabled;
    if (base.endsWith(QLatin1String("_n")))
        return kOff;
    return kGrey;
}

// Works in two coordinate systems: switches and plates are drawn in pixels, then the painter is
// changed to the 100-unit box for the glyph. Anything measured in pixels must therefore come
// before the transform.
QImage drawIcon(const IconSpec &spec)
{
    QImage img(spec.width, spec.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn with
    // transparency.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString glyph = QString::fromLatin1(spec.glyph);
    const QColor c = glyphColour(spec);
    const QString base = QFileInfo(spec.name).completeBaseName();
    // Switches leave before the transform is applied, because they are laid out over the whole
    // picture and would otherwise be scaled a second time.
    if (glyph == QLatin1String("switch-on") || glyph == QLatin1String("switch-off")) {
        switchGlyph(p, glyph == QLatin1String("switch-on"), spec.width, spec.height);
        return img;
    }
    if (spec.plate) {
        // A rounded plate behind the glyph (keys, pill buttons); pressed plates are tinted.
        const bool pressed = base.endsWith(QLatin1String("_c")) || base.endsWith(QLatin1String("_h"));
        p.setPen(QPen(QColor("#e0e0e6"), 1));
        p.setBrush(pressed ? QColor("#eaf3ff") : QColor(Qt::white));
        // The half-pixel offset puts the one-pixel outline on pixel centres, so it stays sharp
        // under antialiasing and is not clipped at the edges.
        p.drawRoundedRect(QRectF(0.5, 0.5, spec.width - 1, spec.height - 1), 5, 5);
    }
    // Example: a 70x40 picture at scale 0.6 gets a 24-pixel square, placed 23 pixels from the left
    // and 8 from the top, with one box unit equal to 0.24 pixels.
    const qreal side = qMin(spec.width, spec.height) * spec.scale;
    p.translate((spec.width - side) / 2.0, (spec.height - side) / 2.0);
    // The order matters: the offset above is in pixels and would shrink if scaling came first.
    p.scale(side / 100.0, side / 100.0);
    // On the dark strip the unlit parts are translucent white, because the light grey used
    // elsewhere would look almost as bright as the lit ones.
    const QColor dim = base.startsWith(QLatin1String("top_")) ? QColor(255, 255, 255, 90) : kDisabled;
    // Ending here makes a misspelt glyph in the table fail the build with both names in the
    // message.
    if (!drawGlyph(p, glyph, c, dim)) {
        std::fprintf(stderr, "iconmaker: unknown glyph %s for %s\n", spec.glyph, spec.name);
        std::exit(1);
    }
    return img;
}

QImage drawBackground(const QString &name)
{
    QImage img(240, 320, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 320);
    g.setColorAt(0, QColor("#ffffff"));
    g.setColorAt(1, kPage);
    // The opaque gradient covers every pixel, so this image needs no clearing beforehand.
    p.fillRect(img.rect(), g);
    if (name == QLatin1String("bg1.png")) {
        // The home screen's picture carries the 30-pixel status strip.
        p.fillRect(QRect(0, 0, 240, 30), kStrip);
    } else if (name != QLatin1String("bg.png")) {
        // A faint emblem for the Ethernet and update pages.
        p.translate(70, 20);
        p.scale(1.0, 1.0);
        // The emblem is drawn at one pixel per box unit, from x = 70 to 170, which centres it
        // across the 240 pixels. The result can be ignored because both names are known glyphs.
        drawGlyph(p, name.startsWith(QLatin1String("Ethernet")) ? QStringLiteral("ethernet")
                                                                 : QStringLiteral("upgrade"),
                  QColor("#e6eef9"), kDisabled);
    }
    return img;
}

// The waiting animation: twelve dots on a ring, one bright dot going round.
QByteArray drawWaiting()
{
    // Used both as the number of frames and the number of dots. The bright spot therefore moves
    // one place per frame, and the last frame leads straight into the first.
    const int frames = 12;
    QVector<QRgb> palette;
    // Sixteen shades from full blue towards white. The last one is 15/16 of the way, so even the
    // faintest dot keeps some colour.
    for (int i = 0; i < 16; ++i) {
        const QColor c = QColor::fromRgbF(
            kBlue.redF() + (1 - kBlue.redF()) * i / 16.0, kBlue.greenF() + (1 - kBlue.greenF()) * i / 16.0,
            kBlue.blueF() + (1 - kBlue.blueF()) * i / 16.0);
        palette.append(c.rgb());
    }
    QVector<QImage> images;
    for (int f = 0; f < frames; ++f) {
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        // Without smoothing, each pixel is either an exact palette colour or fully transparent.
        // Blended edges would be forced to the nearest shade or dropped by the GIF writer.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < frames; ++i) {
            // Counts how many frames ago dot i was the bright one. Adding frames keeps the value
            // from going negative: in frame 0, dot 1 gives -1 + 12 = 11, the oldest.
            const int age = (f - i + frames) % frames;
            // Spreads ages 0 to 11 over shades 0 to 15: age 0 is full blue, age 5 takes shade 6
            // and age 11 takes shade 15.
            p.setBrush(QColor::fromRgb(palette[qMin(15, age * 15 / (frames - 1))]));
            // The angle starts at the top and runs clockwise: dot 3 has a quarter turn and lands
            // at (27, 16). Radius 11 plus dot radius 3 keeps the ring inside the 32 pixels.
            const double a = 2 * M_PI * i / frames;
            p.drawEllipse(QPointF(16 + 11 * std::sin(a), 16 - 11 * std::cos(a)), 3, 3);
        }
        images.append(img);
    }
    // Twelve frames of 8 hundredths make a full turn take 0.96 seconds.
    return writeAnimatedGif(images, palette, 8);
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // The write is tried only after a successful open, and a short count is treated as a failure
    // just like an error.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) {
        std::fprintf(stderr, "iconmaker: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

// Runs in a fixed order: pictures, animation, licence text, and the resource description last. A
// name joins the list only after its file was produced, and a failure returns at once, so the
// description is not written for an incomplete set. The exit code is 2 for wrong usage, 1 for a
// failed step and 0 for success.
int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: iconmaker <output folder> <qrc file> <notice> <packages>\n");
        return 2;
    }
    // Must exist before anything is drawn, since the glyphs with letters use fonts, which need a
    // running QGuiApplication.
    QGuiApplication app(argc, argv);
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    // The result is not tested here; if the folder cannot be made, the first save below fails and
    // ends the run.
    QDir().mkpath(outDir);
    QStringList files;
    for (const IconSpec &spec : kIcons) {
        const QString name = QString::fromLatin1(spec.name);
        // Backgrounds are separated by glyph name before drawIcon is called, as drawGlyph has no
        // entry for them.
        const QImage img = QString::fromLatin1(spec.glyph) == QLatin1String("background")
                               ? drawBackground(name)
                               : drawIcon(spec);
        if (!img.save(outDir + QLatin1Char('/') + name, "PNG")) {
            std::fprintf(stderr, "iconmaker: cannot write %s\n", spec.name);
            return 1;
        }
        files << name;
    }
    if (!writeFile(outDir + QStringLiteral("/waiting.gif"), drawWaiting()))
        return 1;
    files << QStringLiteral("waiting.gif");
    if (!assembleLicences(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                          outDir + QStringLiteral("/licenses.txt"))) {
        std::fprintf(stderr, "iconmaker: cannot assemble the licence text\n");
        return 1;
    }
    files << QStringLiteral("licenses.txt");

    // The alias replaces the path on disk, so a picture is reached as :/Resource/icon/Back.png
    // wherever the output folder lies. The path itself is used as given on the command line, and
    // the resource compiler resolves a relative one against the folder of the description file.
    QByteArray qrc("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/Resource/icon\">\n");
    for (const QString &f : files)
        qrc += "  <file alias=\"" + f.toUtf8() + "\">" + (outDir + QLatin1Char('/') + f).toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    return writeFile(QString::fromLocal8Bit(argv[2]), qrc) ? 0 : 1;
}
