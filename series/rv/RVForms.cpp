#include "series/rv/RVForms.h"

#include "series/engine/Registration.h"
#include "series/rv/FrmRV4D.h"
#include "series/rv/FrmRV4K.h"

void RegisterRVForms() {
    series::RegisterForm<TFrmRV4K>();
    series::RegisterForm<TFrmRV4D>();
}
