// The catalogue build refuses NQE guide geometry that does not fit the body: both bushings of a guide
// rod lie inside the body behind the plate, and body and plate make the overall length.
#include "support/CatalogueBuild.h"

namespace {

using testsupport::ShippedSql;

TEST(NqeCatalogue, BuildRefusesGuideGeometryThatDoesNotFitTheBody) {
    const struct {
        const char* what;
        QByteArray change;   // run after the shipped files
        const char* error;   // empty: the catalogue builds
    } cases[] = {
        {"shipped rows", "", ""},
        // NQEM20 as it once was: the rear bushing 87 mm deep in a 67 mm body.
        {"rear bushing behind the body", "update NQE set L1 = 47, L2 = 45 where SeriesName = 'NQEM20';",
         "NQEM20: L1/L2 rear bushing 87.0 mm deep in a body 67.0 mm long"},
        {"span alone too long", "update NQE set L1 = 70 where SeriesName = 'NQEL40';",
         "NQEL40: L1/L2 rear bushing 86.0 mm deep"},
        {"slide-bearing outline too long", "update NQE set L1_M = 80 where SeriesName = 'NQEL50';",
         "NQEL50: L1_M/L2_M rear bushing"},
        {"front bushing inside the plate", "update NQE set L2 = 5 where SeriesName = 'NQEM25';",
         "NQEM25: L1/L2 front bushing not behind the plate"},
        {"body and plate miss the overall length", "update NQE set A = 80 where SeriesName = 'NQEM32';",
         "NQEM32: body L0 70.5 and plate T 12.0 do not make A 80.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ExpectCatalogueBuild(
            {ShippedSql("00_schema_common.sql"), ShippedSql("10_units.sql"), ShippedSql("40_nqe.sql"),
             ShippedSql("98_unit_schemes.sql")},
            {{QStringLiteral("99_change.sql"), c.change}}, c.error);
    }
}

} // namespace
