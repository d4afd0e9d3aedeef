// The catalogue build refuses guide dimensions a product of that size cannot have: the plate
// cylinders' rod pitch must clear the bore (the rods run beside it), and a guided table's bore is the
// size in its model name.
#include "support/CatalogueBuild.h"

namespace {

using testsupport::ShippedSql;

TEST(GuideCatalogue, BuildRefusesARodPitchInsideTheBoreAndABoreOtherThanTheSize) {
    const struct {
        const char* file;
        QByteArray change;   // run after the shipped files; empty: the shipped rows
        const char* error;   // empty: the catalogue builds
    } cases[] = {
        {"45_nqa.sql", "", ""},
        // Bore 20 and two rods of 12 mm need more than 32 mm between the rods' axes.
        {"45_nqa.sql", "update NQA set Pitch = 32 where SeriesName = 'NQAM20';",
         "CHECK constraint failed: Pitch"},
        {"46_nqat.sql", "", ""},
        {"46_nqat.sql", "update NQAT set Pitch = 70 where SeriesName = 'NQAT50';",
         "CHECK constraint failed: Pitch"},
        {"47_nqak_nqah.sql", "", ""},
        {"47_nqak_nqah.sql", "update NQAK set Pitch = 20 where SeriesName = 'NQAK12';",
         "CHECK constraint failed: Pitch"},
        {"47_nqak_nqah.sql", "update NQAH set Pitch = 48 where SeriesName = 'NQAHL32';",
         "CHECK constraint failed: Pitch"},
        {"22_ktd.sql", "", ""},
        {"22_ktd.sql", "update KTD set BigD = 16 where SeriesName = 'KTD12';",
         "CHECK constraint failed: BigD"},
        {"23_ktv.sql", "update KTV set BigD = 8 where SeriesName = 'KTV6';",
         "CHECK constraint failed: BigD"},
        {"24_ktr.sql", "", ""},   // "KTR J6", its size after the blank and the J
        {"24_ktr.sql", "update KTR set BigD = 8 where SeriesName = 'KTR J6';",
         "CHECK constraint failed: BigD"},
        {"25_ktl.sql", "update KTL set BigD = 20 where SeriesName = 'KTL16';",
         "CHECK constraint failed: BigD"},
        {"26_ktu.sql", "update KTU set BigD = 12 where SeriesName = 'KTU8';",
         "CHECK constraint failed: BigD"},
        {"27_kte.sql", "update KTE set BigD = 0 where SeriesName = 'KTE6';",
         "CHECK constraint failed: BigD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.change.toStdString());
        testsupport::ExpectCatalogueBuild({ShippedSql("00_schema_common.sql"), ShippedSql("10_units.sql"),
                                           ShippedSql(c.file), ShippedSql("98_unit_schemes.sql")},
                                          {{QStringLiteral("99_change.sql"), c.change}}, c.error);
    }
}

} // namespace
