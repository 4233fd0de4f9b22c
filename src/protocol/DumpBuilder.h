// Assembles a readable dump line by line into a fixed work buffer and hands it
// to the caller's buffer with the result codes every helper shares.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace dump {

class Builder
{
public:
    // `work` must stay valid while the builder is used; nothing is written past `capacity`.
    Builder(char* work, int capacity) : m_work(work), m_capacity(capacity) {}

    // Formats one line (the caller includes the line end) and appends it.
    // A line that would not fit marks the dump as overflowed; later lines are dropped.
    void Line(const char* fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list ap;
        va_start(ap, fmt);
        const int n = std::vsnprintf(m_line, sizeof m_line, fmt, ap);
        va_end(ap);
        Append(m_line, n < 0 ? 0 : (n >= static_cast<int>(sizeof m_line) ? static_cast<int>(sizeof m_line) - 1 : n));
    }

    void Append(const char* text, int n)
    {
        if (m_overflow)
            return;
        if (n > m_capacity - m_length) {
            m_overflow = true;
            return;
        }
        std::memcpy(m_work + m_length, text, static_cast<size_t>(n));
        m_length += n;
    }

    int Length() const { return m_length; }
    bool Overflowed() const { return m_overflow; }

    // The hand-over of ReadableSerialize: -2 when the dump overflowed its work
    // buffer or is longer than the caller's capacity (`buf`, `len` untouched),
    // else copies it, NUL-terminates when there is room, sets `len`, returns 0.
    int CopyOut(char* buf, int& len) const
    {
        if (m_overflow || !buf || len < m_length)
            return -2;
        std::memcpy(buf, m_work, static_cast<size_t>(m_length));
        if (len > m_length)
            buf[m_length] = '\0';
        len = m_length;
        return 0;
    }

private:
    char* m_work;
    int m_capacity;
    int m_length = 0;
    bool m_overflow = false;
    char m_line[10240];
};

// A dump with its own work buffer of N bytes (on the stack of the caller).
template <int N>
class Buffer : public Builder
{
public:
    Buffer() : Builder(m_storage, N) {}

private:
    char m_storage[N];
};

} // namespace dump
