#include "series/nq/NQForms.h"

#include "series/nq/NQEForm.h"
#include "series/nq/NURForm.h"

void RegisterNQForms() {
    RegisterNQEForm();
    RegisterNURForm();
}
