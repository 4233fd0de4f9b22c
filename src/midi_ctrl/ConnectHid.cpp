/*
 * Talks to a HID controller through hidapi. It finds devices by vendor and product id, opens one
 * by index and exchanges a greeting. It then runs one exchange (download, upload, bank query or
 * connection check) and closes the device. Every public exchange goes through RunOperation, which
 * connects, runs the step and always closes the handle. The base connect accepts any product code,
 * while the two derived classes require the greeting's byte 7 to equal it. Each outgoing report is
 * five bytes: report number 0, a status byte, a kind byte and two payload bytes. A reply passes
 * only at exactly 8 bytes with the expected head.
 */
#include "ConnectHid.h"

#include "LogHelper.h"

#include <cstdio>
#include <cstring>

namespace midi_ctrl {

namespace {

// On timeout hid_read_timeout returns 0. ReadReply passes that on as a length of 0, which
// StartsWith then rejects as a mismatch.
constexpr int kReadTimeoutMs = 3000;
constexpr int kReplyCapacity = 64;
// A fetch reply is read into 8 bytes, of which only bytes 2 and 3 are used.
constexpr int kFetchReplyCapacity = 8;
constexpr int kReplyLength = 8;
constexpr int kBlockSize = 512;
// The cap is 127 × 512 = 65024 bytes per upload.
constexpr int kMaxUploadBlocks = 127; // the block count travels as a signed byte

// hidapi expects a leading report number on every write; 0 is used here.
constexpr unsigned char kReportId = 0x00;
constexpr unsigned char kStatus = 0x09;
constexpr unsigned char kCommand = 0x9B;
constexpr unsigned char kData = 0x90;

constexpr unsigned char kHello1[] = {0x01, 0x02};
constexpr unsigned char kHello2[] = {0x7E, 0x7D};
constexpr unsigned char kUploadRequest1[] = {0x01, 0x03};
constexpr unsigned char kUploadRequest2 = 0x00;
constexpr unsigned char kDownloadRequest1[] = {0x01, 0x04};
constexpr unsigned char kDownloadRequest2 = 0x03;
constexpr unsigned char kFetch[] = {0x01, 0x06};
constexpr unsigned char kBankQuery[] = {0x01, 0x10};
constexpr unsigned char kConnectionCheck[] = {0x01, 0x11};
constexpr unsigned char kEnd[] = {0x01, 0x05};

// StartsWith compares only these head bytes. Byte 7 of the greeting and download replies, and byte
// 3 of the bank reply, are read separately as values.
constexpr unsigned char kHelloReply[] = {0x09, 0x9B, 0x01, 0x02, 0x09, 0x9B, 0x01};
constexpr unsigned char kUploadReply[] = {0x09, 0x9B, 0x01, 0x03};
constexpr unsigned char kDownloadReply[] = {0x09, 0x9B, 0x01, 0x04, 0x09, 0x9B, 0x00};
constexpr unsigned char kBlockAck[] = {0x09, 0x9B, 0x01, 0x04};
constexpr unsigned char kLastBlockAck[] = {0x09, 0x9B, 0x01, 0x05};
constexpr unsigned char kBankReply[] = {0x09, 0x9B, 0x10};
constexpr unsigned char kConnectionReply[] = {0x09, 0x9B, 0x11};

const char* const kWriteFailed = "Failed to write data to HID device. (%ls)";
const char* const kReadFailed = "Failed to read data from HID device. (%ls)";
const char* const kMismatch = "device protocol mismatch.";

// Both Trace helpers return at once unless the verbose level is on, which skips the formatting
// work.
bool TracesEnabled()
{
    return g_LogHelper.GetLogLevel() <= LOG_LEVEL_VERBOSE;
}

// hidapi may hand back null for any of its strings; "%ls" must never see one.
const wchar_t* Printable(const wchar_t* text)
{
    return text ? text : L"";
}

const wchar_t* ErrorText(hid_device* device)
{
    return Printable(hid_error(device));
}

// Requires a reply of exactly 8 bytes and compares only its first N bytes. For example, the 7-byte
// greeting head leaves byte 7 unchecked here.
template <size_t N>
bool StartsWith(const unsigned char* reply, int length, const unsigned char (&expected)[N])
{
    return length == kReplyLength && std::memcmp(reply, expected, N) == 0;
}

// `report` points past the report number, so the four bytes traced are status, kind and the two
// payload bytes. A negative `count` omits the counter.
void TraceSent(const unsigned char* report, int count)
{
    if (!TracesEnabled())
        return;
    if (count < 0)
        g_LogHelper.OutputLogInfo(LOG_LEVEL_VERBOSE, "send [0x%.2x, 0x%.2x, 0x%.2x, 0x%.2x] succeed.", report[0], report[1],
                                  report[2], report[3]);
    else
        g_LogHelper.OutputLogInfo(LOG_LEVEL_VERBOSE, "send [0x%.2x, 0x%.2x, 0x%.2x, 0x%.2x] succeed. count:%d", report[0],
                                  report[1], report[2], report[3], count);
}

void TraceReceived(const unsigned char* reply, int length, int count)
{
    if (!TracesEnabled())
        return;
    // Each byte takes at most 6 characters (", 0x" plus two digits), and the first takes 4. So 64
    // bytes fit in 385 characters including the terminator; longer replies are cut at 64.
    char bytes[kReplyCapacity * 6 + 1] = {};
    int used = 0;
    for (int i = 0; i < length && i < kReplyCapacity; ++i)
        used += std::snprintf(bytes + used, sizeof(bytes) - static_cast<size_t>(used), i ? ", 0x%.2x" : "0x%.2x", reply[i]);
    if (count < 0)
        g_LogHelper.OutputLogInfo(LOG_LEVEL_VERBOSE, "receive [%s] succeed.", bytes);
    else
        g_LogHelper.OutputLogInfo(LOG_LEVEL_VERBOSE, "receive [%s] succeed. count:%d", bytes, count);
}

// Writes one 4-byte report (behind report number 0) and traces it.
int WriteReport(hid_device* device, unsigned char kind, unsigned char first, unsigned char second, int count = -1)
{
    const unsigned char packet[5] = {kReportId, kStatus, kind, first, second};
    const int result = hid_write(device, packet, sizeof(packet));
    // A failed write is logged with hidapi's error text and returns its negative result without a
    // trace.
    if (result < 0) {
        g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, kWriteFailed, ErrorText(device));
        return result;
    }
    TraceSent(packet + 1, count);
    return result;
}

int WriteCommand(hid_device* device, const unsigned char (&command)[2])
{
    return WriteReport(device, kCommand, command[0], command[1]);
}

// The end packet closes an exchange that has already succeeded or failed on
// its own: a failed write of it changes nothing and is not reported, so the
// log keeps naming the step that really failed.
void WriteEnd(hid_device* device)
{
    const unsigned char packet[5] = {kReportId, kStatus, kCommand, kEnd[0], kEnd[1]};
    if (hid_write(device, packet, sizeof(packet)) >= 0)
        TraceSent(packet + 1, -1);
}

// Reads one reply into a zero-filled buffer; a negative result is logged.
int ReadReply(hid_device* device, unsigned char* reply, int capacity)
{
    // Zero-filling means the trace and the comparisons never see bytes from an earlier read past
    // the end of a short reply.
    std::memset(reply, 0, static_cast<size_t>(capacity));
    const int result = hid_read_timeout(device, reply, static_cast<size_t>(capacity), kReadTimeoutMs);
    if (result < 0)
        g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, kReadFailed, ErrorText(device));
    return result;
}

void LogDeviceBlock(const hid_device_info* info)
{
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "Device Found");
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "  VID: 0x%04hx", info->vendor_id);
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "  PID: 0x%04hx", info->product_id);
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "  Serial Number: %ls", Printable(info->serial_number));
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "  Manufacturer: %ls", Printable(info->manufacturer_string));
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "  Product: %ls", Printable(info->product_string));
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "  Path: %s", info->path ? info->path : "");
}

} // namespace

CConnectHidBase::CConnectHidBase(int productCode, int vendorId, int productId)
    : m_nProductCode(productCode)
    , m_nVendorId(vendorId)
    , m_nProductId(productId)
{
}

CConnectHidBase::~CConnectHidBase() = default;

// Any nonzero hid_init result becomes -1; success is 0.
int CConnectHidBase::Init()
{
    const int result = hid_init();
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "call hid_init()=%d", result);
    if (result != 0)
        g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "hid_init() fail. (%ls)", ErrorText(nullptr));
    const int ret = result == 0 ? 0 : -1;
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "CConnectHidBase::Init()=%d", ret);
    return ret;
}

int CConnectHidBase::Release()
{
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "-->CConnectHidBase::Release()");
    // Always returns 0.
    hid_exit();
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "<--CConnectHidBase::Release()");
    return 0;
}

// Result codes are -1 when connecting failed and -2 when the step returned any nonzero code, so
// the step's own code is not passed on. The result is 0 on success. A failed connect already
// closed its device, so `device` is null then, and only an open device is closed here.
template <typename Step>
int CConnectHidBase::RunOperation(int deviceIndex, Step step)
{
    int code = 0;
    hid_device* device = _ConnetcDevice(deviceIndex, code);
    int result = -1;
    if (code == 0)
        result = step(device) == 0 ? 0 : -2;
    if (device)
        hid_close(device);
    return result;
}

// `len` is in and out: the buffer's capacity going in, and the byte count received after a
// successful download.
int CConnectHidBase::Receive(int deviceIndex, unsigned char* buf, int& len, signed char preset, ProgressCallback progress)
{
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "-->Receive()");
    const int result = RunOperation(deviceIndex, [&](hid_device* device) {
        return _Receive(device, buf, len, preset, progress);
    });
    g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "<--Receive()=%d", result);
    return result;
}

int CConnectHidBase::Send(int deviceIndex, const unsigned char* data, int len, ProgressCallback progress)
{
    return RunOperation(deviceIndex, [&](hid_device* device) { return _Send(device, data, len, progress); });
}

int CConnectHidBase::GetBankIndex(int deviceIndex, int& bankIndex)
{
    return RunOperation(deviceIndex, [&](hid_device* device) { return _GetBankIndex(device, bankIndex); });
}

int CConnectHidBase::CheckConnect(int deviceIndex)
{
    return RunOperation(deviceIndex, [&](hid_device* device) { return _CheckConnect(device); });
}

// Names are appended, not cleared, so the caller's vector should start empty for the count and
// names to agree. Each product string is cut to 99 bytes by the 100-byte buffer.
int CConnectHidBase::GetDeviceCount(std::vector<std::string>& names)
{
    hid_device_info* devices = hid_enumerate(0, 0);
    int count = 0;
    for (const hid_device_info* info = devices; info; info = info->next) {
        if (info->vendor_id != m_nVendorId || info->product_id != m_nProductId)
            continue;
        LogDeviceBlock(info);
        char name[100] = {};
        std::snprintf(name, sizeof(name), "%ls", Printable(info->product_string));
        names.emplace_back(name);
        ++count;
    }
    hid_free_enumeration(devices);
    return count;
}

hid_device* CConnectHidBase::_ConnetcDevice(int deviceIndex, int& code)
{
    return ConnectAndGreet(deviceIndex, code, false);
}

// Connection codes are -2 none found, -3 open failed, -4 and -5 greeting writes, -6 read and -7
// mismatch. After any failure past opening, the end packet goes out and the device is closed here,
// so the caller gets null and nothing to close.
hid_device* CConnectHidBase::ConnectAndGreet(int deviceIndex, int& code, bool requireProductCode)
{
    hid_device_info* devices = hid_enumerate(0, 0);
    std::string firstPath;
    std::string chosenPath;
    bool found = false;
    bool chosen = false;
    // `position` counts matching devices only. With matches A, B and C, index 1 picks B, while
    // index 5 or -1 matches none and falls back to A.
    int position = 0;
    for (const hid_device_info* info = devices; info; info = info->next) {
        if (info->vendor_id != m_nVendorId || info->product_id != m_nProductId)
            continue;
        LogDeviceBlock(info);
        // The path is copied because hid_free_enumeration frees `info`.
        const std::string path = info->path ? info->path : "";
        if (!found) {
            firstPath = path;
            found = true;
        }
        if (position == deviceIndex) {
            chosenPath = path;
            chosen = true;
            break;
        }
        ++position;
    }
    hid_free_enumeration(devices);

    if (!found) {
        g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "(KOVRAN) target device not found.");
        code = -2;
        return nullptr;
    }
    // An index that matched no controller falls back to the first one.
    const std::string& path = chosen ? chosenPath : firstPath;
    hid_device* device = hid_open_path(path.c_str());
    if (!device) {
        g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "open target device fail (path:%s).", path.c_str());
        code = -3;
        return nullptr;
    }

    unsigned char reply[kReplyCapacity];
    if (WriteCommand(device, kHello1) < 0) {
        code = -4;
    } else if (WriteCommand(device, kHello2) < 0) {
        code = -5;
    } else {
        const int length = ReadReply(device, reply, kReplyCapacity);
        if (length < 0) {
            code = -6;
        } else {
            TraceReceived(reply, length, -1);
            // Compared as integers: a code that does not fit in the reply byte never matches.
            const bool codeAccepted = !requireProductCode || static_cast<int>(reply[7]) == m_nProductCode;
            if (StartsWith(reply, length, kHelloReply) && codeAccepted) {
                g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "device connected. product code:0x%.2x ", reply[7]);
                code = 0;
                return device;
            }
            g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "%s", kMismatch);
            code = -7;
        }
    }
    WriteEnd(device);
    hid_close(device);
    return nullptr;
}

// Downloads a preset. The request carries the preset byte, and the reply's byte 7 gives the block
// count of 512 bytes each. One fetch command is then sent per byte, and each byte arrives as two
// nibbles. Codes are -1 bad input, -2 request write, -3 reply read, -4 mismatch, -5 buffer too
// small, -6 fetch write and -7 fetch read.
int CConnectHidBase::_Receive(hid_device* device, unsigned char* buf, int& len, signed char preset, ProgressCallback progress)
{
    if (!device)
        return -1;
    const int code = [&]() -> int {
        if (!buf)
            return -1;
        if (WriteCommand(device, kDownloadRequest1) < 0)
            return -2;
        if (WriteReport(device, kCommand, kDownloadRequest2, static_cast<unsigned char>(preset)) < 0)
            return -2;
        unsigned char reply[kReplyCapacity];
        const int length = ReadReply(device, reply, kReplyCapacity);
        if (length < 0)
            return -3;
        TraceReceived(reply, length, -1);
        if (!StartsWith(reply, length, kDownloadReply)) {
            g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "%s", kMismatch);
            return -4;
        }
        // Byte 7 is unsigned, so up to 255 blocks, which is 130560 bytes.
        const int blocks = reply[7];
        g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "block data count:%d", blocks);
        const int total = blocks * kBlockSize;
        // For example, 3 blocks need `len` of at least 1536.
        if (len < total) {
            g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "buffer too small. (need:%d)", total);
            return -5;
        }
        // Bytes land in a work buffer first: a failed download leaves the
        // caller's buffer as it was.
        std::vector<unsigned char> image(static_cast<size_t>(total));
        for (int i = 0; i < total; ++i) {
            if (WriteCommand(device, kFetch) < 0)
                return -6;
            unsigned char fetched[kFetchReplyCapacity];
            const int got = ReadReply(device, fetched, kFetchReplyCapacity);
            if (got < 0)
                return -7;
            if (got == 0) {
                // A reply that never came is a failed read, not a zero byte.
                g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, kReadFailed, ErrorText(device));
                return -7;
            }
            // For example, fetched bytes 0x0A and 0x05 give 0xA5. Any high bits of byte 2 beyond
            // its low nibble are dropped by the cast.
            image[static_cast<size_t>(i)] = static_cast<unsigned char>((fetched[2] << 4) | (fetched[3] & 0x0F));
            TraceReceived(fetched, got, i + 1);
            // With 1024 bytes, the first byte reports 1 and the last (i = 1023) reports 100.
            if (progress)
                progress(static_cast<int>((static_cast<unsigned>(i) * 100u) / static_cast<unsigned>(total) + 1u));
        }
        // Zero blocks leave `buf` untouched, set `len` to 0 and succeed.
        if (total > 0)
            std::memcpy(buf, image.data(), static_cast<size_t>(total));
        len = total;
        g_LogHelper.OutputLogInfo(LOG_LEVEL_VERBOSE, "total received %d bytes", len);
        return 0;
    }();
    // The end packet follows every download, whether it succeeded or failed.
    WriteEnd(device);
    return code;
}

int CConnectHidBase::_Send(hid_device* device, const unsigned char* data, int len, ProgressCallback progress)
{
    if (!device)
        return -1;
    // After a complete upload the controller's last acknowledgement closes the
    // exchange, so only a failure ends it with the end packet.
    bool endPacketDue = true;
    const int code = [&]() -> int {
        // A length outside 0..127 blocks would wrap the signed block count.
        if (!data || len < 0 || len > kMaxUploadBlocks * kBlockSize)
            return -1;
        // The block count is rounded up, so 1000 bytes make 2 blocks and 1024 bytes are sent, the
        // last 24 as zeros. A length of 0 makes 0 blocks.
        const signed char blocks = static_cast<signed char>((len + kBlockSize - 1) / kBlockSize);
        g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "block data count:%d", blocks);
        if (WriteCommand(device, kUploadRequest1) < 0)
            return -2;
        if (WriteReport(device, kCommand, kUploadRequest2, static_cast<unsigned char>(blocks)) < 0)
            return -3;
        unsigned char reply[kReplyCapacity];
        int length = ReadReply(device, reply, kReplyCapacity);
        if (length < 0)
            return -4;
        TraceReceived(reply, length, -1);
        if (!StartsWith(reply, length, kUploadReply)) {
            g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "%s", kMismatch);
            return -5;
        }
        // A zero-block upload counts as complete once the request is accepted, and sends no end
        // packet.
        if (blocks == 0) {
            endPacketDue = false;
            return 0;
        }
        const long long total = static_cast<long long>(blocks) * kBlockSize;
        for (int block = 0; block < blocks; ++block) {
            for (int k = 0; k < kBlockSize; ++k) {
                const int i = block * kBlockSize + k;
                const unsigned char byte = i < len ? data[i] : 0;
                // Each byte goes out as its high nibble then its low nibble, so 0xA5 is sent as
                // 0x0A, 0x05. The one-based byte counter is traced.
                if (WriteReport(device, kData, static_cast<unsigned char>(byte >> 4), static_cast<unsigned char>(byte & 0x0F), i + 1) < 0)
                    return -6;
                if (progress)
                    progress(static_cast<int>(static_cast<long long>(i) * 100 / total + 1));
            }
            // One acknowledgement is read after each 512-byte block, and the last block expects a
            // different head. Failures return -7 and -8 on earlier blocks, -9 and -10 on the last.
            const bool last = block == blocks - 1;
            length = ReadReply(device, reply, kReplyCapacity);
            if (length < 0)
                return last ? -9 : -7;
            TraceReceived(reply, length, -1);
            if (!StartsWith(reply, length, last ? kLastBlockAck : kBlockAck)) {
                g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "%s", kMismatch);
                return last ? -10 : -8;
            }
        }
        endPacketDue = false;
        return 0;
    }();
    if (endPacketDue)
        WriteEnd(device);
    return code;
}

namespace {

// The bank query and the connection check: one command, one reply whose head
// must match (handed to `onMatch` before the end packet goes out), then the
// end packet. Step codes: write -2, read -3, mismatch -4.
template <typename OnMatch>
int ShortExchange(hid_device* device, const unsigned char (&command)[2], const unsigned char (&expected)[3],
                  OnMatch onMatch)
{
    const int code = [&]() -> int {
        unsigned char reply[kReplyCapacity];
        if (WriteCommand(device, command) < 0)
            return -2;
        const int length = ReadReply(device, reply, kReplyCapacity);
        if (length < 0)
            return -3;
        TraceReceived(reply, length, -1);
        if (!StartsWith(reply, length, expected)) {
            g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "%s", kMismatch);
            return -4;
        }
        onMatch(reply);
        return 0;
    }();
    WriteEnd(device);
    return code;
}

} // namespace

// The bank index is byte 3 of the reply, 0 to 255. It is left unchanged when the exchange fails.
int CConnectHidBase::_GetBankIndex(hid_device* device, int& bankIndex)
{
    if (!device)
        return -1;
    return ShortExchange(device, kBankQuery, kBankReply, [&bankIndex](const unsigned char* reply) {
        bankIndex = reply[3];
        g_LogHelper.OutputLogInfo(LOG_LEVEL_INFO, "current bank index:%d", bankIndex);
    });
}

int CConnectHidBase::_CheckConnect(hid_device* device)
{
    if (!device)
        return -1;
    // Only the head match counts; nothing is taken from the reply.
    return ShortExchange(device, kConnectionCheck, kConnectionReply, [](const unsigned char*) {});
}

CConnectHid_Impl::CConnectHid_Impl(int productCode, int vendorId, int productId)
    : CConnectHidBase(productCode, vendorId, productId)
{
}

// Connects as the base does, but refuses a greeting whose byte 7 differs from the product code.
hid_device* CConnectHid_Impl::_ConnetcDevice(int deviceIndex, int& code)
{
    return ConnectAndGreet(deviceIndex, code, true);
}

CVelnicConnect::CVelnicConnect(int productCode, int vendorId, int productId)
    : CConnectHidBase(productCode, vendorId, productId)
{
}

hid_device* CVelnicConnect::_ConnetcDevice(int deviceIndex, int& code)
{
    // Connects as the base does, but refuses a greeting whose byte 7 differs from the product
    // code.
    return ConnectAndGreet(deviceIndex, code, true);
}

} // namespace midi_ctrl
