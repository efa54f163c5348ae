// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web/bridge.h"

#include <algorithm>

#include <emscripten/emscripten.h>

// Each call into the page beside its JavaScript: a thin call into one file
// of the page's script (site/page/*.js, joined into page.js). clang-format
// reads the bodies as C++ and would split === and !==: they use ==.

// The document (start.js).
EM_JS(void, varno_page_languages, (char* out, int size),
      { stringToUTF8(VarnoPage.languages().join('\n'), out, size); });
EM_JS(void, varno_page_set_language, (const char* language, const char* title),
      { VarnoPage.setLanguage(UTF8ToString(language), UTF8ToString(title)); });
EM_JS(void, varno_page_replace_address, (const char* query), { VarnoPage.replaceAddress(UTF8ToString(query)); });

// The facts (page_facts.h), which start.js hands to elements.js and fitting.js.
EM_JS(void, varno_page_configure, (const char* facts), { VarnoPage.configure(JSON.parse(UTF8ToString(facts))); });

// The elements (elements.js); the makers return the element's number.
EM_JS(int, varno_page_frame, (const char* name, const char* accessibleName, int left, int top, int width, int height),
      { return VarnoElements.frame(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height); });
EM_JS(int, varno_page_label,
      (const char* name, int inBarArea, int left, int top, const char* caption, const char* heardAfter), {
          return VarnoElements.label(UTF8ToString(name), inBarArea, left, top, UTF8ToString(caption),
                                     UTF8ToString(heardAfter));
      });
EM_JS(int, varno_page_button,
      (const char* name, int left, int top, int width, int height, const char* caption, const char* hint, int command,
       const char* key, const char* keyDescription, int keyOnly),
      {
          return VarnoElements.button(UTF8ToString(name), left, top, width, height, UTF8ToString(caption),
                                      UTF8ToString(hint), command, UTF8ToString(key), UTF8ToString(keyDescription),
                                      keyOnly);
      });
EM_JS(int, varno_page_chooser, (const char* name, const char* accessibleName, int left, int top, int width, int height),
      { return VarnoElements.chooser(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height); });
EM_JS(int, varno_page_watch,
      (const char* name, const char* accessibleName, int left, int top, int width, int height, const char* nameColumn,
       const char* valueColumn),
      {
          return VarnoElements.watch(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height,
                                     UTF8ToString(nameColumn), UTF8ToString(valueColumn));
      });
EM_JS(int, varno_page_listing, (const char* name, const char* accessibleName, int left, int top, int width, int height),
      { return VarnoElements.listing(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height); });
EM_JS(int, varno_page_bar, (const char* name, int left, int top, int height, int colour),
      { return VarnoElements.bar(UTF8ToString(name), left, top, height, colour); });
EM_JS(int, varno_page_announcer, (), { return VarnoElements.announcer(); });
EM_JS(void, varno_page_set_text, (int id, const char* text), { VarnoElements.setText(id, UTF8ToString(text)); });
EM_JS(void, varno_page_set_enabled, (int id, int on), { VarnoElements.setEnabled(id, on); });
EM_JS(void, varno_page_chooser_add, (int id, const char* caption),
      { VarnoElements.chooserAdd(id, UTF8ToString(caption)); });
EM_JS(void, varno_page_chooser_set, (int id, int index), { VarnoElements.chooserSet(id, index); });
EM_JS(void, varno_page_watch_clear, (int id), { VarnoElements.watchClear(id); });
EM_JS(void, varno_page_watch_append, (int id, const char* name, const char* value),
      { VarnoElements.watchAppend(id, UTF8ToString(name), UTF8ToString(value)); });
EM_JS(void, varno_page_watch_set, (int id, int row, const char* value),
      { VarnoElements.watchSet(id, row, UTF8ToString(value)); });
EM_JS(void, varno_page_listing_clear, (int id), { VarnoElements.listingClear(id); });
EM_JS(void, varno_page_listing_add, (int id, const char* text, int enabled),
      { VarnoElements.listingAdd(id, UTF8ToString(text), enabled); });
EM_JS(void, varno_page_listing_check, (int id, int line, int on), { VarnoElements.listingCheck(id, line, on); });
EM_JS(void, varno_page_listing_select, (int id, int line), { VarnoElements.listingSelect(id, line); });
EM_JS(void, varno_page_bar_move, (int id, int left, int top), { VarnoElements.barMove(id, left, top); });
EM_JS(void, varno_page_bar_colour, (int id, int colour), { VarnoElements.barColour(id, colour); });
EM_JS(void, varno_page_bar_name, (int id, const char* name), { VarnoElements.barName(id, UTF8ToString(name)); });
EM_JS(void, varno_page_announce, (int id, const char* text), { VarnoElements.announce(id, UTF8ToString(text)); });

// The input queue and the clock (input.js, fade.js).
// The oldest input the page holds, if any: 1 and its kind and argument.
EM_JS(int, varno_page_take_input, (int* kind, int* arg), {
    const input = VarnoInput.take();
    if (!input) return 0;
    HEAP32[kind >> 2] = input[0];
    HEAP32[arg >> 2] = input[1];
    return 1;
});
EM_JS(void, varno_page_queue_input, (int kind, int arg), { VarnoInput.push(kind, arg); });
EM_JS(double, varno_page_now, (), { return performance.now(); });
EM_JS(int, varno_page_take_fade, (), { return VarnoFade.take(); });
EM_JS(void, varno_page_arm_fade, (int ms), { VarnoFade.arm(ms); });
// The two that suspend the module: Emscripten knows them for Asyncify by
// EM_ASYNC_JS, so no list of them is kept for the linker.
EM_ASYNC_JS(void, varno_page_sleep, (int ms),
            { await new Promise(function(wakeUp) { VarnoInput.pauseTask(ms, wakeUp); }); });
EM_ASYNC_JS(void, varno_page_yield, (), { await new Promise(function(wakeUp) { VarnoInput.yieldTask(wakeUp); }); });

#ifdef VARNO_WEB_TEST_HOOKS
// The test interface (testing.js), only in the site the browser tests build:
// the published page has neither the call nor the script it calls.
EM_JS(int, varno_test_hold, (int kind, double ms), { return VarnoTest.hold(kind, ms); });
#endif

// The module's entry points, the only ones: the linker exports every
// function marked EMSCRIPTEN_KEEPALIVE, so this block is the list. The page's
// script never names them: it gets them from `varno_page_connect`.
extern "C" {

EMSCRIPTEN_KEEPALIVE void varno_open(const char* query) { varno::web::module::Open(query ? query : ""); }

EMSCRIPTEN_KEEPALIVE void varno_input(int kind, int arg) {
    varno::web::module::HandIn({static_cast<varno::web::InputKind>(kind), arg});
}

EMSCRIPTEN_KEEPALIVE const char* varno_listing(int entry) {
    // Read by the script before the next call.
    static std::string lines;
    lines = varno::web::module::Listing(entry);
    return lines.c_str();
}

EMSCRIPTEN_KEEPALIVE void varno_fade() { varno::web::module::FadeBeat(); }

}  // extern "C"

// Hands the entry points to the script as the module starts, before the
// script opens the page (Module.onRuntimeInitialized). The two that may
// suspend in a pause resolve when the command is over; the other two never
// suspend.
// clang-format would read the object literal as C++ and tear it apart.
// clang-format off
EM_JS(void, varno_page_connect, (), {
    const suspends = {async: true};
    VarnoInput.connect({
        open: function(query) { return ccall('varno_open', null, ['string'], [query], suspends); },
        input: function(kind, arg) { return ccall('varno_input', null, ['number', 'number'], [kind, arg], suspends); },
        listing: function(entry) { return ccall('varno_listing', 'string', ['number'], [entry]); },
        fade: function() { _varno_fade(); },
    });
});
// clang-format on

namespace {
// The module has no main(): its static initialisation is its start.
[[maybe_unused]] const bool connected = (varno_page_connect(), true);
}  // namespace

namespace varno::web::page {

std::vector<std::string> BrowserLanguages() {
    // Far more than a browser lists; a cut-off last line is a language like
    // any unknown one.
    char list[1024] = {};
    varno_page_languages(list, sizeof list);
    std::vector<std::string> languages;
    std::string_view rest(list);
    while (!rest.empty()) {
        const std::size_t nl = std::min(rest.find('\n'), rest.size());
        languages.emplace_back(rest.substr(0, nl));
        rest.remove_prefix(std::min(nl + 1, rest.size()));
    }
    return languages;
}

void SetLanguage(const std::string& language, const std::string& title) {
    varno_page_set_language(language.c_str(), title.c_str());
}
void ReplaceAddress(const std::string& query) { varno_page_replace_address(query.c_str()); }

void Configure(const std::string& factsJson) { varno_page_configure(factsJson.c_str()); }
int MakeFrame(const std::string& name, const std::string& spoken, int left, int top, int width, int height) {
    return varno_page_frame(name.c_str(), spoken.c_str(), left, top, width, height);
}
int MakeLabel(const std::string& name, bool inBarArea, int left, int top, const std::string& caption,
              const std::string& heardAfter) {
    return varno_page_label(name.c_str(), inBarArea, left, top, caption.c_str(), heardAfter.c_str());
}
int MakeButton(const std::string& name, int left, int top, int width, int height, const std::string& caption,
               const std::string& hint, int command, const std::string& key, const std::string& keyDescription,
               bool keyOnly) {
    return varno_page_button(name.c_str(), left, top, width, height, caption.c_str(), hint.c_str(), command,
                             key.c_str(), keyDescription.c_str(), keyOnly);
}
int MakeChooser(const std::string& name, const std::string& spoken, int left, int top, int width, int height) {
    return varno_page_chooser(name.c_str(), spoken.c_str(), left, top, width, height);
}
int MakeWatch(const std::string& name, const std::string& spoken, int left, int top, int width, int height,
              const std::string& nameColumn, const std::string& valueColumn) {
    return varno_page_watch(name.c_str(), spoken.c_str(), left, top, width, height, nameColumn.c_str(),
                            valueColumn.c_str());
}
int MakeListing(const std::string& name, const std::string& spoken, int left, int top, int width, int height) {
    return varno_page_listing(name.c_str(), spoken.c_str(), left, top, width, height);
}
int MakeBar(const std::string& name, int left, int top, int height, Colour colour) {
    return varno_page_bar(name.c_str(), left, top, height, static_cast<int>(colour));
}
int MakeAnnouncer() { return varno_page_announcer(); }

void SetText(int id, const std::string& text) { varno_page_set_text(id, text.c_str()); }
void SetEnabled(int id, bool on) { varno_page_set_enabled(id, on); }
void ChooserAdd(int id, const std::string& caption) { varno_page_chooser_add(id, caption.c_str()); }
void ChooserSet(int id, int index) { varno_page_chooser_set(id, index); }
void WatchClear(int id) { varno_page_watch_clear(id); }
void WatchAppend(int id, const std::string& name, const std::string& value) {
    varno_page_watch_append(id, name.c_str(), value.c_str());
}
void WatchSet(int id, int row, const std::string& value) { varno_page_watch_set(id, row, value.c_str()); }
void ListingClear(int id) { varno_page_listing_clear(id); }
void ListingAdd(int id, const std::string& text, bool enabled) { varno_page_listing_add(id, text.c_str(), enabled); }
void ListingCheck(int id, int line, bool on) { varno_page_listing_check(id, line, on); }
void ListingSelect(int id, int line) { varno_page_listing_select(id, line); }
void BarMove(int id, int left, int top) { varno_page_bar_move(id, left, top); }
void BarColour(int id, Colour colour) { varno_page_bar_colour(id, static_cast<int>(colour)); }
void BarName(int id, const std::string& name) { varno_page_bar_name(id, name.c_str()); }
void Announce(int id, const std::string& text) { varno_page_announce(id, text.c_str()); }

std::optional<Input> TakeInput() {
    int kind = 0, arg = 0;
    if (!varno_page_take_input(&kind, &arg)) return std::nullopt;
    return Input{static_cast<InputKind>(kind), arg};
}
void QueueInput(const Input& input) { varno_page_queue_input(static_cast<int>(input.kind), input.arg); }
double Now() { return varno_page_now(); }
bool TakeFade() { return varno_page_take_fade() != 0; }
void ArmFade(int ms) { varno_page_arm_fade(ms); }
void Sleep(int ms) { varno_page_sleep(ms); }
void Yield() { varno_page_yield(); }

#ifdef VARNO_WEB_TEST_HOOKS
int TestHold(WaitKind kind, double ms) { return varno_test_hold(static_cast<int>(kind), ms); }
#else
int TestHold(WaitKind, double) { return 0; }
#endif

}  // namespace varno::web::page
