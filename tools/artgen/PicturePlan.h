// Where a controller picture puts what it prints: the control labels, the
// name plate, the key bed and the frame lines, worked out from the layout
// table so that nothing printed hides under a control or a window widget.
// The painter draws from this plan and the artwork test checks it.
#pragma once

#include "ModelCatalog.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

namespace artgen {

// The frame drawn on every body: the plate's outline this far inside the
// edges, and the trim line along the front edge this far above the bottom.
inline constexpr qreal kPlateInset = 5;
inline constexpr qreal kTrimLineRise = 10;
inline constexpr qreal kTrimLineHeight = 2;

enum class LabelSide { Below, Right, Left };

struct PrintedLabel {
    pe_layout::ControlKind kind;
    int index;
    QString text;
    QRectF box;     // the ink of the text with a pixel of air, in picture pixels
    LabelSide side; // the same for every label of a kind
    int pixelSize;
};

struct PicturePlan {
    QRectF printArea;                 // inside the frame lines: labels and the name plate stay in it
    QRectF keyBed;                    // the dark well under the keys; null without keys
    std::vector<QRectF> trimLine;     // the stretches of the front trim line clear of controls and widgets
    std::vector<QRectF> footprints;   // what each row of the layout covers when drawn (fader slots, panel bezel)
    std::vector<PrintedLabel> labels; // in kind order, then by index
    QRectF namePlate;                 // ink of the model name; null when it found no free place
    int namePlatePixelSize = 0;
};

// The type printed on the controllers, and the spaced capitals of the name plate.
QFont PrintFont(qreal pixelSize, bool bold = false);
QFont NamePlateFont(int pixelSize);

// A row's rectangle in picture pixels.
QRectF PictureRect(const pe_layout::ModelLayout &layout, const pe_layout::ControlRect &c);

// Black keys by their index from the bottom C.
bool IsBlackKey(int index);

// A fader drawn as its cap only, the slot it travels in belonging to the body.
bool IsCapFader(const pe_layout::ControlRect &c);

// The word or symbol on a control's own cap (and on its skin); empty when the
// control's name is printed beside it instead.
QString CapPrint(const ModelInfo &model, const pe_layout::ControlRect &c);

PicturePlan PlanPicture(const ModelInfo &model);

} // namespace artgen
