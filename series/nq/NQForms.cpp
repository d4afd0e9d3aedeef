#include "series/nq/NQForms.h"

#include "series/engine/Registration.h"
#include "series/nq/FrmNQE.h"
#include "series/nq/FrmNUR.h"

void RegisterNQForms() {
    series::RegisterForm<TFrmNQE>();
    series::RegisterForm<TFrmNUR>();
}
