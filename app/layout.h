// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout: every control, where it stands and what it says, and
// the order the keyboard's focus takes through them. Read by every screen, so
// all start from the same one: the Qt window, the page, the plain toolkit
// (and through it the simulation and the recorder's measure of a run), and
// the tests. Where the bars stand is in places.h, what a screen reader is
// told in spoken.h.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/command.h"
#include "board/board.h"
#include "text/text.h"

namespace varno::layout {

inline constexpr int kClientWidth = 1015;
inline constexpr int kClientHeight = 711;
inline constexpr Text kCaption = NC_("window.title", "Программы сортировок");
inline constexpr std::string_view kAppTitle = "Varno";

enum class Kind { Frame, Label, Button, Combo, Watch, Listing };
enum class Parent { Window, BarArea };

// The names of the rows and of the controls that have no caption of their
// own, each written once: the captions show them, a screen reader says them.
inline constexpr Text kRowNames[kRows] = {NC_("row.sorted", "Сортируемый массив"),
                                          NC_("row.first_aux", "Дополнительный массив №1"),
                                          NC_("row.second_aux", "Дополнительный массив №2")};
inline constexpr Text kTempName = NC_("row.temp", "Временная переменная");
inline constexpr Text kChooserName = NC_("chooser.name", "Выбор сортировки");
inline constexpr Text kWatchName = NC_("watch.name", "Переменные");
inline constexpr Text kListingName = NC_("listing.name", "Код процедуры");
inline constexpr Text kBarAreaName = NC_("bar_area.name", "Массивы");

struct Control {
    std::string_view name;
    Kind kind;
    Parent parent;
    int left, top, width, height;
    Text caption;
    Text hint;
    std::optional<Command> command = std::nullopt;  // a button's
    Text spoken = {};                               // what a screen reader calls a control without a caption
    std::string_view key = {};                      // a key that clicks the button, as a key sequence names it
    // The window's layout has no room for the button: there it is only its
    // key (and, on the page, a button that shows while it has the keyboard's
    // focus); the touch layout shows it with the others.
    bool keyOnly = false;
};

inline constexpr auto kControls = std::to_array<Control>({
    {"barArea", Kind::Frame, Parent::Window, 0, 0, 657, 705, {}, {}, {}, kBarAreaName},
    {"sortedRowCaption", Kind::Label, Parent::BarArea, 312, 8, 110, 13, kRowNames[0], {}},
    {"firstAuxRowCaption", Kind::Label, Parent::BarArea, 304, 240, 149, 13, kRowNames[1], {}},
    {"tempCaptionUpper", Kind::Label, Parent::BarArea, 590, 240, 57, 13, NC_("temp.caption.upper", "Временная"), {}},
    {"tempCaptionLower", Kind::Label, Parent::BarArea, 586, 256, 64, 13, NC_("temp.caption.lower", "Переменная"), {}},
    {"secondAuxRowCaption", Kind::Label, Parent::BarArea, 304, 472, 149, 13, kRowNames[2], {}},
    {"chooserCaption", Kind::Label, Parent::Window, 664, 11, 95, 13, kChooserName, {}},
    {"chooser", Kind::Combo, Parent::Window, 768, 8, 169, 21, {}, {}, {}, kChooserName},
    {"start", Kind::Button, Parent::Window, 944, 8, 65, 25, NC_("button.start", "Запустить"), {}, Command::Start},
    {"comparisonsCaption", Kind::Label, Parent::Window, 664, 36, 58, 13, NC_("counter.comparisons", "Сравнений:"), {}},
    {"comparisons", Kind::Label, Parent::Window, 752, 35, 6, 13, Verbatim("0"), {}},
    {"exchangesCaption", Kind::Label, Parent::Window, 664, 51, 76, 13, NC_("counter.exchanges", "Перестановок:"), {}},
    {"exchanges", Kind::Label, Parent::Window, 752, 51, 6, 13, Verbatim("0"), {}},
    {"finish", Kind::Button, Parent::Window, 792, 40, 65, 33, NC_("button.finish", "Завершить"), {}, Command::Finish},
    {"ascending", Kind::Button, Parent::Window, 864, 40, 41, 33, Verbatim("<<"),
     NC_("button.ascending.hint", "По возростанию"), Command::Ascending},
    {"shuffle", Kind::Button, Parent::Window, 912, 40, 41, 33, Verbatim("<>"), NC_("button.shuffle.hint", "Случайно"),
     Command::Shuffle},
    {"descending", Kind::Button, Parent::Window, 960, 40, 41, 33, Verbatim(">>"),
     NC_("button.descending.hint", "По убыванию"), Command::Descending},
    {"watchCaption", Kind::Label, Parent::Window, 664, 67, 66, 13, kWatchName, {}},
    {"watch", Kind::Watch, Parent::Window, 664, 81, 345, 145, {}, {}, {}, kWatchName},
    {"listingCaption", Kind::Label, Parent::Window, 664, 232, 77, 13, kListingName, {}},
    {"pause",
     Kind::Button,
     Parent::Window,
     757,
     230,
     75,
     17,
     NC_("button.pause", "Pause"),
     {},
     Command::Pause,
     {},
     "F6"},
    {"next", Kind::Button, Parent::Window, 845, 230, 75, 17, NC_("button.next", "Next"), {}, Command::Next, {}, "F8"},
    {"continue",
     Kind::Button,
     Parent::Window,
     933,
     230,
     75,
     17,
     NC_("button.continue", "Continue"),
     {},
     Command::Continue,
     {},
     "F9"},
    // Shift turns F8's step the other way, as Shift turns Tab and F3.
    {"back",
     Kind::Button,
     Parent::Window,
     664,
     230,
     75,
     17,
     NC_("button.back", "Назад"),
     {},
     Command::Back,
     {},
     "Shift+F8",
     true},
    {"listing", Kind::Listing, Parent::Window, 664, 248, 345, 457, {}, {}, {}, kListingName},
});

// Every button has a command and every command one button.
static_assert(
    [] {
        std::array<int, kCommandCount> buttons{};
        for (const Control& c : kControls) {
            if ((c.kind == Kind::Button) != c.command.has_value()) return false;
            if (c.command) ++buttons[static_cast<std::size_t>(*c.command)];
        }
        for (int n : buttons)
            if (n != 1) return false;
        return true;
    }(),
    "each command has exactly one button in kControls, and each button a command");

// The row of the command's button.
constexpr const Control& ButtonOf(Command command) {
    for (const Control& c : kControls)
        if (c.command == command) return c;
    return kControls[0];  // not reached: every command has a button (see above)
}

// The row of the control of this name, or nullptr.
constexpr const Control* Find(std::string_view name) {
    for (const Control& c : kControls)
        if (c.name == name) return &c;
    return nullptr;
}

// The watch's column headers.
inline constexpr Text kWatchColumns[2] = {NC_("watch.column.name", "Имя"), NC_("watch.column.value", "Значение")};

// Keyboard focus order.
inline constexpr auto kTabOrder =
    std::to_array<std::string_view>({"chooser", "shuffle", "ascending", "descending", "start", "finish", "watch",
                                     "listing", "pause", "next", "continue"});

}  // namespace varno::layout
