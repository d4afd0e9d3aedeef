#pragma once
// The block exchanged with the calculation library, and the calculation record frame the series
// forms write into it. Shared by the program and the library: plain C++, no Qt.
//
// TMomentBlock: 620 bytes, packed, little-endian: a 20-byte zero-padded series key, then 600 bytes
// that begin with the form's calculation record; the rest is zero.
//
// Calculation record frame (offsets from the record start; doubles IEEE 754 little-endian):
//     0  char[100] ModelText (NUL-terminated, zero-padded)
//   100  4 bytes reserved (never written)
//   104  double MS, 112 P, 120 st, 128 Va, 136 m, 144 ks, from 152 member-specific doubles
//   size-40 int32 CalcStatus (1), size-36 char[20] TailText, size-16 double TailOne1, size-8 TailOne2
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the block is little-endian on the wire");

namespace moment {

constexpr std::size_t SeriesKeySize = 20;
constexpr std::size_t DataSize = 600;
constexpr std::size_t BlockSize = SeriesKeySize + DataSize;

#pragma pack(push, 1)
struct TMomentBlock {
    char SeriesKey[SeriesKeySize];
    unsigned char Data[DataSize];
};
#pragma pack(pop)
static_assert(sizeof(TMomentBlock) == BlockSize, "TMomentBlock is 620 bytes");

// Frame offsets common to every record.
namespace frame {
constexpr std::size_t ModelText = 0;
constexpr std::size_t ModelTextSize = 100;
constexpr std::size_t Reserved = 100;
constexpr std::size_t MS = 104;
constexpr std::size_t P = 112;
constexpr std::size_t St = 120;
constexpr std::size_t Va = 128;
constexpr std::size_t M = 136;
constexpr std::size_t Ks = 144;
constexpr std::size_t FirstDouble = 104;
constexpr std::size_t TailSize = 40;   // CalcStatus, TailText, TailOne1, TailOne2
constexpr std::size_t TailTextSize = 20;
} // namespace frame

// Typed access to little-endian values at byte offsets; memcpy keeps it free of alignment traps.
inline double ReadDouble(const unsigned char* base, std::size_t offset) {
    double v;
    std::memcpy(&v, base + offset, sizeof v);
    return v;
}
inline void WriteDouble(unsigned char* base, std::size_t offset, double v) {
    std::memcpy(base + offset, &v, sizeof v);
}
inline std::int32_t ReadInt32(const unsigned char* base, std::size_t offset) {
    std::int32_t v;
    std::memcpy(&v, base + offset, sizeof v);
    return v;
}
inline void WriteInt32(unsigned char* base, std::size_t offset, std::int32_t v) {
    std::memcpy(base + offset, &v, sizeof v);
}

// The series key of a block as text (up to the first NUL).
inline std::string SeriesKeyOf(const TMomentBlock& b) {
    return std::string(b.SeriesKey, strnlen(b.SeriesKey, SeriesKeySize));
}
inline void SetSeriesKey(TMomentBlock& b, const std::string& key) {
    std::memset(b.SeriesKey, 0, SeriesKeySize);
    std::memcpy(b.SeriesKey, key.data(), key.size() < SeriesKeySize ? key.size() : SeriesKeySize);
}

// The export of the calculation library: fills *out from in (the block by value on the wire; a
// pointer to a copy here, which the library never writes).
using MomentFunction = void (*)(TMomentBlock* out, const TMomentBlock* in);

} // namespace moment

extern "C" {
// Exported by libMoment.so.
void Moment(moment::TMomentBlock* out, const moment::TMomentBlock* in);
}
