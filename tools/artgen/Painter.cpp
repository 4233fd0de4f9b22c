/*
 * Paints the generated pictures with QPainter from each model's layout table and colours: icons,
 * About pictures, the down arrow, control skins, scene buttons, full controller backgrounds and a
 * contact sheet per model. RenderBackground paints in layers, each over the last: body and plate
 * frame, screen wells and fader slots, the keyboard, every control in its normal state, printed
 * labels and the name plate. Positions of labels, name plate, key bed and trim come from the
 * PicturePlan that PlanPicture builds. RenderArtwork sends one ArtworkFile to the matching painter
 * by its Art value. Skins and scene buttons are drawn on transparent images at the file's size.
 */
#include "Painter.h"

#include "PicturePlan.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <QtMath>

#include <algorithm>

namespace artgen {

namespace {

using pe_layout::ControlKind;
using pe_layout::ControlRect;

// Selection colours of the editors' own widgets, so a skin's hover and
// checked states read the same as the flat-coloured keys and pads.
const QColor kHoverRing(0xAA, 0xC7, 0xE9);
// Ring colour of the pressed state; hover uses kHoverRing.
const QColor kCheckedRing(0x22, 0x5E, 0x92);
// Ink of printed labels, symbols and key captions when not pressed.
const QColor kPrint(0xd8, 0xda, 0xde);

// Premultiplied ARGB filled with transparent, so whatever a skin painter leaves untouched stays
// see-through.
QImage transparentImage(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void drawSelection(QPainter &p, const QRectF &r, qreal radius, int state)
{
    if (state == kNormal)
        return;
    QPen pen(state == kHover ? kHoverRing : kCheckedRing, state == kHover ? 2.0 : 2.5);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1.25, 1.25, -1.25, -1.25), radius, radius);
}

void drawPad(QPainter &p, const QRectF &r, QColor accent, int state)
{
    // Corner radius is 12% of the shorter side: a 50 by 40 pad gets 4.8.
    const qreal radius = qMin(r.width(), r.height()) * 0.12;
    const QRectF body = r.adjusted(1, 1, -1, -1);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    // A pressed pad is lit in the accent colour; the others are grey rubber.
    if (state == kPressed) {
        g.setColorAt(0, accent.lighter(135));
        g.setColorAt(1, accent.darker(115));
    } else {
        g.setColorAt(0, QColor(0x62, 0x66, 0x6d));
        g.setColorAt(1, QColor(0x45, 0x48, 0x4e));
    }
    p.setPen(QPen(QColor(0x15, 0x16, 0x18), 1));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
    // The rubber's soft top edge and a faint glow of the pad's LED.
    p.setPen(QPen(QColor(255, 255, 255, state == kPressed ? 110 : 45), 1));
    p.drawLine(QPointF(body.left() + radius, body.top() + 1.5), QPointF(body.right() - radius, body.top() + 1.5));
    QColor glow = accent;
    // The LED glow line disappears on a pressed pad, whose whole face is already lit.
    glow.setAlpha(state == kPressed ? 0 : 70);
    p.setPen(QPen(glow, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(2.5, 2.5, -2.5, -2.5), radius * 0.7, radius * 0.7);
    drawSelection(p, r, radius, state);
}

void drawKnob(QPainter &p, const QRectF &r, QColor accent, int state)
{
    // The knob is a circle in the shorter side, centred, with a 1 px margin: a 40 by 48 button
    // gives outer 19.
    const qreal side = qMin(r.width(), r.height());
    const QPointF c = r.center();
    const qreal outer = side / 2.0 - 1.0;
    QRadialGradient skirt(c, outer);
    skirt.setColorAt(0.0, QColor(0x4a, 0x4d, 0x53));
    skirt.setColorAt(1.0, QColor(0x18, 0x19, 0x1b));
    p.setPen(QPen(QColor(0x0e, 0x0f, 0x10), 1));
    p.setBrush(skirt);
    p.drawEllipse(c, outer, outer);
    // Grip ridges around the skirt.
    p.setPen(QPen(QColor(0x5c, 0x60, 0x66), qMax(1.0, side / 60.0)));
    // Larger knobs get finer grip: side 48 gives 24 ridges 15 degrees apart, while side 40 or less
    // gives 16.
    const int ridges = side > 40 ? 24 : 16;
    for (int i = 0; i < ridges; ++i) {
        const qreal a = 2 * M_PI * i / ridges;
        const QPointF dir(qCos(a), qSin(a));
        p.drawLine(c + dir * outer * 0.80, c + dir * outer * 0.95);
    }
    const qreal cap = outer * 0.66;
    QLinearGradient capG(c - QPointF(0, cap), c + QPointF(0, cap));
    capG.setColorAt(0, QColor(0x6e, 0x72, 0x79));
    capG.setColorAt(1, QColor(0x33, 0x35, 0x3a));
    p.setPen(QPen(QColor(0x1a, 0x1b, 0x1d), 1));
    p.setBrush(capG);
    p.drawEllipse(c, cap, cap);
    // Pointer at about seven o'clock to one o'clock: a knob at rest turned a little.
    const qreal angle = qDegreesToRadians(state == kPressed ? -60.0 : -120.0);
    // With y pointing down, negative angles point upward: -120 degrees puts the tip up and left,
    // -60 degrees up and right. The line runs from a quarter of the way out to 92% of the cap
    // radius.
    const QPointF tip = c + QPointF(qCos(angle), qSin(angle)) * cap * 0.92;
    p.setPen(QPen(state == kPressed ? accent : QColor(0xf2, 0xf2, 0xf2), qMax(1.5, side / 16.0), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + (tip - c) * 0.25, tip);
    // Hover and pressed rings follow the round skirt instead of drawSelection's rounded rectangle.
    if (state != kNormal) {
        p.setPen(QPen(state == kHover ? kHoverRing : kCheckedRing, state == kHover ? 2.0 : 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, outer - 0.5, outer - 0.5);
    }
    if (state == kPressed) {
        // Lit value ring on the knob's collar.
        p.setPen(QPen(accent, qMax(1.5, side / 20.0), Qt::SolidLine, Qt::RoundCap));
        // drawArc counts sixteenths of a degree. The arc starts at 225 degrees (lower left) and
        // runs 210 degrees clockwise over the top to 15 degrees, just above the right side.
        p.drawArc(QRectF(c.x() - outer * 0.88, c.y() - outer * 0.88, outer * 1.76, outer * 1.76), 225 * 16, -210 * 16);
    }
}

void drawFaderCap(QPainter &p, const QRectF &cap, QColor accent, int state)
{
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    g.setColorAt(0, QColor(0x8a, 0x8e, 0x95));
    g.setColorAt(0.5, QColor(0x5a, 0x5e, 0x64));
    g.setColorAt(1, QColor(0x3a, 0x3d, 0x42));
    p.setPen(QPen(QColor(0x12, 0x13, 0x15), 1));
    p.setBrush(g);
    p.drawRoundedRect(cap, 2, 2);
    p.setPen(QPen(state == kPressed ? accent : QColor(0xf0, 0xf0, 0xf0), qMax(1.0, cap.height() / 10.0)));
    const qreal mid = cap.center().y();
    p.drawLine(QPointF(cap.left() + 2, mid), QPointF(cap.right() - 2, mid));
}

void drawSlider(QPainter &p, const QRectF &r, QColor accent, int state)
{
    // A button at least 1.6 times as tall as wide gets the whole fader. A 20 by 60 button
    // qualifies (60 ≥ 32); a 30 by 40 one draws only the cap.
    if (r.height() >= r.width() * 1.6) {
        // A full fader: slot along the button, cap a little below the middle.
        const qreal slotW = qMax(3.0, r.width() * 0.14);
        const QRectF slot(r.center().x() - slotW / 2, r.top() + 3, slotW, r.height() - 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0c, 0x0c, 0x0d));
        p.drawRoundedRect(slot, slotW / 2, slotW / 2);
        p.setPen(QPen(QColor(0x6a, 0x6d, 0x73), 1));
        for (int i = 0; i <= 8; ++i) {
            // Nine tick marks from top to bottom; i = 0, 4 and 8 are the long ones.
            const qreal y = slot.top() + 3 + (slot.height() - 6) * i / 8.0;
            const qreal len = (i % 4 == 0) ? r.width() * 0.2 : r.width() * 0.1;
            p.drawLine(QPointF(slot.left() - 2 - len, y), QPointF(slot.left() - 2, y));
        }
        // The cap is the smaller of 20% of the height and 70% of the width: 20 by 60 gives 12 px
        // high and 16 px wide, centred at 58% of the height.
        const qreal capH = qMin(r.height() * 0.2, r.width() * 0.7);
        const qreal capW = r.width() * 0.8;
        const QRectF cap(r.center().x() - capW / 2, r.top() + r.height() * 0.58 - capH / 2, capW, capH);
        drawFaderCap(p, cap, accent, state);
    } else {
        // The button is the fader cap; the slot around it belongs to the body.
        drawFaderCap(p, r.adjusted(1, 1, -1, -1), accent, state);
    }
    drawSelection(p, r, 3, state);
}

void drawWheel(QPainter &p, const QRectF &r, QColor accent, int state)
{
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0b), 1));
    p.setBrush(QColor(0x14, 0x15, 0x17));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
    // The wheel face is inset 18% on each side horizontally and 6% vertically inside its dark
    // well.
    const QRectF wheel = r.adjusted(r.width() * 0.18, r.height() * 0.06, -r.width() * 0.18, -r.height() * 0.06);
    QLinearGradient g(wheel.topLeft(), wheel.bottomLeft());
    g.setColorAt(0.0, QColor(0x22, 0x23, 0x26));
    g.setColorAt(0.5, state == kPressed ? accent : QColor(0x70, 0x74, 0x7b));
    g.setColorAt(1.0, QColor(0x22, 0x23, 0x26));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(wheel, 3, 3);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    // Grip lines every 4 px down the face, stopping 2 px short of the bottom.
    for (qreal y = wheel.top() + 3; y < wheel.bottom() - 2; y += 4)
        p.drawLine(QPointF(wheel.left() + 1, y), QPointF(wheel.right() - 1, y));
    drawSelection(p, r, 4, state);
}

// Symbols printed on transport and function keys.
void drawSymbol(QPainter &p, const QRectF &r, const QString &caption, QColor ink)
{
    // Symbols scale with 42% of the shorter side of the already inset rectangle.
    const qreal s = qMin(r.width(), r.height()) * 0.42;
    const QPointF c = r.center();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The tip lies 0.55 size ahead of the centre and the base 0.45 behind, so the triangle spans
    // one size and right chooses which way it points.
    auto triangle = [&](QPointF centre, qreal size, bool right) {
        QPainterPath path;
        const qreal d = right ? 1 : -1;
        path.moveTo(centre + QPointF(-d * size * 0.45, -size * 0.5));
        path.lineTo(centre + QPointF(d * size * 0.55, 0));
        path.lineTo(centre + QPointF(-d * size * 0.45, size * 0.5));
        path.closeSubpath();
        p.drawPath(path);
    };
    if (caption == QLatin1String("PLAY")) {
        triangle(c, s, true);
    } else if (caption == QLatin1String("STOP")) {
        p.drawRect(QRectF(c.x() - s * 0.4, c.y() - s * 0.4, s * 0.8, s * 0.8));
    } else if (caption == QLatin1String("REC")) {
        p.setBrush(QColor(0xe5, 0x3b, 0x35));
        p.drawEllipse(c, s * 0.42, s * 0.42);
    } else if (caption == QLatin1String(">")) {
        // The forward key: an arrow, unlike the play key's solid triangle.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, qMax(1.3, s * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(c - QPointF(s * 0.55, 0), c + QPointF(s * 0.5, 0));
        p.drawPolyline(QPolygonF({c + QPointF(s * 0.1, -s * 0.38), c + QPointF(s * 0.5, 0), c + QPointF(s * 0.1, s * 0.38)}));
    } else if (caption == QLatin1String("FF") || caption == QLatin1String("BANK >")) {
        if (caption == QLatin1String("FF")) {
            triangle(c - QPointF(s * 0.3, 0), s * 0.8, true);
            triangle(c + QPointF(s * 0.3, 0), s * 0.8, true);
        } else {
            triangle(c, s * 0.9, true);
        }
    } else if (caption == QLatin1String("REW") || caption == QLatin1String("BANK <")) {
        if (caption == QLatin1String("REW")) {
            triangle(c - QPointF(s * 0.3, 0), s * 0.8, false);
            triangle(c + QPointF(s * 0.3, 0), s * 0.8, false);
        } else {
            triangle(c, s * 0.9, false);
        }
    } else if (caption == QLatin1String("LOOP")) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, qMax(1.2, s * 0.14)));
        p.drawArc(QRectF(c.x() - s * 0.5, c.y() - s * 0.35, s, s * 0.7), 30 * 16, 300 * 16);
    } else {
        // Any caption without a symbol is printed as text, with MUTE and SOLO shortened to one
        // letter. The size is the smaller of 45% of the height and 1.4 times the width per
        // character, at least 6: "SHIFT" in 40 by 20 gives min(9, 11.2) = 9. qMax keeps an empty
        // caption from dividing by zero.
        QString text = caption;
        if (caption == QLatin1String("MUTE"))
            text = QStringLiteral("M");
        else if (caption == QLatin1String("SOLO"))
            text = QStringLiteral("S");
        p.setPen(ink);
        p.setFont(PrintFont(qMax(6.0, qMin(r.height() * 0.45, r.width() / qMax(1, text.size()) * 1.4)), true));
        p.drawText(r, Qt::AlignCenter, text);
    }
}

void drawKeyButton(QPainter &p, const QRectF &r, QColor accent, int state, const QString &caption, bool transport)
{
    // Corner radius is 18% of the shorter side; transport keys use a slightly lighter gradient
    // than function keys.
    const qreal radius = qMin(r.width(), r.height()) * 0.18;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, transport ? QColor(0x50, 0x53, 0x59) : QColor(0x46, 0x49, 0x4f));
    g.setColorAt(1, transport ? QColor(0x2e, 0x30, 0x34) : QColor(0x2a, 0x2c, 0x30));
    p.setPen(QPen(QColor(0x0f, 0x10, 0x11), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    if (state == kPressed) {
        // The key's backlight.
        QColor lit = accent;
        lit.setAlpha(120);
        p.setPen(Qt::NoPen);
        p.setBrush(lit);
        p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), radius, radius);
    }
    QString symbol = caption;
    // The record-arm key shares the round REC symbol.
    if (caption == QLatin1String("REC ARM"))
        symbol = QStringLiteral("REC");
    // Symbols sit 2 px inside the key and turn white on a pressed key.
    drawSymbol(p, r.adjusted(2, 2, -2, -2), symbol, state == kPressed ? QColor(Qt::white) : kPrint);
    drawSelection(p, r, radius, state);
}

void drawSmallButton(QPainter &p, const QRectF &r, QColor accent, int state, const QString &text)
{
    // The key body is drawn with an empty caption, so only this label is printed on it.
    drawKeyButton(p, r, accent, state, QString(), false);
    p.setPen(state == kPressed ? QColor(Qt::white) : kPrint);
    // Starts at the smaller of 48% of the height and 10 px, then drops one pixel at a time until
    // the text fits the width less 4 px or the size reaches 5.
    QFont f = PrintFont(qMin(r.height() * 0.48, 10.0), true);
    QFontMetricsF fm(f);
    while (f.pixelSize() > 5 && fm.horizontalAdvance(text) > r.width() - 4) {
        f.setPixelSize(f.pixelSize() - 1);
        fm = QFontMetricsF(f);
    }
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

// Colours follow the order of the scene colour names in the file list: green, red, blue, yellow.
// The state is clamped to 0..3.
QColor sceneColour(int state)
{
    static const QColor colours[] = {QColor(0x3c, 0xc0, 0x5a), QColor(0xe8, 0x44, 0x3a), QColor(0x3a, 0x7c, 0xe8), QColor(0xf0, 0xc4, 0x30)};
    return colours[qBound(0, state, 3)];
}

void drawSceneButton(QPainter &p, const QRectF &r, int state, bool lit, const QString &label)
{
    // Unlit buttons are grey; lit ones take the state's colour, with a gradient 25% lighter at the
    // top and 25% darker at the bottom.
    const qreal radius = qMin(r.width(), r.height()) * 0.22;
    QColor base = lit ? sceneColour(state) : QColor(0x44, 0x47, 0x4d);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(1, base.darker(125));
    p.setPen(QPen(QColor(0x10, 0x11, 0x12), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(r.left() + radius, r.top() + 2), QPointF(r.right() - radius, r.top() + 2));
    // Dark text on the lit yellow button; white everywhere else.
    p.setPen(lit && state == 3 ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white));
    QFont f = PrintFont(qMin(r.height() * 0.5, 12.0), true);
    QFontMetricsF fm(f);
    // Same shrink-to-fit as drawSmallButton, starting from at most 12 px.
    while (f.pixelSize() > 5 && fm.horizontalAdvance(label) > r.width() - 4) {
        f.setPixelSize(f.pixelSize() - 1);
        fm = QFontMetricsF(f);
    }
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, label);
}

// One control as it looks on the body or on its button skin.
void drawControl(QPainter &p, const ControlRect &c, const QRectF &r, QColor accent, int state, const QString &capPrint)
{
    // On the body, scene and bank selectors are always drawn unlit with colour 0; their lit
    // colours appear only in the separate scene pictures.
    switch (c.kind) {
    case ControlKind::Pad:
        drawPad(p, r, accent, state);
        break;
    case ControlKind::Knob:
        drawKnob(p, r, accent, state);
        break;
    case ControlKind::Slider:
        drawSlider(p, r, accent, state);
        break;
    case ControlKind::Button:
        drawKeyButton(p, r, accent, state, capPrint, false);
        break;
    case ControlKind::Transport:
        drawKeyButton(p, r, accent, state, capPrint, true);
        break;
    case ControlKind::Pitch:
    case ControlKind::Mod:
        drawWheel(p, r, accent, state);
        break;
    case ControlKind::SustainPedal:
    case ControlKind::Calibration:
    case ControlKind::ModKey:
    case ControlKind::ModTrigger:
        drawSmallButton(p, r, accent, state, capPrint);
        break;
    case ControlKind::SceneButton:
    case ControlKind::PadBank:
        drawSceneButton(p, r, 0, false, capPrint);
        break;
    case ControlKind::Key:
    case ControlKind::Panel:
    case ControlKind::GlobalButton:
    case ControlKind::ConnectButton:
    case ControlKind::StatusLabel:
        break; // keys are drawn as one keyboard; the rest paint themselves
    }
}

// First pass: find the keys' extent relative to the background origin and the highest black-key
// top.
void drawKeyboard(QPainter &p, const pe_layout::ModelLayout &l, const QRectF &bed)
{
    int blackTop = INT_MAX;
    int left = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const ControlRect &c : l) {
        if (c.kind != ControlKind::Key)
            continue;
        if (IsBlackKey(c.index))
            blackTop = std::min(blackTop, c.y - l.backgroundY);
        left = std::min(left, c.x - l.backgroundX);
        right = std::max(right, c.x - l.backgroundX + c.w);
        bottom = std::max(bottom, c.y - l.backgroundY + c.h);
    }
    // A layout with no keys gets no key bed.
    if (left == INT_MAX)
        return;
    // The key bed: a dark well a little larger than the keys; the felt strip
    // above the keys where the well leaves room for it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0d, 0x0d, 0x0e));
    p.drawRoundedRect(bed, 4, 4);
    // The 2 px strip sits 4 px above the black keys and is drawn only when that lands at least 1
    // px below the bed's top. With the bed at 100 and black keys at 106, 102 ≥ 101, so it is
    // drawn.
    if (blackTop - 4 >= bed.top() + 1) {
        p.setBrush(QColor(0xa0, 0x20, 0x20));
        p.drawRect(QRectF(left - 2, blackTop - 4, right - left + 4, 2));
    }
    for (const ControlRect &c : l) {
        if (c.kind != ControlKind::Key || IsBlackKey(c.index))
            continue;
        // Every white key is drawn from the black keys' top down to its own bottom, whatever its y
        // in the table, so all white keys line up at the top.
        const QRectF key(c.x - l.backgroundX, blackTop, c.w, c.y - l.backgroundY + c.h - blackTop);
        QLinearGradient g(key.topLeft(), key.bottomLeft());
        g.setColorAt(0, QColor(0xe6, 0xe6, 0xe3));
        g.setColorAt(0.85, QColor(0xfb, 0xfb, 0xf8));
        g.setColorAt(1, QColor(0xc8, 0xc8, 0xc4));
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
        p.setBrush(g);
        p.drawRoundedRect(key.adjusted(0.5, 0, -0.5, 0), 2, 2);
    }
    // Black keys come last so they lie over the white keys.
    for (const ControlRect &c : l) {
        if (c.kind != ControlKind::Key || !IsBlackKey(c.index))
            continue;
        const QRectF key = PictureRect(l, c);
        // A horizontal gradient gives the black keys a rounded, lit ridge down the middle.
        QLinearGradient g(key.topLeft(), key.topRight());
        g.setColorAt(0, QColor(0x10, 0x10, 0x11));
        g.setColorAt(0.5, QColor(0x3a, 0x3b, 0x3e));
        g.setColorAt(1, QColor(0x10, 0x10, 0x11));
        p.setPen(QPen(QColor(0x05, 0x05, 0x05), 1));
        p.setBrush(g);
        p.drawRoundedRect(key, 1.5, 1.5);
    }
}

// The body with its frame: the plate's outline breaks where a control or a
// widget of the window stands over it; the trim line runs where the plan has
// room for it, along the whole front edge without a plan.
void drawBody(QPainter &p, QSize size, QColor body, QColor accent, const PicturePlan *plan = nullptr)
{
    const QRectF all(QPointF(0, 0), QSizeF(size));
    QLinearGradient g(all.topLeft(), all.bottomLeft());
    g.setColorAt(0, body.lighter(118));
    g.setColorAt(1, body.darker(118));
    p.fillRect(all, g);
    // Brushed finish of the top plate.
    p.setPen(QPen(QColor(255, 255, 255, 7), 1));
    // Faint lines every 3 px give the brushed look.
    for (int y = 0; y < size.height(); y += 3)
        p.drawLine(0, y, size.width(), y);
    const QRectF plate = all.adjusted(kPlateInset, kPlateInset, -kPlateInset, -kPlateInset);
    p.save();
    if (plan) {
        // The clip is the whole image less every footprint and the key bed, each grown by 3 px.
        // The frame lines break around them; toAlignedRect rounds outward.
        QRegion outline(QRect(QPoint(0, 0), size));
        for (const QRectF &r : plan->footprints)
            outline -= QRegion(r.adjusted(-3, -3, 3, 3).toAlignedRect());
        if (!plan->keyBed.isNull())
            outline -= QRegion(plan->keyBed.adjusted(-3, -3, 3, 3).toAlignedRect());
        p.setClipRegion(outline);
    }
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate, 10, 10);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), 9, 9);
    // The clip is dropped again before the trim, which the plan has already placed clear of the
    // controls.
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    if (plan) {
        for (const QRectF &stretch : plan->trimLine)
            p.drawRect(stretch);
    } else {
        // With no plan, one trim strip runs the plate's width less 12 px at each end,
        // kTrimLineRise above the bottom edge.
        p.drawRect(QRectF(plate.left() + 12, all.bottom() - kTrimLineRise, plate.width() - 24, kTrimLineHeight));
    }
}

void drawNamePlate(QPainter &p, const ModelInfo &m, const PicturePlan &plan)
{
    if (plan.namePlate.isNull())
        return;
    const QFont f = NamePlateFont(plan.namePlatePixelSize);
    const QString name = QString::fromLatin1(m.printedName);
    QPainterPath ink;
    // The text's path, laid out from the origin, gives the ink's real top-left. Subtracting it
    // puts the visible letters 1 px inside the plate's corner, whatever the font's ascent or side
    // bearing.
    ink.addText(QPointF(0, 0), f, name);
    p.setFont(f);
    p.setPen(QColor(m.accent));
    p.drawText(plan.namePlate.topLeft() + QPointF(1, 1) - ink.boundingRect().topLeft(), name);
}

void drawLabels(QPainter &p, const PicturePlan &plan)
{
    p.setPen(kPrint);
    for (const PrintedLabel &label : plan.labels) {
        const QFont f = PrintFont(label.pixelSize, true);
        p.setFont(f);
        // Same placement as the name plate, measured with tightBoundingRect so the ink starts 1 px
        // inside the label's box.
        const QRectF ink = QFontMetricsF(f).tightBoundingRect(label.text);
        p.drawText(label.box.topLeft() + QPointF(1, 1) - ink.topLeft(), label.text);
    }
}

void drawControlsOn(QPainter &p, const ModelInfo &m, const PicturePlan &plan)
{
    const pe_layout::ModelLayout &l = *m.layout;
    const QRectF bounds(0, 0, l.backgroundWidth, l.backgroundHeight);
    const QColor accent(m.accent);
    for (const ControlRect &c : l) {
        if (c.kind == ControlKind::Panel) {
            // The controller's screen area, under the editing panel.
            const QRectF r = PictureRect(l, c).adjusted(-4, -4, 4, 4);
            p.setPen(QPen(QColor(0x07, 0x07, 0x08), 1));
            p.setBrush(QColor(0x11, 0x12, 0x14));
            p.drawRoundedRect(r, 6, 6);
            p.setPen(QPen(QColor(255, 255, 255, 25), 1));
            p.drawLine(r.bottomLeft() + QPointF(6, 0.5), r.bottomRight() + QPointF(-6, 0.5));
        }
        if (IsCapFader(c)) {
            // Cap-only fader buttons: draw the slot the cap travels in.
            const QRectF r = PictureRect(l, c);
            // The slot is three cap heights tall, centred on the cap, and clipped to the picture:
            // a cap at y 100, 20 px high, gets a slot from 80 to 140.
            const QRectF slot(r.center().x() - 2, r.top() - r.height(), 4, r.height() * 3);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x0b, 0x0b, 0x0c));
            p.drawRoundedRect(slot.intersected(bounds), 2, 2);
        }
    }
    drawKeyboard(p, l, plan.keyBed);
    // Every control is drawn in the normal state; kinds that paint themselves draw nothing here.
    for (const ControlRect &c : l)
        drawControl(p, c, PictureRect(l, c), accent, kNormal, CapPrint(m, c));
}

QImage renderIcon(const ModelInfo *m, int side)
{
    QImage img = transparentImage(QSize(side, side));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = m ? QColor(m->body) : QColor(0x2a, 0x2c, 0x30);
    const QColor accent = m ? QColor(m->accent) : QColor(0x3a, 0x9a, 0xe8);
    const QRectF r(0.5, 0.5, side - 1, side - 1);
    p.setPen(QPen(accent, side >= 32 ? 2 : 1.5));
    p.setBrush(body);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), side / 6.0, side / 6.0);
    const qreal cell = (side - 8) / 3.0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The batch-edit icon lights every pad of a row at once; a model icon lights a diagonal.
            const bool lit = m ? (row == col) : (row == 1);
            const QRectF pad(4 + col * cell + 0.6, 4 + row * cell + 0.6, cell - 1.2, cell - 1.2);
            p.setPen(Qt::NoPen);
            p.setBrush(lit ? accent : QColor(0x6a, 0x6e, 0x75));
            p.drawRoundedRect(pad, 1, 1);
        }
    return img;
}

QImage renderAbout(const ModelInfo &m)
{
    QImage img(kAboutSize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient g(0, 0, 0, kAboutSize.height());
    g.setColorAt(0, QColor(0x1e, 0x20, 0x24));
    g.setColorAt(1, QColor(0x0e, 0x0f, 0x11));
    p.fillRect(img.rect(), g);
    const QImage controller = RenderBackground(m).scaled(280, 220, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPointF at(20 + (280 - controller.width()) / 2.0, (kAboutSize.height() - controller.height()) / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    // A translucent shadow 4 px right and 5 px down lies under the picture.
    p.drawRoundedRect(QRectF(at + QPointF(4, 5), QSizeF(controller.size())), 6, 6);
    p.drawImage(at, controller);
    const QRectF text(320, 40, 165, 200);
    p.setPen(QColor(m.accent));
    p.setFont(PrintFont(26, true));
    p.drawText(QRectF(text.left(), text.top(), text.width(), 36), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(m.printedName));
    p.setPen(QColor(0xee, 0xee, 0xee));
    p.setFont(PrintFont(15, false));
    p.drawText(QRectF(text.left(), text.top() + 40, text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Preset Editor"));
    p.setPen(QColor(0xa8, 0xab, 0xb0));
    p.setFont(PrintFont(11, false));
    p.drawText(QRectF(text.left(), text.top() + 70, text.width(), 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 4.1.385"));
    p.drawText(QRectF(text.left(), text.top() + 100, text.width(), 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Edit, load, send and save the presets of your %1 controller.").arg(QString::fromLatin1(m.layout->displayName)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(m.accent));
    // A short accent bar separates the printed name from the lines below it.
    p.drawRect(QRectF(text.left(), text.top() + 38, 36, 2));
    return img;
}

QImage renderDownArrow()
{
    QImage img = transparentImage(kDownArrowSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(1, 3);
    path.lineTo(9, 3);
    path.lineTo(5, 8);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawPath(path);
    return img;
}

QString sceneLabel(const ArtworkFile &f, QSize size)
{
    if (f.controlKind == ControlKind::PadBank)
        return QString(QChar('A' + f.state));
    const bool bank = f.model == QLatin1String("gormax");
    if (size.width() >= 40)
        return QStringLiteral("%1 %2").arg(bank ? QStringLiteral("BANK") : QStringLiteral("SCENE")).arg(f.state + 1);
    return QString::number(f.state + 1);
}

} // namespace

QImage RenderBackground(const ModelInfo &m)
{
    const pe_layout::ModelLayout &l = *m.layout;
    QImage img(QSize(l.backgroundWidth, l.backgroundHeight), QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const PicturePlan plan = PlanPicture(m);
    drawBody(p, img.size(), QColor(m.body), QColor(m.accent), &plan);
    drawControlsOn(p, m, plan);
    drawLabels(p, plan);
    drawNamePlate(p, m, plan);
    return img;
}

QImage RenderEmbeddedBackground()
{
    // Shared by three keyboard windows of different sizes and shown "cover":
    // a plain housing with no controls that could sit in the wrong place.
    QImage img(QSize(880, 604), QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // No plan is passed, so the frame runs unbroken and the trim runs along the whole front edge.
    drawBody(p, img.size(), QColor(0x2a, 0x2c, 0x30), QColor(0x5a, 0x60, 0x68));
    return img;
}

QImage RenderArtwork(const ArtworkFile &f)
{
    const ModelInfo *m = f.model.isEmpty() ? nullptr : FindModel(QLatin1String(f.model.toLatin1()));
    switch (f.art) {
    case Art::AppIcon:
        return renderIcon(nullptr, f.size.width());
    case Art::ModelIcon:
        return renderIcon(m, f.size.width());
    case Art::Background:
        return RenderBackground(*m);
    case Art::BackgroundMini:
        // The mini picture is the full background scaled smoothly; aspect is ignored because
        // miniSize rounds each side separately.
        return RenderBackground(*m).scaled(f.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    case Art::About:
        return renderAbout(*m);
    case Art::DownArrow:
        return renderDownArrow();
    case Art::Skin: {
        QImage img = transparentImage(f.size);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The skin's control is found by kind and index and drawn over the whole image at its
        // origin, in the file's state.
        const ControlRect *c = m->layout->find(f.controlKind, f.controlIndex);
        drawControl(p, *c, QRectF(QPointF(0, 0), QSizeF(f.size)), QColor(m->accent), f.state, CapPrint(*m, *c));
        return img;
    }
    case Art::SceneButton: {
        QImage img = transparentImage(f.size);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Scene pictures are lit, and the state picks the colour.
        drawSceneButton(p, QRectF(QPointF(0, 0), QSizeF(f.size)), f.state, true, sceneLabel(f, f.size));
        return img;
    }
    case Art::Guide:
        break;
    }
    return QImage();
}

QImage RenderContactSheet(const ModelInfo &m, const std::vector<ArtworkFile> &files)
{
    struct Tile {
        QImage image;
        QString caption;
    };
    std::vector<Tile> tiles;
    for (const ArtworkFile &f : files) {
        // Only this model's pictures count; a model with two folders shows both.
        if (f.model != m.key || f.art == Art::Guide)
            continue;
        QImage img = RenderArtwork(f);
        // Small skins are shown enlarged so their states can be told apart.
        if (img.width() < 120 && img.height() < 120)
            img = img.scaled(img.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (img.width() > 700)
            img = img.scaledToWidth(700, Qt::SmoothTransformation);
        tiles.push_back({img, f.path});
    }
    const int width = 1480;
    const int gap = 16;
    const int captionH = 16;
    // First pass: flow the tiles into rows to find the sheet height.
    int x = gap, y = 60, rowH = 0;
    std::vector<QPoint> places;
    for (const Tile &t : tiles) {
        const int w = std::max(t.image.width(), 120);
        if (x + w + gap > width) {
            x = gap;
            y += rowH + captionH + gap;
            rowH = 0;
        }
        places.push_back(QPoint(x, y));
        x += w + gap;
        rowH = std::max(rowH, t.image.height());
    }
    // The height comes from the last row's bottom, its caption and a gap.
    const int height = y + rowH + captionH + gap;
    QImage sheet(QSize(width, height), QImage::Format_RGB32);
    sheet.fill(QColor(0xee, 0xee, 0xec));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(PrintFont(24, true));
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRect(gap, 10, width, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1 - %2 pictures").arg(QString::fromLatin1(m.layout->displayName)).arg(tiles.size()));
    p.setFont(PrintFont(10));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const QRect r(places[i], tiles[i].image.size());
        // A checkerboard shows where a picture is transparent.
        for (int cy = r.top(); cy < r.bottom(); cy += 8)
            for (int cx = r.left(); cx < r.right(); cx += 8)
                p.fillRect(QRect(cx, cy, 8, 8).intersected(r), ((cx - r.left()) / 8 + (cy - r.top()) / 8) % 2 ? QColor(0xcc, 0xcc, 0xcc) : QColor(0xff, 0xff, 0xff));
        p.drawImage(r.topLeft(), tiles[i].image);
        p.setPen(QColor(0x30, 0x30, 0x30));
        // Captions show the last two path parts: "image/fennix/knob_hover.png" prints as
        // "fennix/knob_hover.png".
        p.drawText(QRect(r.left(), r.bottom() + 2, std::max(r.width(), 120) + gap, captionH), Qt::AlignLeft | Qt::AlignVCenter,
                   tiles[i].caption.section(QLatin1Char('/'), -2));
    }
    return sheet;
}

} // namespace artgen
