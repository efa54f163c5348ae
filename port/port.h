// SPDX-License-Identifier: GPL-3.0-or-later
// The port between the program logic and the screen. The board, the tracer,
// the sort routines and the commands see the window only through these
// interfaces; Qt implements them for the real window, the tests implement
// them with plain structs and a virtual clock.
#pragma once

#include <string>

#include "port/clock.h"

namespace varno {

// The three colours a bar can show.
enum class Colour { Red, Yellow, Face };

// A bar panel of the bar area. Coordinates are pixels within the bar area.
// Where a bar stands is the board's to know; the bar only shows it.
class BarControl {
public:
    virtual ~BarControl() = default;
    // Fixed when the bar is made: a bar keeps its value wherever it goes.
    virtual int height() const = 0;
    virtual void setLeft(int x) = 0;
    virtual void setTop(int y) = 0;
    // Writing the colour the bar already has must change nothing.
    virtual void setColour(Colour c) = 0;
    // What a screen reader calls the bar: where it stands and what it holds.
    virtual void setSpokenName(const std::string& name) = 0;
};

class LabelControl {
public:
    virtual ~LabelControl() = default;
    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& text) = 0;
};

class ButtonControl {
public:
    virtual ~ButtonControl() = default;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool on) = 0;
};

// The procedure listing: a check list whose items can be disabled. It shows
// what the tracer holds; a tick the user gives reaches the tracer as input
// (Tracer::setTick), like a click.
class ListingControl {
public:
    virtual ~ListingControl() = default;
    virtual void clear() = 0;
    // Appends an unchecked item; a disabled item cannot be checked by the user.
    virtual void add(const std::string& text, bool enabled) = 0;
    virtual void setChecked(int line, bool on) = 0;
    // Selects the item and scrolls it into view.
    virtual void select(int line) = 0;
};

// The two-column variable watch, showing the tracer's rows.
class WatchControl {
public:
    virtual ~WatchControl() = default;
    virtual void clear() = 0;
    virtual void setValue(int row, const std::string& text) = 0;
    virtual void append(const std::string& name, const std::string& text) = 0;
};

// The drop-down list of algorithms; -1 when nothing is selected.
class ChooserControl {
public:
    virtual ~ChooserControl() = default;
    virtual int index() const = 0;
};

// Tells a screen reader what it cannot see change, at moments a person can
// follow: the page's polite live region. The window has none (its toolkit
// on Debian 12 cannot announce), and leaves it out.
class AnnouncerControl {
public:
    virtual ~AnnouncerControl() = default;
    virtual void announce(const std::string& text) = 0;
};

// The message loop and the clock.
class Toolkit {
public:
    virtual ~Toolkit() = default;
    // Dispatches every pending window message (paints, input, timer ticks)
    // and runs their handlers nested, then returns.
    virtual void processMessages() = 0;
    // The program's clock.
    virtual Micros now() = 0;
    // A routine's pause. Blocks for the given milliseconds; no input and no
    // timer reach the program meanwhile (painting and screen readers are
    // still served where the toolkit can do that).
    virtual void sleep(int ms) = 0;
    // A glide frame's pause: blocks, as sleep does, until the clock reads
    // `tick`, a tick of the glide's frame clock; at once if it already has.
    virtual void awaitGlideTick(Micros tick) = 0;
    // Closes the main window (the program then ends in its message loop).
    virtual void closeWindow() = 0;
};

}  // namespace varno
