// SPDX-License-Identifier: GPL-3.0-or-later
// The fade beat's timer: one beat at a time, armed by the module only while
// a beat has work, so at rest the page keeps no timer at all.
const VarnoFade = (function () {
  'use strict';
  let timer = 0;
  // The beat fell while a command ran: the module takes it at its next
  // message processing.
  let due = false;
  return {
    take: function () {
      const was = due;
      due = false;
      return was ? 1 : 0;
    },
    arm: function (ms) {
      clearTimeout(timer);
      timer = setTimeout(function () {
        timer = 0;
        if (VarnoInput.busy()) due = true;
        else VarnoInput.fade();
      }, ms);
    },
  };
})();
