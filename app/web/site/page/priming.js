// SPDX-License-Identifier: GPL-3.0-or-later
// A routine's first run lays out its listing's words for the first time,
// which on a slow phone cost about as much again as the lines themselves.
// While the page is idle after opening, each entry's listing (the chosen
// one first) is laid out once, hidden, and taken away in the same task:
// never seen or heard. A few lines per idle moment, so that none of them
// keeps a tap waiting long; none while a command runs (nothing may call
// into the module then), and on at its end.
const VarnoPriming = (function () {
  'use strict';
  let unprimed = [];
  let primerLines = [];
  let primingDue = false;
  function schedule() {
    if (primingDue || !(unprimed.length || primerLines.length)) return;
    primingDue = true;
    (window.requestIdleCallback || setTimeout)(primeNext);
  }
  function primeNext() {
    primingDue = false;
    if (VarnoInput.busy()) return;
    // One line each: '1' if it can be stopped at, '0' if not, then its text.
    while (!primerLines.length && unprimed.length)
      primerLines = VarnoInput.listing(unprimed.shift()).split('\n').filter(Boolean);
    const list = VarnoElements.area.querySelector('.listing ul');
    const items = primerLines.splice(0, 8).map(function (line, n) {
      const item = VarnoElements.listingLine(n, line.slice(1), line[0] === '1');
      item.style.visibility = 'hidden';
      return item;
    });
    list.append(...items);
    void list.offsetHeight;
    items.forEach(function (item) {
      item.remove();
    });
    schedule();
  }

  return {
    // Once the page is open: every entry of the chooser, the chosen one first.
    start: function () {
      const chooser = VarnoElements.area.querySelector('select');
      unprimed = Array.from(chooser.options, function (option, n) {
        return n;
      });
      if (chooser.selectedIndex > 0) unprimed.unshift(unprimed.splice(chooser.selectedIndex, 1)[0]);
      schedule();
    },
    schedule: schedule,
    // How many listings are still to be laid out, wholly or in part.
    left: function () {
      return unprimed.length + (primerLines.length ? 1 : 0);
    },
  };
})();
