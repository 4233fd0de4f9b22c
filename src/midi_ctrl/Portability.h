// Small platform functions the device library and its callers share. The
// logger only needs GetLocalTime; the rest keep the library's interface whole.
#pragma once

#include <cstdint>
#include <sys/types.h>

namespace midi_ctrl {

struct _SYSTEMTIME {
    std::uint16_t wYear;
    std::uint16_t wMonth;        // 1-12
    std::uint16_t wDayOfWeek;    // 0 = Sunday
    std::uint16_t wDay;          // 1-31
    std::uint16_t wHour;         // 0-23
    std::uint16_t wMinute;       // 0-59
    std::uint16_t wSecond;       // 0-60
    std::uint16_t wMilliseconds; // 0-999
};
using SYSTEMTIME = _SYSTEMTIME;

// Fills st from a single clock reading, so seconds and milliseconds agree.
void GetLocalTime(_SYSTEMTIME* st);

const char* MidiStrChr(const char* str, int ch);
long long GetTickCount64();
unsigned long GetCurrentThreadId();
std::uintptr_t GetCurrentThreadId_x64();
pid_t GetCurrentProcessId();
int GetLastError();
void* GetModuleHandle(const char* name);
// Writes the user's documents folder and a trailing '/' into out (at most size
// bytes, NUL included). Returns 0, or -1 when the folder is unknown or does
// not fit.
int GetModuleFileName(char* name, char* out, int size);
char* _strupr_s(char* str, int size);
char* _strlwr_s(char* str, int size);
char* _i64toa(long long value, char* buf, int size);
void iOSOutputStringLog(char* text);
char* GetApplePlatform(char* buf, int size);

} // namespace midi_ctrl
