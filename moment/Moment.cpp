// The export of libMoment.so: copies the input block to the output and lets the calculation of the
// block's series key fill its output slots. An unknown key answers the copy unchanged.
#include "moment/Keys.h"
#include "moment/MomentBlock.h"

#include <cstring>
#include <string_view>

namespace {

struct KeyEntry {
    std::string_view key;
    moment::KeyCalculation calculate;
};

constexpr KeyEntry kKeys[] = {
    {"KTN", moment::CalculateKTN},
    {"RV4K", moment::CalculateRV4K},
    {"RV4D", moment::CalculateRV4D},
    {"RV5K", moment::CalculateRV5K},
    {"RV5T", moment::CalculateRV5K},
    {"RV5TT", moment::CalculateRV5K},
    {"RV4TT", moment::CalculateRV4TT},
    {"RZ4K", moment::CalculateRZ4K},
    {"RV6D", moment::CalculateRV6D},
    {"RV4T", moment::CalculateRV4T},
    {"RV4E", moment::CalculateRV4E},
    {"RV6U", moment::CalculateRV6U},
    {"RV6E", moment::CalculateRV6E},
    {"NQE", moment::CalculateNQE},
    {"KTB", moment::CalculateKTB},
    {"NUR", moment::CalculateNUR},
    {"KTD", moment::CalculateKTD},
    {"KTV", moment::CalculateKTV},
    {"KTR", moment::CalculateKTR},
    {"KTL", moment::CalculateKTL},
    {"KTU", moment::CalculateKTU},
    {"KTE", moment::CalculateKTE},
    {"NQO", moment::CalculateNQO},
    {"LW6E", moment::CalculateLW6E},
    {"LW6K", moment::CalculateLW6K},
    {"BHN", moment::CalculateBHN},
    {"BHNJ", moment::CalculateBHNJ},
    {"LWA", moment::CalculateLWA},
    {"VEK", moment::CalculateVEK},
    {"NQU", moment::CalculateNQU},
    {"NQAT", moment::CalculateNQAT},
    {"NQA", moment::CalculateNQA},
    {"NQAK", moment::CalculateNQAK},
    {"NQAH", moment::CalculateNQAH},
    {"BHL", moment::CalculateBHL},
    {"BH7P", moment::CalculateBH7P},
    {"LW4D", moment::CalculateLW4D},
    {"LW4T", moment::CalculateLW4T},
    {"LW4R", moment::CalculateLW4R},
};

} // namespace

extern "C" __attribute__((visibility("default"))) void Moment(moment::TMomentBlock* out,
                                                              const moment::TMomentBlock* in) {
    if (!out || !in)
        return;
    // A private copy of the input: the caller may pass the same block twice.
    const moment::TMomentBlock input = *in;
    std::memcpy(out, &input, sizeof input);
    const std::string key = moment::SeriesKeyOf(input);
    for (const KeyEntry& entry : kKeys) {
        if (entry.key == key) {
            entry.calculate(input.Data, out->Data);
            return;
        }
    }
}
