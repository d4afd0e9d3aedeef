#pragma once
// The pictures of the series forms. Per series: one picture per mounting orientation,
// <code>/<code>_<n> (n = 1 horizontal, 2 ceiling, 3 wall, 4 vertical), and one overlay per overhang
// dimension, <code>/<code>_<n>_Lx, _Ly, _Lz: the same scene with that dimension in the accent colour,
// shown over picture n while the user edits that overhang.
//
// Every picture comes from one routine: an actuator kind supplies its solids (in its own
// coordinates), the reference point on its moving part and the overhang of the load; the routine
// turns the actuator into the mounting orientation, draws it and marks Lx, Ly, Lz. A new series adds
// one row to SeriesPictureSets(), and a new kind of actuator one model builder.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace artwork {

enum class ActuatorKind { GuidedCylinder, RodCylinder, RodlessCylinder };
enum class Mounting { Horizontal = 1, Ceiling = 2, Wall = 3, Vertical = 4 };
enum class Dimension { None, Lx, Ly, Lz, Mass };   // Mass: the load itself in the accent colour

// One file of a set that names its files itself.
struct SeriesPictureFile {
    const char* name;                  // file name without extension, e.g. "NUR_2English"
    Mounting mounting;
    Dimension emphasised;
};

struct SeriesPictureSet {
    const char* code;                  // series code: the folder and the file-name prefix
    ActuatorKind kind;
    std::vector<Dimension> overlays;   // the overhang dimensions the form has an input for
    std::vector<SeriesPictureFile> files{};   // when given: these files instead of four mountings x overlays
};

const std::vector<SeriesPictureSet>& SeriesPictureSets();

inline constexpr int SeriesPictureWidth = 180;
inline constexpr int SeriesPictureHeight = 150;

// One picture; emphasised None gives the plain mounting picture.
QImage DrawMountingPicture(ActuatorKind kind, Mounting mounting, Dimension emphasised);

// Writes every picture of every set as a JPEG file into <imgFolder>/<code>/ (folders are made).
// Answers the number of files written; every failure is appended to *errors.
int WriteSeriesPictures(const QString& imgFolder, QStringList* errors);

// The KTE variant forms' pictures in <imgFolder>/KTE2/: the four mountings (KTE_1..4) and the pickers'
// workpiece positions (Wk_1, Wk_2) and external-actuator attitudes (Mou_1..3).
int WriteKteVariantPictures(const QString& imgFolder, QStringList* errors);

} // namespace artwork
