/*
 * Builds each log line as a time-and-level head followed by a printf-style message, then appends
 * it under a mutex to a per-window file and also sends it to the Qt debug output. Until Init has
 * set a path, or when the path did not fit, lines reach the debug output only.
 */
#include "LogHelper.h"

#include "AppDir.h"

#include <QByteArray>
#include <QDebug>

#include <cstdarg>
#include <cstdio>
#include <cstring>

midi_ctrl::CLogHlper g_LogHelper;

namespace midi_ctrl {

namespace {
// The head is 29 characters when each date and time field has its padded width, well under this
// size.
constexpr int kHeadBufferSize = 64;
constexpr int kLineBufferSize = 8192;
// Head and message together stay below this many characters, leaving room for
// CR LF and the terminating NUL.
constexpr int kTextLimit = kLineBufferSize - 4;
} // namespace

CLogHlper::CLogHlper()
    : m_nLogLevel(LOG_LEVEL_INFO)
{
    // Recursive, so a thread that already holds the mutex can lock it again without deadlocking.
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    std::memset(m_szLogPath, 0, sizeof(m_szLogPath));
}

CLogHlper::~CLogHlper()
{
    pthread_mutex_destroy(&m_mutex);
}

void CLogHlper::Init(int windowNumber)
{
    const QByteArray dir = ApplicationDirPath().toUtf8();
    char path[sizeof(m_szLogPath)] = {};
    const int needed = std::snprintf(path, sizeof(path), "%s%c%s_%d.log", dir.constData(), '/', "tessim", windowNumber);
    pthread_mutex_lock(&m_mutex);
    // A cut path would name some other file: rather log to the debug output only.
    if (needed < 0 || needed >= static_cast<int>(sizeof(m_szLogPath))) {
        m_szLogPath[0] = '\0';
    } else {
        std::memcpy(m_szLogPath, path, sizeof(m_szLogPath));
        std::remove(m_szLogPath);
    }
    pthread_mutex_unlock(&m_mutex);
}

void CLogHlper::SetLogLevel(int level)
{
    m_nLogLevel = level;
}

const char* CLogHlper::Level2Str(int level)
{
    switch (level) {
    case LOG_LEVEL_VERBOSE:
        return "V";
    case LOG_LEVEL_DEBUG:
        return "D";
    case LOG_LEVEL_INFO:
        return "I";
    case LOG_LEVEL_WARN:
        return "W";
    case LOG_LEVEL_ERROR:
        return "E";
    default:
        return "I";
    }
}

int FormatLogHead(const _SYSTEMTIME& time, const char* letter, char* out, int size)
{
    if (!out || size <= 0)
        return 0;
    const int written = std::snprintf(out, static_cast<size_t>(size), "[%04d-%02d-%02d %02d:%02d:%02d(%03d)|%s]\t",
                                      time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond,
                                      time.wMilliseconds, letter ? letter : "");
    if (written < 0)
        return 0;
    // snprintf reports the untruncated length, and clamping it keeps the caller's memcpy within
    // what was written: 70 with size 64 gives 63.
    return written < size ? written : size - 1;
}

void CLogHlper::OutputLogInfo(int level, const char* format, ...)
{
    // Levels rise in value with severity, so the default INFO threshold drops VERBOSE and DEBUG
    // lines.
    if (level < m_nLogLevel || !format)
        return;

    _SYSTEMTIME now {};
    GetLocalTime(&now);

    char head[kHeadBufferSize] = {};
    const int headLength = FormatLogHead(now, Level2Str(level), head, sizeof(head));

    char line[kLineBufferSize] = {};
    std::memcpy(line, head, static_cast<size_t>(headLength));
    va_list args;
    va_start(args, format);
    // With a 29-character head this allows 8159 message characters, so the text ends by index 8187
    // and CR, LF and NUL fall at 8188..8190 at most.
    const int messageLength = std::vsnprintf(line + headLength, static_cast<size_t>(kTextLimit - headLength + 1), format, args);
    va_end(args);

    int textLength = headLength;
    // vsnprintf returns the length it would have written, so a cut message counts only up to the
    // limit; a negative result leaves just the head.
    if (messageLength > 0)
        textLength += messageLength < kTextLimit - headLength ? messageLength : kTextLimit - headLength;
    line[textLength] = '\r';
    line[textLength + 1] = '\n';
    line[textLength + 2] = '\0';

    WriteLogInfo(level, line);
    // The "%s" keeps % signs in the line from being read as directives; this output happens even
    // when no file path is set.
    QMessageLogger(nullptr, 0, nullptr, "default").debug("%s", line);
}

void CLogHlper::WriteLogInfo(int, char* line)
{
    pthread_mutex_lock(&m_mutex);
    try {
        if (line && m_szLogPath[0] != '\0') {
            // The file is opened and closed for each line, so no handle stays open between calls.
            if (FILE* file = std::fopen(m_szLogPath, "a+b")) {
                std::fputs(line, file);
                std::fclose(file);
            }
        }
    } catch (...) {
        // A lost line must never take the caller down.
    }
    pthread_mutex_unlock(&m_mutex);
}

void CLogHlper::Release()
{
}

} // namespace midi_ctrl
