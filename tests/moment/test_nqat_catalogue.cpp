// The catalogue build refuses a transfer speed held in another unit than the result parameter 931
// that shows it: typed in mm/s and shown in m/min, the two must convert through one default unit.
#include "support/CatalogueBuild.h"

namespace {

using testsupport::ShippedSql;

TEST(TransferSpeedCatalogue, BuildRefusesATransferSpeedHeldInAnotherUnitThanItsResultRow) {
    const struct {
        const char* what;
        QByteArray change;   // run after the shipped files
        const char* error;   // empty: the catalogue builds
    } cases[] = {
        {"shipped rows", "", ""},
        {"held in mm/s", "update ParaInfo set IsDefaultUnit = (SubUnitCategoryID = 1) where SeriesID = 31 and ParaId = 80;",
         "series 31 parameter 80 holds 3/1, parameter 931 3/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ExpectCatalogueBuild({ShippedSql("00_schema_common.sql"), ShippedSql("10_units.sql"),
                                           ShippedSql("46_nqat.sql"), ShippedSql("98_unit_schemes.sql")},
                                          {{QStringLiteral("99_change.sql"), c.change}}, c.error);
    }
}

} // namespace
