#include "PicturePlan.h"

#include "ArtworkList.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>

namespace artgen {

namespace {

using pe_layout::ControlKind;
using pe_layout::ControlRect;
using pe_layout::ModelLayout;

// Air kept around what is printed: a label from the controls, the widgets and
// other labels; the name plate a little more.
constexpr qreal kLabelAir = 1;
constexpr qreal kLabelToLabelAir = 2;
constexpr qreal kPlateAir = 6;
constexpr qreal kPlateToLabelAir = 10;

// Captions that are the symbol or word printed on a key's own cap.
bool isCapSymbol(const char *caption)
{
    static const QSet<QString> symbols = {
        QStringLiteral("PLAY"), QStringLiteral("STOP"), QStringLiteral("REC"), QStringLiteral("REC ARM"),
        QStringLiteral(">"), QStringLiteral("FF"), QStringLiteral("REW"), QStringLiteral("LOOP"),
        QStringLiteral("BANK <"), QStringLiteral("BANK >"), QStringLiteral("MUTE"), QStringLiteral("SOLO"),
        QStringLiteral("SHIFT"),
    };
    return symbols.contains(QString::fromLatin1(caption));
}

// True when one skin picture dresses several controls of this kind that carry
// different prints (the six transport keys share one "transportkey" skin):
// such a skin stays blank and the print goes on the body beside the key.
bool skinSharedAcrossCaptions(const ModelInfo &m, ControlKind kind)
{
    int skins = 0;
    for (const detail::SkinRow &row : detail::kSkins)
        if (m.key == QLatin1String(row.model) && row.kind == kind)
            ++skins;
    if (skins == 0)
        return false;
    QSet<QString> captions;
    for (const ControlRect &c : *m.layout)
        if (c.kind == kind && c.caption)
            captions.insert(QString::fromLatin1(c.caption));
    return captions.size() > skins;
}

// Whether the control's caption is printed on the body beside it. Keys with
// a symbol of their own carry it on the cap; a name on a cap would hide under
// the editors' opaque buttons and the scene pictures.
bool printedBeside(const ModelInfo &m, const ControlRect &c)
{
    if (!c.caption)
        return false;
    switch (c.kind) {
    case ControlKind::Key:
    case ControlKind::Panel:
    case ControlKind::GlobalButton:
    case ControlKind::ConnectButton:
    case ControlKind::StatusLabel:
    case ControlKind::SustainPedal:
    case ControlKind::Calibration:
        return false;
    case ControlKind::Button:
    case ControlKind::Transport:
        return !isCapSymbol(c.caption) || skinSharedAcrossCaptions(m, c.kind);
    default:
        return true;
    }
}

QRectF footprintOf(const ModelLayout &l, const ControlRect &c)
{
    const QRectF r = PictureRect(l, c);
    if (c.kind == ControlKind::Panel)
        return r.adjusted(-4, -4, 4, 4); // the screen's bezel
    if (IsCapFader(c))
        return r.united(QRectF(r.center().x() - 2, r.top() - r.height(), 4, r.height() * 3));
    return r;
}

bool overlapsHorizontally(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() && b.left() < a.right();
}

// The well around the keys, kept clear of whatever stands above or below it.
QRectF keyBedOf(const ModelLayout &l, const std::vector<QRectF> &footprints)
{
    qreal blackTop = INT_MAX, left = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool anyKey = false;
    for (const ControlRect &c : l) {
        if (c.kind != ControlKind::Key)
            continue;
        anyKey = true;
        const QRectF r = PictureRect(l, c);
        if (IsBlackKey(c.index))
            blackTop = std::min(blackTop, r.top());
        left = std::min(left, r.left());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    if (!anyKey)
        return QRectF();
    QRectF bed(left - 6, blackTop - 8, right - left + 12, bottom - blackTop + 14);
    std::size_t i = 0;
    for (const ControlRect &c : l) {
        const QRectF &f = footprints[i++];
        if (c.kind == ControlKind::Key || !overlapsHorizontally(f, bed))
            continue;
        if (f.bottom() <= blackTop && f.bottom() + 2 > bed.top())
            bed.setTop(f.bottom() + 2);
        if (f.top() >= bottom && f.top() - 2 < bed.bottom())
            bed.setBottom(f.top() - 2);
    }
    return bed;
}

bool isWindowWidget(ControlKind kind)
{
    return kind == ControlKind::ConnectButton || kind == ControlKind::StatusLabel || kind == ControlKind::GlobalButton;
}

// The trim line runs along the front edge where nothing stands on it; a
// stretch too short to read as a line is left out. Where the window's
// Connect, status or Global row stands on the edge the body has no trim line:
// broken around them, it would read as underlining them.
std::vector<QRectF> trimLineOf(const ModelLayout &l, const QRectF &bounds, const std::vector<QRectF> &footprints,
                               const QRectF &keyBed)
{
    const qreal air = 6;
    const qreal minimum = 60;
    const QRectF line(bounds.left() + kPlateInset + 12, bounds.bottom() - kTrimLineRise,
                      bounds.width() - 2 * (kPlateInset + 12), kTrimLineHeight);
    auto crosses = [&](const QRectF &f) {
        const QRectF near = f.adjusted(-air, -air, air, air);
        return near.top() < line.bottom() && line.top() < near.bottom();
    };
    std::vector<std::pair<qreal, qreal>> taken;
    std::size_t row = 0;
    for (const ControlRect &c : l) {
        const QRectF &f = footprints[row++];
        if (!crosses(f))
            continue;
        if (isWindowWidget(c.kind))
            return {};
        taken.emplace_back(f.left() - air, f.right() + air);
    }
    if (!keyBed.isNull() && crosses(keyBed))
        taken.emplace_back(keyBed.left() - air, keyBed.right() + air);
    std::sort(taken.begin(), taken.end());
    std::vector<QRectF> stretches;
    qreal from = line.left();
    auto close = [&](qreal to) {
        if (to - from >= minimum)
            stretches.emplace_back(from, line.top(), to - from, line.height());
    };
    for (const auto &t : taken) {
        if (t.first > from)
            close(std::min(t.first, line.right()));
        from = std::max(from, t.second);
    }
    close(line.right());
    return stretches;
}

struct Obstacles {
    std::vector<QRectF> drawn; // controls, widgets and the key bed
    std::vector<QRectF> printed;

    bool blocks(const QRectF &box, qreal airToDrawn, qreal airToPrinted) const
    {
        const QRectF nearDrawn = box.adjusted(-airToDrawn, -airToDrawn, airToDrawn, airToDrawn);
        for (const QRectF &r : drawn)
            if (nearDrawn.intersects(r))
                return true;
        const QRectF nearPrinted = box.adjusted(-airToPrinted, -airToPrinted, airToPrinted, airToPrinted);
        for (const QRectF &r : printed)
            if (nearPrinted.intersects(r))
                return true;
        return false;
    }
};

QRectF labelBox(const QRectF &control, QSizeF size, LabelSide side, qreal gap)
{
    QPointF at;
    switch (side) {
    case LabelSide::Below:
        at = QPointF(control.center().x() - size.width() / 2, control.bottom() + gap);
        break;
    case LabelSide::Right:
        at = QPointF(control.right() + gap, control.center().y() - size.height() / 2);
        break;
    case LabelSide::Left:
        at = QPointF(control.left() - gap - size.width(), control.center().y() - size.height() / 2);
        break;
    }
    // Whole pixels keep the small type crisp.
    return QRectF(QPointF(std::round(at.x()), std::round(at.y())), size);
}

// Every label of one kind goes on the same side at the same distance and
// size: the first of (size, side, gap) at which all of them find room. A kind
// with no such place is left unlabelled, which the artwork test reports.
std::vector<PrintedLabel> placeKind(ControlKind kind, const std::vector<const ControlRect *> &rows,
                                    const std::vector<QRectF> &controls, const QRectF &printArea,
                                    const Obstacles &obstacles)
{
    for (int px : {9, 8, 7}) {
        const QFontMetricsF fm(PrintFont(px, true));
        for (LabelSide side : {LabelSide::Below, LabelSide::Right, LabelSide::Left}) {
            for (qreal gap : {3.0, 2.0, 1.0}) {
                std::vector<PrintedLabel> labels;
                Obstacles taken = obstacles;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    const QString text = QString::fromLatin1(rows[i]->caption);
                    const QRectF ink = fm.tightBoundingRect(text);
                    const QSizeF size(std::ceil(ink.width()) + 2, std::ceil(ink.height()) + 2);
                    const QRectF box = labelBox(controls[i], size, side, gap);
                    if (!printArea.contains(box) || taken.blocks(box, kLabelAir, kLabelToLabelAir))
                        break;
                    taken.printed.push_back(box);
                    labels.push_back({kind, rows[i]->index, text, box, side, px});
                }
                if (labels.size() == rows.size())
                    return labels;
            }
        }
    }
    return {};
}

// The ink of the model name, found by painting it, letter spacing included.
QRectF nameInk(const QFont &font, const QString &name)
{
    QPainterPath path;
    path.addText(QPointF(0, 0), font, name);
    return path.boundingRect();
}

} // namespace

QFont PrintFont(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("Noto Sans"));
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont NamePlateFont(int pixelSize)
{
    QFont f = PrintFont(pixelSize, true);
    f.setLetterSpacing(QFont::PercentageSpacing, 115);
    return f;
}

QRectF PictureRect(const ModelLayout &l, const ControlRect &c)
{
    return QRectF(c.x - l.backgroundX, c.y - l.backgroundY, c.w, c.h);
}

bool IsBlackKey(int index)
{
    switch (index % 12) {
    case 1: case 3: case 6: case 8: case 10:
        return true;
    default:
        return false;
    }
}

bool IsCapFader(const ControlRect &c)
{
    return c.kind == ControlKind::Slider && c.h < c.w * 1.6;
}

QString CapPrint(const ModelInfo &m, const ControlRect &c)
{
    switch (c.kind) {
    case ControlKind::SustainPedal: return QStringLiteral("SUS");
    case ControlKind::Calibration: return QStringLiteral("CAL");
    case ControlKind::Button:
    case ControlKind::Transport:
        return c.caption && !printedBeside(m, c) ? QString::fromLatin1(c.caption) : QString();
    default: return QString();
    }
}

PicturePlan PlanPicture(const ModelInfo &m)
{
    const ModelLayout &l = *m.layout;
    PicturePlan plan;
    const QRectF bounds(0, 0, l.backgroundWidth, l.backgroundHeight);
    // Two pixels of air inside the plate's outline and above the trim line.
    const qreal side = kPlateInset + 4;
    plan.printArea = QRectF(side, side, bounds.width() - 2 * side, bounds.height() - side - kTrimLineRise - 2);

    for (const ControlRect &c : l)
        plan.footprints.push_back(footprintOf(l, c));
    plan.keyBed = keyBedOf(l, plan.footprints);
    plan.trimLine = trimLineOf(l, bounds, plan.footprints, plan.keyBed);

    Obstacles obstacles;
    std::size_t row = 0;
    for (const ControlRect &c : l) {
        if (c.kind != ControlKind::Key)
            obstacles.drawn.push_back(plan.footprints[row]);
        ++row;
    }
    if (!plan.keyBed.isNull())
        obstacles.drawn.push_back(plan.keyBed);

    // Kinds in a fixed order and rows by index, whatever order the table has.
    for (int k = 0; k <= static_cast<int>(ControlKind::StatusLabel); ++k) {
        const ControlKind kind = static_cast<ControlKind>(k);
        std::vector<std::pair<const ControlRect *, QRectF>> rows;
        row = 0;
        for (const ControlRect &c : l) {
            if (c.kind == kind && printedBeside(m, c))
                rows.emplace_back(&c, plan.footprints[row]);
            ++row;
        }
        if (rows.empty())
            continue;
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first->index < b.first->index; });
        std::vector<const ControlRect *> controls;
        std::vector<QRectF> footprints;
        for (const auto &r : rows) {
            controls.push_back(r.first);
            footprints.push_back(r.second);
        }
        for (const PrintedLabel &label : placeKind(kind, controls, footprints, plan.printArea, obstacles)) {
            obstacles.printed.push_back(label.box);
            plan.labels.push_back(label);
        }
    }

    const QString name = QString::fromLatin1(m.printedName);
    for (int px : {30, 24, 18, 14, 11}) {
        const QSizeF ink = nameInk(NamePlateFont(px), name).size();
        const QSizeF size(std::ceil(ink.width()) + 2, std::ceil(ink.height()) + 2);
        const QRectF area = plan.printArea.adjusted(8, 4, -8, -4);
        // The lowest free spot, from the right: where makers print names.
        std::vector<QPointF> places = {{area.right() - size.width(), area.bottom() - size.height()}};
        for (qreal y = area.bottom() - size.height(); y >= area.top(); y -= 6)
            for (qreal x = area.right() - size.width(); x >= area.left(); x -= 6)
                places.emplace_back(x, y);
        for (const QPointF &at : places) {
            const QRectF box(QPointF(std::floor(at.x()), std::floor(at.y())), size);
            if (!area.contains(box) || obstacles.blocks(box, kPlateAir, kPlateToLabelAir))
                continue;
            plan.namePlate = box;
            plan.namePlatePixelSize = px;
            return plan;
        }
    }
    return plan;
}

} // namespace artgen
