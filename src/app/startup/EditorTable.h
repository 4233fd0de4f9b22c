// Which main window serves which device type.
#pragma once

#include <QString>

#include <memory>

class CMainWinBase;

struct EditorEntry
{
    int deviceType;
    // Builds the window, not shown: (preset file, hide "Select Device Type").
    std::unique_ptr<CMainWinBase> (*create)(const QString& presetFile, bool hideSelectDeviceTypeMenu);
    // The window is shrunk to fit small screens.
    bool scaleToScreen;
};

// The entry of a device type, or null when no editor serves it.
const EditorEntry* FindEditor(int deviceType);
