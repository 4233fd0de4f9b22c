// The hardware steps every model's dialogs repeat: build a short-lived connection
// with the configured USB ids, Init, one transfer with progress, the readable
// dump, and the "Failed" box. Model dialogs call these instead of copying them.
#pragma once

#include "ConnectHid.h"

#include <QString>

#include <functional>
#include <memory>

class ProtocolHelperBase;
class QComboBox;
class QListWidget;
class QProgressBar;
class QWidget;

namespace HardwareSteps {

using ConnectionPtr = std::unique_ptr<midi_ctrl::CConnectHidBase>;
using ConnectionFactory = std::function<ConnectionPtr(int productCode, int vendorId, int productId)>;

enum class ConnectionKind {
    Generic,        // midi_ctrl::CConnectHidBase
    ProductChecked, // midi_ctrl::CConnectHid_Impl: refuses another product code
};

// What a model's hardware steps need to know about it.
struct HardwareModel
{
    int productCode = 0;
    int deviceType = 0; // the configuration row that gives the USB ids
    ConnectionKind kind = ConnectionKind::Generic;
    ConnectionFactory factory; // a model's own connection class; empty: the class that `kind` names
};

// Result codes of the dialog steps.
enum : int {
    kOk = 0,
    kNoRowSelected = -1,
    kHidLayerFailed = -2,
    kTransferFailed = 3,
    kParseFailed = -4,
    // Load or Send found no slot of the model chosen in its list, and addressed
    // none rather than one the user cannot see.
    kNoSlotChosen = -1,
};

constexpr int kDeviceRows = 16;
constexpr int kReceiveBufferSize = 1024;

ConnectionPtr MakeConnection(const HardwareModel& model);

// The slot a slot list shows as chosen: the current entry's item data when it
// is one of the model's `slotCount` slots, else -1.
int ChosenSlot(const QComboBox* presets, int slotCount);
// The slot a send dialog opens on: `slot` when the model has it, else the first
// (a slot byte from a file may name none), so an entry is always visibly chosen.
int VisibleSlot(int slot, int slotCount);

// Receives slot `slot` of controller `deviceIndex` into `helper`; writes
// "receive.log" after a success. 0, -2, 3 or -4.
int LoadPreset(const HardwareModel& model, int deviceIndex, int slot, ProtocolHelperBase* helper,
               QProgressBar* bar, int bufferSize = kReceiveBufferSize);

// Serialises `helper` into an `imageSize`-byte buffer (a non-zero result is
// returned as is), writes the dump `dumpFileName`, then sends. 0, -2 or 3.
// A non-negative `slot` is stored in the preset first, so the image names it.
int SendPreset(const HardwareModel& model, int deviceIndex, int slot, ProtocolHelperBase* helper, int imageSize,
               QProgressBar* bar, const QString& dumpFileName = QStringLiteral("send.log"));

// Asks the controller for its current slot and selects it in `presets` (a slot
// the list does not offer changes nothing); shows
// "Failed" / "Device is not found." over `dialog` on failure. Either way the
// list ends on a chosen entry: one left without falls back to the first.
int QueryCurrentSlot(const HardwareModel& model, int deviceIndex, QComboBox* presets, QWidget* dialog);

// Rebuilds the device list: `rows` rows, the found controllers named, the device
// index reset when out of range, and the current row set when any was found.
void RefreshDeviceList(const HardwareModel& model, QListWidget* list, int& deviceCount, int& deviceIndex,
                       int& lastSelected, int rows = kDeviceRows);

// Opens, greets and checks one controller; skips Init as the setup dialog does.
int CheckConnect(const HardwareModel& model, int deviceIndex);

// The main windows' connection check: Init, then CheckConnect (skipped when
// Init fails).
bool IsConnected(const HardwareModel& model, int deviceIndex);
// The self-closing "STATUS" box: information "Connected" or warning "Disconnected".
void ShowConnectionStatus(QWidget* parent, bool connected);

// A progress callback that sets `bar` to each percentage, painted at once. The
// transfer blocks the event loop, and the bar moves without running it: no
// input, timer or posted event is handled until the transfer returned.
// Nothing happens once the bar is gone.
midi_ctrl::ProgressCallback MakeProgressPainter(QProgressBar* bar);

// The dump file of one slot of a batch send, numbered from 1: "send_preset_slot_<slot + 1>.log".
constexpr const char* kSlotDumpPattern = "send_preset_slot_%1.log";
QString SlotDumpFileName(int slot, const QString& pattern = QLatin1String(kSlotDumpPattern));

// A file of the application directory, the path built in full.
QString AppFilePath(const QString& fileName);
// The helper's readable dump into the application directory.
int WriteDump(ProtocolHelperBase* helper, const QString& fileName);

// The self-closing warning "Failed" / "Device is not found.".
void ShowDeviceNotFound(QWidget* parent);
// The self-closing warning "Failed" / "The file is corrupted.".
void ShowFileCorrupted(QWidget* parent);

} // namespace HardwareSteps
