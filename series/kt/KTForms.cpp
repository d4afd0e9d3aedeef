#include "series/kt/KTForms.h"

#include "series/engine/Registration.h"
#include "series/kt/FrmKTB.h"
#include "series/kt/FrmKTN.h"

void RegisterKTForms() {
    series::RegisterForm<TFrmKTN>();
    series::RegisterForm<TFrmKTB>();
}
