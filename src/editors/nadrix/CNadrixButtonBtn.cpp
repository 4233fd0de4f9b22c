/*
 * Binds a Nadrix function button to its record and chooses its skin picture by index. The picture
 * table covers indices 0 to 4.
 */
#include "editors/nadrix/CNadrixButtonBtn.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

namespace {

// The picture of each function button, by index.
constexpr const char* kFaces[] = {"play", "rec", "right", "stop", "shifp"};

} // namespace

// Connects signal to signal: a selection in the base is re-emitted as _OnButtonBtn_Pressed.
CNadrixButtonBtn::CNadrixButtonBtn(QWidget* parent) : CRecordButtonBase(nadrix::ButtonBinding(), parent)
{
    connect(this, &CRecordButtonBase::_OnSelected, this, &CNadrixButtonBtn::_OnButtonBtn_Pressed);
}

void CNadrixButtonBtn::Init(int index, CNadrixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
    // Guards the kFaces lookup. For example, index 3 gets the "stop" picture, while index 5 or −1
    // gets an empty style sheet.
    const bool known = index >= 0 && index < static_cast<int>(sizeof kFaces / sizeof kFaces[0]);
    setStyleSheet(known ? kit::SkinStyleSheet(QStringLiteral("nadrix"), QLatin1String(kFaces[index])) : QString());
    update();
}
