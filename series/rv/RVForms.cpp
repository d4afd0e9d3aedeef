/*
 * Registers each RV-family series form type with the series engine, with one call for each form
 * class included above. To add a form, include its header and add its call to RegisterRVForms.
 */
#include "series/rv/RVForms.h"

#include "series/engine/Registration.h"
#include "series/rv/FrmRV4D.h"
#include "series/rv/FrmRV4K.h"
#include "series/rv/FrmRV5K.h"
#include "series/rv/FrmRV5T.h"
#include "series/rv/FrmRV5TT.h"
#include "series/rv/FrmRV4TT.h"
#include "series/rv/FrmRZ4K.h"
#include "series/rv/FrmRV6D.h"
#include "series/rv/FrmRV4T.h"
#include "series/rv/FrmRV4E.h"
#include "series/rv/FrmRV4EZ1.h"
#include "series/rv/FrmRV6U.h"
#include "series/rv/FrmRV6E.h"

// Thirteen form types are registered, each exactly once. RV4E and RV4EZ1 are separate types,
// although both pass RV4E as the preset's second name.
void RegisterRVForms() {
    series::RegisterForm<TFrmRV4K>();
    series::RegisterForm<TFrmRV4D>();
    series::RegisterForm<TFrmRV5K>();
    series::RegisterForm<TFrmRV5T>();
    series::RegisterForm<TFrmRV5TT>();
    series::RegisterForm<TFrmRV4TT>();
    series::RegisterForm<TFrmRZ4K>();
    series::RegisterForm<TFrmRV6D>();
    series::RegisterForm<TFrmRV4T>();
    series::RegisterForm<TFrmRV4E>();
    series::RegisterForm<TFrmRV4EZ1>();
    series::RegisterForm<TFrmRV6U>();
    series::RegisterForm<TFrmRV6E>();
}
