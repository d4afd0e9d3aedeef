/*
 * Registers each NQ-family series form type with the series engine, with one series::RegisterForm
 * call for each form class included above. To add a form, include its header and add its call to
 * RegisterNQForms.
 */
#include "series/nq/NQForms.h"

#include "series/engine/Registration.h"
#include "series/nq/FrmNQAX.h"
#include "series/nq/FrmNQAY.h"
#include "series/nq/FrmNQE.h"
#include "series/nq/FrmNQI.h"
#include "series/nq/FrmNUR.h"
#include "series/nq/FrmNQO.h"
#include "series/nq/FrmNQA.h"
#include "series/nq/FrmNQAH.h"
#include "series/nq/FrmNQAK.h"
#include "series/nq/FrmNQAT.h"
#include "series/nq/FrmNQU.h"
#include "series/nq/FrmVEK.h"

// Twelve form types are registered here, each exactly once and in the order listed.
void RegisterNQForms() {
    series::RegisterForm<TFrmNQE>();
    series::RegisterForm<TFrmNUR>();
    series::RegisterForm<TFrmNQO>();
    series::RegisterForm<TFrmNQI>();
    series::RegisterForm<TFrmNQAY>();
    series::RegisterForm<TFrmNQAX>();
    series::RegisterForm<TFrmVEK>();
    series::RegisterForm<TFrmNQU>();
    series::RegisterForm<TFrmNQAT>();
    series::RegisterForm<TFrmNQA>();
    series::RegisterForm<TFrmNQAK>();
    series::RegisterForm<TFrmNQAH>();
}
