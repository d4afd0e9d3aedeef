#pragma once
// The families the series forms come in, each as the definition its first member was told on. A
// member starts from its family's preset and states only what differs, as its Part does ("as the
// KTN form except ..."): models, lists, record, look-ups, rows and the odd exception.
#include "moment/RecordDescription.h"
#include "series/engine/SeriesDefinition.h"

namespace series {

// The KT form (model-combo layout, told on KTN): four mountings; pressure, stroke list per model,
// mean speed, the load with "..." and the overhangs Lx, Ly, Lz (minus allowed), which are also the
// composite-load axes. Record fields P, st, Va, m, Lx, Ly, Lz; the member inserts its options in
// front of the overhangs (insertInputs("LblLxyz", ...)) and fills the stroke and speed lists.
SeriesDefinition KTForm(const char* code, const moment::RecordDescription& record);

// The RV form: the KT form in the RV skeleton (title panel, limits with three decimals, variant
// names); the stroke list is one fixed list, the overhangs take no minus, the history file is named
// after the launcher the form was opened from.
SeriesDefinition RVForm(const char* code, const moment::RecordDescription& record);

// The compact form (told on NQE): model list, numbered mountings, limits with two decimals, results
// in decimal fields; pressure and piston speed (fields P, Va) first; the composite-load dialog opens
// without minus signs.
SeriesDefinition CompactForm(const char* code, const moment::RecordDescription& record, int mountings);

// The frame form (model-list layout of the series-form frame, told on NUR): two numbered mountings,
// results through the shared stale-results flag, the series code as model template and tail text.
SeriesDefinition FrameForm(const char* code, const moment::RecordDescription& record);

// The LW form (model-combo layout with a title panel, told on LW6E): numbered mountings "RBMs<n>"
// with the pictures ImgFirst, ImgSecond, ... and their overlays; the model names and titles follow
// the launcher's variant. The member adds its inputs (LWPressureStrokeSpeed, MountingOption, the
// angle with its presets) and says whether the library reports through CalcStatus and the L0 range.
SeriesDefinition LWForm(const char* code, const moment::RecordDescription& record, int mountings);
// Mountings "RBMs1" to "RBMs<count>" (at most 8) with the pictures "ImgFirst" ... "ImgEighth".
std::vector<MountingDef> LWMountings(int count);
// Pressure "CBPress", the stroke list and the mean speed "CBVa" (unit Tags 1, 2, 3; fields P, st, Va);
// the LW forms spell the pressure button and the stroke list each their own way.
std::vector<InputDef> LWPressureStrokeSpeed(const char* pressureButton, const char* strokeList);
// The mounting-option list "CBmsm" (three language entries; entriesByMounting: the entries each
// mounting offers, empty for all), sent as the chosen entry's number + 1.
InputDef MountingOption(const char* field, std::vector<std::vector<int>> entriesByMounting);

// Pressure "CBP" and speed "CBVa" of the model-list layouts (unit Tags 1 and 2, fields P and Va).
std::vector<InputDef> PressureAndSpeed(KeyFilter filter = KeyFilter::None);

} // namespace series
