// What every registered series form must do, run over every launcher that has a form: its definition
// is sound; every model with every list entry finds exactly the catalogue rows its look-ups need, and
// a qualified look-up follows its qualifier; it opens from its button, calculates its documented
// example and judges the rows as documented; Print holds every shown row in the PDF and the HTML
// page; Save and the History button bring back model, inputs, units, mounting and rows; every text
// key it uses is in English.xml; docked at the program's size, every mounting and model shows each
// control whole (or its caption cut with the whole as tool tip), at its size, inside its panel and
// clear of the others, in English and in languages that run longer. A form is covered the moment it
// is registered.
#include "series/Readable.h"
#include "series/SeriesFixture.h"
#include "support/Ink.h"

#include "core/print/HtmlExport.h"
#include "series/kt/KTForms.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "series/lw_bh/LWBHForms.h"
#include "series/nq/NQForms.h"
#include "series/rv/RVForms.h"

#include "core/dialogs/FrmMsg.h"
#include "core/widgets/Elision.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QStyleOptionComboBox>

#include <limits>
#include <map>

using namespace readable;
using namespace seriestest;
using series::InputDef;
using series::InputKind;
using series::SeriesDefinition;
using series::TSeriesFormEngine;

namespace {

void RegisterProgramForms() {
    RegisterKTForms();
    RegisterRVForms();
    RegisterNQForms();
    RegisterLWBHForms();
}

std::vector<std::string> RegisteredCodes() {
    RegisterProgramForms();
    std::vector<std::string> codes;
    for (const SeriesLauncher& l : SeriesLaunchers())
        if (SeriesFormAvailable(l))
            codes.push_back(l.code);
    for (const SeriesLauncher& l : SeriesLaunchers())
        RegisterSeriesForm(QLatin1String(l.code), {});
    return codes;
}

// ---- languages that run longer than English

// The language files of the build besides English, by the total length of their texts; the name of
// the longest, or empty when there is none.
QString LongestLanguage() {
    QString longest;
    qsizetype most = 0;
    for (const QFileInfo& f : QDir(QStringLiteral(KVS_APP_DIR "/Language")).entryInfoList({QStringLiteral("*.xml")})) {
        if (f.baseName() == QLatin1String("English"))
            continue;
        QFile file(f.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        qsizetype total = 0;
        QXmlStreamReader in(&file);
        while (!in.atEnd()) {
            if (in.readNext() == QXmlStreamReader::Characters && !in.isWhitespace())
                total += in.text().size();
            else if (in.isStartElement())
                total += in.attributes().value(QLatin1String("value")).size();
        }
        if (total > most) {
            most = total;
            longest = f.baseName();
        }
    }
    return longest;
}

// Every registered form in English, in both lengthened pseudo-translations and in the longest real
// translation the build has: "KTN", "KTN/Long", "KTN/Wide", "KTN/German".
std::vector<std::string> CodesInLongLanguages() {
    std::vector<std::string> cases;
    const QString real = LongestLanguage();
    for (const std::string& code : RegisteredCodes()) {
        cases.push_back(code);
        for (const QString& language : {QStringLiteral("Long"), QStringLiteral("Wide"), real})
            if (!language.isEmpty())
                cases.push_back(code + '/' + language.toStdString());
    }
    return cases;
}

// A documented example (docs/calculation-library.md): the inputs as the user enters them and the
// verdict of each row the documentation judges. Inputs: a control and its text; "#n" picks entry n.
struct Example {
    const char* model;
    int mounting;   // index of the radio button
    std::vector<std::pair<const char*, const char*>> inputs;
    std::vector<std::pair<int, bool>> inRange;   // row number, judged in range
};

const std::map<std::string, Example>& DocumentedExamples() {
    static const std::map<std::string, Example> examples = {
        {"KTN", {"KTN12", 0,
                 {{"CBPress", "0.5"}, {"CBst", "50"}, {"cbAVGV", "200"}, {"CBLoad", "0.5"}, {"CBKs", "#0"},
                  {"CBWk", "#0"}, {"CBLx", "10"}, {"CBLy", "20"}, {"CBLz", "20"}},
                 {{0, true}, {1, true}, {2, true}, {3, true}}}},
        {"KTB", {"KTB10-Z", 0, {{"CBP", "0.5"}, {"CBVa", "200"}, {"CBLL", "50"}, {"CBM", "1.5"}},
                 {{1, true}, {2, true}, {3, true}}}},
        {"KTD", {"KTD12", 0,
                 {{"CBPress", "0.5"}, {"CBst", "50"}, {"cbAVGV", "200"}, {"CBLoad", "0.5"}, {"CBKs", "#0"},
                  {"CBWk", "#0"}, {"CBLx", "10"}, {"CBLy", "20"}, {"CBLz", "20"}},
                 {{0, true}, {1, true}, {2, true}, {3, true}, {9, true}}}},
        {"KTV", {"KTV6", 0,
                 {{"CBPress", "0.5"}, {"CBst", "30"}, {"cbAVGV", "200"}, {"CBLoad", "0.2"}, {"CBKs", "#1"},
                  {"CBLx", "10"}, {"CBLy", "10"}, {"CBLz", "10"}},
                 {{0, true}, {1, true}, {2, true}, {8, true}}}},
        // The second entry of KTR8 is the shock absorber, option 3.
        {"KTR", {"KTR8", 0,
                 {{"CBPress", "0.5"}, {"CBst", "30"}, {"cbAVGV", "200"}, {"CBLoad", "0.5"}, {"CBKs", "#1"},
                  {"CBLx", "10"}, {"CBLy", "10"}, {"CBLz", "10"}},
                 {{0, true}, {1, true}, {2, true}, {3, true}, {9, true}}}},
        {"KTL", {"KTL16", 0,
                 {{"CBPress", "0.5"}, {"CBst", "100"}, {"cbAVGV", "200"}, {"CBLoad", "1"}, {"CBKs", "#0"},
                  {"CBLx", "10"}, {"CBLy", "20"}, {"CBLz", "20"}},
                 {{0, true}, {1, true}, {2, true}, {8, true}}}},
        {"KTU", {"KTU8", 0,
                 {{"CBPress", "0.4"}, {"CBst", "50"}, {"cbAVGV", "200"}, {"CBLoad", "0.5"}, {"CBKs", "#1"},
                  {"CBLx", "10"}, {"CBLy", "10"}, {"CBLz", "10"}},
                 {{0, true}, {1, true}, {2, true}, {8, true}}}},
        // The third entry of KTE6 is option 4 (the model has no option 3).
        {"KTE", {"KTE6", 0,
                 {{"CBPress", "0.5"}, {"CBst", "30"}, {"cbAVGV", "200"}, {"CBLoad", "0.3"}, {"CBKs", "#2"},
                  {"CBWk", "#0"}, {"CBLx", "10"}, {"CBLy", "10"}, {"CBLz", "10"}},
                 {{0, true}, {1, true}, {2, true}, {3, true}, {9, true}}}},
        {"RV4K", {"RV4K25", 0,
                  {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "2"}, {"CBSt1", "#1"}, {"CBSt2", "#2"},
                   {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "30"}},
                  {{2, true}, {9, true}, {10, true}}}},
        // The W variant offers the light shock absorber and the air cushion (entries 0, 1, 3).
        {"RV4KW", {"RV4KW25", 0,
                   {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "2"}, {"CBSt1", "#1"}, {"CBSt2", "#0"},
                    {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "30"}},
                   {{2, true}}}},
        {"NQE", {"NQEM20", 0, {{"CBP", "0.5"}, {"CBVa", "200"}, {"CBSt", "50"}, {"CBFH", "50"}, {"CBap", "#0"}},
                 {{2, true}}}},
        {"NUR", {"NUR16", 0,
                 {{"CBP", "0.5"}, {"CBst", "30"}, {"CBVa", "200"}, {"CBLoad", "0.3"}, {"CBendLock", "#0"},
                  {"CBL", "20"}},
                 {{1, true}, {2, true}, {3, true}}}},
        {"NQO", {"NQOM32", 0,
                 {{"CBP", "0.5"}, {"CBVa", "200"}, {"CBSt", "50"}, {"CBFH", "40"}, {"CBINOut", "#0"}},
                 {{1, true}, {2, true}, {3, true}}}},
        {"NQI", {"NQI40", 0, {{"CBP", "0.5"}, {"CBLL", "50"}, {"CBVa", "140"}, {"CBM", "2"}, {"CBL", "50"}},
                 {{1, true}, {2, true}, {3, true}, {4, true}}}},
        {"NQAY", {"NQAYM20", 0,
                  {{"CBP", "0.5"}, {"CBLL", "50"}, {"CBVa", "200"}, {"CBM", "1"}, {"CBL1", "10"}, {"CBL2", "20"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}}},
        {"NQAX", {"NQAXM20", 0,
                  {{"CBP", "0.5"}, {"CBLL", "50"}, {"CBVa", "200"}, {"CBM", "1"}, {"CBL1", "10"}, {"CBL2", "20"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}}},
        {"VEK", {"VEK32", 0,
                 {{"CBP", "0.5"}, {"CBSt", "50"}, {"CBVa", "200"}, {"CBLoad", "3"}, {"CBLx", "20"}, {"CBLy", "10"}},
                 {{1, true}, {2, true}, {3, true}}}},
        {"NQU", {"NQU10", 0, {{"CBP", "0.5"}, {"CBLL", "20"}, {"CBVa", "150"}, {"CBM", "0.2"}, {"CBL", "20"}},
                 {{1, true}, {2, true}, {3, true}, {4, true}}}},
        {"NQAT", {"NQAT50", 0,
                  {{"CBPress", "0.5"}, {"CBst", "50"}, {"cbAVGV", "200"}, {"CBLoad", "10"}, {"CBInOut", "#0"},
                   {"CBL1", "20"}, {"CBL2", "10"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}}},
        {"NQA", {"NQAM25-Z", 0,
                 {{"CBPress", "0.5"}, {"CBst", "50"}, {"cbAVGV", "150"}, {"CBLoad", "2"}, {"CBKs", "#0"},
                  {"CBInOut", "#1"}, {"CBL1", "20"}, {"CBL2", "10"}},
                 {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}}},
        {"NQAK", {"NQAK25-Z", 0,
                  {{"CBP", "0.5"}, {"CBLL", "50"}, {"CBVa", "150"}, {"CBM", "2"}, {"CBKs", "#0"}, {"CBInOut", "#1"},
                   {"CBL1", "20"}, {"CBL2", "10"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}}},
        {"NQAH", {"NQAHM32-Z", 0,
                  {{"CBPress", "0.5"}, {"CBst", "50"}, {"cbAVGV", "200"}, {"CBLoad", "3"}, {"CBL1", "20"}},
                  {{1, true}, {2, true}, {3, true}}}},
        {"LW6E", {"LW6E20", 2,
                  {{"CBPress", "0.5"}, {"CBst", "50"}, {"CBVa", "200"}, {"CBm", "2"}, {"CBmb", "0.3"}, {"CBmu", "0.2"},
                   {"CBL0", "20"}, {"CBmsm", "#1"}, {"CBtheta", "30"}},
                  {{1, true}, {2, false}, {3, true}, {5, true}, {6, false}}}},
        {"LW6EZ", {"LW6E20-Z", 2,
                   {{"CBPress", "0.5"}, {"CBst", "50"}, {"CBVa", "200"}, {"CBm", "2"}, {"CBmb", "0.3"},
                    {"CBmu", "0.2"}, {"CBL0", "20"}, {"CBmsm", "#1"}, {"CBtheta", "30"}},
                   {{1, true}, {2, false}, {3, true}, {5, true}, {6, false}}}},
        {"RV4D", {"RV4D32", 0,
                  {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "5"}, {"CBSt1", "#2"}, {"CBSt2", "#1"},
                   {"CBLx", "30"}, {"CBLy", "20"}, {"CBLz", "40"}},
                  {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {11, true}}}},
        {"RV4DW", {"RV4DW32", 0,
                   {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "5"}, {"CBSt1", "#1"}, {"CBSt2", "#0"},
                    {"CBLx", "30"}, {"CBLy", "20"}, {"CBLz", "40"}},
                   {{2, true}}}},
        {"RV5K", {"RV5K25", 0,
                  {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "3"}, {"CBSt1", "#0"}, {"CBSt2", "#1"},
                   {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "30"}},
                  {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {11, true}}}},
        {"RV5T", {"RV5T25", 0,
                  {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "3"}, {"CBSt1", "#0"}, {"CBSt2", "#1"},
                   {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "30"}},
                  {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {11, true}}}},
        {"RV5TT", {"RV5TT25", 0,
                  {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "3"}, {"CBSt1", "#0"}, {"CBSt2", "#1"},
                   {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "30"}},
                  {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {11, true}}}},
        {"RV4TT", {"RV4TT50", 0,
                   {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "20"}, {"CBSt1", "#0"}, {"CBSt2", "#1"},
                    {"CBLx", "50"}, {"CBLy", "30"}, {"CBLz", "60"}},
                   {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {11, true}}}},
        // On the wall the roll of the load fails the load factor alone.
        {"RZ4K", {"RZ4K32", 2,
                  {{"CBPress", "0.6"}, {"cbAVGV", "400"}, {"CBLoad", "4"}, {"CBSt1", "#1"}, {"CBSt2", "#1"},
                   {"CBLx", "30"}, {"CBLy", "20"}, {"CBLz", "25"}},
                  {{1, true}, {2, true}, {5, true}, {9, false}, {10, true}, {11, true}}}},
        {"RV6D", {"RV6D40", 3,
                  {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "8"}, {"CBSt1", "#1"}, {"CBSt2", "#2"},
                   {"CBLx", "10"}, {"CBLy", "20"}, {"CBLz", "40"}},
                  {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {11, true}}}},
        // Entry 1 is the air cushion (code 1), entry 3 the heavy absorber (code 3); sent as RV4T32.
        {"RV4T", {"RV4T32-Z", 0,
                  {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "3"}, {"CBSt1", "#0"}, {"CBSt2", "#2"},
                   {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "20"}},
                  {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {11, true}}}},
        {"RV4E", {"RV4E50", 0,
                  {{"CBPress", "0.5"}, {"cbAVGV", "200"}, {"CBLoad", "10"}, {"CBSt1", "#0"}, {"CBSt2", "#0"},
                   {"CBLx", "30"}, {"CBLy", "20"}, {"CBLz", "50"}},
                  {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {11, true}}}},
        // The external stopper at the right end: row 11 is not judged.
        {"RV4EZ1", {"RV4E40-Z1", 0,
                    {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "5"}, {"CBSt1", "#1"}, {"CBSt2", "#3"},
                     {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "30"}},
                    {{1, true}, {2, true}, {3, true}, {10, true}}}},
        // An air cushion at the left end, the machine's end stop at 5 G at the right: rows 10 and 11 both judged.
        {"RV6U", {"RV6U25", 0,
                  {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "2"}, {"CBCollisionSpeed", "5"}, {"CBSt1", "#0"},
                   {"CBSt2", "#1"}, {"CBLx", "30"}, {"CBLy", "10"}, {"CBLz", "20"}},
                  {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {11, true}}}},
        // Vertical: a light absorber below, the machine's end stop at 5 G above, whose energy row stays empty.
        {"RV6E", {"RV6E40", 3,
                  {{"CBPress", "0.5"}, {"cbAVGV", "300"}, {"CBLoad", "4"}, {"CBCollisionSpeed", "5"}, {"CBSt1", "#1"},
                   {"CBSt2", "#3"}, {"CBLx", "10"}, {"CBLy", "20"}, {"CBLz", "40"}},
                  {{1, true}, {2, true}, {3, true}, {9, true}, {10, true}, {12, true}}}},
        {"NQE", {"NQEM20", 0, {{"CBP", "0.5"}, {"CBVa", "200"}, {"CBSt", "50"}, {"CBFH", "50"}, {"CBap", "#0"}},
                 {{2, true}}}},
        {"NUR", {"NUR16", 0,
                 {{"CBP", "0.5"}, {"CBst", "30"}, {"CBVa", "200"}, {"CBLoad", "0.3"}, {"CBendLock", "#0"},
                  {"CBL", "20"}},
                 {{1, true}, {2, true}, {3, true}}}},
        {"NQO", {"NQOM32", 0,
                 {{"CBP", "0.5"}, {"CBVa", "200"}, {"CBSt", "50"}, {"CBFH", "40"}, {"CBINOut", "#0"}},
                 {{1, true}, {2, true}, {3, true}}}},
        {"NQI", {"NQI40", 0, {{"CBP", "0.5"}, {"CBLL", "50"}, {"CBVa", "140"}, {"CBM", "2"}, {"CBL", "50"}},
                 {{1, true}, {2, true}, {3, true}, {4, true}}}},
        {"NQAY", {"NQAYM20", 0,
                  {{"CBP", "0.5"}, {"CBLL", "50"}, {"CBVa", "200"}, {"CBM", "1"}, {"CBL1", "10"}, {"CBL2", "20"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}}},
        {"NQAX", {"NQAXM20", 0,
                  {{"CBP", "0.5"}, {"CBLL", "50"}, {"CBVa", "200"}, {"CBM", "1"}, {"CBL1", "10"}, {"CBL2", "20"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}}},
        {"LW6E", {"LW6E20", 2,
                  {{"CBPress", "0.5"}, {"CBst", "50"}, {"CBVa", "200"}, {"CBm", "2"}, {"CBmb", "0.3"}, {"CBmu", "0.2"},
                   {"CBL0", "20"}, {"CBmsm", "#1"}, {"CBtheta", "30"}},
                  {{1, true}, {2, false}, {3, true}, {5, true}, {6, false}}}},
        {"LW6EZ", {"LW6E20-Z", 2,
                   {{"CBPress", "0.5"}, {"CBst", "50"}, {"CBVa", "200"}, {"CBm", "2"}, {"CBmb", "0.3"},
                    {"CBmu", "0.2"}, {"CBL0", "20"}, {"CBmsm", "#1"}, {"CBtheta", "30"}},
                   {{1, true}, {2, false}, {3, true}, {5, true}, {6, false}}}},
        {"LW6K", {"LW6K20", 2,
                  {{"CBLoad", "#0"}, {"CBPress", "0.5"}, {"CBst", "50"}, {"CBVa", "200"}, {"CBm", "2"}, {"CBmb", "0.3"},
                   {"CBmu", "0.2"}, {"CBL0", "20"}, {"CBmsm", "#1"}, {"CBtheta", "30"}, {"CBsr", "#1"},
                   {"CBswitch", "#0"}, {"CBguide", "#0"}, {"CBL1", "10"}},
                  {{1, true}, {2, false}, {3, true}, {4, true}, {5, false}, {6, true}, {7, true}}}},
        {"BHN", {"BHNM20", 0,
                 {{"CBP", "0.5"}, {"CBst", "50"}, {"CBVa", "200"}, {"CBLoad", "1"}, {"CBLx", "10"}, {"CBLy", "20"}},
                 {{1, true}, {2, true}, {3, true}}}},
        {"BHNJ", {"BHNJL32", 1,
                  {{"CBP", "0.4"}, {"CBst", "100"}, {"CBVa", "300"}, {"CBLoad", "3"}, {"CBLx", "20"}, {"CBLy", "30"}},
                  {{1, true}, {2, true}, {3, false}}}},
        {"BHN2", {"BHN2M20", 0,
                  {{"CBP", "0.5"}, {"CBst", "50"}, {"CBVa", "200"}, {"CBLoad", "1"}, {"CBLx", "10"}, {"CBLy", "20"}},
                  {{1, true}, {2, true}, {3, true}}}},
        {"LWA", {"LWA15/LWO15", 0,
                 {{"CBPress", "0.5"}, {"CBst", "50"}, {"cbAVGV", "200"}, {"CBLoad", "1"}, {"CBLx", "20"},
                  {"CBLy", "10"}, {"CBLz", "10"}},
                 {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}, {8, true}, {9, true}}}},
        {"BHL", {"BHLM16", 0,
                 {{"CBPress", "0.5"}, {"CBst", "50"}, {"cbAVGV", "200"}, {"CBLoad", "1"}, {"CBMStype", "#0"},
                  {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "10"}},
                 {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}}}},
        {"BH7P", {"BH7P15", 0,
                  {{"CBPress", "0.5"}, {"CBst", "50"}, {"cbAVGV", "200"}, {"CBLoad", "1"}, {"CBMStype", "#0"},
                   {"CBks", "#0"}, {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "10"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}}}},
        {"BHE", {"BHEM20", 0,
                 {{"CBPress", "0.5"}, {"CBst", "50"}, {"cbAVGV", "150"}, {"CBLoad", "2"}, {"CBinout", "#1"},
                  {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "10"}, {"CBKs", "#0"}},
                 {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}, {8, true}}}},
        {"LW4N", {"LW4N20-Z", 0,
                  {{"CBPress", "0.5"}, {"CBst", "300"}, {"CBSpeed", "250"}, {"CBLoad", "3"}, {"CBmsm", "#1"},
                   {"cmbmsnType", "#0"}, {"CBLx", "20"}, {"CBLY", "50"}, {"CBLZ", "10"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}, {8, true}, {9, true},
                   {10, true}, {11, true}}}},
        {"LW4D", {"LW4D15", 0,
                  {{"CBPress", "0.5"}, {"CBSt", "50"}, {"CBVa", "200"}, {"CBLoad", "1"}, {"CBmsm", "#1"},
                   {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "10"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}, {8, true}, {9, true},
                   {10, true}}}},
        {"LW4T", {"LW4T15", 0,
                  {{"CBPress", "0.5"}, {"CBSt", "50"}, {"CBVa", "200"}, {"CBLoad", "1"}, {"CBmsm", "#1"},
                   {"CBKs", "#0"}, {"CBLx", "20"}, {"CBLy", "10"}, {"CBLz", "10"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}, {8, true}, {9, true},
                   {10, true}}}},
        // On the ceiling with a reach of 200 mm, stopped by the unit's rubber bumpers.
        {"LW4R", {"LW4R20", 5,
                  {{"CBPress", "0.5"}, {"CBSt", "50"}, {"CBVa", "200"}, {"CBLoad", "1"}, {"CBL0", "200"},
                   {"CBmsm", "#1"}, {"CBmhf", "#0"}},
                  {{1, true}, {2, true}, {3, true}, {4, true}}}},
    };
    return examples;
}

class Conformance : public HistoryFixture<TSeriesFormEngine>, public ::testing::WithParamInterface<std::string> {
protected:
    Conformance() : HistoryFixture("", RegisterProgramForms) {}

    void SetUp() override {
        // "KTN/Long": the form KTN with the program started in that language.
        // The program reads only the languages it knows: the pseudo-translations stand in for two.
        if (const auto slash = GetParam().find('/'); slash != std::string::npos) {
            const QString name = QString::fromStdString(GetParam().substr(slash + 1));
            if (name == QLatin1String("Long") || name == QLatin1String("Wide")) {
                language = {name == QLatin1String("Long") ? QStringLiteral("German") : QStringLiteral("Japanese"),
                            PseudoTranslation(name)};
                ASSERT_FALSE(language.xml.isEmpty());
            } else {
                language.name = name;
            }
        }
        HistoryFixture::SetUp();
        ResultsShown = false;
    }
    void TearDown() override {
        for (const SeriesLauncher& l : SeriesLaunchers())
            RegisterSeriesForm(QLatin1String(l.code), {});
        delete FrmPrint;
        HistoryFixture::TearDown();
    }

    std::string codeOnly() const { return GetParam().substr(0, GetParam().find('/')); }
    QString code() const { return QString::fromStdString(codeOnly()); }
    TSeriesFormEngine* openFromButton() {
        TSkinButton* button = window->SeriesButton(code());
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        boxes.clear();
        return current();
    }

    // Enters the documented example and clicks Calculate.
    void enterExample(TSeriesFormEngine* f, const Example& e) {
        const int model = f->ModelCombo()->findText(QLatin1String(e.model));
        ASSERT_GE(model, 0) << e.model;
        Pick(f->ModelCombo(), model);
        QTest::mouseClick(f->Mountings()[std::size_t(e.mounting)].radio, Qt::LeftButton, {}, QPoint(5, 5));   // on its mark
        for (const auto& [name, text] : e.inputs) {
            TSeriesFormEngine::InputWidgets* in = f->Input(QLatin1String(name));
            ASSERT_TRUE(in) << name;
            if (text[0] == '#') {
                ASSERT_TRUE(in->combo) << name;
                Pick(in->combo, QByteArray(text + 1).toInt());
            } else if (in->edit) {
                in->edit->setPlainText(QLatin1String(text));
            } else if (in->combo->isEditable()) {
                TypeInto(in->combo, QLatin1String(text));
            } else {
                const int index = in->combo->findText(QLatin1String(text));
                ASSERT_GE(index, 0) << name << " has no entry " << text;
                Pick(in->combo, index);
            }
        }
        // The first input with a unit button in its next unit, so a saved file carries a changed unit.
        for (const InputDef& d : f->Definition().inputs)
            if (d.unitButton) {
                QTest::mouseClick(f->find<QWidget>(QLatin1String(d.unitButton)), Qt::LeftButton);
                break;
            }
        QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
    }

    // What the user sees of a form, one line per item.
    static QStringList shown(const TSeriesFormEngine* f) {
        QStringList out{QStringLiteral("model=") + f->ModelCombo()->currentText(),
                        QStringLiteral("mounting=%1").arg(f->MountingMode())};
        for (const InputDef& d : f->Definition().inputs) {
            if (!d.control)
                continue;
            const QObject* c = f->findComponent(QLatin1String(d.control));
            if (const auto* combo = qobject_cast<const QComboBox*>(c))
                out << QLatin1String(d.control) + QLatin1Char('=') + combo->currentText();
            else if (const auto* edit = qobject_cast<const TRichEdit*>(c))
                out << QLatin1String(d.control) + QLatin1Char('=') + edit->toPlainText();
            if (d.unitButton)
                out << ShownUnitButtons(f, {d.unitButton}, 12);
        }
        for (const series::ResultRowDef& r : f->Definition().rows)
            out << ShownRows(f, r.number, r.number);
        return out;
    }
};

// ---- the definition and its language texts

TEST_P(Conformance, DefinitionIsSoundAndEveryTextKeyIsInEnglish) {
    TSeriesFormEngine* f = openFromButton();
    ASSERT_TRUE(f);
    const SeriesDefinition& def = f->Definition();
    for (const std::string& fault : series::CheckDefinition(def))
        ADD_FAILURE() << fault;

    const TXMLLan* lan = BaseClass->Lan;
    auto message = [&](const char* id) {
        if (id) {
            EXPECT_NE(lan->GetMessageText(QLatin1String(id)), QLatin1String(id)) << "message " << id;
        }
    };
    for (const series::ResultRowDef& r : def.rows) {
        message(r.explainTitle);
        message(r.explainText);
    }
    message(def.noResults.message);
    for (const series::ExplainVariant& v : def.explainVariants) {
        message(v.title);
        message(v.text);
        message(v.addText);
    }
    for (const InputDef& in : def.inputs)
        for (int e = 0; e < in.languageItems; ++e) {
            const QString key = QStringLiteral("%1.Items.Strings[%2]")
                                    .arg(QLatin1String(in.languageList ? in.languageList : in.control))
                                    .arg(e);
            EXPECT_FALSE(lan->GetItemValue(def.formName, key).isEmpty()) << key.toStdString();
        }
    for (const series::MountingText& t : def.mountingTexts)
        for (const char* suffix : {"_1", "_2"}) {
            const QString key = QLatin1String(t.component) + QLatin1String(suffix) + QStringLiteral(".Caption");
            EXPECT_FALSE(lan->GetItemValue(def.formName, key).isEmpty()) << key.toStdString();
        }
    // A picture drawn per language exists under every language the program offers.
    const QString language = BaseClass->Language;
    for (int m = 0; m < int(def.mountings.size()); ++m) {
        if (!def.mountings[std::size_t(m)].languagePicture)
            continue;
        for (const char* name : TBaseClass::LanguageNames) {
            BaseClass->Language = QLatin1String(name);
            const QString key = f->PictureKey(m);
            EXPECT_TRUE(QFileInfo::exists(ResolveProgramFile(QStringLiteral("img/") + key + QStringLiteral(".JPG"))))
                << key.toStdString();
        }
    }
    BaseClass->Language = language;
    // Every label, heading and command button of the form is translated.
    for (int i = 0; i < f->componentCount(); ++i)
        if (const auto* label = qobject_cast<const TLabel*>(f->component(i)); label && label->isVisibleTo(f)) {
            EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString() << " has no caption";
        }
}

// ---- the catalogue

// The rows a look-up finds: present, not NULL, and one value (a plain constant is repeated in every
// row of a model with the same value; a qualified one has one row per qualifier).
void ExpectExactlyTheRowsNeeded(const SeriesDefinition& def, const series::ConstantLookup& l,
                                const series::TCalcRecord& record) {
    const series::BoundStatement q = series::LookupStatement(def, l, record);
    QueryRows rows;
    ASSERT_TRUE(DM->QueryToData(q.sql, q.params, rows)) << q.sql.toStdString();
    ASSERT_FALSE(rows.isEmpty()) << l.column << " for " << record.ModelText().toStdString()
                                 << (l.qualifier || l.atLeast ? " with " + q.params.last().toString().toStdString() : "");
    if (l.atLeast) {
        // A threshold look-up takes the first of its rows, the nearest class.
        EXPECT_FALSE(rows.rows.front().value(0).isNull()) << l.column << " is NULL in the class found";
        return;
    }
    for (const QVariantList& row : rows.rows) {
        EXPECT_FALSE(row.value(0).isNull()) << l.column << " is NULL in a row found for " << q.params[0].toString().toStdString();
        EXPECT_EQ(row.value(0), rows.rows.front().value(0)) << l.column << " differs between the rows found";
    }
}

// Where the catalogue's rows of a model differ in a constant, the look-up has a qualifier and, set to
// each row's qualifier value, finds that row's value.
void ExpectTheValueFollowsTheQualifier(const SeriesDefinition& def, const series::ConstantLookup& l,
                                       const series::TCalcRecord& record) {
    const QString model = record.ModelText();
    const QString column = QLatin1String(l.column);
    if (l.atLeast) {
        // The classes of a model are distinct, so the nearest one is one row.
        QueryRows twice;
        ASSERT_TRUE(DM->QueryToData(QStringLiteral("select %1 from %2 where SeriesName=? group by %1 having count(*) > 1")
                                        .arg(QLatin1String(l.atLeast), def.table),
                                    {model}, twice));
        EXPECT_TRUE(twice.isEmpty()) << l.atLeast << " repeats for " << model.toStdString();
        return;
    }
    QueryRows values;
    ASSERT_TRUE(DM->QueryToData(QStringLiteral("select distinct %1 from %2 where SeriesName=? and %1 is not null")
                                    .arg(column, series::LookupTable(def, l)),
                                {model}, values));
    if (!l.qualifier) {
        EXPECT_LE(values.rows.size(), 1) << l.column << " differs between the rows of " << model.toStdString()
                                         << " but its look-up has no qualifier";
        return;
    }
    // Every row of the model, asked with its own qualifiers, answers its own value.
    std::vector<const series::RecordField*> fields;
    for (const char* qualifier : {l.qualifier, l.qualifier2})
        if (qualifier) {
            fields.push_back(def.record.find(qualifier));
            ASSERT_TRUE(fields.back()) << qualifier;
        }
    QStringList columns;
    for (const series::RecordField* field : fields)
        columns << QLatin1String(field->Column());
    QueryRows rows;
    ASSERT_TRUE(DM->QueryToData(QStringLiteral("select %1, %2 from %3 where SeriesName=? and %2 is not null")
                                    .arg(columns.join(QStringLiteral(", ")), column, series::LookupTable(def, l)),
                                {model}, rows));
    for (const QVariantList& row : rows.rows) {
        series::TCalcRecord asked = record;
        QString with;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            asked.SetDouble(fields[i]->offset, row.value(int(i)).toDouble());
            with += QLatin1Char(' ') + columns[int(i)] + QLatin1Char('=') + row.value(int(i)).toString();
        }
        const series::BoundStatement q = series::LookupStatement(def, l, asked);
        EXPECT_DOUBLE_EQ(DM->QueryScalar(q.sql, q.params), row.value(int(fields.size())).toDouble())
            << l.column << " of " << model.toStdString() << " with" << with.toStdString();
    }
}

TEST_P(Conformance, EveryChoiceFindsExactlyTheRowsItsLookUpsNeed) {
    TSeriesFormEngine* f = openFromButton();
    ASSERT_TRUE(f);
    const SeriesDefinition& def = f->Definition();
    EchoLibrary();
    const bool reportsStatus = def.noResults.field && std::strcmp(def.noResults.field, "CalcStatus") == 0;
    if (reportsStatus || def.policy.tailRangeField) {
        // A library that reports: calculated, and any value of the ranged field allowed.
        const std::size_t size = def.record.size;
        series::SeriesFormHooks::Calculator = [size](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            out = in;
            moment::WriteInt32(out.Data, size - 40, 0);
            moment::WriteDouble(out.Data, size - 16, std::numeric_limits<double>::max());
            moment::WriteDouble(out.Data, size - 8, std::numeric_limits<double>::lowest());
            return MomentCallResult::Ok;
        };
    }
    // The lists whose choice qualifies a look-up, and the mountings when one is by mounting.
    const auto qualifies = [&def](const char* field) {
        const auto named = [field](const char* q) { return q && std::strcmp(q, field) == 0; };
        return field && std::any_of(def.lookups.begin(), def.lookups.end(), [&named](const series::ConstantLookup& l) {
                   return named(l.qualifier) || named(l.qualifier2) ||
                          std::any_of(l.thresholdSum.begin(), l.thresholdSum.end(), named);
               });
    };
    std::vector<QComboBox*> lists;
    for (const InputDef& d : def.inputs)
        if (d.kind == InputKind::DropDownList && qualifies(d.field))
            lists.push_back(f->Input(QLatin1String(d.control))->combo);
    // Every mounting where one qualifies a look-up or has models or strokes of its own, then every
    // model that mounting offers.
    bool listsByMounting = qualifies("MS");
    for (const series::ModelDef& m : def.models)
        listsByMounting = listsByMounting || !m.strokeByMounting.empty();
    for (const series::MountingDef& m : def.mountings)
        listsByMounting = listsByMounting || m.modelCount > 0;
    const int mountings = listsByMounting ? int(f->Mountings().size()) : 1;

    int calculations = 0;
    for (int m = 0; m < mountings; ++m) {
        if (mountings > 1)
            QTest::mouseClick(f->Mountings()[std::size_t(m)].radio, Qt::LeftButton, {}, QPoint(5, 5));
        for (int model = 0; model < f->ModelCombo()->count(); ++model) {
            Pick(f->ModelCombo(), model);
            SCOPED_TRACE(f->ModelCombo()->currentText().toStdString());
            bool qualifiersChecked = false;
            // Every combination of the qualifying lists' entries, as an odometer.
            std::vector<int> at(lists.size(), 0);
            for (;;) {
                for (std::size_t i = 0; i < lists.size(); ++i) {
                    ASSERT_GT(lists[i]->count(), 0) << lists[i]->objectName().toStdString();
                    Pick(lists[i], at[i]);
                }
                ASSERT_TRUE(f->Calculate());
                ++calculations;
                for (const series::ConstantLookup& l : def.lookups)
                    ExpectExactlyTheRowsNeeded(def, l, f->Record());
                if (!qualifiersChecked) {
                    for (const series::ConstantLookup& l : def.lookups)
                        ExpectTheValueFollowsTheQualifier(def, l, f->Record());
                    qualifiersChecked = true;
                }
                std::size_t i = 0;
                while (i < lists.size() && ++at[i] >= lists[i]->count())   // a list may change with another
                    at[i++] = 0;
                if (i == lists.size())
                    break;
            }
        }
    }
    EXPECT_GE(calculations, f->ModelCombo()->count());
}

// ---- the documented example, printed, exported and saved

// Every result field shown reads to a screen reader as it is painted, through the text interface the
// desktop's bridge reads, named by its row's caption and its column's heading.
void ExpectResultsReadAloud(TSeriesFormEngine* f, const std::string& where) {
    SCOPED_TRACE(where);
    const auto heading = [f](int column) {
        return f->find<QLabel>(QLatin1String(f->Definition().names().columnHeadings[column]))->text();
    };
    int read = 0;
    for (const series::ResultRowDef& d : f->Definition().rows) {
        const TSeriesFormEngine::RowWidgets* r = f->RowWidgetsOf(d.number);
        if (!r->value->isVisibleTo(f))
            continue;
        const std::pair<TRichEdit*, int> fields[] = {{r->value, 2}, {r->range, 3}, {r->verdict, 4}};
        for (const auto& [field, column] : fields) {
            const std::string name = NameOf(field).toStdString();
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
            ASSERT_TRUE(iface && iface->textInterface()) << name;
            QAccessibleTextInterface* text = iface->textInterface();
            EXPECT_EQ(text->text(0, text->characterCount()), field->toPlainText()) << name;
            EXPECT_EQ(iface->text(QAccessible::Name), r->name->text().trimmed() + QStringLiteral(", ") + heading(column))
                << name;
            EXPECT_TRUE(iface->state().readOnly) << name;
            read += text->characterCount() > 0;
        }
        const series::RowView v = f->Row(d.number);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(r->verdict)->textInterface()->text(0, v.verdict.size()),
                  v.verdict);
    }
    EXPECT_GT(read, 0) << "nothing to read";
}

// Values and ranges end at the right edge of their fields, verdicts stand in the middle, whether
// the rows were calculated or restored from a file.
void ExpectResultsAligned(const TSeriesFormEngine* f, const std::string& where) {
    SCOPED_TRACE(where);
    for (const series::ResultRowDef& d : f->Definition().rows) {
        const TSeriesFormEngine::RowWidgets* r = f->RowWidgetsOf(d.number);
        if (!r->value->isVisibleTo(f) || r->value->toPlainText().isEmpty())
            continue;
        for (TRichEdit* e : {r->value, r->range, r->verdict}) {
            // Text drawn from the first to the last column; the field's text room lies between.
            const auto [first, last] = ink::Columns(e);
            ASSERT_GE(first, 0) << NameOf(e).toStdString() << " shows nothing";
            const int roomLeft = first, roomRight = e->width() - 1 - last;
            if (e == r->verdict) {
                EXPECT_NEAR(roomLeft, roomRight, 4) << NameOf(e).toStdString();
            } else {
                EXPECT_LT(roomRight, 9) << NameOf(e).toStdString();
            }
        }
    }
}

TEST_P(Conformance, DocumentedExampleIsJudgedPrintedExportedAndComesBackFromHistory) {
    const auto example = DocumentedExamples().find(GetParam());
    ASSERT_NE(example, DocumentedExamples().end()) << "no documented example for " << GetParam();
    TSeriesFormEngine* f = openFromButton();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(enterExample(f, example->second));
    ASSERT_TRUE(f->ResultsValid()) << (messageTexts().isEmpty() ? "" : messageTexts().front().toStdString());
    EXPECT_EQ(f->MountingIndex(), example->second.mounting) << "mounting shown";
    for (const auto& [row, inRange] : example->second.inRange) {
        const series::RowView r = f->Row(row);
        EXPECT_FALSE(r.value.isEmpty()) << "row " << row;
        EXPECT_EQ(r.verdict, inRange ? InRangeText : OutRangeText) << "row " << row << ": " << r.value.toStdString();
    }
    ExpectResultsAligned(f, "calculated");
    ExpectResultsReadAloud(f, "calculated");

    // Print: the record holds every row the form shows, and the PDF and the HTML page hold the record.
    TPrintPara printed;
    QString pdfText;
    QTemporaryDir out;
    boxes.answerExec([&](QDialog*) {
        printed = FrmPrint->PrintPara;
        FrmPrint->CollectPrintHeader();
        if (TReportForm* report = FrmPrint->BuildReport()) {
            const QString pdf = out.filePath(QStringLiteral("report.pdf"));
            if (WriteReportPdf(report->QuickRMain, pdf))
                pdfText = printtest::PdfText(pdf);
        }
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(f->PrintButton(), Qt::LeftButton);
    // The printed rows start with the shown rows, in order, as the form shows them (a member may
    // print more, as NQE its deflection).
    int shownRows = 0;
    for (const series::ResultRowDef& r : f->Definition().rows) {
        if (!f->RowWidgetsOf(r.number)->value->isVisibleTo(f))
            continue;
        if (shownRows < printed.Results.size()) {
            const series::RowView v = f->Row(r.number);
            const TResultValue& p = printed.Results[shownRows];
            EXPECT_EQ(p.Unit, v.unit) << "row " << r.number;
            EXPECT_EQ(p.Value, v.value) << "row " << r.number;
            EXPECT_EQ(p.Range, v.range) << "row " << r.number;
            EXPECT_EQ(p.Verdict, v.verdict) << "row " << r.number;
        }
        ++shownRows;
    }
    EXPECT_GE(printed.Results.size(), shownRows);
    for (const TResultValue& r : printed.Results)
        EXPECT_FALSE(r.Name.isEmpty());
    EXPECT_FALSE(printed.SeriesTitle.isEmpty());
    const QString page = BuildHtmlPage(printed, QStringLiteral("KVS"), code()).join(QLatin1Char('\n'));
    for (const TInPutNameValue& in : printed.Inputs)
        EXPECT_TRUE(page.contains(HtmlText(in.Value))) << in.Value.toStdString();
    for (const TResultValue& r : printed.Results)
        for (const QString& cell : {r.Name, r.Value, r.Range, r.Verdict})
            EXPECT_TRUE(page.contains(HtmlText(cell))) << cell.toStdString();
    if (!printtest::PdfToText().isEmpty()) {
        EXPECT_TRUE(FlatText(pdfText).has(printed.SeriesTitle)) << printed.SeriesTitle.toStdString();
        ExpectHoldsRecord(FlatText(pdfText), printed);
    }

    // Save, leave, free, and open the file through the History button.
    const QStringList before = shown(f);
    boxes.answerFile(dir.filePath(QStringLiteral("conformance")));
    QTest::mouseClick(f->SaveButton(), Qt::LeftButton);
    const QString file = dir.filePath(QStringLiteral("conformance.") + f->HistoryKey());
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    QTest::mouseClick(f->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    window->FreeSeriesForms();
    ASSERT_EQ(current(), nullptr);
    boxes.clear();
    boxes.answerFile(file);
    QTest::mouseClick(window->SkbHistory, Qt::LeftButton);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    TSeriesFormEngine* again = current();
    ASSERT_TRUE(again);
    EXPECT_EQ(window->nbMainShell->currentIndex(), 1);
    EXPECT_FALSE(QFile::exists(HistoryIniPath()));
    EXPECT_EQ(shown(again), before);
    EXPECT_TRUE(again->SaveButton()->isEnabled());
    ExpectResultsAligned(again, "restored");
    ExpectResultsReadAloud(again, "restored");

    // Restored results are as good as calculated ones: calculating again shows the same, and the next
    // change of an input empties them like any shown results.
    QTest::mouseClick(again->CalculateButton(), Qt::LeftButton);
    EXPECT_EQ(shown(again), before);
    for (const auto& [name, text] : example->second.inputs) {
        TSeriesFormEngine::InputWidgets* in = again->Input(QLatin1String(name));
        if (in->combo && in->combo->isEditable()) {
            TypeInto(in->combo, QStringLiteral("1"));
            break;
        }
    }
    for (const auto& [row, inRange] : example->second.inRange)
        EXPECT_TRUE(again->Row(row).value.isEmpty()) << "row " << row;
    EXPECT_FALSE(again->SaveButton()->isEnabled());
}

// ---- the layout at the program's size (the window on the small screen of this suite)

// Every visible component: inside its parent all the way up to the form (what a view scrolls counts
// as inside when the view scrolls that way), not below its minimum size, its texts whole,
// and clear of every other visible component but the panels it lies on.
void ExpectReadable(const TSeriesFormEngine* f, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_TRUE(f->parentWidget());
    EXPECT_TRUE(f->parentWidget()->rect().contains(f->geometry())) << "the form leaves the work page";
    std::vector<const QWidget*> shown;
    for (int i = 0; i < f->componentCount(); ++i) {
        const auto* w = qobject_cast<const QWidget*>(f->component(i));
        if (!w || !w->isVisibleTo(f))
            continue;
        const std::string name = NameOf(w).toStdString();
        shown.push_back(w);
        for (const QWidget* c = w; c != f; c = c->parentWidget()) {
            const QWidget* p = c->parentWidget();
            if (const auto* view = qobject_cast<const QAbstractScrollArea*>(p ? p->parentWidget() : nullptr);
                view && view->viewport() == p) {
                if (view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
                    EXPECT_LE(c->width(), p->width()) << name << ": its view cuts it off at the side";
                }
                continue;
            }
            EXPECT_TRUE(p->rect().contains(c->geometry()))
                << name << ": " << NameOf(c).toStdString() << " leaves " << NameOf(p).toStdString();
        }
        const QSize least = w->minimumSizeHint();
        EXPECT_GE(w->width(), least.width()) << name << " is narrower than it needs";
        EXPECT_GE(w->height(), least.height()) << name << " is lower than it needs";
        ExpectTextsShown(w, name);
    }
    // A control lies on its panel; any other two visible components share no pixel.
    const auto onForm = [f](const QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (!shown[i]->isAncestorOf(shown[j]) && !shown[j]->isAncestorOf(shown[i])) {
                EXPECT_FALSE(onForm(shown[i]).intersects(onForm(shown[j])))
                    << NameOf(shown[i]).toStdString() << " overlaps " << NameOf(shown[j]).toStdString();
            }
}

// The layout runs also in the languages longer than English.
class Readability : public Conformance {};

TEST_P(Readability, EveryMountingAndModelIsReadableAtTheProgramsSize) {
    TSeriesFormEngine* f = openFromButton();
    ASSERT_TRUE(f);
    for (std::size_t m = 0; m < f->Mountings().size(); ++m) {
        QWidget* radio = f->Mountings()[m].radio;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));   // on its mark
        ASSERT_EQ(f->MountingIndex(), int(m));
        for (int model = 0; model < f->ModelCombo()->count(); ++model) {
            Pick(f->ModelCombo(), model);
            Settle();
            const std::string where = "mounting " + std::to_string(m) + ", " + f->ModelCombo()->currentText().toStdString();
            ASSERT_NO_FATAL_FAILURE(ExpectReadable(f, where));
            for (const QScrollArea* view : f->findChildren<QScrollArea*>())
                EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << where << ": the form scrolls sideways";
            EXPECT_EQ(window->scbMain->horizontalScrollBar()->maximum(), 0) << where << ": the window scrolls sideways";
            if (HasFailure())
                return;   // one look is enough to show what is wrong
        }
    }
    // The documented example's results: values, ranges and verdicts fit their fields.
    const auto example = DocumentedExamples().find(codeOnly());
    if (example != DocumentedExamples().end()) {
        ASSERT_NO_FATAL_FAILURE(enterExample(f, example->second));
        Settle();
        ExpectReadable(f, "with results");
    }

    // Far smaller than its columns, the form scrolls and squeezes nothing.
    f->resize(f->width() * 2 / 3, 360);
    Settle();
    ExpectReadable(f, "two thirds wide, 360 pixels high");
    const auto views = f->findChildren<QScrollArea*>();
    EXPECT_TRUE(std::any_of(views.begin(), views.end(), [](const QScrollArea* v) {
        return v->verticalScrollBar()->maximum() > 0 && v->horizontalScrollBar()->maximum() > 0;
    }));
}

// Every series button opens a form: the engine's forms, which the suite above covers, and the two
// KTE variant forms, which are built apart and tested on their own.
TEST(ConformanceCoverage, EverySeriesButtonHasItsForm) {
    RegisterProgramForms();
    RegisterKTEVariantForms();
    for (const SeriesLauncher& l : SeriesLaunchers())
        EXPECT_TRUE(SeriesFormAvailable(l)) << l.code;
    for (const SeriesLauncher& l : SeriesLaunchers())
        RegisterSeriesForm(QLatin1String(l.code), {});
}

// The main window with its series buttons, title and hint line, the print dialog and the message box
// in the languages longer than English.
class WindowsReadable : public Conformance {};

TEST_P(WindowsReadable, MainWindowPrintDialogAndMessageBox) {
    Settle();
    ExpectWindowReadable(window.get(), "main window");
    // A long hint in the hint line.
    TSkinButton* series = window->SeriesButton(code());
    ASSERT_TRUE(series);
    fireMouseMove(series);   // only fills the hint line: pointing is tested with the main window
    Settle();
    EXPECT_FALSE(window->labHint->text().isEmpty());
    ExpectTextsShown(window->labHint, "hint line");

    TSeriesFormEngine* f = openFromButton();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(enterExample(f, DocumentedExamples().at(codeOnly())));
    bool seen = false;
    boxes.answerExec([&](QDialog* dialog) {
        dialog->show();
        Settle();
        ExpectWindowReadable(dialog, "print dialog");
        seen = true;
        return int(QDialog::Rejected);
    });
    f->PrintButton()->click();
    EXPECT_TRUE(seen);

    TFrmMsg box;
    box.SetTexts(BaseClass->Lan->GetMessageText(QStringLiteral("INFORMATION")),
                 BaseClass->Lan->GetMessageText(QStringLiteral("MSGOutRange")) + QLatin1Char(' ') +
                     BaseClass->Lan->GetMessageText(QStringLiteral("SELECTTYPE")),
                 BaseClass->Lan->GetMessageText(QStringLiteral("MSGLanFallback")));
    box.show();
    Settle();
    ExpectWindowReadable(&box, "message box");
}

INSTANTIATE_TEST_SUITE_P(LongLanguages, WindowsReadable,
                         ::testing::Values(std::string("KTN/Long"), std::string("KTN/Wide")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(info.param.find('/') + 1);
                         });

INSTANTIATE_TEST_SUITE_P(RegisteredForms, Conformance, ::testing::ValuesIn(RegisteredCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(RegisteredForms, Readability, ::testing::ValuesIn(CodesInLongLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

} // namespace
