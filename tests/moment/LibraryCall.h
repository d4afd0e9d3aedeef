#pragma once
// Calls the export of libMoment.so as the program does, for the per-key library tests.
#include "moment/MomentBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

namespace momenttest {

// The output block starts as garbage: whatever the library does not write shows.
inline moment::TMomentBlock CallMoment(const moment::TMomentBlock& in) {
    moment::TMomentBlock out;
    std::memset(&out, 0xA5, sizeof out);
    Moment(&out, &in);
    return out;
}

// Every byte of the returned block but those of the given data slots (offset, width) is the caller's.
inline void ExpectOnlySlotsChange(const moment::TMomentBlock& in, const moment::TMomentBlock& out,
                                  std::initializer_list<std::pair<std::size_t, std::size_t>> changing) {
    const auto* a = reinterpret_cast<const unsigned char*>(&in);
    const auto* b = reinterpret_cast<const unsigned char*>(&out);
    for (std::size_t i = 0; i < sizeof in; ++i) {
        bool inSlot = false;
        for (const auto& [offset, width] : changing)
            inSlot = inSlot || (i >= moment::SeriesKeySize + offset && i < moment::SeriesKeySize + offset + width);
        if (!inSlot) {
            ASSERT_EQ(a[i], b[i]) << "byte " << i;
        }
    }
}

// A block as a form sends it: the key, every double from MS up to the tail 1.0, then the fields.
inline moment::TMomentBlock FormBlock(const char* key, std::size_t tail,
                                      std::initializer_list<std::pair<std::size_t, double>> fields) {
    moment::TMomentBlock b{};
    moment::SetSeriesKey(b, key);
    for (std::size_t off = moment::frame::FirstDouble; off < tail; off += 8)
        moment::WriteDouble(b.Data, off, 1.0);
    for (const auto& [off, value] : fields)
        moment::WriteDouble(b.Data, off, value);
    return b;
}

} // namespace momenttest
