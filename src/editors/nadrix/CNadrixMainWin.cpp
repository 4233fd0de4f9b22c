/*
 * Builds the Nadrix editor window from the kit's keyboard window and adds its sliders. The
 * constructor lays out the controls, and only sliders get a Nadrix-specific factory. InitUI wires
 * the slider buttons and their group. Presses then show a slider, and the view's edits are written
 * back into the shared preset. InitUI must run before OnSliderBtn_Pressed, because m_sliderGroup
 * stays −1 until then.
 */
#include "editors/nadrix/CNadrixMainWin.h"

#include "editors/nadrix/CNadrixAutoPopulateToolDlg.h"
#include "editors/nadrix/CNadrixBatchSendPresetsDlg.h"
#include "editors/nadrix/CNadrixButtonBtn.h"
#include "editors/nadrix/CNadrixCalibrationBtn.h"
#include "editors/nadrix/CNadrixKeyBtn.h"
#include "editors/nadrix/CNadrixKnobBtn.h"
#include "editors/nadrix/CNadrixLoadPresetDlg.h"
#include "editors/nadrix/CNadrixMIDISetupDlg.h"
#include "editors/nadrix/CNadrixModBtn.h"
#include "editors/nadrix/CNadrixPadBtn.h"
#include "editors/nadrix/CNadrixPitchBtn.h"
#include "editors/nadrix/CNadrixSendPresetDlg.h"
#include "editors/nadrix/CNadrixSliderBtn.h"
#include "editors/nadrix/CNadrixSustainPedalBtn.h"
#include "editors/nadrix/CNadrixViewWin.h"
#include "editors/nadrix/nadrix_layout.h"

#include "kit/WindowLinkDefs.h"

#include "AppDir.h"
#include "Config.h"

// The manual's path joins the application directory with the PDF name the config stores for device
// type nadrix::kDeviceType.
CNadrixMainWin::CNadrixMainWin(QString file, bool hideSelectDeviceType, QWidget* parent)
    : CKeyboardWin(kit::AppPath("image/nadrix/32x32.ico"),
                   QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                               Config::GetInstance().GetPdf(nadrix::kDeviceType)),
                   kit::AppPath("image/nadrix/bk.jpg"), kit::AppPath("image/nadrix/about.jpg"), QStringLiteral("Nadrix"),
                   QLatin1String(nadrix::kFileExtension), &NadrixProtocolHelper::GetInstance(), nadrix::kImageSize,
                   nadrix::kProductCode, hideSelectDeviceType, parent)
{
    // The factory list names only the Slider kind. Every other kind uses the window's default
    // creation.
    Build(pe_layout::nadrix::kLayout, pe_layout::nadrix::kMenuBarHeight, file,
          {{pe_layout::ControlKind::Slider, kit::Make<CNadrixSliderBtn>}});
}

CNadrixMainWin::~CNadrixMainWin() = default;

void CNadrixMainWin::InitUI()
{
    // The slider wiring runs inside the kit's keyboard wiring callback rather than after it.
    WireKeyboard([this]() {
        // Finds nadrix::kSliderCount buttons by the "btnSlider" name prefix and routes each
        // button's press to OnSliderBtn_Pressed.
        m_sliderButtons = kit::keyboard::WireButtons(this, "btnSlider", nadrix::kSliderCount,
                                                     &CNadrixSliderBtn::_OnSliderBtn_Pressed,
                                                     &CNadrixMainWin::OnSliderBtn_Pressed);
        // Whenever the group refreshes slider i, the view shows Records().slider[i].
        m_sliderGroup = AddControlGroup(kit::AsRecordButtons(m_sliderButtons), [this](int i) {
            m_pView->UpdateSliderInfo(i, Records().slider[i], false);
        });
        // Edits made in the view return through OnViewUpdate_SliderInfo into the records.
        connect(m_pView, &CNadrixViewWin::_OnViewUpdate_SliderInfo, this, &CNadrixMainWin::OnViewUpdate_SliderInfo);
    });
    StyleBackground();
}

// Uses the group index stored by InitUI.
void CNadrixMainWin::OnSliderBtn_Pressed(int index) { ShowControl(m_sliderGroup, index); }

void CNadrixMainWin::OnViewUpdate_SliderInfo(int index, const NadrixSlider& slider)
{
    // Stores the edited slider into the shared preset at the given index.
    kit::StoreRecord(Records().slider, index, slider);
}

KIT_LINK_WINDOW(CNadrixMainWin);
