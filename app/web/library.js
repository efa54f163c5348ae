// SPDX-License-Identifier: GPL-3.0-or-later
// What the module asks of the page: thin calls into VarnoPage (site/page.js),
// which owns the elements, the input queue and the timers. The two that
// suspend the module are the only asynchronous ones (see CMakeLists.txt).
mergeInto(LibraryManager.library, {
  varno_page_frame: function (name, accessibleName, left, top, width, height) {
    return VarnoPage.frame(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height);
  },
  varno_page_label: function (name, inBarArea, left, top, caption, heardAfter) {
    return VarnoPage.label(UTF8ToString(name), inBarArea, left, top, UTF8ToString(caption), UTF8ToString(heardAfter));
  },
  varno_page_button: function (name, left, top, width, height, caption, hint, command, key, keyDescription) {
    return VarnoPage.button(UTF8ToString(name), left, top, width, height, UTF8ToString(caption),
                            UTF8ToString(hint), command, UTF8ToString(key), UTF8ToString(keyDescription));
  },
  varno_page_chooser: function (name, accessibleName, left, top, width, height) {
    return VarnoPage.chooser(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height);
  },
  varno_page_watch: function (name, accessibleName, left, top, width, height, nameColumn, valueColumn) {
    return VarnoPage.watch(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height,
                           UTF8ToString(nameColumn), UTF8ToString(valueColumn));
  },
  varno_page_listing: function (name, accessibleName, left, top, width, height) {
    return VarnoPage.listing(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height);
  },
  varno_page_bar: function (name, left, top, height, colour) {
    return VarnoPage.bar(UTF8ToString(name), left, top, height, colour);
  },
  varno_page_announcer: function () { return VarnoPage.announcer(); },
  varno_page_set_text: function (id, text) { VarnoPage.setText(id, UTF8ToString(text)); },
  varno_page_set_enabled: function (id, on) { VarnoPage.setEnabled(id, on); },
  varno_page_chooser_add: function (id, caption) { VarnoPage.chooserAdd(id, UTF8ToString(caption)); },
  varno_page_chooser_set: function (id, index) { VarnoPage.chooserSet(id, index); },
  varno_page_watch_clear: function (id) { VarnoPage.watchClear(id); },
  varno_page_watch_append: function (id, name, value) {
    VarnoPage.watchAppend(id, UTF8ToString(name), UTF8ToString(value));
  },
  varno_page_watch_set: function (id, row, value) { VarnoPage.watchSet(id, row, UTF8ToString(value)); },
  varno_page_listing_clear: function (id) { VarnoPage.listingClear(id); },
  varno_page_listing_add: function (id, text, enabled) { VarnoPage.listingAdd(id, UTF8ToString(text), enabled); },
  varno_page_listing_check: function (id, line, on) { VarnoPage.listingCheck(id, line, on); },
  varno_page_listing_select: function (id, line) { VarnoPage.listingSelect(id, line); },
  varno_page_bar_move: function (id, left, top) { VarnoPage.barMove(id, left, top); },
  varno_page_bar_colour: function (id, colour) { VarnoPage.barColour(id, colour); },
  varno_page_bar_name: function (id, name) { VarnoPage.barName(id, UTF8ToString(name)); },
  varno_page_announce: function (id, text) { VarnoPage.announce(id, UTF8ToString(text)); },

  varno_page_now: function () { return performance.now(); },
  varno_page_take_input: function (kind, arg) {
    const input = VarnoPage.takeInput();
    if (!input) return 0;
    HEAP32[kind >> 2] = input[0];
    HEAP32[arg >> 2] = input[1];
    return 1;
  },
  varno_page_take_fade: function () { return VarnoPage.takeFade(); },
  varno_page_arm_fade: function (ms) { VarnoPage.armFade(ms); },
  varno_page_wait_hook: function (kind, ms) {
    return typeof varnoWaitHook === 'function' ? varnoWaitHook(kind, ms) : 0;
  },
  varno_page_sleep: function (ms) {
    Asyncify.handleSleep(function (wakeUp) { VarnoPage.pauseTask(ms, wakeUp); });
  },
  varno_page_yield: function () {
    Asyncify.handleSleep(function (wakeUp) { VarnoPage.yieldTask(wakeUp); });
  },
});
