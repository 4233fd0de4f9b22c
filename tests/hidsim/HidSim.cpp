// The simulated controllers and the hidapi entry points that reach them.
#include "HidSim.h"

#include <hidapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

// The handle type hidapi declares opaquely; here it holds only a controller id, and -1 means it
// points at no controller.
struct hid_device_ {
    int controller = -1;
};

namespace hidsim {

namespace {

// Images travel in 512-byte blocks, and block counts in requests and replies are measured in
// these.
constexpr int kBlockSize = 512;
// Classify checks these values: kStatus must be the first report byte, and the second byte
// separates kData packets from kCommand packets.
constexpr std::uint8_t kStatus = 0x09;
constexpr std::uint8_t kCommand = 0x9B;
constexpr std::uint8_t kData = 0x90;

// One queued answer; a Failure makes the read that takes it return -1 instead of data.
struct Reply {
    enum Kind { Data, Failure } kind = Data;
    Bytes bytes;
};

// One simulated device: its setup, one image per slot, a FIFO of replies waiting to be read, and
// per-packet counters that fault occurrences are matched against.
struct Controller {
    ControllerSetup ctl;
    std::vector<Bytes> images;
    std::deque<Reply> replies;
    // Counts attempted writes per packet kind, with opens counted under Packet::Open; the 1-based
    // count chooses which fault occurrence applies.
    std::map<Packet, int> writes;
    // Counts replies per causing packet, separately from writes, so a reply fault can target the
    // nth reply to a packet.
    std::map<Packet, int> repliesCaused;
    // Upload in progress.
    bool receivingImage = false;
    // Taken from the upload request; upload data counts as complete once this many 512-byte blocks
    // have arrived.
    int expectedBlocks = 0;
    Bytes upload;
    // Download in progress.
    Bytes download;
    // Index of the next download byte to hand out; it keeps growing past the image's end.
    int fetched = 0;
};

struct FaultState {
    Fault fault;
    // Set once a fault with a nonzero occurrence has fired, so it fires only once.
    bool spent = false;
};

// All simulator state sits behind one recursive mutex, which every public entry point locks before
// it touches any field.
struct Simulator {
    std::recursive_mutex mutex;
    std::map<int, Controller> controllers;
    int nextId = 1;
    std::vector<FaultState> faults;
    std::vector<LogEntry> log;
    // Live handles; write, read and close reject any pointer that is not in this set.
    std::set<hid_device*> handles;
    int initResult = 0;
    // Returned by hid_error; an empty optional makes hid_error return null.
    std::optional<std::wstring> errorText = std::wstring(L"simulated HID failure");
    // Folder for slot images on disk; an empty string keeps images in memory only.
    std::string store;
    // Sleep added to each successful write and each delivered read, taken while the mutex is held.
    int latencyUs = 0;
    // When set, a read that finds no reply sleeps for its timeout with the mutex released;
    // otherwise it returns 0 at once.
    bool realTimeouts = false;
    bool logEnabled = true;
};

Simulator& Sim()
{
    static Simulator* simulator = new Simulator; // lives until exit, even past static destructors
    return *simulator;
}

// The preload build picks its settings up on the first hidapi call.
void LoadEnvironmentConfigOnce()
{
    // Only the first call loads the file; a load failure is printed to stderr and never retried.
    static std::once_flag once;
    std::call_once(once, [] {
        const char* path = std::getenv("HIDSIM_CONFIG");
        if (!path || !*path)
            return;
        std::string error;
        if (!LoadConfigFile(path, &error))
            std::fprintf(stderr, "hidsim: cannot load %s: %s\n", path, error.c_str());
    });
}

std::string ControllerFolder(int id, const Controller& controller)
{
    // An unnamed controller with id 3 uses the folder "controller3" under the store folder.
    const std::string name = controller.ctl.name.empty() ? "controller" + std::to_string(id) : controller.ctl.name;
    return (fs::path(Sim().store) / name).string();
}

std::string SlotFile(int id, const Controller& controller, int slot)
{
    char file[32];
    // Slot 4 gives "slot_04.bin"; the 32-byte buffer holds any int slot number.
    std::snprintf(file, sizeof(file), "slot_%02d.bin", slot);
    return (fs::path(ControllerFolder(id, controller)) / file).string();
}

// Out-of-range slots read as empty. With a store folder, the file on disk wins over the in-memory
// copy so writes from another process are seen; if the file is missing, the memory copy is
// returned.
Bytes ReadSlot(int id, Controller& controller, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(controller.images.size()))
        return {};
    if (!Sim().store.empty()) {
        std::ifstream in(SlotFile(id, controller, slot), std::ios::binary);
        if (in)
            return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return controller.images[static_cast<size_t>(slot)];
}

// The in-memory copy is updated even when a store folder is set; failures to create the folder or
// rename the file are ignored.
void WriteSlot(int id, Controller& controller, int slot, const Bytes& image)
{
    if (slot < 0 || slot >= static_cast<int>(controller.images.size()))
        return;
    controller.images[static_cast<size_t>(slot)] = image;
    if (Sim().store.empty())
        return;
    std::error_code ignored;
    fs::create_directories(ControllerFolder(id, controller), ignored);
    // Written aside and renamed, so a reader in another process never sees half an image.
    const std::string target = SlotFile(id, controller, slot);
    // The process id in the temporary name keeps two processes from writing into the same
    // temporary file.
    const std::string temp = target + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    fs::rename(temp, target, ignored);
}

// An out-of-range slot, such as 7 on a three-slot controller or the -1 from StoreUpload, falls
// back to the current slot.
int SlotFor(const Controller& controller, int slot)
{
    if (slot >= 0 && slot < static_cast<int>(controller.images.size()))
        return slot;
    return controller.ctl.currentSlot;
}

// Keeps a complete upload in the slot its image names. With a marker, only the
// image behind it is kept, zero-padded back to whole blocks so that a download
// hands back exactly the plain image; an upload that lacks the marker is dropped.
void StoreUpload(int id, Controller& c)
{
    const Bytes& marker = c.ctl.uploadMarker;
    // An empty marker matches every upload, so the whole upload is kept as the image.
    if (c.upload.size() < marker.size() || !std::equal(marker.begin(), marker.end(), c.upload.begin()))
        return;
    Bytes image(c.upload.begin() + static_cast<long>(marker.size()), c.upload.end());
    // Rounds up to whole blocks: 700 bytes after the marker become 1024, with 324 zero bytes
    // appended.
    image.resize((image.size() + kBlockSize - 1) / kBlockSize * kBlockSize, 0);
    const int offset = c.ctl.slotOffset;
    // The slot number is the byte at slotOffset in the stripped image; an offset outside it gives
    // -1 and hence the current slot.
    const int named = offset >= 0 && offset < static_cast<int>(image.size()) ? image[static_cast<size_t>(offset)] : -1;
    WriteSlot(id, c, SlotFor(c, named), image);
}

// Finds the fault due now and spends it.
const Fault* TakeFault(int id, Packet packet, int count, bool forWrite)
{
    // Faults are checked in the order added and the first match wins; WriteFails and OpenFails
    // match only write-side calls, every other kind only replies.
    for (FaultState& state : Sim().faults) {
        const Fault& f = state.fault;
        const bool writeKind = f.kind == FaultKind::WriteFails || f.kind == FaultKind::OpenFails;
        if (state.spent || f.controller != id || f.packet != packet || writeKind != forWrite)
            continue;
        // Occurrence 0 matches every count and is never spent; a nonzero occurrence matches only
        // that 1-based count, and only once.
        if (f.occurrence != 0 && f.occurrence != count)
            continue;
        if (f.occurrence != 0)
            state.spent = true;
        return &state.fault;
    }
    return nullptr;
}

void Latency()
{
    if (Sim().latencyUs > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(Sim().latencyUs));
}

// Applies a due reply fault before queueing. Silence queues nothing, so the next read finds the
// queue empty and returns 0; ReadFails queues a Failure entry.
void QueueReply(int id, Controller& controller, Packet cause, Bytes reply)
{
    const int count = ++controller.repliesCaused[cause];
    const Fault* fault = TakeFault(id, cause, count, false);
    if (!fault) {
        controller.replies.push_back({Reply::Data, std::move(reply)});
        return;
    }
    switch (fault->kind) {
    case FaultKind::ReadFails:
        controller.replies.push_back({Reply::Failure, {}});
        return;
    case FaultKind::Silence:
        return;
    case FaultKind::ReplyLength:
        // A zero or negative length gives an empty reply; a longer one is padded with zeros.
        reply.resize(static_cast<size_t>(fault->value > 0 ? fault->value : 0), 0);
        break;
    case FaultKind::WrongByte:
        // The byte at that index has all its bits inverted; an index outside the reply changes
        // nothing.
        if (fault->value >= 0 && fault->value < static_cast<int>(reply.size()))
            reply[static_cast<size_t>(fault->value)] ^= 0xFF;
        break;
    case FaultKind::ProductCode:
        if (reply.size() > 7)
            reply[7] = static_cast<std::uint8_t>(fault->value);
        break;
    case FaultKind::BlockCount:
        if (reply.size() > 7)
            reply[7] = static_cast<std::uint8_t>(fault->value);
        break;
    case FaultKind::WrongAck:
        if (reply.size() > 3)
            reply[3] = reply[3] == 0x04 ? 0x05 : 0x04;
        break;
    default:
        break;
    }
    controller.replies.push_back({Reply::Data, std::move(reply)});
}

// Builds the fixed 8-byte reply; trailing bytes left unset are 0.
Bytes Reply8(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4 = 0, std::uint8_t b5 = 0,
             std::uint8_t b6 = 0, std::uint8_t b7 = 0)
{
    return Bytes{b0, b1, b2, b3, b4, b5, b6, b7};
}

// The controller's side of the packet protocol.
void Handle(int id, Controller& c, Packet packet, const std::uint8_t* report)
{
    // report points past the report id byte, so report[0] is the byte Classify compared with
    // kStatus.
    switch (packet) {
    case Packet::Hello2:
        QueueReply(id, c, packet, Reply8(0x09, 0x9B, 0x01, 0x02, 0x09, 0x9B, 0x01, static_cast<std::uint8_t>(c.ctl.productCode)));
        break;
    case Packet::UploadRequest2:
        // A block count of 0 leaves receivingImage false, so any upload data that follows is
        // ignored.
        c.expectedBlocks = report[3];
        c.upload.clear();
        c.receivingImage = c.expectedBlocks > 0;
        QueueReply(id, c, packet, Reply8(0x09, 0x9B, 0x01, 0x03));
        break;
    case Packet::UploadData: {
        if (!c.receivingImage)
            break;
        // Each data packet carries one byte as two nibbles in report[2] and report[3]; 0x0A and
        // 0x05 give 0xA5.
        c.upload.push_back(static_cast<std::uint8_t>(((report[2] & 0x0F) << 4) | (report[3] & 0x0F)));
        // A reply comes only at each 512-byte boundary: 0x04 for intermediate blocks and 0x05 for
        // the last one.
        if (c.upload.size() % kBlockSize != 0)
            break;
        // Once the upload reaches expectedBlocks * 512 bytes receiving stops, so any further data
        // packets are dropped.
        const bool last = static_cast<int>(c.upload.size()) == c.expectedBlocks * kBlockSize;
        if (last) {
            c.receivingImage = false;
            StoreUpload(id, c);
        }
        QueueReply(id, c, packet, Reply8(0x09, 0x9B, 0x01, last ? 0x05 : 0x04));
        break;
    }
    case Packet::DownloadRequest2: {
        c.download = ReadSlot(id, c, SlotFor(c, report[3]));
        c.fetched = 0;
        // Rounded up to whole blocks and capped at 255 because the count is one byte: a 1000-byte
        // image gives 2.
        const size_t blocks = (c.download.size() + kBlockSize - 1) / kBlockSize;
        QueueReply(id, c, packet, Reply8(0x09, 0x9B, 0x01, 0x04, 0x09, 0x9B, 0x00, static_cast<std::uint8_t>(blocks > 255 ? 255 : blocks)));
        break;
    }
    case Packet::Fetch: {
        // Fetches past the image's end send a 0 byte.
        const std::uint8_t byte = c.fetched < static_cast<int>(c.download.size()) ? c.download[static_cast<size_t>(c.fetched)] : 0;
        ++c.fetched;
        // The byte is split into nibbles, the reverse of the upload path: 0xA5 becomes 0x0A and
        // 0x05.
        QueueReply(id, c, packet, Reply8(0x09, 0x90, static_cast<std::uint8_t>(byte >> 4), static_cast<std::uint8_t>(byte & 0x0F)));
        break;
    }
    case Packet::BankQuery:
        QueueReply(id, c, packet, Reply8(0x09, 0x9B, 0x10, static_cast<std::uint8_t>(c.ctl.currentSlot)));
        break;
    case Packet::ConnectionCheck:
        QueueReply(id, c, packet, Reply8(0x09, 0x9B, 0x11, 0x00));
        break;
    // End drops any transfer in progress and queues no reply.
    case Packet::End:
        c.receivingImage = false;
        c.download.clear();
        c.fetched = 0;
        break;
    // Packets with no case here, such as Hello1, UploadRequest1, DownloadRequest1 and Unknown, get
    // no reply.
    default:
        break;
    }
}

// The pointer stays valid until the controller is erased, since std::map does not move its nodes
// on insertion.
Controller* Find(int id)
{
    auto it = Sim().controllers.find(id);
    return it == Sim().controllers.end() ? nullptr : &it->second;
}

wchar_t* DupWide(const std::optional<std::wstring>& text)
{
    if (!text)
        return nullptr;
    // Allocated with calloc so that hid_free_enumeration can release it with free; the zeroed
    // extra slot terminates the string.
    wchar_t* copy = static_cast<wchar_t*>(std::calloc(text->size() + 1, sizeof(wchar_t)));
    std::wmemcpy(copy, text->c_str(), text->size());
    return copy;
}

// With logging disabled nothing is recorded, so the counting helpers below see no traffic from
// that period.
void PushLog(LogEntry::Kind kind, int controller, Bytes bytes = {}, int capacity = 0, int timeout = 0, int result = 0)
{
    if (!Sim().logEnabled)
        return;
    LogEntry entry;
    entry.kind = kind;
    entry.controller = controller;
    entry.bytes = std::move(bytes);
    entry.capacity = capacity;
    entry.timeout = timeout;
    entry.result = result;
    Sim().log.push_back(std::move(entry));
}

} // namespace

// Restores every setting to its initial value and removes all controllers and faults.
void Reset()
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Simulator& s = Sim();
    s.controllers.clear();
    s.nextId = 1;
    s.faults.clear();
    s.log.clear();
    s.initResult = 0;
    s.errorText = std::wstring(L"simulated HID failure");
    s.store.clear();
    s.latencyUs = 0;
    s.realTimeouts = false;
    s.logEnabled = true;
    // Handles still open stay valid objects; they just lead nowhere now.
    for (hid_device* handle : s.handles)
        handle->controller = -1;
}

// Ids count up from 1 and are reused only after Reset. A slot count below 1 becomes 1; images
// beyond the slot count are dropped, and slots without an image start empty.
int AddController(const ControllerSetup& ctl)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    const int id = Sim().nextId++;
    Controller& c = Sim().controllers[id];
    c.ctl = ctl;
    if (c.ctl.slotCount < 1)
        c.ctl.slotCount = 1;
    c.images.resize(static_cast<size_t>(c.ctl.slotCount));
    for (size_t i = 0; i < ctl.images.size() && i < c.images.size(); ++i)
        c.images[i] = ctl.images[i];
    return id;
}

// Handles open on the removed id stay in the handle set, but their writes and reads then find no
// controller and return -1.
bool RemoveController(int id)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    return Sim().controllers.erase(id) > 0;
}

void AddFault(const Fault& fault)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Sim().faults.push_back({fault, false});
}

void ClearFaults()
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Sim().faults.clear();
}

void SetInitResult(int result)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Sim().initResult = result;
}

void SetErrorText(const std::optional<std::wstring>& text)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Sim().errorText = text;
}

void SetStoreFolder(const std::string& folder)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Sim().store = folder;
}

void SetLatencyMicroseconds(int microseconds)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Sim().latencyUs = microseconds;
}

void SetRealTimeouts(bool enabled)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Sim().realTimeouts = enabled;
}

// An unknown controller id or an out-of-range slot gives an empty image.
Bytes SlotImage(int id, int slot)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Controller* c = Find(id);
    return c ? ReadSlot(id, *c, slot) : Bytes{};
}

void SetSlotImage(int id, int slot, const Bytes& image)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    if (Controller* c = Find(id))
        WriteSlot(id, *c, slot, image);
}

// Returns -1 for an unknown controller id.
int CurrentSlot(int id)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Controller* c = Find(id);
    return c ? c->ctl.currentSlot : -1;
}

void SetCurrentSlot(int id, int slot)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    if (Controller* c = Find(id))
        c->ctl.currentSlot = slot;
}

void SetUploadMarker(int id, const Bytes& marker)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    if (Controller* c = Find(id))
        c->ctl.uploadMarker = marker;
}

int ControllerCount()
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    return static_cast<int>(Sim().controllers.size());
}

void SetPacketLogEnabled(bool enabled)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Sim().logEnabled = enabled;
}

// Returns a copy, so callers such as WrittenPackets iterate over it without holding the mutex.
std::vector<LogEntry> PacketLog()
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    return Sim().log;
}

void ClearLog()
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    Sim().log.clear();
}

// Expects the report without its id byte. The data check comes before the command check; Hello2
// needs both report[2] and report[3], while upload and download requests are chosen by report[2]
// alone.
Packet Classify(const std::uint8_t* report)
{
    if (report[0] != kStatus)
        return Packet::Unknown;
    if (report[1] == kData)
        return Packet::UploadData;
    if (report[1] != kCommand)
        return Packet::Unknown;
    if (report[2] == 0x7E && report[3] == 0x7D)
        return Packet::Hello2;
    if (report[2] == 0x00)
        return Packet::UploadRequest2;
    if (report[2] == 0x03)
        return Packet::DownloadRequest2;
    if (report[2] != 0x01)
        return Packet::Unknown;
    switch (report[3]) {
    case 0x02: return Packet::Hello1;
    case 0x03: return Packet::UploadRequest1;
    case 0x04: return Packet::DownloadRequest1;
    case 0x05: return Packet::End;
    case 0x06: return Packet::Fetch;
    case 0x10: return Packet::BankQuery;
    case 0x11: return Packet::ConnectionCheck;
    default: return Packet::Unknown;
    }
}

// Counts only writes that succeeded and were at least 5 bytes long, skipping the report id byte as
// hid_write does; a negative controller matches all controllers.
std::vector<Packet> WrittenPackets(int controller)
{
    std::vector<Packet> packets;
    for (const LogEntry& e : PacketLog()) {
        if (e.kind == LogEntry::Write && e.result >= 0 && e.bytes.size() >= 5 && (controller < 0 || e.controller == controller))
            packets.push_back(Classify(e.bytes.data() + 1));
    }
    return packets;
}

int CountWrites(Packet packet, int controller)
{
    int count = 0;
    for (Packet p : WrittenPackets(controller))
        count += p == packet ? 1 : 0;
    return count;
}

// Counts log entries of one kind whatever their result; a negative controller matches all
// controllers.
static int CountKind(LogEntry::Kind kind, int controller)
{
    int count = 0;
    for (const LogEntry& e : PacketLog())
        count += e.kind == kind && (controller < 0 || e.controller == controller) ? 1 : 0;
    return count;
}

int CountOpens(int controller)
{
    return CountKind(LogEntry::Open, controller);
}

int CountCloses(int controller)
{
    return CountKind(LogEntry::Close, controller);
}

namespace {
// One table serves both directions, name lookup and parsing; a packet with no entry prints as
// "unknown".
const std::pair<Packet, const char*> kPacketNames[] = {
    {Packet::Open, "open"},
    {Packet::Hello1, "hello1"},
    {Packet::Hello2, "hello2"},
    {Packet::UploadRequest1, "upload_request1"},
    {Packet::UploadRequest2, "upload_request2"},
    {Packet::UploadData, "upload_data"},
    {Packet::DownloadRequest1, "download_request1"},
    {Packet::DownloadRequest2, "download_request2"},
    {Packet::Fetch, "fetch"},
    {Packet::BankQuery, "bank_query"},
    {Packet::ConnectionCheck, "connection_check"},
    {Packet::End, "end"},
    {Packet::Unknown, "unknown"},
};
const std::pair<FaultKind, const char*> kFaultNames[] = {
    {FaultKind::OpenFails, "open_fails"},
    {FaultKind::WriteFails, "write_fails"},
    {FaultKind::ReadFails, "read_fails"},
    {FaultKind::Silence, "silence"},
    {FaultKind::ReplyLength, "reply_length"},
    {FaultKind::WrongByte, "wrong_byte"},
    {FaultKind::ProductCode, "product_code"},
    {FaultKind::BlockCount, "block_count"},
    {FaultKind::WrongAck, "wrong_ack"},
};
} // namespace

const char* PacketName(Packet packet)
{
    for (const auto& entry : kPacketNames) {
        if (entry.first == packet)
            return entry.second;
    }
    return "unknown";
}

// Names must match exactly; on failure *packet is left unchanged.
bool PacketFromName(const std::string& name, Packet* packet)
{
    for (const auto& entry : kPacketNames) {
        if (name == entry.second) {
            *packet = entry.first;
            return true;
        }
    }
    return false;
}

bool FaultKindFromName(const std::string& name, FaultKind* kind)
{
    for (const auto& entry : kFaultNames) {
        if (name == entry.second) {
            *kind = entry.first;
            return true;
        }
    }
    return false;
}

} // namespace hidsim

using namespace hidsim;

extern "C" {

// Loads the environment config first, so its settings apply before the configured result is
// returned.
int hid_init(void)
{
    LoadEnvironmentConfigOnce();
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    return Sim().initResult;
}

int hid_exit(void)
{
    return 0;
}

// A zero vendor or product id matches any controller. Entries follow id order because controllers
// is a std::map, each with the path "hidsim:<id>".
struct hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    LoadEnvironmentConfigOnce();
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    PushLog(LogEntry::Enumerate, -1);
    hid_device_info* head = nullptr;
    hid_device_info** tail = &head;
    for (const auto& [id, c] : Sim().controllers) {
        if ((vendor_id && c.ctl.vendorId != vendor_id) || (product_id && c.ctl.productId != product_id))
            continue;
        auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        info->path = strdup(("hidsim:" + std::to_string(id)).c_str());
        info->vendor_id = c.ctl.vendorId;
        info->product_id = c.ctl.productId;
        info->serial_number = DupWide(c.ctl.serial);
        info->manufacturer_string = DupWide(c.ctl.manufacturer);
        info->product_string = DupWide(c.ctl.product);
        info->interface_number = 0;
        info->bus_type = HID_API_BUS_USB;
        *tail = info;
        tail = &info->next;
    }
    return head;
}

// Frees every string that hid_enumerate allocated, along with each node; a null list does nothing.
void hid_free_enumeration(struct hid_device_info* devs)
{
    while (devs) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

hid_device* hid_open_path(const char* path)
{
    LoadEnvironmentConfigOnce();
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    int id = -1;
    // atoi parses the digits after the 7-byte prefix; any other path keeps id -1, which Find
    // cannot match.
    if (path && std::strncmp(path, "hidsim:", 7) == 0)
        id = std::atoi(path + 7);
    Controller* c = Find(id);
    if (!c) {
        PushLog(LogEntry::OpenFailed, id, {}, 0, 0, -1);
        return nullptr;
    }
    // Opens are counted under Packet::Open so an OpenFails fault can target the nth open.
    const int count = ++c->writes[Packet::Open];
    if (TakeFault(id, Packet::Open, count, true)) {
        PushLog(LogEntry::OpenFailed, id, {}, 0, 0, -1);
        return nullptr;
    }
    auto* handle = new hid_device;
    handle->controller = id;
    Sim().handles.insert(handle);
    // Replies left unread from an earlier session are dropped so they cannot answer this session's
    // first read.
    c->replies.clear();
    PushLog(LogEntry::Open, id);
    return handle;
}

// data[0] is the report id, so classification starts at data + 1. A foreign handle fails without a
// log entry, while a missing controller, a write under 5 bytes or a due write fault is logged with
// result -1.
int hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    if (!dev || !data || !Sim().handles.count(dev))
        return -1;
    const int id = dev->controller;
    Bytes bytes(data, data + length);
    Controller* c = Find(id);
    if (!c || length < 5) {
        PushLog(LogEntry::Write, id, std::move(bytes), 0, 0, -1);
        return -1;
    }
    const Packet packet = Classify(data + 1);
    const int count = ++c->writes[packet];
    if (TakeFault(id, packet, count, true)) {
        PushLog(LogEntry::Write, id, std::move(bytes), 0, 0, -1);
        return -1;
    }
    Latency();
    // The write is logged before Handle queues its reply, so a read's log entry always comes after
    // the write that caused it.
    PushLog(LogEntry::Write, id, std::move(bytes), 0, 0, static_cast<int>(length));
    Handle(id, *c, packet, data + 1);
    return static_cast<int>(length);
}

int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
    // A unique_lock, because an empty queue with real timeouts has to release the mutex during the
    // sleep.
    std::unique_lock<std::recursive_mutex> lock(Sim().mutex);
    if (!dev || !data || !Sim().handles.count(dev))
        return -1;
    const int id = dev->controller;
    Controller* c = Find(id);
    if (!c) {
        PushLog(LogEntry::Read, id, {}, static_cast<int>(length), milliseconds, -1);
        return -1;
    }
    // An empty queue counts as a timeout and returns 0, with or without the sleep.
    if (c->replies.empty()) {
        PushLog(LogEntry::Read, id, {}, static_cast<int>(length), milliseconds, 0);
        if (Sim().realTimeouts && milliseconds > 0) {
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        }
        return 0;
    }
    Reply reply = std::move(c->replies.front());
    c->replies.pop_front();
    if (reply.kind == Reply::Failure) {
        PushLog(LogEntry::Read, id, {}, static_cast<int>(length), milliseconds, -1);
        return -1;
    }
    // A reply longer than the buffer is cut off: 8 bytes read into a 4-byte buffer copy 4, and the
    // rest is lost because the reply has already been popped.
    const size_t n = reply.bytes.size() < length ? reply.bytes.size() : length;
    if (n > 0)
        std::memcpy(data, reply.bytes.data(), n);
    Latency();
    PushLog(LogEntry::Read, id, Bytes(reply.bytes.begin(), reply.bytes.begin() + static_cast<long>(n)), static_cast<int>(length),
            milliseconds, static_cast<int>(n));
    return static_cast<int>(n);
}

// An unknown or already closed handle is only logged as CloseInvalid and is never deleted.
void hid_close(hid_device* dev)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    if (!dev || !Sim().handles.count(dev)) {
        PushLog(LogEntry::CloseInvalid, -1);
        return;
    }
    PushLog(LogEntry::Close, dev->controller);
    Sim().handles.erase(dev);
    delete dev;
}

const wchar_t* hid_error(hid_device*)
{
    std::lock_guard<std::recursive_mutex> lock(Sim().mutex);
    // The returned pointer points into errorText and stays valid until the text is changed or
    // reset.
    return Sim().errorText ? Sim().errorText->c_str() : nullptr;
}

} // extern "C"
