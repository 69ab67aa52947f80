// The programs' SVG artwork, rendered at the size each user asks for and
// kept in Qt's pixmap cache: each artwork is parsed once, and rendered once
// for each size and flip, whoever asks.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "shell/forms/types.h"

namespace shell::qt {

// The picture drawn into `logical` pixels at `dpr` device pixels per
// logical pixel, flipped when the picture is mirrored; null when the
// picture is empty or its artwork cannot be read.
QPixmap renderPicture(const Picture& p, QSize logical, qreal dpr);

// An icon that renders the artwork afresh at every size asked of it.
QIcon pictureIcon(const Picture& p);

// A mouse pointer of the picture's natural size in logical pixels, with
// its hot spot.
QCursor pictureCursor(const Picture& p);

}  // namespace shell::qt
