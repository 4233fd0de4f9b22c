// Records as the bytes they travel in between the panel, the buttons and the
// preset, and their registration as Qt meta types for the named signals.
#pragma once

#include <QByteArray>
#include <QMetaType>

#include <algorithm>
#include <cstring>

namespace kit {

template <class Record>
const unsigned char* BytesOf(const Record& rec)
{
    return reinterpret_cast<const unsigned char*>(&rec);
}

template <class Record>
unsigned char* BytesOf(Record& rec)
{
    return reinterpret_cast<unsigned char*>(&rec);
}

// A record from its bytes; missing bytes read as zero, extra ones are dropped.
template <class Record>
Record RecordFrom(const QByteArray& bytes)
{
    Record rec {};
    std::memcpy(&rec, bytes.constData(), std::min(sizeof rec, static_cast<size_t>(bytes.size())));
    return rec;
}

// Copies `rec` into records[index]; an index outside the array writes nothing.
template <class Record, size_t N>
void StoreRecord(Record (&records)[N], int index, const Record& rec)
{
    if (index >= 0 && static_cast<size_t>(index) < N)
        records[index] = rec;
}

// Registers the record types (each declared with Q_DECLARE_METATYPE) once per
// process, so their signals can travel queued and be observed by signal spies.
template <class... Records>
void RegisterRecordMetaTypes()
{
    static const bool registered = [] {
        (void)std::initializer_list<int> {qRegisterMetaType<Records>()...};
        return true;
    }();
    (void)registered;
}

} // namespace kit
