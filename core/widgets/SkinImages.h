#pragma once
// The generated artwork of the program folder: AppPath + "img/<name>.png" (the large opaque
// pictures read at start-up, splash and button panel: "img/<name>.ppm"). Skin buttons, the dialog
// frame, the splash window and the main window read their pictures through here.
#include <QPixmap>
#include <QString>

QString SkinImagePath(const QString& name);
// A null pixmap when the file is missing or unreadable; callers then draw a plain fallback.
// Kept once read: the same pictures serve every skin button and dialog frame.
QPixmap LoadSkinImage(const QString& name);
// The same, read afresh and not kept: for a picture shown once (the splash).
QPixmap ReadSkinImage(const QString& name);
