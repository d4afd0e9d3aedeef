/*
 * Registers thirteen LW- and BH-family series forms with the series engine, one
 * series::RegisterForm call per form class, using the form headers included above.
 */
#include "series/lw_bh/LWBHForms.h"

#include "series/engine/Registration.h"
#include "series/lw_bh/FrmBHL.h"
#include "series/lw_bh/FrmBHN.h"
#include "series/lw_bh/FrmLW6E.h"
#include "series/lw_bh/FrmBHE.h"
#include "series/lw_bh/FrmLW4N_Z.h"
#include "series/lw_bh/FrmLW6K.h"
#include "series/lw_bh/FrmLWA.h"
#include "series/lw_bh/FrmLW4D.h"
#include "series/lw_bh/FrmLW4T.h"
#include "series/lw_bh/FrmLW4R.h"

// Only the classes named here are registered, so a new form of the family needs both its header
// above and a line below.
void RegisterLWBHForms() {
    series::RegisterForm<TFrmLW6E>();
    series::RegisterForm<TFrmLW6K>();
    series::RegisterForm<TFrmBHN>();
    series::RegisterForm<TFrmBHNJ>();
    series::RegisterForm<TFrmBHN2>();
    series::RegisterForm<TFrmLWA>();
    series::RegisterForm<TFrmBHL>();
    series::RegisterForm<TFrmBH7P>();
    series::RegisterForm<TFrmBHE>();
    series::RegisterForm<TFrmLW4N_Z>();
    series::RegisterForm<TFrmLW4D>();
    series::RegisterForm<TFrmLW4T>();
    series::RegisterForm<TFrmLW4R>();
}
