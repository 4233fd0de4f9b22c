// Where the application keeps its files. Normally the executable's folder;
// PE_APP_DIR points it elsewhere (tests run each in a folder of its own).
#pragma once

#include <QString>

namespace midi_ctrl {

QString ApplicationDirPath();

} // namespace midi_ctrl
