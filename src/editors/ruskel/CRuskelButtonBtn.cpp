/*
 * Ruskel function button: bound to the button records for selection and drag and drop, with its
 * skin picture chosen from its index in Init.
 */
#include "editors/ruskel/CRuskelButtonBtn.h"

#include "editors/ruskel/RuskelTables.h"

#include "kit/WindowLink.h"

namespace {

// The picture of each function button, by index.
constexpr const char* kFaces[] = {"play", "rec", "right", "stop", "shifp"};

} // namespace

CRuskelButtonBtn::CRuskelButtonBtn(QWidget* parent) : CRecordButtonBase(ruskel::ButtonBinding(), parent)
{
    connect(this, &CRecordButtonBase::_OnSelected, this, &CRuskelButtonBtn::_OnButtonBtn_Pressed);
}

void CRuskelButtonBtn::Init(int index, CRuskelMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
    // The index picks a face only inside kFaces' five entries: index 4 gives the "shifp" picture.
    // An index of -1 or 5 clears the style sheet instead of reading outside the array.
    const bool known = index >= 0 && index < static_cast<int>(sizeof kFaces / sizeof kFaces[0]);
    setStyleSheet(known ? kit::SkinStyleSheet(QStringLiteral("ruskel"), QLatin1String(kFaces[index])) : QString());
    // Repaints at once so the new style sheet shows.
    update();
}
