#pragma once
// Services the series forms share beside the operations of TBaseClass: the globals of the result
// state, two free routines on forms, the key filter the numeric inputs install, the program's path
// resolver and the JPEG decoder of the program's pictures.
#include <QChar>
#include <QImage>
#include <QObject>
#include <QString>

class QIODevice;
#include <array>
#include <stdexcept>

class QWidget;
class TForm;

// Set by a series form after a calculation; ClearStaleResults empties the results only while set.
extern bool ResultsShown;
// One flag per mounting picture a form highlights (inverted on every pick).
extern std::array<bool, 5> MountingPictureFlags;

// A text that had to be a number was not (a count in the language file, a combo item).
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Kept for the forms' start-up order; Qt paints every widget double-buffered already.
void SetPanelsDoubleBuffered(TForm* form);
// A showing form takes the size of the panel it is docked in.
void FitFormToPanel(QWidget* form, QWidget* panel);

// Maps a program-relative name ("data/VorskData.db", "img/KTN/KTN_1.JPG", '\' accepted) onto the file
// under AppPath: per component the exact name first, then a name equal but for letter case. Components
// not found are kept as given. Empty for an absolute name or one with a ".." component.
QString ResolveProgramFile(const QString& relativePath);

// Largest picture the program decodes: its own pictures are well below; a header claiming more is
// refused before any pixel buffer is allocated.
constexpr qint64 MaxPicturePixels = 16'000'000;
// Largest picture file read: such a picture at four bytes a pixel, with room for its headers.
constexpr qint64 MaxPictureFileSize = 4 * MaxPicturePixels + (1 << 20);

// The bytes of a picture file: only a regular file (a link followed), within MaxPictureFileSize.
// Empty when it is anything else or cannot be read, so a FIFO or a device never stalls a picture.
QByteArray ReadPictureFile(const QString& path);

// Decodes a JPEG file with libjpeg-turbo. A null image on failure, with the reason in *error.
QImage LoadJpegWithTurbo(const QString& path, QString* error);
// The same for JPEG bytes in memory.
QImage DecodeJpeg(const QByteArray& data, QString* error);
// Any other picture format through Qt, read by its content, within MaxPicturePixels.
QImage DecodePicture(QIODevice* device);
// Reads a picture file of the program: a .JPG through libjpeg-turbo, anything else through Qt by its
// content. A null image when it cannot be read.
QImage ReadProgramPicture(const QString& path, bool jpeg);
// Starts decoding the picture TBaseClass::LoadPicture(..., name, ...) will show, on a worker thread,
// so start-up goes on meanwhile. LoadPicture takes it only while the file is still the one decoded
// (same path, device, inode, size, modification time); otherwise it reads the file itself. Dropped
// when the application object goes.
void ReadProgramPictureAhead(const QString& name);
// Waits for every picture still being decoded ahead and drops those nobody took.
void DropProgramPicturesAhead();

// The key filters of TBaseClass as an event filter: a form installs one on a numeric edit or combo.
// Only keys that produce printable text (and Enter) are filtered; navigation, editing keys and
// shortcuts reach the widget unchanged. In Edit mode Enter moves the focus to the next control.
class NumericKeyFilter : public QObject {
public:
    enum Mode { Edit, Combo, Separator };
    NumericKeyFilter(bool allowMinus, Mode mode, QObject* parent = nullptr);

    // Creates a filter owned by the widget and installs it there.
    static NumericKeyFilter* install(QWidget* widget, Mode mode, bool allowMinus = false);

    QChar filter(QChar key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_allowMinus;
    Mode m_mode;
};
