// The unit data the program ships: the factors of every category, the captions of every unit in the
// English language file, and the parameters of the KT family as the unit manager loads them.
#include "core/DataModule.h"
#include "core/XMLLan.h"
#include "core/units/UnitConvert.h"
#include "core/units/UnitManag.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The suite shares one data module over the shipped catalogue in the program folder and one unit
// manager, both created once for all its tests. 1033 is the same language id the KT-family query
// filters ParaInfo by.
class ShippedUnits : public ::testing::Test {
protected:
    // DM is set before the unit manager is created, and TearDownTestSuite frees the two in the
    // opposite order.
    static void SetUpTestSuite() {
        DM = new TDM(nullptr, QStringLiteral(KVS_APP_DIR "/data/VorskData.db"));
        um = new TUnitManag(1033);
    }
    static void TearDownTestSuite() {
        delete um;
        um = nullptr;
        delete DM;
        DM = nullptr;
    }
    void SetUp() override {
        // Checked per test, so a missing catalogue fails each test with this hint instead of
        // running queries on no database.
        ASSERT_TRUE(DM->connected()) << "the catalogue is built with the program folder";
        ASSERT_FALSE(um->Units().empty());
    }
    // A variant of no parameter: just the unit, as the conversions see it.
    static TSinglePop popOf(const TSingleUnit& unit, const TUnitItem& item) {
        TSinglePop pop;
        pop.SingleUnit = &unit;
        pop.UnitItem = &item;
        return pop;
    }
    // A missing category or record is recorded as a failure but does not stop the caller, and the
    // pop then carries the null pointer.
    static TSinglePop popOf(int cat, int sub) {
        const TSingleUnit* unit = um->FindUnitCategory(cat);
        const TUnitItem* item = um->FindUnitRecord(cat, sub);
        EXPECT_TRUE(unit && item) << cat << "/" << sub;
        TSinglePop pop;
        pop.SingleUnit = unit;
        pop.UnitItem = item;
        return pop;
    }

    // Static so SetUpTestSuite and the static helpers can reach it.
    static TUnitManag* um;
};
TUnitManag* ShippedUnits::um = nullptr;

// A relative comparison, scaled by the larger magnitude but never by less than 1. For 700, a
// difference up to 7e-10 passes; near 0 the bound stays at 1e-12.
bool closeTo(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

TEST_F(ShippedUnits, EveryUnitConvertsThereAndBack) {
    for (const TSingleUnit& unit : um->Units()) {
        ASSERT_FALSE(unit.Units.empty());
        // The first unit of each category serves as the base unit, and the two checks below demand
        // multiplier 1 and no offset for it.
        const TSinglePop base = popOf(unit, unit.Units.front());
        EXPECT_EQ(unit.Units.front().MultiPlier, 1) << "category " << int(unit.UnitCategoryId);
        EXPECT_EQ(unit.Units.front().AddNum, 0) << "category " << int(unit.UnitCategoryId);
        for (const TUnitItem& item : unit.Units) {
            const TSinglePop pop = popOf(unit, item);
            // Zero and a negative value are in the list so that an additive offset, as between
            // temperature units, shows up in the round trip.
            for (double v : {0.0, 1.0, 12.5, -3.25, 700.0}) {
                // Converts v from the unit into the base and back, and each round trip must return
                // v within closeTo.
                const double there = TUnitManag::ConvertUnit(pop, base, v);
                EXPECT_TRUE(closeTo(TUnitManag::ConvertUnit(base, pop, there), v))
                    << int(unit.UnitCategoryId) << "/" << int(item.SubUnitCategoryId) << " value " << v;
            }
        }
    }
}

TEST_F(ShippedUnits, FactorsAreTheRealOnes) {
    struct Case {
        int cat, from, to;
        double value, expected;
    };
    // Each case gives the category, the from sub-unit, the to sub-unit, the value and the expected
    // result of converting it.
    const Case cases[] = {
        {1, 2, 1, 7, 0.7},                   // bar -> MPa
        {1, 4, 1, 1, 0.006894757293168361},  // psi -> MPa
        {1, 5, 3, 1, 98.0665},               // kgf/cm2 -> kPa
        {2, 4, 1, 1, 25.4},                  // in -> mm
        {2, 3, 2, 1, 100},                   // m -> cm
        {3, 3, 1, 60, 1000},                 // m/min -> mm/s
        {3, 4, 2, 1, 0.0254},                // in/s -> m/s
        {4, 3, 1, 1, 0.45359237},            // lb -> kg
        {4, 2, 1, 1000, 1},                  // g -> kg
        {5, 3, 1, 1, 1.3558179483314004},    // ft.lbf -> J
        {6, 1, 2, 100, 212},                 // degC -> degF
        {6, 2, 1, 212, 100},                 // degF -> degC
        {6, 3, 1, 273.15, 0},                // K -> degC
        {7, 4, 1, 1, 0.1129848290276167},    // lbf.in -> Nm
        {7, 3, 1, 1, 9.80665},               // kgf.m -> Nm
        {8, 4, 1, 1, 4.4482216152605},       // lbf -> N
        {8, 2, 3, 1, 1000 / 9.80665},        // kN -> kgf
        {9, 1, 2, 180, 3.141592653589793},   // deg -> rad
        {10, 3, 1, 1, 60},                   // min -> s
        {11, 3, 1, 1, 2.9263965343e-4},      // lb.in2 -> kg.m2
        {12, 2, 1, 1, 9.80665},              // G -> m/s2
    };
    // The tolerance is 1e-9 relative to the expected value, or absolute below 1. The temperature
    // cases check the offset as well as the factor: 100 gives 212, and 212 gives back 100.
    for (const Case& c : cases) {
        const double got = TUnitManag::ConvertUnit(popOf(c.cat, c.from), popOf(c.cat, c.to), c.value);
        EXPECT_NEAR(got, c.expected, 1e-9 * std::fmax(1.0, std::fabs(c.expected)))
            << c.cat << ": " << c.from << " -> " << c.to;
    }
}

TEST_F(ShippedUnits, EveryUnitHasItsOwnEnglishCaption) {
    const TXMLLan lan(QStringLiteral(KVS_APP_DIR "/Language/English.xml"));
    ASSERT_TRUE(lan.isOpen());
    for (const TSingleUnit& unit : um->Units()) {
        QSet<QString> seen;
        for (const TUnitItem& item : unit.Units) {
            // Uniqueness is checked within each category, since seen starts empty for each one.
            const QString caption = TUnitManag::UnitCaption(popOf(unit, item), &lan);
            EXPECT_FALSE(caption.isEmpty()) << int(unit.UnitCategoryId) << "/" << int(item.SubUnitCategoryId);
            EXPECT_FALSE(seen.contains(caption)) << caption.toStdString();
            seen.insert(caption);
            // The key joins the digits of category and sub-unit. Category 1 sub 31 and category 13
            // sub 1 both give 131, which the catalogue build refuses in the UnitName131 case
            // below.
            const QString key =
                QString::number(unit.UnitCategoryId) + QString::number(item.SubUnitCategoryId);
            EXPECT_FALSE(lan.GetTableText(QStringLiteral("UnitCategory"), key, QStringLiteral("UnitNameExt"))
                             .isEmpty())
                << key.toStdString();
        }
    }
}

// Every parameter the catalogue lists for a KT-family series arrives with all its units, one default,
// limits that hold its default and popular values, and stroke lists aligned across units.
TEST_F(ShippedUnits, KtFamilyParametersLoadCompletely) {
    // Every ParaId the query lists must load with one pop per ParaInfo row, exactly one default
    // unit, and a default and popular values within its limits.
    const int kSeries[] = {1, 2, 3, 4, 5, 6, 7, 22, 25, 43};
    for (int series : kSeries) {
        // Loaded into the shared unit manager before the query, so FindParameter below sees this
        // series.
        um->LoadSeriesParameters(series);
        QueryRows rows;
        ASSERT_TRUE(
            DM->QueryToData(QStringLiteral("select ParaId, count(*) as n from ParaInfo where SeriesID=? "
                                           "and ParaType=0 and LanId=1033 group by ParaId"),
                            {series}, rows));
        ASSERT_FALSE(rows.isEmpty()) << "series " << series;
        for (int r = 0; r < rows.rows.size(); ++r) {
            const int paraId = rows.value(r, QStringLiteral("ParaId")).toInt();
            const TSinglePara* para = um->FindParameter(series, paraId);
            ASSERT_TRUE(para) << series << "/" << paraId;
            EXPECT_EQ(int(para->Pops.size()), rows.value(r, QStringLiteral("n")).toInt())
                << series << "/" << paraId;
            int defaults = 0;
            for (const TSinglePop& pop : para->Pops) {
                // IsDefaultUnit adds 0 or 1 here.
                defaults += pop.IsDefaultUnit;
                ASSERT_TRUE(pop.UnitItem);
                EXPECT_TRUE(units::WithinConfine(pop.DefNum, pop.InputMin, pop.InputMax, pop.Confine))
                    << series << "/" << paraId;
                for (double v : pop.PopData)
                    EXPECT_TRUE(units::WithinConfine(v, pop.InputMin, pop.InputMax, pop.Confine))
                        << series << "/" << paraId << " value " << v;
            }
            EXPECT_EQ(defaults, 1) << series << "/" << paraId;
        }
    }
    // The stroke lists 20 to 24 of KTN: entry i is the same stroke in mm and in inch.
    for (int paraId = 20; paraId <= 24; ++paraId) {
        // Looks up series 1 after later series were loaded, so this relies on earlier series
        // staying findable.
        const TSinglePara* stroke = um->FindParameter(1, paraId);
        ASSERT_TRUE(stroke && stroke->Pops.size() == 2) << paraId;
        const TSinglePop& mm = stroke->Pops[0];
        const TSinglePop& inch = stroke->Pops[1];
        ASSERT_EQ(mm.PopData.size(), inch.PopData.size()) << paraId;
        for (size_t i = 0; i < mm.PopData.size(); ++i)
            EXPECT_NEAR(TUnitManag::ConvertUnit(mm, inch, mm.PopData[i]), inch.PopData[i], 0.005) << paraId;
    }
}

TEST_F(ShippedUnits, ShippedSchemesCoverEverySeriesItem) {
    QueryRows items;
    ASSERT_TRUE(DM->QueryToData(
        QStringLiteral("select SeriesID, ItemID, DefUnitCategoryID from SeriesDetail"), {}, items));
    ASSERT_FALSE(items.isEmpty());
    QueryRows userSchemes;
    ASSERT_TRUE(DM->QueryToData(QStringLiteral("select SchemeID from UnitSchemeMaster"), {}, userSchemes));
    // Schemes 0 and 1 are checked along with every scheme the catalogue lists in UnitSchemeMaster.
    QList<int> shipped{0, 1};
    for (int r = 0; r < userSchemes.rows.size(); ++r)
        shipped << userSchemes.value(r, QStringLiteral("SchemeID")).toInt();
    ASSERT_GE(shipped.size(), 3);   // "Metric, bar" ships
    for (int scheme : shipped) {
        for (int r = 0; r < items.rows.size(); ++r) {
            // Starting at -1 makes an item that FindSchemeUnit leaves untouched fail both checks.
            int cat = -1;
            int sub = -1;
            um->FindSchemeUnit(scheme, items.value(r, QStringLiteral("SeriesID")).toInt(),
                               items.value(r, QStringLiteral("ItemID")).toInt(), cat, sub);
            EXPECT_EQ(cat, items.value(r, QStringLiteral("DefUnitCategoryID")).toInt())
                << "scheme " << scheme;
            EXPECT_TRUE(um->FindUnitRecord(cat, sub)) << "scheme " << scheme;
        }
    }
}

// The catalogue build refuses unit data the program could not use.
TEST(UnitDataChecks, CatalogueBuildRefusesUnusableUnitData) {
    // Runs the catalogue build tool as a separate process on the shipped schema and unit scripts
    // plus one extra script per case, then reads its exit code, its output file and its standard
    // error.
    const QString tool =
        QDir(QStringLiteral(KVS_APP_DIR "/../tools")).filePath(QStringLiteral("kvs_catalogue"));
    const QString schema = QStringLiteral(KVS_TEST_DATA_DIR "/../data/sql/00_schema_common.sql");
    const QString units = QStringLiteral(KVS_TEST_DATA_DIR "/../data/sql/10_units.sql");
    ASSERT_TRUE(QFile::exists(tool));
    const char* paraColumns =
        "insert into ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, "
        "IsDefaultUnit, Avail_DecPoint, InputMin, InputMax) values ";
    // An empty error means the build must succeed. contains() with an empty string is always true,
    // so in that case only the exit code and the output file decide.
    const struct {
        const char* what;
        QByteArray extra;
        const char* error;   // empty: the catalogue builds
    } cases[] = {
        {"shipped data", "", ""},
        {"two units read as one caption key",
         "insert into UnitCategory values (13, 1, 'a', '', 1, 0), (1, 31, 'b', '', 2, 0);", "UnitName131"},
        {"default unit missing from the categories",
         QByteArray(paraColumns) + "(60, 10, 0, 2, 9, 1, 0, 0, 1);", "series 60 parameter 10 unit 2/9"},
        {"first unit not the base unit", QByteArray(paraColumns) + "(0, 999, 1, 1, 2, 1, 0, 0, 1);",
         "parameter 999: first unit is not the base unit"},
        {"two default units",
         QByteArray(paraColumns) + "(0, 999, 1, 1, 1, 1, 0, 0, 1), (0, 999, 1, 1, 2, 1, 0, 0, 1);",
         "parameter 999: 2 default units"},
        {"series unit without popular values", QByteArray(paraColumns) + "(60, 10, 0, 2, 1, 1, 0, 0, 1);",
         "without popular values: series 60 parameter 10 unit 2/1"},
        {"a shipped scheme without a unit for an item",
         "insert into SeriesDetail values (60, 1, 'Operating pressure', 1, 1, 1);"
         "insert into UnitSchemeDetail values (0, 60, 1, 1, 1), (1, 60, 1, 1, 4);",
         "scheme 2 series 60 item 1 has no unit"},
        {"a scheme unit the item cannot be shown in",
         "insert into SeriesDetail values (60, 1, 'Operating pressure', 1, 1, 1);"
         "insert into UnitSchemeDetail values (0, 60, 1, 1, 1), (1, 60, 1, 2, 4), (2, 60, 1, 1, 2);",
         "scheme 1 series 60 item 1 unit 2/4 is none of the item's"},
        {"an input item whose parameter lacks the scheme's unit",
         QByteArray(paraColumns) + "(60, 10, 0, 1, 1, 1, 0, 0, 1);"
         "insert into CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) "
         "values (60, 10, 1, 1, 1, 0.5);"
         "insert into SeriesDetail values (60, 1, 'Operating pressure', 1, 1, 1);"
         "insert into UnitSchemeDetail values (0, 60, 1, 1, 1), (1, 60, 1, 1, 1), (2, 60, 1, 1, 2);",
         "scheme 2 series 60 item 1 unit 1/2 is none of the item's"},
        {"copy of a popular-value list that does not exist",
         "insert into PopularCopy (SeriesID, ParaID, List) values (60, 10, 'pressures');",
         "99_extra.sql:1: PopularCopy names no popular-value list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile extra(dir.filePath(QStringLiteral("99_extra.sql")));
        ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
        extra.write(c.extra);
        extra.close();
        // Each case writes into its own temporary folder, so an output left by an earlier case
        // can't satisfy the existence check.
        const QString out = dir.filePath(QStringLiteral("out.db"));
        QProcess build;
        build.start(tool, {out, schema, units, extra.fileName()});
        // Gives the build one minute; a hang then ends the test instead of blocking the run.
        ASSERT_TRUE(build.waitForFinished(60000));
        const QString errors = QString::fromUtf8(build.readAllStandardError());
        const bool builds = *c.error == 0;
        EXPECT_EQ(build.exitCode() == 0, builds) << errors.toStdString();
        // A refused build must leave no database file behind.
        EXPECT_EQ(QFile::exists(out), builds);
        EXPECT_TRUE(errors.contains(QLatin1String(c.error))) << errors.toStdString();
    }
}

} // namespace
