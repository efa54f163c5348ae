// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, drawn in code: a staircase of red bars, one of them
// yellow as if being compared, on a light tile.
#pragma once

#include <QIcon>
#include <QImage>

namespace varno {

// The icon at one square size in pixels.
QImage ProgramIconImage(int size);

// The icon at 16, 32, 48, 64, 128 and 256 pixels.
QIcon ProgramIcon();

}  // namespace varno
