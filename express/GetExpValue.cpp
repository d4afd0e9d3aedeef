// The export of libexpress.so.
#include "express/Expressions.h"
#include "express/ExpressionsText.h"

#include <cstring>

namespace express {

const Table& BuiltInTable() {
    // The authored table is checked by the tests; a faulty one answers every request as unknown.
    static const Table table = ParseTable(BuiltInTableText).value_or(Table{});
    return table;
}

} // namespace express

extern "C" void GetExpValue(TExpResult* result, TExpParam param) {
    if (!result)
        return;
    char varName[20];
    std::memcpy(varName, result->VarName, sizeof varName);
    *result = express::Lookup(express::BuiltInTable(), param, varName);
}
