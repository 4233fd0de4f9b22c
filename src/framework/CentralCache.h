// The cross-process window registry: one shared-memory block through which the
// editor processes hand out window numbers and pass "quit all" and "bring all
// to front" requests from window to window in registration order.
#pragma once

#include <QSharedMemory>
#include <QString>

#include <cstdint>
#include <functional>

struct CentralCacheBlock
{
    static constexpr int kListSize = 100;
    static constexpr int kByteSize = 604;

    uint16_t lastWindowId = 0;
    uint8_t needClose = 0;
    uint8_t needToFront = 0;
    int16_t windowIds[kListSize] = {};
    int16_t closeQueue[kListSize] = {};
    int16_t frontQueue[kListSize] = {};

    // The block's byte layout is little-endian whatever the host; these two
    // convert between it and this structure.
    void FromBytes(const char* bytes);
    void ToBytes(char* bytes) const;
};

class CCentralCache
{
public:
    static CCentralCache& GetInstance();

    // The key of the process's block: "_MidiSharedMemoryKey_", or the value of
    // PE_SHM_KEY when set (tests run side by side with keys of their own).
    static QString DefaultKey();

    explicit CCentralCache(const QString& key = DefaultKey());
    ~CCentralCache();

    CCentralCache(const CCentralCache&) = delete;
    CCentralCache& operator=(const CCentralCache&) = delete;

    int RegisterWindow(int& windowNumber);
    int UnRegisterWindow(int windowNumber);
    int SetNeedClose(bool on);
    int SetNeedToFront(bool on);
    int GetNeedClose(bool& pending, int& windowNumber);
    int GetNeedToFront(bool& pending, int& windowNumber);
    int AlreadyToFront(int windowNumber);

    bool IsAttached() const { return m_sharedMemory.isAttached(); }
    // A copy of the whole block (for diagnostics and tests); -2 when unlocked.
    int Snapshot(CentralCacheBlock& block);

private:
    // Runs one locked read-change-write of the block; `change` returns whether
    // the copy must be written back.
    int Access(const std::function<bool(CentralCacheBlock&)>& change);
    // One attempt to join the block or create it; false when neither worked.
    bool TryAttachOrCreate();

    QSharedMemory m_sharedMemory;
};
