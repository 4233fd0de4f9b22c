// The per-process diagnostic log: one file per editor window in the
// application directory, every line time-stamped and tagged with its level.
#pragma once

#include "Portability.h"

#include <pthread.h>

namespace midi_ctrl {

enum LogLevel {
    LOG_LEVEL_VERBOSE = 1, // packet traces
    LOG_LEVEL_DEBUG = 2,
    LOG_LEVEL_INFO = 4,
    LOG_LEVEL_WARN = 8,
    LOG_LEVEL_ERROR = 16,
};

class CLogHlper
{
public:
    CLogHlper();
    virtual ~CLogHlper();
    CLogHlper(const CLogHlper&) = delete;
    CLogHlper& operator=(const CLogHlper&) = delete;

    // Points the log at "<app dir>/tessim_<windowNumber>.log" and removes any
    // file left there by an earlier run.
    void Init(int windowNumber);
    void SetLogLevel(int level);
    // Lets callers skip building a trace that would be dropped anyway.
    int GetLogLevel() const { return m_nLogLevel; }
    void OutputLogInfo(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    const char* Level2Str(int level);
    void WriteLogInfo(int level, char* line);
    void Release();

private:
    pthread_mutex_t m_mutex;
    char m_szLogPath[256];
    int m_nLogLevel;
};

// Writes the head of a log line ("[YYYY-MM-DD hh:mm:ss(mmm)|L]\t") for the
// given time and level letter into out; returns the length written.
int FormatLogHead(const _SYSTEMTIME& time, const char* letter, char* out, int size);

} // namespace midi_ctrl

extern midi_ctrl::CLogHlper g_LogHelper;
