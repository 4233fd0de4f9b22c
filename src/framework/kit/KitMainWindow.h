// The main-window wiring every model editor shares: the form built from the
// model's layout and menu tables, the background picture, the status label and
// Connect button with their guarded connection check, the Global button, the
// groups of control buttons that show their page on the panel, and the mouse
// handling that ends a panel edit before anything else acts.
#pragma once

#include "HardwareSteps.h"
#include "MainWinBase.h"

#include "kit/ControlLayout.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CBtnBase;
class CRecordButtonBase;
class QLabel;
class QPushButton;

namespace kit {


// One menu action of the form. `menu` is 0 File, 1 Tools, 2 Window, 3 Help, or
// -1 for an action that the form creates but puts in no menu.
struct MenuAction
{
    const char* name;
    const char* formCaption; // the form's caption
    const char* caption;     // the caption set by InitUI; nullptr keeps the form's
    const char* shortcut;    // nullptr: none
    int menu;
    bool separatorAfter;
};

struct MenuTable
{
    const char* menus[4][2]; // {object name, title}
    const MenuAction* actions;
    int count;
};

// The File, Tools, Window and Help menus most editor forms have: the sixteen
// connected actions and, with `sceneActions`, the two scene actions of the
// form that sit in no menu.
const MenuTable& StandardMenus(bool sceneActions);

// The window's own style: the embedded background picture behind the central widget.
extern const char* const kEmbeddedBackgroundStyle;
// The menu rows most editors share, in menu order: File, Tools (Batch Edit
// Tool, and Batch Send Presets when `batchSend`), Window and Help, with the
// form's captions and the final ones; with `sceneActions` also the form's two
// scene actions, in no menu.
std::vector<MenuAction> StandardMenuActions(bool batchSend, bool sceneActions = false);
// A table over `actions` (which must outlive it) with the four usual menus.
MenuTable StandardMenuTable(const std::vector<MenuAction>& actions);

// What the status label shows after a connection check.
struct StatusLook
{
    QString connectedStyle;
    QString disconnectedStyle;
};

// The label style "QLabel{ color:%1; font-family:'Arial'; ...}" in `color` at `points`.
QString ArialStatusStyle(const char* color, int points);

// One kind of the layout table and the widget the form makes for it.
struct FormWidget
{
    pe_layout::ControlKind kind;
    QWidget* (*create)(QWidget* parent);
};

template <class Widget>
QWidget* Make(QWidget* parent)
{
    return new Widget(parent);
}
// The status label as a designer form leaves it, "TextLabel".
QWidget* MakeStatusLabel(QWidget* parent);
// The status label of the forms that caption it "connectStatus".
QWidget* MakeConnectStatusLabel(QWidget* parent);

// "<application directory>/<relative>".
QString AppPath(const char* relative);

// The children `<prefix>0` .. `<prefix><count - 1>` of `window`, in that
// order (null where one is missing).
template <class Child>
std::vector<Child*> FindNumbered(const QWidget* window, const char* prefix, int count)
{
    std::vector<Child*> children;
    for (int i = 0; i < count; ++i)
        children.push_back(window->findChild<Child*>(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i)));
    return children;
}

template <class Button>
std::vector<CRecordButtonBase*> AsRecordButtons(const std::vector<Button*>& buttons)
{
    return std::vector<CRecordButtonBase*>(buttons.begin(), buttons.end());
}

} // namespace kit

class CKitMainWin : public CMainWinBase
{
    Q_OBJECT
public:
    using CMainWinBase::CMainWinBase;
    ~CKitMainWin() override;

    // Ends an edit in progress on the panel; nothing without a panel.
    void ResetInputStatus();
    // Redraws the page of the checked control from the preset (after the
    // batch-edit tool wrote records); nothing while the Global page is selected.
    void OnUpdatePopulate();
    // The connection check with the 100 ms guard: -2 when refused, else 0.
    int CheckConnection();
    // The Connect button's handler: ends an edit in progress on the panel,
    // then runs the window's connection check.
    virtual void OnConnectBtn_Pressed();
    int DeviceIndex() const { return m_nDeviceIndex; }

    QLabel* StatusLabel() const { return m_pStatusLabel; }

protected:
    using WidgetFactory = std::function<QWidget*(const pe_layout::ControlRect& row, QWidget* parent)>;

    // Builds the window's form: fixed size, central widget with one widget per
    // layout row (`create` returns nullptr to skip a row), made in the rows'
    // order, which is thus the form's stacking and Tab order; and the in-window
    // menu bar with the table's actions under their form captions.
    void BuildForm(const pe_layout::ModelLayout& layout, int menuBarHeight, const kit::MenuTable& menus,
                   const WidgetFactory& create);
    // The form widgets every model has: the Global and Connect buttons
    // (CBtnBase) and the status label showing `statusText`; nullptr for any
    // other row.
    static QWidget* CreateSharedWidget(const pe_layout::ControlRect& row, QWidget* parent, const QString& statusText);
    // WireConnection on the form's "textConnectStatus" and
    // "btnCheckConnectStatus", green when connected and yellow when not, in
    // Arial at `statusPoints`.
    void WireStandardConnection(const HardwareSteps::HardwareModel& model, int statusPoints);
    // The same with the widgets made by kind from a table; kinds it lacks are skipped.
    void BuildForm(const pe_layout::ModelLayout& layout, int menuBarHeight, const kit::MenuTable& menus,
                   const std::vector<kit::FormWidget>& widgets);
    // Final captions, handlers, the hidden "Select Device Type" and the
    // menu-bar filter.
    void WireMenus(const kit::MenuTable& menus);
    // Minimum and maximum size become the current size.
    void FixWindowSize();
    // The background picture (the window's own unless another is named) in a
    // label of the window, below the menu bar.
    void PlaceBackground(const QString& picturePath = QString());
    // The background picture (the window's own unless another is named) as
    // the central widget's style, when it loads; else the embedded picture of
    // kEmbeddedBackgroundStyle, which the window carries from the start.
    void StyleBackground(const QString& picturePath = QString());
    // The status label and Connect button (a CBtnBase in push mode, or a plain
    // button acting on press): texts, style, and a press running
    // OnConnectBtn_Pressed (a window whose handler has another name overrides
    // it to call that handler).
    void WireConnection(QLabel* status, QPushButton* connect, const HardwareSteps::HardwareModel& model,
                        kit::StatusLook look);
    // The Global button (a toggle among the control buttons) showing `showGlobal`.
    void WireGlobal(CBtnBase* global, std::function<void()> showGlobal);
    // Binds a kind's buttons (index = position) and shows `showPage(index)` on
    // selection; `redrawAfterBatch` false: OnUpdatePopulate leaves its page alone.
    int AddControlGroup(std::vector<CRecordButtonBase*> buttons, std::function<void(int index)> showPage,
                        bool redrawAfterBatch = true);
    // The window's buttons named prefix0 .. prefix<count - 1>, in that order.
    template <class Button>
    std::vector<Button*> FindNumbered(const char* prefix, int count) const
    {
        return kit::FindNumbered<Button>(this, prefix, count);
    }
    template <class Button>
    static std::vector<CRecordButtonBase*> AsRecordButtons(const std::vector<Button*>& buttons)
    {
        return kit::AsRecordButtons(buttons);
    }
    // Ends a panel edit, then shows the control's page (index checked).
    void ShowControl(int group, int index);
    // Shows the global page and checks the Global button; titles the window
    // after its file when it has one.
    void ResetToGlobal();
    // Checks the Global button and shows the global page (after a scene change).
    void SelectGlobal();
    void SetPanelReset(std::function<void()> reset) { m_resetPanel = std::move(reset); }

    // The hardware menu handlers every model repeats, over its named dialogs.
    // Load redraws the global page afterwards, whatever the dialog did.
    template <class LoadDialog>
    void RunLoadDialog()
    {
        {
            LoadDialog dialog(m_strIconPath, m_nDeviceIndex, this);
            dialog.exec();
        }
        ResetInitUI();
    }
    // The same for a load dialog that is told the number of slots.
    template <class LoadDialog>
    void RunLoadDialog(int slotCount)
    {
        {
            LoadDialog dialog(m_strIconPath, m_nDeviceIndex, slotCount, this);
            dialog.exec();
        }
        ResetInitUI();
    }
    template <class SendDialog>
    void RunSendDialog(int slotCount, int currentSlot)
    {
        SendDialog dialog(m_strIconPath, slotCount, currentSlot, m_nDeviceIndex, this);
        dialog.exec();
    }
    // For a model that holds one preset: the dialog has no slot list.
    template <class SendDialog>
    void RunSingleSendDialog()
    {
        SendDialog dialog(m_strIconPath, m_nDeviceIndex, this);
        dialog.exec();
    }
    template <class SetupDialog>
    void RunDeviceSetupDialog()
    {
        SetupDialog dialog(m_nDeviceIndex, this);
        dialog.exec();
        TakeDeviceIndex(dialog.GetCurrentDeviceIndex());
    }
    template <class BatchSendDialog>
    void RunBatchSendDialog()
    {
        BatchSendDialog dialog(m_nDeviceIndex, this);
        dialog.exec();
    }
    // Logs the change and addresses `deviceIndex` from now on.
    void TakeDeviceIndex(int deviceIndex);
    // The panel's open edit, ended before a menu action or file operation runs.
    void EndPendingEdit() override { ResetInputStatus(); }


    const std::vector<CRecordButtonBase*>& Buttons(int group) const { return m_groups[group].buttons; }

    bool event(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

    QLabel* m_pStatusLabel = nullptr;
    QPushButton* m_pConnectButton = nullptr;
    CBtnBase* m_pGlobalButton = nullptr;

private:
    struct ControlGroup
    {
        std::vector<CRecordButtonBase*> buttons;
        std::function<void(int)> showPage;
        bool redrawAfterBatch = true;
    };
    std::vector<ControlGroup> m_groups;
    std::function<void()> m_resetPanel;
    std::function<void()> m_showGlobal;
    HardwareSteps::HardwareModel m_hardware;
    kit::StatusLook m_statusLook;
    // Elapsed time of the last connection check; negative before the first.
    qint64 m_nLastCheckMs = -1;
};
