#pragma once
// A record of a calculation the program does itself, as the form hands it over: every double 1.0,
// then the calculation's reset, the model, the inputs and the constants.
#include "series/engine/CalcRecord.h"
#include "support/QStringPrinter.h"

#include <utility>
#include <vector>

using Values = std::vector<std::pair<const moment::Field*, double>>;

struct CalcRun {
    series::TCalcRecord record;
    void (*calculate)(unsigned char*);

    CalcRun(std::size_t size, void (*reset)(unsigned char*), void (*calc)(unsigned char*), const char* model,
            const Values& values)
        : record(size), calculate(calc) {
        record.Init({});
        reset(record.data());
        record.SetModelText(QLatin1String(model));
        set(values);
    }
    void set(const Values& values) {
        for (const auto& [field, value] : values)
            record.SetDouble(field->offset, value);
    }
    void operator()() { calculate(record.data()); }
    double operator[](const moment::Field& f) const { return record.Double(f.offset); }
};
