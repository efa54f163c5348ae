// SPDX-License-Identifier: GPL-3.0-or-later
// The queue of what the user does, and every call into the module.
//
// While a command runs the module may be suspended in a pause: nothing may
// call into it then. Every event waits here, and the module takes it at its
// next message processing; with no command running the queue is handed in
// at once, one event after another.
const VarnoInput = (function () {
  'use strict';
  const queue = [];
  let busy = false;
  // The module's entry points, which the module hands over as it starts
  // (bridge.cpp): open and input may suspend, listing and fade never do.
  let module = null;

  // `later`: handed in from a task of its own, not at once (a tap, a click,
  // a choice, a tick: elements.js says why).
  function enqueue(kind, arg, later) {
    // Kind and argument stay apart: any argument, a negative one too, reaches
    // the program as it was given.
    queue.push([kind, arg]);
    if (busy) return;
    if (later) soon(drain);
    else drain();
  }

  // A yield that the browser does not stretch: a message to ourselves is a
  // task of its own (paint may run before it) without the 4 ms clamp that
  // nested zero timeouts get.
  const channel = new MessageChannel();
  let wakeUps = [];
  channel.port1.onmessage = function () {
    const w = wakeUps;
    wakeUps = [];
    w.forEach(function (f) {
      f();
    });
  };
  function soon(f) {
    wakeUps.push(f);
    channel.port2.postMessage(null);
  }

  // Calls the module where it may suspend; resolves when the call is over.
  async function call(f) {
    busy = true;
    try {
      await f();
    } finally {
      busy = false;
      VarnoPriming.schedule();
    }
  }

  async function drain() {
    while (!busy && queue.length) {
      const input = queue.shift();
      await call(function () {
        return module.input(input[0], input[1]);
      });
    }
  }

  return {
    connect: function (entryPoints) {
      module = entryPoints;
    },
    enqueue: enqueue,
    drain: drain,
    busy: function () {
      return busy;
    },
    queued: function () {
      return queue.length;
    },
    // Builds the program from the address's query.
    open: function (query) {
      return call(function () {
        return module.open(query);
      });
    },
    // The calls that never suspend, made only while no command runs.
    listing: function (entry) {
      return module.listing(entry);
    },
    fade: function () {
      module.fade();
    },

    // For the module's message processing (bridge.cpp): the oldest input,
    // and the module's own input, queued as the user's is (the address's
    // moment).
    take: function () {
      return queue.shift();
    },
    push: function (kind, arg) {
      queue.push([kind, arg]);
    },
    // Where the module suspends: until a timer, for a pause, or until the
    // browser's next task, to let the page draw and take input.
    pauseTask: function (ms, wakeUp) {
      setTimeout(wakeUp, ms);
    },
    yieldTask: soon,
  };
})();
