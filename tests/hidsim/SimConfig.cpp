// Reads the simulator's settings and controllers from a small INI-like file.
#include "HidSim.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hidsim {

namespace {

// Strips spaces, tabs, CR and LF from both ends, so lines with Windows line endings parse like
// plain ones; a blank or all-whitespace line comes back empty and the loader skips it.
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Base 0 lets strtol read "0x1A1" as hexadecimal (417), "010" as octal (8) and "245" as decimal.
// The text counts as a number only if strtol consumes all of it, so "F5" or "12abc" is rejected. A
// sign is accepted, so "-1" succeeds and range checks are left to callers.
bool ParseInt(const std::string& text, long* value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    *value = std::strtol(text.c_str(), &end, 0);
    return end && *end == '\0';
}

// Decodes UTF-8 into the wide strings hidapi reports; broken sequences become '?'.
std::wstring Widen(const std::string& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Counts the continuation bytes from the lead byte's high bits: 0xxxxxxx gives 0, 110xxxxx
        // gives 1, 1110xxxx gives 2, 11110xxx gives 3, and anything else (such as a lone 10xxxxxx
        // byte) gives -1.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // For a multi-byte lead, all its continuation bytes must lie inside the text; a sequence
        // cut off at the end becomes '?' and decoding resumes at the next byte. The +1 for extra
        // == 0 makes ASCII always pass.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(L'?');
            ++i;
            continue;
        }
        // 0x3F >> extra keeps the lead's payload bits (0x1F, 0x0F, 0x07). For "é" (C3 A9): 0xC3 &
        // 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        unsigned long code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(static_cast<wchar_t>(code));
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Faults are read before any controller has an id, so each one remembers the position of its
// [controller] section until ids are assigned.
struct PendingFault {
    Fault fault;
    int controllerIndex;
};

} // namespace

// The whole file is parsed into locals first, and the simulator is only reset and configured once
// every line has been accepted. A bad line therefore returns false with "line N: reason" and
// leaves the current controllers untouched.
bool LoadConfigFile(const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        if (error)
            *error = "cannot open the file";
        return false;
    }
    // A relative store path is resolved against the config file's folder, not the working
    // directory.
    const std::filesystem::path base = std::filesystem::absolute(path).parent_path();

    std::vector<ControllerSetup> controllers;
    // Runs parallel to controllers, one entry per section; 0 means no preset slot images.
    std::vector<int> slotBytes;
    std::vector<PendingFault> faults;
    std::string store;
    long latency = 0;
    long realTimeouts = 0;
    long initResult = 0;
    // Settings left out become 0. This includes packet_log, so a loaded config turns the packet
    // log off unless it asks for it.
    long packetLog = 0;

    // Always returns false, so `return fail(...)` both records the message and ends the load.
    auto fail = [&](int lineNumber, const std::string& why) {
        if (error)
            *error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };

    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        // Each header appends a controller with default settings, and every following key applies
        // to that newest one until the next header.
        if (line == "[controller]") {
            controllers.emplace_back();
            slotBytes.push_back(0);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            return fail(lineNumber, "expected key = value");
        const std::string key = Trim(line.substr(0, equals));
        const std::string value = Trim(line.substr(equals + 1));
        long number = 0;
        const bool isNumber = ParseInt(value, &number);

        // Lines before the first header are global settings. A controller key placed there, such
        // as upload_marker, fails as an unknown setting.
        if (controllers.empty()) {
            if (key == "store") {
                const std::filesystem::path folder(value);
                store = (folder.is_absolute() ? folder : base / folder).lexically_normal().string();
            } else if (key == "latency_us" && isNumber) {
                latency = number;
            } else if (key == "real_timeouts" && isNumber) {
                realTimeouts = number;
            } else if (key == "init_result" && isNumber) {
                initResult = number;
            } else if (key == "packet_log" && isNumber) {
                packetLog = number;
            } else {
                return fail(lineNumber, "unknown or malformed setting '" + key + "'");
            }
            continue;
        }

        ControllerSetup& ctl = controllers.back();
        if (key == "name") {
            ctl.name = value;
        } else if (key == "serial") {
            ctl.serial = Widen(value);
        } else if (key == "manufacturer") {
            ctl.manufacturer = Widen(value);
        } else if (key == "product") {
            ctl.product = Widen(value);
        } else if (key == "slot_offset" && value == "none") {
            ctl.slotOffset = -1;
        } else if (key == "upload_marker") {
            // upload_marker = none | <byte> [<byte> ...]
            ctl.uploadMarker.clear();
            // The stream splits on any whitespace, so extra blanks between bytes are harmless. An
            // empty value yields no words and hits the empty check below.
            if (value != "none") {
                std::istringstream words(value);
                std::string word;
                long byte = 0;
                while (words >> word) {
                    if (!ParseInt(word, &byte) || byte < 0 || byte > 0xFF)
                        return fail(lineNumber, "malformed upload_marker byte '" + word + "'");
                    ctl.uploadMarker.push_back(static_cast<std::uint8_t>(byte));
                }
                if (ctl.uploadMarker.empty())
                    return fail(lineNumber, "upload_marker needs bytes or none");
            }
        } else if (key == "fault") {
            // fault = <packet> <kind> [occurrence [value]]
            std::istringstream words(value);
            std::string packetName, kindName;
            long occurrence = 1, faultValue = 0;
            words >> packetName >> kindName;
            // If only the packet and kind are given, occurrence stays 1 and value stays 0. A value
            // is read only after an occurrence.
            PendingFault pending {};
            if (!PacketFromName(packetName, &pending.fault.packet) || !FaultKindFromName(kindName, &pending.fault.kind))
                return fail(lineNumber, "unknown packet or fault kind");
            if (words >> occurrence)
                words >> faultValue;
            pending.fault.occurrence = static_cast<int>(occurrence);
            pending.fault.value = static_cast<int>(faultValue);
            pending.controllerIndex = static_cast<int>(controllers.size()) - 1;
            faults.push_back(pending);
        } else if (!isNumber) {
            return fail(lineNumber, "unknown or malformed key '" + key + "'");
        } else if (key == "vendor_id") {
            ctl.vendorId = static_cast<unsigned short>(number);
        } else if (key == "product_id") {
            ctl.productId = static_cast<unsigned short>(number);
        } else if (key == "product_code") {
            ctl.productCode = static_cast<int>(number);
        } else if (key == "slots") {
            ctl.slotCount = static_cast<int>(number);
        } else if (key == "current_slot") {
            ctl.currentSlot = static_cast<int>(number);
        } else if (key == "slot_offset") {
            ctl.slotOffset = static_cast<int>(number);
        } else if (key == "slot_bytes") {
            slotBytes.back() = static_cast<int>(number);
        } else {
            return fail(lineNumber, "unknown key '" + key + "'");
        }
    }

    // Settings are applied before controllers are added, and faults after them, because faults
    // need the ids that AddController returns.
    Reset();
    SetStoreFolder(store);
    SetLatencyMicroseconds(static_cast<int>(latency));
    SetRealTimeouts(realTimeouts != 0);
    SetInitResult(static_cast<int>(initResult));
    SetPacketLogEnabled(packetLog != 0);
    std::vector<int> ids;
    for (size_t i = 0; i < controllers.size(); ++i) {
        ControllerSetup ctl = controllers[i];
        // Pre-filling requires at least one slot, even if slots was given as 0 or less.
        const int slots = ctl.slotCount < 1 ? 1 : ctl.slotCount;
        // slot_bytes fills every slot with zeros; for example, slots = 4 with slot_bytes = 512
        // gives four 512-byte zero images. Without slot_bytes the setup has no images, so the
        // slots start empty.
        if (slotBytes[i] > 0)
            ctl.images.assign(static_cast<size_t>(slots), Bytes(static_cast<size_t>(slotBytes[i]), 0));
        ids.push_back(AddController(ctl));
    }
    for (PendingFault& pending : faults) {
        // Maps the section index recorded during parsing to the id the simulator assigned.
        pending.fault.controller = ids[static_cast<size_t>(pending.controllerIndex)];
        AddFault(pending.fault);
    }
    return true;
}

} // namespace hidsim
