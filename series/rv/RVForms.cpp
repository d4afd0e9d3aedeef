#include "series/rv/RVForms.h"

#include "series/engine/Registration.h"
#include "series/rv/FrmRV4K.h"

void RegisterRVForms() {
    series::RegisterForm<TFrmRV4K>();
}
