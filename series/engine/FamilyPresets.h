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

// Pieces the KT members share.
// The cushion list "CBKs" of `options` language entries: the record gets the option number of the
// entry chosen (field ks), whichever entries the model offers; no entry chosen, no calculation.
InputDef CushionInput(int options, bool perModel);
// The work-position list "CBWk" (two entries, field Wk: the entry + 1).
InputDef WorkPositionInput();
// The limits of the range texts as most KT members write them: a zero minimum as "0.00", limits
// with three decimals (the pressure row keeps its shortest form).
void ThreeDecimalLimits(SeriesDefinition& d);
// Result rows of the KT forms: the pressure between fixed limits (shortest form), the mean speed and
// the load mass in the scheme's units, and a row with a fixed unit judged from 0 to a maximum.
ResultRowDef PressureRow(const char* title, const char* text, double min = 0.15, double max = 0.7);
ResultRowDef SpeedRow(const char* minField, const char* maxField, const char* title, const char* text);
ResultRowDef MassRow(int number, const char* maxField, int schemeItem, const char* title, const char* text);
ResultRowDef FixedUnitRow(int number, const char* field, const char* maxField, const char* unit, const char* title,
                          const char* text);
// The five moment rows of the members rated per axis, numbered from `first`: static pitch, yaw and
// roll, dynamic pitch and yaw (fields StaticPitch ... DynamicYaw, limits StaticPitchMax ...), with
// their explanation keys in pairs (title, text).
std::vector<ResultRowDef> AxisMomentRows(int first, const std::vector<const char*>& keys);
// The nine rows of the members without an energy row (KTV, KTL, KTU): pressure between pMin and pMax,
// mean speed up to the field speedMax, load mass as row 2 (scheme item 10, hidden fields spelled
// "EdtMax2Min"/"EdtMax2Max"), the five moments and the load factor. Explanation keys: <code>01 and
// <code>02 for the pressure, then <code>1 to <code>16.
std::vector<ResultRowDef> RowsWithoutEnergy(const char* code, const char* speedMax, double pMin = 0.15,
                                            double pMax = 0.7);

// The RV form: the KT form in the RV skeleton (title panel, limits with three decimals, variant
// names); the stroke list is one fixed list, the overhangs take no minus, the history file is named
// after the launcher the form was opened from.
SeriesDefinition RVForm(const char* code, const moment::RecordDescription& record);

// The transfer form (NQA, NQAT: the RV skeleton with a plate cylinder): vertical, horizontal and
// stopper mountings ("RBMs<n>", pictures ImgFirst ..., the horizontal one per language); pressure,
// stroke list, mean speed, load mass with "...", direction "IN"/"OUT" and the offsets L1, L2 while the
// plate carries (MS 1, 2); transfer mass, speed (m/min by default, parameter 931's unit) and height L
// for the stopper (MS 3). Seven rows: pressure, speed, energy, load mass, moment (MS 1), transfer speed
// and mass (MS 3); explanation keys <code>1 .. <code>14, row 4 <code>08 beside the vertical mounting.
// Record fields P, st, Va, m, Direction, L1, L2, Mh, Vh, L and the limits PressureMin, PressureMax,
// SpeedMin, SpeedMax, Speed, Energy, Ea, MassMax, Moment, Wa, TransferSpeedMax, TransferMassMax.
SeriesDefinition TransferForm(const char* code, const moment::RecordDescription& record);

// The compact form (told on NQE): model list, numbered mountings, limits with two decimals, results
// in decimal fields; pressure and piston speed (fields P, Va) first; the composite-load dialog opens
// without minus signs.
SeriesDefinition CompactForm(const char* code, const moment::RecordDescription& record, int mountings);

// The frame form (model-list layout of the series-form frame, told on NUR): two numbered mountings,
// results through the shared stale-results flag, the series code as model template and tail text.
SeriesDefinition FrameForm(const char* code, const moment::RecordDescription& record);

// The guided cylinders of the compact form (NQE, NQO), after pressure and speed: the stroke list
// "CBSt" (Tag 3, field St); the tip load "CBFH" (Tag 4, F) in the horizontal and lateral mountings
// (1, 2); in the vertical one (3) the eccentric load "CBWH" (Tag 5, W, rich edit with "...") and its
// eccentricity "CBL1E" (Tag 6, E), the composite-load dialog's one axis "l". `filter` is the combos'.
std::vector<InputDef> GuidedLoadInputs(KeyFilter filter);
// The guide rods' deflection, shown without a verdict in the horizontal and lateral mountings.
ValueLineDef GuidedDeflectionLine(int schemeItem);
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

// The frame form's pressure "CBP", stroke list "CBLL", mean speed "CBVa" and load mass "CBM" with
// "..." (unit Tags 1 to 4, fields P, st, Va, m), as NQI and NQU take them.
std::vector<InputDef> FrameLoadInputs();

// The offsets of a load on a plate, "CBL1" and "CBL2" (unit Tags 5 and 6, fields L1 and L2, overlays
// and the composite-load axes 1 and 2; an empty text reads as 0), as NQAK, NQAY and NQAX take them.
std::vector<InputDef> PlateOffsetInputs();

// Pressure "CBP" and speed "CBVa" of the model-list layouts (unit Tags 1 and 2, fields P and Va).
std::vector<InputDef> PressureAndSpeed(KeyFilter filter = KeyFilter::None);

} // namespace series
