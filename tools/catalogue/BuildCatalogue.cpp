// Builds the catalogue database from SQL text files:
//   kvs_catalogue <out.db> <file1.sql> <file2.sql> ...
// Every file runs in the given order inside one transaction; then the data checks run. The database is
// written to a temporary file and renamed only when everything succeeded, so a failed build leaves no
// catalogue behind (an older one is removed first).
#include "core/units/CommonParameters.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct CheckResult {
    bool ok = true;
    std::string message;
};

// Runs a query whose rows are the offending cases; each row's first column describes one.
CheckResult offendingRows(sqlite3* db, const char* sql, const std::string& what) {
    CheckResult result;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        result = {false, what + ": " + sqlite3_errmsg(db)};
        return result;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        result.ok = false;
        result.message += (result.message.empty() ? what + ": " : std::string(", ")) + (text ? text : "NULL");
    }
    if (rc != SQLITE_DONE)
        result = {false, what + ": " + sqlite3_errmsg(db)};
    sqlite3_finalize(stmt);
    return result;
}

// The launchers look series up by name without regard to case, so names must differ in more than case.
CheckResult checkSeriesNamesUnique(sqlite3* db) {
    return offendingRows(db,
                         "select SeriesName from Series group by upper(trim(SeriesName)) "
                         "having count(*) > 1 order by SeriesName",
                         "Series names used more than once (letter case ignored)");
}

// The unit checks apply to a catalogue that holds the unit tables (test catalogues may not).
bool hasTables(sqlite3* db, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "select 1 from sqlite_master where type = 'table' and name = ?", -1, &stmt,
                               nullptr) != SQLITE_OK)
            return false;
        sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
        const bool found = sqlite3_step(stmt) == SQLITE_ROW;
        sqlite3_finalize(stmt);
        if (!found)
            return false;
    }
    return true;
}

// Unit captions are looked up as "UnitName" + category digits + sub-category digits; two pairs that
// read alike (1/12 and 11/2) would share one caption.
CheckResult checkUnitCaptionKeysUnique(sqlite3* db) {
    if (!hasTables(db, {"UnitCategory"}))
        return {};
    const char* sql =
        "select 'UnitName' || k || ' (' || group_concat(pair, ', ') || ')' from "
        "(select cast(UnitCategoryId as text) || cast(SubUnitCategoryId as text) as k, "
        " UnitCategoryId || '/' || SubUnitCategoryId as pair from UnitCategory) "
        "group by k having count(*) > 1 order by k";
    return offendingRows(db, sql, "unit caption keys shared by several units");
}

// Every unit a parameter, a scheme item or a scheme names must be a unit of the catalogue, the
// default units of the parameters first of all.
CheckResult checkUnitReferencesExist(sqlite3* db) {
    if (!hasTables(db, {"UnitCategory", "ParaInfo", "SeriesDetail", "UnitSchemeDetail"}))
        return {};
    const char* sql =
        "select what from ("
        " select 'ParaInfo series ' || SeriesID || ' parameter ' || ParaId || ' unit ' || "
        "  UnitCategoryID || '/' || SubUnitCategoryID as what, UnitCategoryID as c, SubUnitCategoryID as s "
        "  from ParaInfo"
        " union all select 'SeriesDetail series ' || SeriesID || ' item ' || ItemID || ' unit ' || "
        "  DefUnitCategoryID || '/' || DefSubUnitCategoryID, DefUnitCategoryID, DefSubUnitCategoryID "
        "  from SeriesDetail"
        " union all select 'UnitSchemeDetail scheme ' || SchemeID || ' series ' || SeriesID || "
        "  ' item ' || ItemID || ' unit ' || UnitCategoryID || '/' || SubUnitCategoryID, "
        "  UnitCategoryID, SubUnitCategoryID from UnitSchemeDetail) r "
        "where not exists (select 1 from UnitCategory u "
        " where u.UnitCategoryId = r.c and u.SubUnitCategoryId = r.s) "
        "order by what";
    return offendingRows(db, sql, "units missing from UnitCategory");
}

// The conversions take a parameter's first unit variant as the base unit of its category and hold
// inputs in the one default unit.
CheckResult checkParameterUnits(sqlite3* db) {
    if (!hasTables(db, {"UnitCategory", "ParaInfo"}))
        return {};
    const char* sql =
        "with v as (select SeriesID, ParaId, LanId, count(distinct UnitCategoryID) as cats, "
        " sum(IsDefaultUnit) as defaults, min(UnitCategoryID * 1000 + SubUnitCategoryID) as first "
        " from ParaInfo group by SeriesID, ParaId, LanId) "
        "select 'series ' || v.SeriesID || ' parameter ' || v.ParaId || ': ' || "
        " case when v.cats > 1 then 'units of several categories' "
        " when v.defaults <> 1 then v.defaults || ' default units' "
        " else 'first unit is not the base unit' end "
        "from v left join UnitCategory u on u.UnitCategoryId * 1000 + u.SubUnitCategoryId = v.first "
        "where v.cats > 1 or v.defaults <> 1 or u.MultiPlier is null or u.MultiPlier <> 1 or u.AddNum <> 0 "
        "order by v.SeriesID, v.ParaId";
    return offendingRows(db, sql, "parameters with unusable unit variants");
}

// Result rows bind common parameters by quantity: each common parameter's units are of the category
// its number stands for throughout the program.
CheckResult checkCommonParameterCategories(sqlite3* db) {
    if (!hasTables(db, {"ParaInfo"}))
        return {};
    CheckResult result;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select distinct ParaId, UnitCategoryID from ParaInfo where SeriesID = 0 "
                               "order by ParaId", -1, &stmt, nullptr) != SQLITE_OK)
        return {false, sqlite3_errmsg(db)};
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int para = sqlite3_column_int(stmt, 0);
        const int category = sqlite3_column_int(stmt, 1);
        const int expected = units::common::CategoryOf(para);
        if (expected != category) {
            result.ok = false;
            result.message += (result.message.empty() ? "" : ", ") + std::string("parameter ") +
                              std::to_string(para) + " has units of category " + std::to_string(category) +
                              (expected ? ", its quantity is category " + std::to_string(expected)
                                        : ", which is no common parameter");
        }
    }
    sqlite3_finalize(stmt);
    if (!result.ok)
        result.message = "common parameters of another quantity: " + result.message;
    return result;
}

// Every series input has limits a real product can meet: finite, ordered, bounded. A form must never
// take a value like 1e20 kg for a range check.
CheckResult checkSeriesInputLimits(sqlite3* db) {
    if (!hasTables(db, {"ParaInfo"}))
        return {};
    const char* sql =
        "select 'series ' || SeriesID || ' parameter ' || ParaId || ' unit ' || UnitCategoryID || '/' || "
        " SubUnitCategoryID || ': ' || InputMin || '..' || InputMax from ParaInfo "
        "where ParaType = 0 and IsDefaultUnit = 1 and (InputMin >= InputMax or abs(InputMin) > 1e5 "
        " or abs(InputMax) > 1e5) order by SeriesID, ParaId";
    return offendingRows(db, sql, "series inputs without plausible limits");
}

// A series unit variant is loaded joined with its popular values: one without any would vanish.
CheckResult checkSeriesVariantsHaveValues(sqlite3* db) {
    if (!hasTables(db, {"ParaInfo", "CommonValue"}))
        return {};
    const char* sql =
        "select 'series ' || p.SeriesID || ' parameter ' || p.ParaId || ' unit ' || "
        " p.UnitCategoryID || '/' || p.SubUnitCategoryID from ParaInfo p "
        "where p.ParaType = 0 and not exists (select 1 from CommonValue c where c.SeriesID = p.SeriesID "
        " and c.ParaID = p.ParaId and c.UnitCategoryID = p.UnitCategoryID "
        " and c.SubUnitCategoryID = p.SubUnitCategoryID and c.LanID = p.LanId) "
        "order by p.SeriesID, p.ParaId";
    return offendingRows(db, sql, "series unit variants without popular values");
}

// The KTN form reads its plain constants by model alone and takes whichever row comes first, and each
// qualified constant by model and qualifier: every row a look-up can find must give the same value.
CheckResult checkKtnConstants(sqlite3* db) {
    if (!hasTables(db, {"KTN"}))
        return {};
    const char* sql =
        "select what from ("
        " select SeriesName || ': plain constants differ between rows' as what from KTN group by SeriesName "
        "  having count(distinct Wmax) + count(distinct A1) + count(distinct A2) + count(distinct A3) "
        "   + count(distinct A4) <> 5 or count(Wmax) + count(A1) + count(A2) + count(A3) + count(A4) "
        "   <> 5 * count(*)"
        " union all select SeriesName || ' wk=' || wk || ': K differs or is missing' from KTN "
        "  where wk is not null group by SeriesName, wk having count(distinct K) <> 1 or count(K) <> count(*)"
        " union all select SeriesName || ' ks=' || ks || ': Emax or Delta differs or is missing' from KTN "
        "  where ks is not null group by SeriesName, ks "
        "  having count(distinct Emax) <> 1 or count(Emax) <> count(*) "
        "   or count(distinct Delta) <> 1 or count(Delta) <> count(*)"
        " union all select SeriesName || ' st=' || st || ': Mmax differs or is missing' from KTN "
        "  where st is not null group by SeriesName, st having count(distinct Mmax) <> 1 or count(Mmax) <> count(*)"
        ") order by what";
    return offendingRows(db, sql, "KTN constants that depend on the row found");
}

// The RV4K form reads D, M1max..M3max, Pmin, A1 and m0 by model alone from whichever row comes first; the
// table's unique keys already make every qualified look-up find one row.
CheckResult checkRv4kConstants(sqlite3* db) {
    if (!hasTables(db, {"RV4K"}))
        return {};
    const char* sql =
        "select SeriesName || ': plain constants differ between rows' from RV4K group by SeriesName "
        " having count(distinct D) + count(distinct M1max) + count(distinct M2max) + count(distinct M3max) "
        "  + count(distinct Pmin) + count(distinct A1) + count(distinct m0) <> 7 order by SeriesName";
    return offendingRows(db, sql, "RV4K constants that depend on the row found");
}

// The guide rods of the NQ guided cylinders run in two bushings inside the body: at stroke 0 the
// plate (thickness T) rests on the body's front face, the front bushing lies L2 - T/2 deep in the body
// and the rear one L1 further. Both must lie inside the body (length L0), and plate and body make the
// overall length A. The calculation's bearing (L1, L2) and the slide-bearing outline (L1_M, L2_M) are
// both checked. The tables come from this fixed list only.
CheckResult checkGuideRodGeometry(sqlite3* db) {
    CheckResult all;
    for (const char* table : {"NQE", "NQO"}) {
        if (!hasTables(db, {table}))
            continue;
        const std::string t = table;
        const std::string pairs = "  select SeriesName, 'L1/L2' as pair, L1 as span, L2 as overhang, T, L0 from " + t +
                                  "  union all select SeriesName, 'L1_M/L2_M', L1_M, L2_M, T, L0 from " + t + ") ";
        const std::string sql =
            "select what from ("
            " select SeriesName || ': ' || pair || ' front bushing not behind the plate' as what from (" + pairs +
            "  where not (overhang - T / 2.0 > 0)"
            " union all select SeriesName || ': ' || pair || ' rear bushing ' || (overhang - T / 2.0 + span) || "
            "  ' mm deep in a body ' || L0 || ' mm long' from (" + pairs +
            "  where not (span > 0 and overhang - T / 2.0 + span < L0)"
            " union all select SeriesName || ': body L0 ' || L0 || ' and plate T ' || T || ' do not make A ' || A "
            "  from " + t + " where not (abs(L0 + T - A) < 0.01)"
            ") order by what";
        const CheckResult r = offendingRows(db, sql.c_str(), t + " guide geometry that does not fit the body");
        if (!r.ok) {
            all.ok = false;
            all.message += (all.message.empty() ? "" : "; ") + r.message;
        }
    }
    return all;
}

// The transfer speed of the stopper mountings (NQA, NQAT, NQAH: parameter 80 of series 29, 31, 32) is
// held in the default unit of the result parameter 931 that shows it, so that value and caption agree:
// one default unit for both.
CheckResult checkTransferSpeedUnit(sqlite3* db) {
    if (!hasTables(db, {"ParaInfo"}))
        return {};
    const char* sql =
        "select 'series ' || p.SeriesID || ' parameter 80 holds ' || p.UnitCategoryID || '/' || "
        " p.SubUnitCategoryID || ', parameter 931 ' || c.UnitCategoryID || '/' || c.SubUnitCategoryID "
        "from ParaInfo p join ParaInfo c on c.SeriesID = 0 and c.ParaId = 931 and c.IsDefaultUnit = 1 "
        "where p.SeriesID in (29, 31, 32) and p.ParaId = 80 and p.IsDefaultUnit = 1 "
        " and (p.UnitCategoryID <> c.UnitCategoryID or p.SubUnitCategoryID <> c.SubUnitCategoryID) "
        "order by p.SeriesID";
    return offendingRows(db, sql, "transfer speeds held in another unit than parameter 931");
}

// Every scheme the catalogue ships (the two built-in ones and each of UnitSchemeMaster) gives every
// item of every series a unit, and one the item can be shown in: a unit of its input parameter
// (ParaId / 10 is the item), or for a result item one of the common parameters of its category. An item
// left out shows in the catalogue's unit whatever the scheme says.
CheckResult checkSchemesCoverEveryItem(sqlite3* db) {
    if (!hasTables(db, {"ParaInfo", "SeriesDetail", "UnitSchemeMaster", "UnitSchemeDetail"}))
        return {};
    const char* sql =
        "with schemes(SchemeID) as (select 0 union select 1 union select SchemeID from UnitSchemeMaster), "
        "inputs as (select d.SeriesID, d.ItemID, p.UnitCategoryID as c, p.SubUnitCategoryID as s "
        " from SeriesDetail d join ParaInfo p on p.SeriesID = d.SeriesID and p.ParaType = 0 "
        " and p.ParaId / 10 = d.ItemID), "
        "offered as (select SeriesID, ItemID, c, s from inputs "
        " union select d.SeriesID, d.ItemID, p.UnitCategoryID, p.SubUnitCategoryID from SeriesDetail d "
        "  join ParaInfo p on p.SeriesID = 0 and p.UnitCategoryID = d.DefUnitCategoryID "
        "  where not exists (select 1 from inputs i where i.SeriesID = d.SeriesID and i.ItemID = d.ItemID) "
        " union select SeriesID, ItemID, DefUnitCategoryID, DefSubUnitCategoryID from SeriesDetail) "
        "select 'scheme ' || k.SchemeID || ' series ' || d.SeriesID || ' item ' || d.ItemID || "
        " case when u.SchemeID is null then ' has no unit' "
        " else ' unit ' || u.UnitCategoryID || '/' || u.SubUnitCategoryID || ' is none of the item''s' end "
        "from schemes k cross join SeriesDetail d "
        "left join UnitSchemeDetail u on u.SchemeID = k.SchemeID and u.SeriesID = d.SeriesID "
        " and u.ItemID = d.ItemID "
        "where u.SchemeID is null or not exists (select 1 from offered o where o.SeriesID = d.SeriesID "
        " and o.ItemID = d.ItemID and o.c = u.UnitCategoryID and o.s = u.SubUnitCategoryID) "
        "order by k.SchemeID, d.SeriesID, d.ItemID";
    return offendingRows(db, sql, "scheme items without a usable unit");
}

struct DataCheck {
    const char* name;
    CheckResult (*run)(sqlite3*);
};

const DataCheck kChecks[] = {
    {"unique series names", checkSeriesNamesUnique},
    {"unique unit caption keys", checkUnitCaptionKeysUnique},
    {"unit references exist", checkUnitReferencesExist},
    {"parameter unit variants", checkParameterUnits},
    {"series unit variants have popular values", checkSeriesVariantsHaveValues},
    {"common parameters of their quantity", checkCommonParameterCategories},
    {"series inputs have plausible limits", checkSeriesInputLimits},
    {"KTN constants agree", checkKtnConstants},
    {"RV4K constants agree", checkRv4kConstants},
    {"NQ guide geometry fits the body", checkGuideRodGeometry},
    {"transfer speed in the unit of parameter 931", checkTransferSpeedUnit},
    {"every scheme gives every series item a unit", checkSchemesCoverEveryItem},
};

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

int lineOf(const std::string& text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n')
            ++line;
    return line;
}

// Runs every statement of the text; on failure prints "<file>:<line>: <message>".
bool runSqlFile(sqlite3* db, const std::string& path) {
    std::string text;
    if (!readFile(path, text)) {
        std::fprintf(stderr, "%s: cannot read the file\n", path.c_str());
        return false;
    }
    const char* begin = text.c_str();
    const char* next = begin;
    while (*next) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const char* start = next;
        while (*start == ' ' || *start == '\t' || *start == '\r' || *start == '\n')
            ++start;
        int rc = sqlite3_prepare_v2(db, next, -1, &stmt, &tail);
#if SQLITE_VERSION_NUMBER >= 3038000
        // Point at the offending token rather than the statement start when SQLite knows it.
        if (rc != SQLITE_OK && sqlite3_error_offset(db) >= 0)
            start = next + sqlite3_error_offset(db);
#endif
        if (rc == SQLITE_OK && stmt) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), lineOf(text, size_t(start - begin)),
                         sqlite3_errmsg(db));
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_finalize(stmt);
        if (!tail || tail == next)
            break;
        next = tail;
    }
    return true;
}

bool exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    return false;
}

bool build(const std::string& dbPath, const std::vector<std::string>& files) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", dbPath.c_str(), db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_close(db);
        return false;
    }
    bool ok = exec(db, "begin");
    for (size_t i = 0; ok && i < files.size(); ++i)
        ok = runSqlFile(db, files[i]);
    ok = ok && exec(db, "commit");
    for (const DataCheck& check : kChecks) {
        if (!ok)
            break;
        const CheckResult result = check.run(db);
        if (!result.ok) {
            std::fprintf(stderr, "data check '%s' failed: %s\n", check.name, result.message.c_str());
            ok = false;
        }
    }
    if (sqlite3_close(db) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", dbPath.c_str(), sqlite3_errmsg(db));
        ok = false;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kvs_catalogue <out.db> <file1.sql> [<file2.sql> ...]\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path temp = fs::path(out).concat(".tmp");
    const std::vector<std::string> files(argv + 2, argv + argc);

    std::error_code ec;
    fs::remove(out, ec);
    fs::remove(temp, ec);
    fs::remove(fs::path(temp).concat("-journal"), ec);

    if (!build(temp.string(), files)) {
        fs::remove(temp, ec);
        fs::remove(fs::path(temp).concat("-journal"), ec);
        return 1;
    }
    fs::rename(temp, out, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", out.string().c_str(), ec.message().c_str());
        fs::remove(temp, ec);
        return 1;
    }
    return 0;
}
