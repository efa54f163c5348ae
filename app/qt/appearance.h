// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look: the face colour, the fonts and the application style.
// The fonts stand in for the classic Windows ones, which Debian lacks.
#pragma once

#include <QColor>
#include <QFont>

#include "toolkit/toolkit.h"

namespace varno {

// The face colour: the desktop palette's window colour, so the window reads
// right under light and dark themes alike. Empty bars share it.
QColor FaceColour();

// The colour a bar shows for each of the logic's colours.
QColor BarColour(Colour c);

QFont WindowFont();   // labels, buttons, the watch
QFont ChooserFont();  // the algorithm list
QFont ListingFont();  // the procedure listing: monospaced so code lines up

// Application-wide settings shared by the program, the tests and the
// benchmarks, so all of them see the same pixels: the Fusion style. (The
// window sets its icon itself, so every window has it.)
void ApplyAppearance();

}  // namespace varno
