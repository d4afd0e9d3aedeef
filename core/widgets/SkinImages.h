#pragma once
// The generated artwork of the program folder: AppPath + "img/<name>.png" (the large opaque
// pictures read at start-up, splash and button panel: "img/<name>.ppm"). Skin buttons, the dialog
// frame, the splash window and the main window read their pictures through here.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

QString SkinImagePath(const QString& name);
// A null pixmap when the file is missing or unreadable; callers then draw a plain fallback.
// Kept once read: the same pictures serve every skin button and dialog frame.
QPixmap LoadSkinImage(const QString& name);
// The same, read afresh and not kept: for a picture shown once (the splash).
QPixmap ReadSkinImage(const QString& name);
// Starts reading these pictures on a worker thread, so start-up goes on meanwhile (a later call
// stops the earlier one's worker and drops what it read and nobody asked for). The worker is
// stopped when the application object goes.
// A picture read ahead is used only while its file is still the one read (device, inode, size,
// modification time); one the worker has not reached is read where it is asked for. Either way the
// picture is the file's as it is when asked for.
void PrefetchSkinImages(const QStringList& names);
// Returns once the worker has gone through every picture of the read-ahead (at once when none runs).
void WaitForSkinImagePrefetch();
// Has the worker read no picture after the one it is reading, and returns once it has stopped; the
// pictures it did not reach are read where they are asked for.
void StopSkinImagePrefetch();

// A BMP picture (the user agreement's). An uncompressed 24-bit file, the kind the program ships, is
// read straight from the file's bytes into the 32-bit opaque format, without Qt's line-by-line reader;
// any other file goes through Qt's reader. The pixels, format and resolution are the same either way;
// a missing or unreadable file (anything but a regular file, see ReadPictureFile) gives a null image.
QImage ReadBitmapPicture(const QString& path);
