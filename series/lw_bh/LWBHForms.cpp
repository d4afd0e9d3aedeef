#include "series/lw_bh/LWBHForms.h"

#include "series/engine/Registration.h"
#include "series/lw_bh/FrmLW6E.h"
#include "series/lw_bh/FrmBHE.h"
#include "series/lw_bh/FrmLW4N_Z.h"

void RegisterLWBHForms() {
    series::RegisterForm<TFrmLW6E>();
    series::RegisterForm<TFrmBHE>();
    series::RegisterForm<TFrmLW4N_Z>();
}
