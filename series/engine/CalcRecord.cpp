/*
 * Names the byte offsets of a calculation record and holds its bytes. Frame gives the fixed fields
 * at the head and the tail fields placed back from the record's end. Of joins them with a
 * description's named doubles, and find and offsetOf look names up in that list. TCalcRecord owns
 * the bytes and checks the range of each typed access. Init fills in defaults, and ToBlock and
 * FromBlock copy the bytes to and from a block's Data.
 */
#include "series/engine/CalcRecord.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace series {

using namespace moment::frame;

// A linear search where the first match wins: Of lists frame fields first, so a frame name hides a
// description field with the same name.
const RecordField* RecordLayout::find(const char* name) const {
    for (const RecordField& f : fields)
        if (std::strcmp(f.name, name) == 0)
            return &f;
    return nullptr;
}

std::size_t RecordLayout::offsetOf(const char* name) const {
    if (const RecordField* f = find(name))
        return f->offset;
    throw std::out_of_range(std::string("record has no field ") + name);
}

// Tail offsets count back from size; for a 200-byte record, TailOne2 is at 192 and TailOne1 at
// 184.
std::vector<RecordField> RecordLayout::Frame(std::size_t size) {
    return {
        {"ModelText", moment::frame::ModelText, ModelTextSize, FieldType::Text},
        {"Reserved", Reserved, 4, FieldType::Reserved},
        {"MS", MS, 8, FieldType::Double},
        {"P", P, 8, FieldType::Double},
        {"st", St, 8, FieldType::Double},
        {"Va", Va, 8, FieldType::Double},
        {"m", M, 8, FieldType::Double},
        {"ks", Ks, 8, FieldType::Double},
        {"CalcStatus", size - TailSize, 4, FieldType::Int32},
        {"TailText", size - 36, TailTextSize, FieldType::Text},
        {"TailOne1", size - 16, 8, FieldType::Double},
        {"TailOne2", size - 8, 8, FieldType::Double},
    };
}

RecordLayout RecordLayout::Of(const moment::RecordDescription& description) {
    RecordLayout layout;
    layout.size = description.size;
    // The frame's doubles (MS, P, st, ...) are the key's to name: some keys keep other values there.
    for (const RecordField& f : Frame(description.size))
        if (f.type != FieldType::Double || f.offset >= description.size - TailSize)
            layout.fields.push_back(f);
    for (const moment::Field& f : description)
        layout.fields.push_back({f.name, f.offset, 8, FieldType::Double, f.role, f.column});
    return layout;
}

// A size of 0 is accepted as an empty record, on which every typed access throws.
TCalcRecord::TCalcRecord(std::size_t size) : m_bytes(size, 0) {
    if (size != 0 && (size < FirstDouble + TailSize || size > moment::DataSize))
        throw std::invalid_argument("a calculation record is 144 to 600 bytes");
}

void TCalcRecord::checkRange(std::size_t offset, std::size_t width) const {
    // offset is checked first, so size - offset cannot wrap; with size 144, offset 140 and width
    // 8, 8 > 4 throws.
    if (offset > m_bytes.size() || width > m_bytes.size() - offset)
        throw std::out_of_range("offset outside the calculation record");
}

void TCalcRecord::Init(const RecordInit& init) {
    std::memset(m_bytes.data() + moment::frame::ModelText, 0, ModelTextSize);
    std::memcpy(m_bytes.data() + moment::frame::ModelText, init.modelTemplate.constData(),
                std::min<std::size_t>(std::size_t(init.modelTemplate.size()), ModelTextSize));
    const std::size_t tail = TailOffset();
    // off + 8 <= tail keeps the last slot from running into the tail; offsets listed in
    // keptDoubles keep their value.
    for (std::size_t off = FirstDouble; off + 8 <= tail; off += 8)
        if (std::find(init.keptDoubles.begin(), init.keptDoubles.end(), off) == init.keptDoubles.end())
            SetDouble(off, 1.0);
    SetInt32(tail, init.calcStatus);
    std::memset(m_bytes.data() + tail + 4, 0, TailTextSize);
    std::memcpy(m_bytes.data() + tail + 4, init.tailText.constData(),
                std::min<std::size_t>(std::size_t(init.tailText.size()), TailTextSize));
    SetDouble(size() - 16, init.tailOnes);
    SetDouble(size() - 8, init.tailOnes);
}

QString TCalcRecord::ModelText() const {
    const char* p = reinterpret_cast<const char*>(m_bytes.data() + moment::frame::ModelText);
    // strnlen stops at ModelTextSize when the field has no zero byte.
    return QString::fromLatin1(p, qsizetype(strnlen(p, ModelTextSize)));
}

void TCalcRecord::SetModelText(const QString& text) {
    // One byte is held back so the terminator written next always fits; bytes after it are left as
    // they were.
    const QByteArray bytes = text.toLatin1().left(int(ModelTextSize) - 1);
    std::memcpy(m_bytes.data() + moment::frame::ModelText, bytes.constData(), std::size_t(bytes.size()));
    m_bytes[moment::frame::ModelText + std::size_t(bytes.size())] = 0;
}

double TCalcRecord::Double(std::size_t offset) const {
    checkRange(offset, 8);
    return moment::ReadDouble(m_bytes.data(), offset);
}

void TCalcRecord::SetDouble(std::size_t offset, double value) {
    checkRange(offset, 8);
    moment::WriteDouble(m_bytes.data(), offset, value);
}

std::int32_t TCalcRecord::Int32(std::size_t offset) const {
    checkRange(offset, 4);
    return moment::ReadInt32(m_bytes.data(), offset);
}

void TCalcRecord::SetInt32(std::size_t offset, std::int32_t value) {
    checkRange(offset, 4);
    moment::WriteInt32(m_bytes.data(), offset, value);
}

QByteArray TCalcRecord::TailText() const {
    // All TailTextSize bytes are returned, zeros included, not cut at the first zero.
    return QByteArray(reinterpret_cast<const char*>(m_bytes.data() + TailOffset() + 4), int(TailTextSize));
}

moment::TMomentBlock TCalcRecord::ToBlock(const std::string& seriesKey) const {
    moment::TMomentBlock block{};
    moment::SetSeriesKey(block, seriesKey);
    // The constructor limits the size to DataSize; the rest of Data stays zero from block{}.
    std::memcpy(block.Data, m_bytes.data(), m_bytes.size());
    return block;
}

void TCalcRecord::FromBlock(const moment::TMomentBlock& block) {
    std::memcpy(m_bytes.data(), block.Data, m_bytes.size());
}

} // namespace series
