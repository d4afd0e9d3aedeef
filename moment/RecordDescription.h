#pragma once
// How a calculation record is described, once per calculation key, for the form and the library
// alike: plain C++17, no Qt. Each key's header (moment/records/<key>.h) lists its doubles in one
// X-list, each field with its name, offset, role and, where it differs from the name, the catalogue
// column it is looked up from or matched against. The list expands into a constant per field (the
// library reads `get(ktn::Lx)`; a field converts to its offset) and into the table the form's
// definition names its fields from (`RecordDescription`).
#include <cstddef>
#include <cstring>
#include <iterator>

namespace moment {

// What a field is to the calculation. The form writes Input fields, looks up Constant fields from
// the catalogue, shows Output fields and judges against Limit (or Constant) fields; Spare doubles
// travel as the record's default and are read by nobody.
enum class FieldRole { Input, Constant, Output, Limit, Spare };

struct Field {
    const char* name;
    std::size_t offset;
    FieldRole role;
    const char* column;   // catalogue column; "" when it is the name

    constexpr operator std::size_t() const { return offset; }
    const char* Column() const { return *column ? column : name; }
};

struct RecordDescription {
    const char* key;       // the series key the library is called with
    std::size_t size;      // record bytes, frame and tail included
    const Field* fields;   // the doubles of the record (frame text and tail are the frame's)
    std::size_t count;

    const Field* begin() const { return fields; }
    const Field* end() const { return fields + count; }
    const Field* find(const char* name) const {
        for (const Field& f : *this)
            if (std::strcmp(f.name, name) == 0)
                return &f;
        return nullptr;
    }
};

} // namespace moment

// One entry of a key's list: F(name, offset, role[, column]).
#define KVS_FIELD_CONSTANT(name, offset, role, ...)                                                      \
    inline constexpr ::moment::Field name{#name, offset, ::moment::FieldRole::role, #__VA_ARGS__};
#define KVS_FIELD_ENTRY(name, offset, role, ...) name,
// Expands a key's list inside its namespace: the field constants, `Fields`, `Size` and `Record`.
#define KVS_RECORD(key, bytes, LIST)                                                                     \
    LIST(KVS_FIELD_CONSTANT)                                                                             \
    inline constexpr std::size_t Size = bytes;                                                           \
    inline constexpr std::size_t CalcStatusOffset = bytes - 40;                                          \
    inline constexpr std::size_t TailOne1Offset = bytes - 16;                                            \
    inline constexpr std::size_t TailOne2Offset = bytes - 8;                                             \
    inline constexpr ::moment::Field Fields[] = {LIST(KVS_FIELD_ENTRY)};                                 \
    inline constexpr ::moment::RecordDescription Record{key, bytes, Fields, std::size(Fields)};
