/*
 * Supplies Windows-style helpers on top of POSIX and Qt: local time, a millisecond tick count,
 * thread and process ids, errno, the documents folder, in-place case conversion, integer
 * formatting, syslog output and the machine name. The only state kept is the tick counter's start
 * time.
 */
#include "Portability.h"

#include <QByteArray>
#include <QStandardPaths>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <pthread.h>
#include <sys/time.h>
#include <sys/utsname.h>
#include <syslog.h>
#include <unistd.h>

namespace midi_ctrl {

void GetLocalTime(_SYSTEMTIME* st)
{
    if (!st)
        return;
    // One reading for both the broken-down time and the milliseconds: two
    // readings could straddle a second boundary and put a line out of order.
    struct timeval now {};
    gettimeofday(&now, nullptr);
    const time_t seconds = now.tv_sec;
    struct tm local {};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0; microseconds become milliseconds by division, so
    // 999999 gives 999.
    st->wYear = static_cast<std::uint16_t>(1900 + local.tm_year);
    st->wMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
    st->wDayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
    st->wDay = static_cast<std::uint16_t>(local.tm_mday);
    st->wHour = static_cast<std::uint16_t>(local.tm_hour);
    st->wMinute = static_cast<std::uint16_t>(local.tm_min);
    st->wSecond = static_cast<std::uint16_t>(local.tm_sec);
    st->wMilliseconds = static_cast<std::uint16_t>(now.tv_usec / 1000);
}

const char* MidiStrChr(const char* str, int ch)
{
    if (!str)
        return nullptr;
    const size_t length = std::strlen(str);
    // Two zero bytes past the copy keep it terminated, and the hit is mapped to the same offset in
    // str, so the result never points into the freed copy; null input or a failed allocation gives
    // nullptr.
    char* copy = static_cast<char*>(std::calloc(length + 2, 1));
    if (!copy)
        return nullptr;
    std::memcpy(copy, str, length);
    const char* hit = std::strchr(copy, ch);
    const char* result = hit ? str + (hit - copy) : nullptr;
    std::free(copy);
    return result;
}

long long GetTickCount64()
{
    // The start time is taken on the first call, so that call returns 1 unless a millisecond
    // passes between the two readings.
    static const struct timeval start = [] {
        struct timeval tv {};
        gettimeofday(&tv, nullptr);
        return tv;
    }();
    struct timeval now {};
    gettimeofday(&now, nullptr);
    return (static_cast<long long>(now.tv_sec) - start.tv_sec) * 1000
        + (static_cast<long long>(now.tv_usec) - start.tv_usec) / 1000 + 1;
}

unsigned long GetCurrentThreadId()
{
    return 0;
}

std::uintptr_t GetCurrentThreadId_x64()
{
    return static_cast<std::uintptr_t>(pthread_self());
}

pid_t GetCurrentProcessId()
{
    return getpid();
}

int GetLastError()
{
    return errno;
}

void* GetModuleHandle(const char*)
{
    return nullptr;
}

int GetModuleFileName(char*, char* out, int size)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QByteArray text = documents.toUtf8() + '/';
    // The text and its NUL must fit: "/docs/" is 6 characters, so size must be at least 7; the +1
    // below copies the terminator QByteArray keeps after its data.
    if (!out || documents.isEmpty() || size <= 0 || text.size() >= size) {
        std::fputs("GetModuleFileName error!\r\n", stderr);
        return -1;
    }
    std::memcpy(out, text.constData(), static_cast<size_t>(text.size()) + 1);
    return 0;
}

char* _strupr_s(char* str, int)
{
    if (!str)
        return str;
    for (char* p = str; *p; ++p) {
        // The unsigned char cast keeps bytes above 127 valid for the ctype functions; conversion
        // stops at the NUL and does not consult the size argument.
        if (std::islower(static_cast<unsigned char>(*p)))
            *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
    return str;
}

char* _strlwr_s(char* str, int)
{
    if (!str)
        return str;
    for (char* p = str; *p; ++p) {
        if (std::isupper(static_cast<unsigned char>(*p)))
            *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    return str;
}

char* _i64toa(long long value, char* buf, int size)
{
    // snprintf cuts the digits to size - 1 characters; buf is returned even when nothing was
    // written.
    if (buf && size > 0)
        std::snprintf(buf, static_cast<size_t>(size), "%lld", value);
    return buf;
}

void iOSOutputStringLog(char* text)
{
    // A null text is logged as an empty message.
    syslog(LOG_INFO, "%s", text ? text : "");
}

char* GetApplePlatform(char* buf, int size)
{
    if (!buf || size <= 0)
        return buf;
    // The machine identifier is reported as the kernel gives it.
    struct utsname name {};
    if (uname(&name) != 0)
        name.machine[0] = '\0';
    std::snprintf(buf, static_cast<size_t>(size), "%s", name.machine);
    return buf;
}

} // namespace midi_ctrl
