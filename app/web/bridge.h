// SPDX-License-Identifier: GPL-3.0-or-later
// Every call between the module and the page's script, in one place. The
// program reaches the page only through the functions of `page`, each
// written in bridge.cpp beside its JavaScript; the script reaches the
// program only through the entry points bridge.cpp exports, which call the
// functions of `module` (main.cpp). Nothing else in the module names
// JavaScript, and nothing else in the script names the module's exports.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/web/page_facts.h"
#include "port/port.h"

namespace varno::web {

namespace page {

// The document: the browser's languages, best first; the page's language
// (as screen readers and search engines read it) and its title; its address.
std::vector<std::string> BrowserLanguages();
void SetLanguage(const std::string& language, const std::string& title);
void ReplaceAddress(const std::string& query);

// The elements, each known by the number its maker returns. The facts come
// first, before any element is made.
void Configure(const std::string& factsJson);
int MakeFrame(const std::string& name, const std::string& spoken, int left, int top, int width, int height);
// `heardAfter`: the caption a screen reader says before the value, or "".
int MakeLabel(const std::string& name, bool inBarArea, int left, int top, const std::string& caption,
              const std::string& heardAfter);
// `command`: -1 for none; `key`, `keyDescription`: "" for none.
int MakeButton(const std::string& name, int left, int top, int width, int height, const std::string& caption,
               const std::string& hint, int command, const std::string& key, const std::string& keyDescription,
               bool keyOnly);
int MakeChooser(const std::string& name, const std::string& spoken, int left, int top, int width, int height);
int MakeWatch(const std::string& name, const std::string& spoken, int left, int top, int width, int height,
              const std::string& nameColumn, const std::string& valueColumn);
int MakeListing(const std::string& name, const std::string& spoken, int left, int top, int width, int height);
int MakeBar(const std::string& name, int left, int top, int height, Colour colour);
int MakeAnnouncer();

void SetText(int id, const std::string& text);
void SetEnabled(int id, bool on);
void ChooserAdd(int id, const std::string& caption);
void ChooserSet(int id, int index);
void WatchClear(int id);
void WatchAppend(int id, const std::string& name, const std::string& value);
void WatchSet(int id, int row, const std::string& value);
void ListingClear(int id);
void ListingAdd(int id, const std::string& text, bool enabled);
void ListingCheck(int id, int line, bool on);
void ListingSelect(int id, int line);
void BarMove(int id, int left, int top);
void BarColour(int id, Colour colour);
void BarName(int id, const std::string& name);
void Announce(int id, const std::string& text);

// The queue of what the user does, and the clock.
// The oldest input the page holds, if any.
std::optional<Input> TakeInput();
// Queues an input as the page's script queues the user's.
void QueueInput(const Input& input);
// The browser's clock, in milliseconds.
double Now();
// Whether the fade timer fired while a command ran; and arming it.
bool TakeFade();
void ArmFade(int ms);
// Suspend the module (the whole call stack, with Asyncify) until a browser
// timer, or the browser's next task, resumes it.
void Sleep(int ms);
void Yield();
// How many real milliseconds a test holds the page still at this wait on
// the virtual clock: 0 always, but in the test build of the site.
int TestHold(WaitKind kind, double ms);

}  // namespace page

// What the exported entry points do, each called only while no command runs.
namespace module {

// Builds the page from its address's query.
void Open(std::string_view query);
// An input from the page's queue.
void HandIn(const Input& input);
// The listing the run of list index `entry` shows as it starts, for the page
// to lay out beforehand: a line each, "1" (a line that can be stopped at) or
// "0" before its text; empty for an entry without one.
std::string Listing(int entry);
// The fade timer fired.
void FadeBeat();

}  // namespace module

}  // namespace varno::web
