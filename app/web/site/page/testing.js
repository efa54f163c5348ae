// SPDX-License-Identifier: GPL-3.0-or-later
// The browser tests' interface: a look at the module's pauses, the fitting
// and the priming.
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
