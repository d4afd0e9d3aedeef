#include "series/rv/RVForms.h"

#include "series/engine/Registration.h"
#include "series/rv/FrmRV4D.h"
#include "series/rv/FrmRV4K.h"
#include "series/rv/FrmRV5K.h"
#include "series/rv/FrmRV5T.h"
#include "series/rv/FrmRV5TT.h"

void RegisterRVForms() {
    series::RegisterForm<TFrmRV4K>();
    series::RegisterForm<TFrmRV4D>();
    series::RegisterForm<TFrmRV5K>();
    series::RegisterForm<TFrmRV5T>();
    series::RegisterForm<TFrmRV5TT>();
}
