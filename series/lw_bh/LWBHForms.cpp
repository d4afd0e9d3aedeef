#include "series/lw_bh/LWBHForms.h"

#include "series/engine/Registration.h"
#include "series/lw_bh/FrmLW6E.h"
#include "series/lw_bh/FrmLW6K.h"

void RegisterLWBHForms() {
    series::RegisterForm<TFrmLW6E>();
    series::RegisterForm<TFrmLW6K>();
}
