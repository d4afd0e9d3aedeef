// BHL: slide tables (M standard, L long guide) in the four orientations. Record offsets, the
// constants' meanings and the formulas: docs/calculation-library.md, "BHL and BH7P".
#include "moment/Keys.h"
#include "moment/MomentBlock.h"
#include "moment/SlideTable.h"
#include "moment/records/BHL.h"

namespace moment {

void CalculateBHL(const unsigned char* in, unsigned char* out) {
    using namespace bhl;
    const slide::Fields fields{MS, Va, m, Lx, Ly, Lz, mvmax, mmax, L1, L2, M2max, C,
                               PressureMax, SpeedMin, Speed, MassMax, Pitch, Roll, Yaw, PitchMax, YawMax, Energy};
    slide::Run(in, out, fields, slide::StopCoefficient(ReadDouble(in, bhl::CurveNumber)));
    WriteDouble(out, bhl::SpeedMax, slide::RatedSpeedMax);
}

} // namespace moment
