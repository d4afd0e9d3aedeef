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
// The slide unit on a linear guide in six mountings (told on LW4D, also LW4T): horizontal, ceiling,
// wall, vertical, inclined by theta, inclined hanging. Pressure "SBPress", stroke list "CBSt", speed,
// load mass with "...", the stop "CBmsm" (stopEntries: its entries by mounting), the angle theta
// (fixed at 0 in mountings 1 to 3 and 90 in 4, with its own picture in 5 and 6), the overhangs on
// Tags 6 to 8; the ten rows (pressure, speed, load mass, five moments, load factor, the kinetic
// energy while the stop is its second entry) with explanation keys <code>1 to <code>20. The member
// gives its models, look-ups and the composite-load dialog's place.
SeriesDefinition LWSlideUnitForm(const char* code, const moment::RecordDescription& record,
                                 std::vector<std::vector<int>> stopEntries);

// The RV form with a stroke adjuster at each end and four adjuster names (told on RV4K, also RV4D):
// the eleven rows (pressure, mean speed, load mass, five moments, load factor, the energy at each end,
// which an external stopper has not), fourteen series constants and the minimum pressure, all
// before the call; the W variant offers the names 0, 1 and 3. The member gives its models.
SeriesDefinition RV4KForm(const char* code, const moment::RecordDescription& record);

// The RV form whose pressure limits both come from the library (RV4TT, RV5K, RZ4K, RV6D): the given
// number of adjuster names and strokes (the mean speeds 100 to 1000 mm/s), every series constant of
// the record looked up before the call (RVLookups), every energy row judged; with airCushionText
// the speed row explains an air cushion at either end with "<code>40". The member gives its models.
SeriesDefinition RVLimitsForm(const char* code, const moment::RecordDescription& record, int adjusterNames,
                              std::vector<const char*> strokes, bool airCushionText);
// The look-ups of every constant of an RV record, in record order: the adjuster's constants qualified
// by its end's code (Code1, Code2), the load rating by the mounting (MS), the rest by the model alone.
std::vector<ConstantLookup> RVLookups(const moment::RecordDescription& record);
// The strokes 100 to 2000 mm of the long RV cylinders.
extern const std::vector<const char*> RVLongStrokes;

// The RV5 form (told on RV5K, also RV5T and RV5TT): three adjuster names, the mechanics of RV4KForm
// with both pressure limits from the library, every energy row judged, and the speed-band hint of the
// air cushion on the mean-speed row. Short strokes: 50 to 600 mm; else 100 to 2000 mm. The member
// gives its models (and which adjusters a model offers).
SeriesDefinition RV5Form(const char* code, const moment::RecordDescription& record, bool shortStrokes);

// The RV form with five adjuster names (told on RV4T, also RV4E and RV4E-Z1): name 0, the smallest
// size's bumper, is sent as code 1 like name 1; code 4 (the external stopper) has no energy row;
// every constant before the call, Pmin included, travelling in the record as row 1's minimum; the
// speed row explains an air cushion at either end but for model 0. Pictures and explanation keys are
// those of `keyCode`. The member gives its models with the names each offers, and its titles.
SeriesDefinition RV4TForm(const char* code, const char* keyCode, const moment::RecordDescription& record,
                          std::vector<const char*> strokes);

// The RV form with end cushions (told on RV6U, also RV6E): `cushionNames` names offered by every model
// at either end (codes sk1, sk2); the machine's end stop (`endStopCode`) is judged by the collision
// deceleration "CBCollisionSpeed" (unit Tag 5, in G) against what the library allows, in the row
// `collisionRow`, shown while either end has one. The overhangs take Tags 6 to 8, the result rows
// scheme items 9 to 11. The member gives its models and its energy rows.
SeriesDefinition RVCushionForm(const char* code, const moment::RecordDescription& record, int cushionNames,
                               int endStopCode, int collisionRow);

// The left and right stroke adjusters (or end cushions) "CBSt1", "CBSt2" under the heading
// "Lblst12", from the language list "cbst12" of `names` entries, into the record fields Code1 and
// Code2; the model table says which entries each model offers when `perModel` is set.
std::vector<InputDef> RVAdjusters(int names, bool perModel);

// The pusher cylinders' inputs (LW6E, LW6K): pressure, stroke list "CBst", speed, load m, attachment mb,
// friction mu (no unit shown), reach L0 (locked at 0 vertically), the option list "CBmsm" (entry 1
// not offered vertically) and the incline theta (0 horizontal, 90 vertical, free on the incline);
// unit Tags 1 to 8. The overlays of the attachment and the incline are named per series.
std::vector<InputDef> LWPusherInputs(const char* attachmentOverlay, const char* inclineOverlay);
// The operating conditions of the frame forms NUR and BHN: pressure "CBP", the stroke list "CBst",
// mean speed "CBVa" (separator keys only) and the load "CBLoad" with "..." (Tags 1 to 4; P, st, Va, m).
std::vector<InputDef> FrameConditions();

// The BHN form (model-list layout, told on BHN): two mountings; pressure, the stroke list per model,
// mean speed, the load with "..." and the overhangs Lx, Ly; thirteen constants, two of them of the
// guide class the stroke and Ly reach (look-ups at or above st + k + Ly); texts of four significant
// digits; the library reports through CalcStatus ("<code>_st1" when it is not 0). Rows: pressure,
// mean speed and the load mass against Wmax, which `SmallestAllowableLoad` derives from the library's
// W1, W2 (and, vertical, W3) unless the member's library returns it.
SeriesDefinition BHNForm(const char* code, const moment::RecordDescription& record, int keyChars);
// Wmax := the smallest of W1 and W2 and, in mounting 2, of W3 (a negative W3 counts as 0 and is
// written back so). A NaN figure refuses the load, except where the inputs show its check had nothing
// to hold (Va 0: W1; horizontally st + k + Ly = 0 with Lx 0: W2), which then sets no limit.
void SmallestAllowableLoad(unsigned char* record);

// The four-orientation form (the KT form's layout, told on LWA/LWO): horizontal, ceiling, wall and
// vertical mountings; pressure, one stroke list, mean speed, load with "..." and the overhangs Lx, Ly,
// Lz (no minus); a title panel; values and limits with three decimals, a zero minimum as "0.00".
SeriesDefinition FourOrientationForm(const char* code, const moment::RecordDescription& record);
// The frame form's pressure "CBP", stroke list "CBLL", mean speed "CBVa" and load mass "CBM" with
// "..." (unit Tags 1 to 4, fields P, st, Va, m), as NQI and NQU take them.
std::vector<InputDef> FrameLoadInputs();

// The offsets of a load on a plate, "CBL1" and "CBL2" (unit Tags 5 and 6, fields L1 and L2, overlays
// and the composite-load axes 1 and 2; an empty text reads as 0), as NQAK, NQAY and NQAX take them.
std::vector<InputDef> PlateOffsetInputs();

// The four-orientation slide table with a reach that grows with the stroke (told on BHL, also BH7P):
// the mounting type "CBMStype" (two language entries, field MStype) before the overhangs; the
// constants Pmin, mvmax, mmax, L1, L2 by stroke, M2max, Ea, C by mounting type and CurveNumber;
// seven rows: pressure from Pmin, speed, load mass (shown: an overload must be visible), pitch, roll
// and yaw moments, energy. The member gives the models (stroke parameter 20 or 21 each).
SeriesDefinition ReachSlideTableForm(const char* code, const moment::RecordDescription& record);

// Pressure "CBP" and speed "CBVa" of the model-list layouts (unit Tags 1 and 2, fields P and Va).
std::vector<InputDef> PressureAndSpeed(KeyFilter filter = KeyFilter::None);

} // namespace series
