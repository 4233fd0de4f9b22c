#include "editors/brelva/CBrelvaMainWin.h"

#include "BrelvaProtocolHelper.h"

CBrelvaMainWin::CBrelvaMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CMainWinBase(QString(), QString(), QString(), QString(), QStringLiteral("Brelva"), QStringLiteral("brelva"),
                   &BrelvaProtocolHelper::GetInstance(), BrelvaProtocolHelper::kImageLength, 50,
                   hideSelectDeviceTypeMenu, parent)
{
    Q_UNUSED(file);
}

CBrelvaMainWin::~CBrelvaMainWin() = default;

void CBrelvaMainWin::ResetInitUI() {}
void CBrelvaMainWin::OnConnectDevice() {}
void CBrelvaMainWin::ResetInputStatus() {}
void CBrelvaMainWin::OnUpdatePopulate() {}
