// Simulated controllers behind the hidapi functions the device library calls.
// Tests link this in place of hidapi and steer it through the functions below;
// the preload build reads the same settings from the file named in HIDSIM_CONFIG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hidsim {

using Bytes = std::vector<std::uint8_t>;

// What the host wrote, by its report bytes. Open stands for hid_open_path.
enum class Packet {
    Open,
    Hello1,
    Hello2,
    UploadRequest1,
    UploadRequest2,
    UploadData,
    DownloadRequest1,
    DownloadRequest2,
    Fetch,
    BankQuery,
    ConnectionCheck,
    End,
    Unknown,
};

enum class FaultKind {
    OpenFails,   // hid_open_path gives null (packet Open)
    WriteFails,  // the write of the packet returns -1 and the controller never sees it
    ReadFails,   // the read of the packet's reply returns -1
    Silence,     // the packet gets no reply: the read times out
    ReplyLength, // the reply is cut or zero-padded to `value` bytes
    WrongByte,   // reply byte `value` is inverted
    ProductCode, // the hello reply names product code `value`
    BlockCount,  // the download reply announces `value` blocks
    WrongAck,    // a block acknowledgement says 01 05 where 01 04 is due, and the other way round
};

// A fault fires on the occurrence-th write of `packet` (WriteFails, OpenFails)
// or on the occurrence-th reply caused by it (every other kind; for UploadData
// the replies are the block acknowledgements). occurrence 0 fires every time.
struct Fault {
    int controller = 0;
    Packet packet = Packet::Hello2;
    FaultKind kind = FaultKind::Silence;
    int occurrence = 1;
    int value = 0;
};

struct ControllerSetup {
    std::string name; // folder name in the store; default "controller<id>"
    unsigned short vendorId = 0x0218;
    unsigned short productId = 0x0001;
    int productCode = 0x32;
    std::optional<std::wstring> serial;       // nullopt: hidapi reports a null string
    std::optional<std::wstring> manufacturer;
    std::optional<std::wstring> product;
    int slotCount = 1;
    int currentSlot = 0;
    int slotOffset = -1;    // offset in the stored image of the byte naming the target slot, -1 for none
    // Bytes every upload starts with and the controller strips before storing
    // (empty: uploads are stored as they arrive). An upload without them is
    // acknowledged but not stored.
    Bytes uploadMarker;
    std::vector<Bytes> images; // initial slot contents (missing slots are empty)
};

struct LogEntry {
    enum Kind { Enumerate, Open, OpenFailed, Write, Read, Close, CloseInvalid };
    Kind kind = Write;
    int controller = -1;
    Bytes bytes;       // written buffer (report number first) or bytes read
    int capacity = 0;  // reads: the buffer size asked for
    int timeout = 0;   // reads: the milliseconds asked for
    int result = 0;    // the value returned to the caller
};

// Removes every controller, fault, setting and log entry.
void Reset();
int AddController(const ControllerSetup& ctl); // returns the controller id
bool RemoveController(int id);
void AddFault(const Fault& fault);
void ClearFaults();

void SetInitResult(int result);
// What hid_error reports; nullopt makes it return null.
void SetErrorText(const std::optional<std::wstring>& text);
// Slot images persist below this folder so that several processes share them.
void SetStoreFolder(const std::string& folder);
// Time spent per report written or read (models USB timing); 0 by default.
void SetLatencyMicroseconds(int microseconds);
// When set, a read without a reply really waits for its timeout.
void SetRealTimeouts(bool enabled);
// Loads settings and controllers from a config file (format in README.md).
bool LoadConfigFile(const std::string& path, std::string* error = nullptr);

Bytes SlotImage(int id, int slot);
void SetSlotImage(int id, int slot, const Bytes& image);
int CurrentSlot(int id);
void SetCurrentSlot(int id, int slot);
void SetUploadMarker(int id, const Bytes& marker);
int ControllerCount();

// The packet log is on by default; a long-running process (the preload build)
// or a benchmark turns it off so it does not grow without end.
void SetPacketLogEnabled(bool enabled);
std::vector<LogEntry> PacketLog();
void ClearLog();

// Helpers over the packet log.
Packet Classify(const std::uint8_t* report); // the 4 report bytes, without the report number
std::vector<Packet> WrittenPackets(int controller = -1); // successful writes, in order
int CountWrites(Packet packet, int controller = -1);
int CountOpens(int controller = -1);
int CountCloses(int controller = -1);
const char* PacketName(Packet packet);
bool PacketFromName(const std::string& name, Packet* packet);
bool FaultKindFromName(const std::string& name, FaultKind* kind);

} // namespace hidsim
