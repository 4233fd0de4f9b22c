// The cross-process window registry: one shared-memory block through which the
// editor processes hand out window numbers and pass "quit all" and "bring all
// to front" requests from window to window in registration order.
#pragma once

#include <QByteArray>
#include <QSharedMemory>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>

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

    // A window whose process ended without unregistering (a crash, a kill)
    // stays in the block, which outlives the process; at the head of a queue
    // it would stall the request for every window. Registering drops every
    // such window; reading a request and unregistering drop those that head
    // a queue. When registering drops them all, no editor of the block is left
    // and the block starts again zero-filled: numbering begins at 1 once more.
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
    // Joins the block or creates it, retrying transient failures.
    bool JoinBlock();
    // One attempt to join the block or create it; false when neither worked.
    bool TryAttachOrCreate();

    // Each listed window number has a lock file beside the block, held by the
    // process of that window; the system releases it when the process ends,
    // however it ends. The block's layout stays as other editors know it.
    QByteArray WindowLockPath(int windowNumber) const;
    void HoldWindowLock(int windowNumber);
    void ReleaseWindowLock(int windowNumber);
    bool HasWindowEnded(int windowNumber);
    // Take ended windows out of every list: any listed one, or those at the
    // head of `queue` until a live one heads it. Called under the block's
    // lock; they return whether the block changed.
    bool DropEndedWindows(CentralCacheBlock& block);
    bool DropEndedHeads(CentralCacheBlock& block, const int16_t* queue);

    QSharedMemory m_sharedMemory;
    QString m_lockPrefix;
    // False when the lock folder cannot be written: nobody can hold a lock
    // there, so a missing one proves nothing and no window is dropped.
    bool m_lockFolderUsable = false;
    // The descriptors of this registry's window locks, by window number.
    std::map<int, int> m_windowLocks;
};
