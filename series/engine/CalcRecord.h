#pragma once
// The calculation record of a series form: a byte buffer of the member's size, laid out as the
// calculation library reads it, with typed access by offset. Its layout (RecordLayout) is the
// library's description of the key (moment/records/) with the frame every member shares.
#include "moment/MomentBlock.h"
#include "moment/RecordDescription.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace series {

enum class FieldType { Text, Reserved, Double, Int32 };

// One named field of a record layout.
struct RecordField {
    const char* name;
    std::size_t offset;
    std::size_t width;
    FieldType type;
    moment::FieldRole role = moment::FieldRole::Spare;
    const char* column = "";   // catalogue column; "" when it is the name

    const char* Column() const { return *column ? column : name; }
};

// A member's record: its size and every field it names, frame included.
struct RecordLayout {
    std::size_t size = 0;
    std::vector<RecordField> fields;

    const RecordField* find(const char* name) const;
    // Offset of a named field; throws std::out_of_range when the layout has none of that name.
    std::size_t offsetOf(const char* name) const;

    // The fields of the shared frame (ModelText, reserved, MS, P, st, Va, m, ks, the 40-byte tail)
    // for a record of the given size; a member appends its own fields.
    static std::vector<RecordField> Frame(std::size_t size);
    // The frame's text, reserved and tail fields with the doubles of a key's description.
    static RecordLayout Of(const moment::RecordDescription& description);
};

// How InitCalcRecord prepares a record: the model template, the tail, and the doubles that keep what
// the previous calculation left there (none in most members).
struct RecordInit {
    QByteArray modelTemplate;          // up to 100 bytes; the rest of ModelText is zero
    QByteArray tailText;               // up to 20 bytes; the rest of TailText is zero
    std::int32_t calcStatus = 1;
    std::vector<std::size_t> keptDoubles;
    double tailOnes = 1.0;             // TailOne1 and TailOne2
};

class TCalcRecord {
public:
    explicit TCalcRecord(std::size_t size = 0);

    std::size_t size() const { return m_bytes.size(); }
    const unsigned char* data() const { return m_bytes.data(); }
    unsigned char* data() { return m_bytes.data(); }

    // Every double from 104 up to the tail := 1.0 (except the kept ones), ModelText := the template,
    // CalcStatus, TailText, TailOne1 and TailOne2 := tailOnes. The reserved bytes are left alone.
    void Init(const RecordInit& init);

    // ModelText up to its first NUL (Latin-1: model names are plain ASCII).
    QString ModelText() const;
    // Writes the text NUL-terminated; at most 99 characters are kept, the rest of the field stays.
    void SetModelText(const QString& text);

    double MS() const { return Double(moment::frame::MS); }
    double P() const { return Double(moment::frame::P); }
    double st() const { return Double(moment::frame::St); }
    double Va() const { return Double(moment::frame::Va); }
    double m() const { return Double(moment::frame::M); }
    double ks() const { return Double(moment::frame::Ks); }

    double Double(std::size_t offset) const;
    void SetDouble(std::size_t offset, double value);
    std::int32_t Int32(std::size_t offset) const;
    void SetInt32(std::size_t offset, std::int32_t value);

    std::size_t TailOffset() const { return size() - moment::frame::TailSize; }
    std::int32_t CalcStatus() const { return Int32(TailOffset()); }
    QByteArray TailText() const;
    double TailOne1() const { return Double(size() - 16); }
    double TailOne2() const { return Double(size() - 8); }

    // The block sent to the library: the key zero-padded, the data zeroed, the record at its start.
    moment::TMomentBlock ToBlock(const std::string& seriesKey) const;
    // The record's bytes taken back from the start of a returned block's data.
    void FromBlock(const moment::TMomentBlock& block);

private:
    void checkRange(std::size_t offset, std::size_t width) const;
    std::vector<unsigned char> m_bytes;
};

} // namespace series
