// SPDX-License-Identifier: GPL-3.0-or-later
// The browser tests' interface, joined into the tests' site only: a look at
// the module's pauses, the fitting and the priming, and the hook a test
// sets as window.varnoWaitHook before the page loads. The module tells it
// of every wait on the virtual clock (bridge.cpp, in the same build only),
// by kind ('pause', a routine's pause, or 'glideFrame') and length; the
// hook returns how many real milliseconds to hold the page still there, 0
// for none.
const VarnoTest = (function () {
  'use strict';
  // The pause under way: how many have begun, and whether one is still going.
  let pauses = 0;
  let pausing = false;
  let pauseEnd = 0;
  const pauseTask = VarnoInput.pauseTask;
  VarnoInput.pauseTask = function (ms, wakeUp) {
    ++pauses;
    pausing = true;
    pauseEnd = performance.now() + ms;
    pauseTask(ms, function () {
      pausing = false;
      wakeUp();
    });
  };

  return {
    hold: function (kind, ms) {
      if (typeof window.varnoWaitHook !== 'function') return 0;
      const wait = VarnoPage.facts().wait;
      return window.varnoWaitHook(
        Object.keys(wait).find(function (name) {
          return wait[name] === kind;
        }),
        ms,
      );
    },
    pause: function () {
      return {
        count: pauses,
        going: pausing,
        left: pausing ? pauseEnd - performance.now() : 0,
        queued: VarnoInput.queued(),
      };
    },
    fittedWidth: VarnoFitting.fittedWidth,
    unprimed: VarnoPriming.left,
  };
})();
