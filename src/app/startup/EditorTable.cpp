// One row per editor; a device type without a row opens no window.
#include "EditorTable.h"

#include "MainWinBase.h"
#include "editors/quorin/MainWindow.h"
#include "editors/brelva/CBrelvaMainWin.h"
#include "editors/calvex/CCalvexMainWin.h"
#include "editors/velnic/VelnicMainWin.h"
#include "editors/fennix/CFennixMainWin.h"
#include "editors/ombrel/OmbrelMainWin.h"
#include "editors/vintor/CVintorMainWin.h"
#include "editors/ruskel/CRuskelMainWin.h"
#include "editors/harvin/CHarvinMainWin.h"
#include "editors/gormax/CGormaxMainWin.h"
#include "editors/nadrix/CNadrixMainWin.h"
#include "editors/pelmor/CPelmorMainWin.h"

#include <vector>

namespace {

template <class Window>
std::unique_ptr<CMainWinBase> Create(const QString& presetFile, bool hideSelectDeviceTypeMenu)
{
    return std::make_unique<Window>(presetFile, hideSelectDeviceTypeMenu, nullptr);
}

const std::vector<EditorEntry>& Editors()
{
    // {device type, &Create<main window class>, shrunk on small screens}
    static const std::vector<EditorEntry> editors = {
        {1, &Create<MainWindow>, true},
        {2, &Create<VelnicMainWin>, false},
        {3, &Create<CBrelvaMainWin>, false},
        {4, &Create<CCalvexMainWin>, false},
        // Zelvar and Fennix: one editor, always on device type 6's configuration row.
        {5, &Create<CFennixMainWin>, false},
        {6, &Create<CFennixMainWin>, false},
        {7, &Create<OmbrelMainWin>, false},
        {14, &Create<CVintorMainWin>, false},
        {10, &Create<CRuskelMainWin>, false},
        {8, &Create<CHarvinMainWin>, false},
        {11, &Create<CNadrixMainWin>, false},
        {9, &Create<CPelmorMainWin>, false},
        {12, &Create<CGormaxMainWin>, false},
    };
    return editors;
}

} // namespace

const EditorEntry* FindEditor(int deviceType)
{
    for (const EditorEntry& entry : Editors()) {
        if (entry.deviceType == deviceType)
            return &entry;
    }
    return nullptr;
}
