// The export of libMoment.so: copies the input block to the output and lets the calculation of the
// block's series key fill its output slots. An unknown key answers the copy unchanged.
#include "moment/Keys.h"
#include "moment/MomentBlock.h"
#include "moment/records/BH7P.h"
#include "moment/records/BHL.h"
#include "moment/records/BHN.h"
#include "moment/records/KTB.h"
#include "moment/records/KTD.h"
#include "moment/records/KTE.h"
#include "moment/records/KTL.h"
#include "moment/records/KTN.h"
#include "moment/records/KTR.h"
#include "moment/records/KTU.h"
#include "moment/records/KTV.h"
#include "moment/records/LW4D.h"
#include "moment/records/LW4R.h"
#include "moment/records/LW4T.h"
#include "moment/records/LW6E.h"
#include "moment/records/LW6K.h"
#include "moment/records/LWA.h"
#include "moment/records/NQA.h"
#include "moment/records/NQAH.h"
#include "moment/records/NQAK.h"
#include "moment/records/NQAT.h"
#include "moment/records/NQE.h"
#include "moment/records/NQO.h"
#include "moment/records/NQU.h"
#include "moment/records/NUR.h"
#include "moment/records/RV4D.h"
#include "moment/records/RV4E.h"
#include "moment/records/RV4K.h"
#include "moment/records/RV4T.h"
#include "moment/records/RV4TT.h"
#include "moment/records/RV5K.h"
#include "moment/records/RV6D.h"
#include "moment/records/RV6E.h"
#include "moment/records/RV6U.h"
#include "moment/records/RZ4K.h"
#include "moment/records/VEK.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

struct KeyEntry {
    const moment::RecordDescription* record;   // its key and its doubles
    moment::KeyCalculation calculate;
};

constexpr KeyEntry kKeys[] = {
    {&moment::ktn::Record, moment::CalculateKTN},
    {&moment::rv4k::Record, moment::CalculateRV4K},
    {&moment::rv4d::Record, moment::CalculateRV4D},
    {&moment::rv5k::Record, moment::CalculateRV5K},
    {&moment::rv5t::Record, moment::CalculateRV5K},
    {&moment::rv5tt::Record, moment::CalculateRV5K},
    {&moment::rv4tt::Record, moment::CalculateRV4TT},
    {&moment::rz4k::Record, moment::CalculateRZ4K},
    {&moment::rv6d::Record, moment::CalculateRV6D},
    {&moment::rv4t::Record, moment::CalculateRV4T},
    {&moment::rv4e::Record, moment::CalculateRV4E},
    {&moment::rv6u::Record, moment::CalculateRV6U},
    {&moment::rv6e::Record, moment::CalculateRV6E},
    {&moment::nqe::Record, moment::CalculateNQE},
    {&moment::ktb::Record, moment::CalculateKTB},
    {&moment::nur::Record, moment::CalculateNUR},
    {&moment::ktd::Record, moment::CalculateKTD},
    {&moment::ktv::Record, moment::CalculateKTV},
    {&moment::ktr::Record, moment::CalculateKTR},
    {&moment::ktl::Record, moment::CalculateKTL},
    {&moment::ktu::Record, moment::CalculateKTU},
    {&moment::kte::Record, moment::CalculateKTE},
    {&moment::nqo::Record, moment::CalculateNQO},
    {&moment::lw6e::Record, moment::CalculateLW6E},
    {&moment::lw6k::Record, moment::CalculateLW6K},
    {&moment::bhn::Record, moment::CalculateBHN},
    {&moment::bhnj::Record, moment::CalculateBHNJ},
    {&moment::lwa::Record, moment::CalculateLWA},
    {&moment::vek::Record, moment::CalculateVEK},
    {&moment::nqu::Record, moment::CalculateNQU},
    {&moment::nqat::Record, moment::CalculateNQAT},
    {&moment::nqa::Record, moment::CalculateNQA},
    {&moment::nqak::Record, moment::CalculateNQAK},
    {&moment::nqah::Record, moment::CalculateNQAH},
    {&moment::bhl::Record, moment::CalculateBHL},
    {&moment::bh7p::Record, moment::CalculateBH7P},
    {&moment::lw4d::Record, moment::CalculateLW4D},
    {&moment::lw4t::Record, moment::CalculateLW4T},
    {&moment::lw4r::Record, moment::CalculateLW4R},
};

} // namespace

extern "C" __attribute__((visibility("default"))) void Moment(moment::TMomentBlock* out,
                                                              const moment::TMomentBlock* in) {
    if (!out || !in)
        return;
    // A private copy of the input: the caller may pass the same block twice.
    moment::TMomentBlock input = *in;
    std::memcpy(out, &input, sizeof input);
    const std::string key = moment::SeriesKeyOf(input);
    for (const KeyEntry& entry : kKeys) {
        if (std::string_view(entry.record->key) == key) {
            // The calculations take NaN for "no number" and let it fail every row it feeds; an
            // infinite field is no number either (an infinite rating would admit any load), so it is
            // read as NaN. The output keeps the caller's bytes wherever nothing is calculated.
            for (const moment::Field& f : *entry.record)
                if (!std::isfinite(moment::ReadDouble(input.Data, f.offset)))
                    moment::WriteDouble(input.Data, f.offset, std::numeric_limits<double>::quiet_NaN());
            entry.calculate(input.Data, out->Data);
            return;
        }
    }
}
