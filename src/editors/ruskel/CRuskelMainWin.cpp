/*
 * Ruskel editor window. The constructor hands the kit keyboard window its icon, manual, background
 * and about pictures, name, file extension, protocol helper, image size and product code. It then
 * builds the controls from the Ruskel layout. InitUI wires the keyboard and styles the background.
 * The classes the window creates are the ones named in ruskel::WindowModel.
 */
#include "editors/ruskel/CRuskelMainWin.h"

#include "editors/ruskel/CRuskelAutoPopulateToolDlg.h"
#include "editors/ruskel/CRuskelBatchSendPresetsDlg.h"
#include "editors/ruskel/CRuskelButtonBtn.h"
#include "editors/ruskel/CRuskelCalibrationBtn.h"
#include "editors/ruskel/CRuskelKeyBtn.h"
#include "editors/ruskel/CRuskelKnobBtn.h"
#include "editors/ruskel/CRuskelLoadPresetDlg.h"
#include "editors/ruskel/CRuskelMIDISetupDlg.h"
#include "editors/ruskel/CRuskelModBtn.h"
#include "editors/ruskel/CRuskelPadBtn.h"
#include "editors/ruskel/CRuskelPitchBtn.h"
#include "editors/ruskel/CRuskelSendPresetDlg.h"
#include "editors/ruskel/CRuskelSustainPedalBtn.h"
#include "editors/ruskel/CRuskelViewWin.h"
#include "editors/ruskel/ruskel_layout.h"

#include "kit/WindowLinkDefs.h"

#include "AppDir.h"
#include "Config.h"

// The manual path is the application directory, a slash, and the PDF name that Config holds for
// ruskel::kDeviceType.
CRuskelMainWin::CRuskelMainWin(QString file, bool hideSelectDeviceType, QWidget* parent)
    : CKeyboardWin(kit::AppPath("image/ruskel/32x32.ico"),
                   QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                               Config::GetInstance().GetPdf(ruskel::kDeviceType)),
                   kit::AppPath("image/ruskel/bk.jpg"), kit::AppPath("image/ruskel/about.jpg"), QStringLiteral("Ruskel"),
                   QLatin1String(ruskel::kFileExtension), &RuskelProtocolHelper::GetInstance(), ruskel::kImageSize,
                   ruskel::kProductCode, hideSelectDeviceType, parent)
{
    // The menu bar height goes in with the layout because the layout's rectangles are measured
    // below the menu bar.
    Build(pe_layout::ruskel::kLayout, pe_layout::ruskel::kMenuBarHeight, file);
}

CRuskelMainWin::~CRuskelMainWin() = default;

void CRuskelMainWin::InitUI()
{
    // The callback given to WireKeyboard does nothing, so wiring adds no Ruskel-specific step.
    WireKeyboard([]() {});
    StyleBackground();
}

KIT_LINK_WINDOW(CRuskelMainWin);
