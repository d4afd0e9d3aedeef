/*
 * Registers the eight KT-family series forms with the series engine, one RegisterForm call per
 * form class, in the order KTN, KTB, KTD, KTV, KTR, KTL, KTU, KTE.
 */
#include "series/kt/KTForms.h"

#include "series/engine/Registration.h"
#include "series/kt/FrmKTB.h"
#include "series/kt/FrmKTD.h"
#include "series/kt/FrmKTE.h"
#include "series/kt/FrmKTL.h"
#include "series/kt/FrmKTN.h"
#include "series/kt/FrmKTR.h"
#include "series/kt/FrmKTU.h"
#include "series/kt/FrmKTV.h"

void RegisterKTForms() {
    series::RegisterForm<TFrmKTN>();
    series::RegisterForm<TFrmKTB>();
    series::RegisterForm<TFrmKTD>();
    series::RegisterForm<TFrmKTV>();
    series::RegisterForm<TFrmKTR>();
    series::RegisterForm<TFrmKTL>();
    series::RegisterForm<TFrmKTU>();
    series::RegisterForm<TFrmKTE>();
}
