// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look: the face colour, the fonts and the application style.
// The fonts stand in for the classic Windows ones, which Debian lacks.
#pragma once

#include <QColor>
#include <QFont>

#include "port/port.h"

namespace varno {

// The face colour: the desktop palette's window colour, so the window reads
// right under light and dark themes alike. Empty bars share it.
QColor FaceColour();

// The colour a bar shows for each of the logic's colours.
QColor BarColour(Colour c);

QFont WindowFont();   // labels, buttons, the watch
QFont ChooserFont();  // the algorithm list
QFont ListingFont();  // the procedure listing: monospaced so code lines up

// The outline for a box drawn on `background` (a breakpoint's check box):
// `outline` as the style would draw it, moved toward `text` just far enough
// to stand out by 3 : 1, the contrast a control's edge needs. Dark themes
// draw the style's own outline all but invisibly on their dark lists.
QColor VisibleOutline(const QColor& outline, const QColor& background, const QColor& text);
// WCAG 2 contrast ratio of two colours.
double ContrastRatio(const QColor& a, const QColor& b);

// Application-wide settings shared by the program, the tests and the
// benchmarks, so all of them see the same pixels: the Fusion style. (The
// window sets its icon itself, so every window has it.)
void ApplyAppearance();

}  // namespace varno
