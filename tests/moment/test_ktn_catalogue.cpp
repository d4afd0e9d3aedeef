// Table KTN of the shipped catalogue against what the KTN form can ask: every look-up finds its
// constant, and with it the calculation gives usable limits; and the catalogue build refuses KTN rows
// whose constants depend on which row a look-up finds.
#include "core/DataModule.h"
#include "moment/MomentBlock.h"
#include "support/CatalogueBuild.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// The KTN form's models, the stroke parameter of each and how many cushions it offers.
struct Model {
    const char* name;
    // ParaID that Strokes uses to list this model's strokes; KTN20 and KTN25 both use 24, so they
    // get the same stroke list.
    int strokeParameter;
    // Upper bound of the ks loops in both catalogue tests, so KTN6 is only looked up with ks 1 and
    // every other model with ks 1 and 2.
    int cushions;
};
constexpr Model Models[] = {{"KTN6", 20, 1},  {"KTN8", 21, 2},  {"KTN12", 22, 2},
                            {"KTN16", 23, 2}, {"KTN20", 24, 2}, {"KTN25", 24, 2}};

// Both catalogue tests open this shipped database, with its directory fixed at compile time by
// KVS_APP_DIR.
QString catalogue() {
    return QStringLiteral(KVS_APP_DIR "/data/VorskData.db");
}

// Returns the KTN strokes for one ParaID, in SortNo order, taken from the rows with unit category
// 2 and subcategory 1; the falling-Mmax check depends on that order. A failed query records a
// non-fatal failure, and the loop then reads whatever rows holds.
QList<double> Strokes(TDM& dm, int parameter) {
    QueryRows rows;
    EXPECT_TRUE(dm.QueryToData(QStringLiteral("select c.NumPopData from CommonValue c join Series s "
                                              "on s.SeriesID = c.SeriesID where s.SeriesName = ? "
                                              "and c.ParaID = ? and c.UnitCategoryID = 2 "
                                              "and c.SubUnitCategoryID = 1 order by c.SortNo"),
                               {QStringLiteral("KTN"), parameter}, rows));
    QList<double> strokes;
    for (const QVariantList& row : rows.rows)
        strokes << row.value(0).toDouble();
    return strokes;
}

// How many rows the form's look-up finds, and how many different values they hold.
std::pair<int, int> RowsAndValues(TDM& dm, const QString& column, const QString& qualifier, const QString& model,
                                  const QVariant& value) {
    // Count and distinct count share one where clause, so both measure exactly the rows the form's
    // look-up would find.
    QString where = QStringLiteral(" from KTN where SeriesName=?");
    QVariantList params{model};
    // An empty qualifier stands for a plain constant found by model name alone. Column and
    // qualifier are pasted into the SQL text, and only the values are bound.
    if (!qualifier.isEmpty()) {
        where += QStringLiteral(" and ") + qualifier + QStringLiteral("=?");
        params << value;
    }
    const int rows = int(dm.QueryScalar(QStringLiteral("select count(*)") + where, params));
    // count(distinct) skips NULL, so a column that is NULL in every found row gives 0 values and
    // fails the checks, the same as a missing row would.
    const int values = int(dm.QueryScalar(QStringLiteral("select count(distinct ") + column + ")" + where, params));
    return {rows, values};
}

TEST(KtnCatalogue, EveryLookUpOfTheFormFindsItsConstant) {
    // Stops the test before TDM is built on a missing file.
    ASSERT_TRUE(QFile::exists(catalogue()));
    TDM dm(nullptr, catalogue());
    ASSERT_TRUE(dm.connected());
    for (const Model& model : Models) {
        SCOPED_TRACE(model.name);
        const QString name = QString::fromLatin1(model.name);
        // At least one row and exactly one distinct value means every row the look-up may find
        // gives the same constant.
        for (const char* plain : {"Wmax", "A1", "A2", "A3", "A4"}) {
            const auto [rows, values] = RowsAndValues(dm, QString::fromLatin1(plain), {}, name, {});
            EXPECT_GE(rows, 1) << plain;
            EXPECT_EQ(values, 1) << plain;
        }
        // K by work position, Emax and Delta by cushion, and Mmax by stroke must each find exactly
        // one row.
        for (int wk : {1, 2})
            EXPECT_EQ(RowsAndValues(dm, "K", "wk", name, double(wk)), std::make_pair(1, 1)) << "wk " << wk;
        for (int ks = 1; ks <= model.cushions; ++ks) {
            EXPECT_EQ(RowsAndValues(dm, "Emax", "ks", name, double(ks)), std::make_pair(1, 1)) << "ks " << ks;
            EXPECT_EQ(RowsAndValues(dm, "Delta", "ks", name, double(ks)), std::make_pair(1, 1)) << "ks " << ks;
        }
        const QList<double> strokes = Strokes(dm, model.strokeParameter);
        EXPECT_GE(strokes.size(), 5);
        // Starting at infinity lets the first stroke pass. Every later Mmax must be strictly lower
        // than the one before, so two strokes with an equal Mmax fail.
        double previous = INFINITY;
        for (double st : strokes) {
            EXPECT_EQ(RowsAndValues(dm, "Mmax", "st", name, st), std::make_pair(1, 1)) << "st " << st;
            // The guide rods overhang further with the stroke, so the allowable moment falls.
            const double mmax = dm.QueryScalar(QStringLiteral("select Mmax from KTN where SeriesName=? and st=?"),
                                               {name, st});
            EXPECT_LT(mmax, previous) << "st " << st;
            previous = mmax;
        }
    }
}

// Every combination the form can send, with the constants as the form reads them, gives positive
// limits and a speed range that a light load can use.
TEST(KtnCatalogue, EveryCombinationGivesUsableLimits) {
    TDM dm(nullptr, catalogue());
    ASSERT_TRUE(dm.connected());
    for (const Model& model : Models) {
        const QString name = QString::fromLatin1(model.name);
        for (double st : Strokes(dm, model.strokeParameter)) {
            for (int ks = 1; ks <= model.cushions; ++ks) {
                for (int wk : {1, 2}) {
                    for (int ms : {1, 2, 3, 4}) {
                        SCOPED_TRACE(testing::Message() << model.name << " st " << st << " ks " << ks << " wk " << wk
                                                        << " MS " << ms);
                        // The block starts zeroed rather than all 1.0, so only the fields written
                        // below and the library's outputs carry values.
                        moment::TMomentBlock in{};
                        moment::SetSeriesKey(in, "KTN");
                        // MS, P, St, Va, M, Ks, Wk, Lx, Ly, Lz in record order: the lowest
                        // pressure 0.15, 100 mm/s, and a 0.1 kg load at 10 mm on each axis.
                        const std::pair<std::size_t, double> inputs[] = {
                            {104, double(ms)}, {112, 0.15}, {120, st}, {128, 100}, {136, 0.1}, {144, double(ks)},
                            {152, double(wk)}, {160, 10},   {168, 10}, {176, 10}};
                        for (const auto& [off, value] : inputs)
                            moment::WriteDouble(in.Data, off, value);
                        // The nine constants K through Delta at 392 to 456, each read with the
                        // same query and key the form uses for that combination.
                        const struct {
                            std::size_t offset;
                            const char* sql;
                            QVariantList params;
                        } constants[] = {
                            {392, "select K from KTN where SeriesName=? and wk=?", {name, double(wk)}},
                            {400, "select Emax from KTN where SeriesName=? and ks=?", {name, double(ks)}},
                            {408, "select Wmax from KTN where SeriesName=?", {name}},
                            {416, "select A1 from KTN where SeriesName=?", {name}},
                            {424, "select A2 from KTN where SeriesName=?", {name}},
                            {432, "select A3 from KTN where SeriesName=?", {name}},
                            {440, "select A4 from KTN where SeriesName=?", {name}},
                            {448, "select Mmax from KTN where SeriesName=? and st=?", {name, st}},
                            {456, "select Delta from KTN where SeriesName=? and ks=?", {name, double(ks)}},
                        };
                        for (const auto& c : constants)
                            moment::WriteDouble(in.Data, c.offset, dm.QueryScalar(QString::fromLatin1(c.sql), c.params));
                        moment::TMomentBlock out{};
                        // Output and input are separate blocks here, unlike the in-place call in
                        // the export test.
                        Moment(&out, &in);
                        const auto at = [&out](std::size_t off) { return moment::ReadDouble(out.Data, off); };
                        // Offsets 184 and 192 are SpeedMin and SpeedMax; the range must be
                        // non-empty for the 100 mm/s sent.
                        EXPECT_GT(at(192), at(184)) << "speed range";
                        EXPECT_GT(at(232), 0) << "allowable energy";
                        // The MassMax slot must exceed the 0.1 kg sent. For MS 4 this is the
                        // thrust-derived mass at 0.15 MPa less A4, not Wmax.
                        EXPECT_GT(at(248), 0.1) << "allowable load mass at the lowest pressure";
                        EXPECT_GT(at(320), 0) << "allowable static moment";
                        EXPECT_GT(at(328), 0) << "allowable dynamic moment";
                        // Offset 384 is LoadFactor, which must stay under the LoadFactorMax of
                        // 1.0.
                        EXPECT_LT(at(384), 1.0) << "a light, slow load is within the guide's rating";
                    }
                }
            }
        }
    }
}

TEST(KtnCatalogue, BuildRefusesConstantsThatDependOnTheRowFound) {
    // The shipped schema and unit files are always built; the KTN file is built only when a case
    // keeps the shipped table.
    const QString common = testsupport::ShippedSql("00_schema_common.sql");
    const QString units = testsupport::ShippedSql("10_units.sql");
    const QString ktn = testsupport::ShippedSql("20_ktn.sql");
    // A table without the shipped constraints, to reach the checks that those constraints pre-empt.
    const QByteArray loose =
        "create table KTN (SeriesName text, wk integer, ks integer, st real, K real, Emax real, Wmax real, "
        "A1 real, A2 real, A3 real, A4 real, Mmax real, Delta real);\n";
    const struct {
        const char* what;
        // Each case either adds a conflicting row to the shipped table or builds a loose table
        // where the conflict passes the constraints.
        QByteArray schema;   // replaces the shipped file when not empty
        QByteArray extra;
        const char* error;   // empty: the catalogue builds
    } cases[] = {
        {"shipped rows", "", "", ""},
        {"a plain constant differs",
         "",
         "insert into KTN (SeriesName, st, Mmax, Wmax, A1, A2, A3, A4) values ('KTN6', 60, 0.5, 1.5, 8, 11, 6, 0.03);",
         "KTN6: plain constants differ"},
        {"K differs between rows of one work position", loose,
         "insert into KTN (SeriesName, wk, K, Wmax, A1, A2, A3, A4) values "
         "('KTN6', 1, 1.0, 1, 8, 11, 6, 0.03), ('KTN6', 1, 0.9, 1, 8, 11, 6, 0.03);",
         "KTN6 wk=1: K differs"},
        {"Delta missing in a cushion row", loose,
         "insert into KTN (SeriesName, ks, Emax, Wmax, A1, A2, A3, A4) values ('KTN8', 2, 0.08, 2, 9.5, 13, 8, 0.05);",
         "KTN8 ks=2: Emax or Delta"},
        {"Mmax differs between rows of one stroke", loose,
         "insert into KTN (SeriesName, st, Mmax, Wmax, A1, A2, A3, A4) values "
         "('KTN12', 50, 2.7, 4, 12, 17, 12, 0.1), ('KTN12', 50.0, 2.8, 4, 12, 17, 12, 0.1);",
         "KTN12 st=50.0: Mmax differs"},
    };
    // Each case builds a fresh catalogue and expects either success, when error is empty, or that
    // error text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<QString, QByteArray>> written;
        // A case with its own schema writes it under the shipped KTN file name, and the shipped
        // ktn path is then left out of the list built.
        if (!c.schema.isEmpty())
            written.emplace_back(QStringLiteral("20_ktn.sql"), c.schema);
        // Always written, even when empty, so every case goes through the same file list.
        written.emplace_back(QStringLiteral("99_extra.sql"), c.extra);
        // In the Mmax case, 50 and 50.0 land in a real column as the same stroke, so the build
        // must see them as one key and report the stroke as 50.0.
        testsupport::ExpectCatalogueBuild(c.schema.isEmpty() ? QStringList{common, units, ktn} : QStringList{common, units},
                                          written, c.error);
    }
}

} // namespace
