//# allFunctionsCalledOnLoad
// SPDX-License-Identifier: GPL-3.0-or-later
// (The line above asks the browser to compile every function of this file
// while it loads: compiled at their first call instead, on Start, they made
// its task too long on a slow phone. The module's script asks the same,
// compile_hint.js.)
// The page around the program: the elements the module makes, the queue of
// what the user does, the fade beat's timer, and the choice of layout and
// the scaling of the window's area to the viewport. The module calls it
// only from bridge.cpp, and it calls the module only through what
// bridge.cpp hands it (connect). No logic of the program lives here.
'use strict';

var VarnoPage = (function () {
  // What the module tells of the program as it opens (page_facts.h): the
  // window's size, the kinds of input, the bars' colour classes.
  let facts = null;
  const area = document.getElementById('window');
  const els = [];
  // The elements the layout itself looks at, by their names.
  const named = {};
  let barArea = null;

  // While a command runs the module may be suspended in a pause: nothing
  // may call into it then. Every event waits here, and the module takes it
  // at its next message processing; with no command running the queue is
  // handed in at once, one event after another.
  const queue = [];
  let busy = false;
  let fadeTimer = 0;
  let fadeDue = false;
  // The module's entry points, which the module hands over as it starts
  // (bridge.cpp): open and input may suspend, listing and fade never do.
  let module = null;
  // The address a stop asked for, until it is written.
  let addressDue = null;
  // The pause under way, for tests: how many have begun, and whether one is
  // still going.
  let pauses = 0;
  let pausing = false;
  let pauseEnd = 0;

  function add(el, name, parent, left, top, width, height) {
    if (name) el.id = name;
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    if (width !== undefined) el.style.width = width + 'px';
    if (height !== undefined) el.style.height = height + 'px';
    (parent || area).appendChild(el);
    els.push(el);
    if (name) named[name] = el;
    // The touch layout is fitted again to what it holds, once they are all
    // there: before the next frame.
    refitSoon();
    return els.length - 1;
  }

  // The stepping keys, each a click on its button: queued as a click is,
  // and, as a click, nothing at all while the button is disabled. Named as
  // the layout names them ("F8", "Shift+F8").
  const keys = {};
  document.addEventListener('keydown', function (e) {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const target = keys[(e.shiftKey ? 'Shift+' : '') + e.key];
    if (!target) return;
    e.preventDefault();
    target.click();
  });

  // `dispatched`: the browser's own event (a tap, a click, a choice), not
  // a script's click().
  function enqueue(kind, arg, dispatched) {
    // Kind and argument stay apart: any argument, a negative one too, reaches
    // the program as it was given.
    queue.push([kind, arg]);
    if (busy) return;
    // The browser dispatches a tap or a click within the frame it then
    // draws: handed in from there, what Start does (a new listing, the
    // run's first steps) and drawing its result made one long task on a
    // slow phone. So such input is handed in from a task of its own, as a
    // tick always is: its box must be set after its click has been
    // dispatched, or the browser's undoing of the prevented click would
    // clear it again. A script's click() (the stepping keys) is handed in
    // at once, as it always was.
    if (dispatched || kind === facts.input.tick) soon(drain);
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
      schedulePriming();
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

  // The current line is scrolled into view once per frame, just before the
  // browser lays the page out anyway: measuring it at every line would make
  // the browser lay out the whole page hundreds of times a second. In the
  // touch layout's band two lines either side come with it, where the
  // listing has them: a line is read with what surrounds it.
  let revealing = null;
  function reveal(box, item) {
    if (!revealing)
      requestAnimationFrame(function () {
        const r = revealing;
        revealing = null;
        const lines = r.item.parentNode.children;
        const n = Array.prototype.indexOf.call(lines, r.item);
        const context = document.documentElement.classList.contains('touch') ? 2 : 0;
        const first = lines[Math.max(0, n - context)];
        const last = lines[Math.min(lines.length - 1, n + context)];
        let top = first.offsetTop;
        let bottom = last.offsetTop + last.offsetHeight;
        // A band too low for the context shows the current line alone.
        if (bottom - top > r.box.clientHeight) {
          top = r.item.offsetTop;
          bottom = top + r.item.offsetHeight;
        }
        // Scrolled within the listing only, never the page.
        if (top < r.box.scrollTop) r.box.scrollTop = top;
        else if (bottom > r.box.scrollTop + r.box.clientHeight) r.box.scrollTop = bottom - r.box.clientHeight;
      });
    revealing = { box: box, item: item };
  }

  // A line of the listing: its breakpoint's box, then its text.
  function listingLine(line, text, enabled) {
    const item = document.createElement('li');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.disabled = !enabled;
    box.setAttribute('aria-label', text.trim());
    // The box changes only when the program takes the tick in.
    box.addEventListener('click', function (e) {
      e.preventDefault();
      enqueue(facts.input.tick, line);
    });
    const span = document.createElement('span');
    span.textContent = text;
    if (!enabled) item.className = 'disabled';
    item.append(box, span);
    return item;
  }

  // A routine's first run lays out its listing's words for the first time,
  // which on a slow phone cost about as much again as the lines themselves.
  // While the page is idle after opening, each entry's listing (the chosen
  // one first) is laid out once, hidden, and taken away in the same task:
  // never seen or heard. A few lines per idle moment, so that none of them
  // keeps a tap waiting long; none while a command runs (nothing may call
  // into the module then), and on at its end.
  let unprimed = [];
  let primerLines = [];
  let primingDue = false;
  function schedulePriming() {
    if (primingDue || !(unprimed.length || primerLines.length)) return;
    primingDue = true;
    (window.requestIdleCallback || setTimeout)(primeNext);
  }
  function primeNext() {
    primingDue = false;
    if (busy) return;
    // One line each: '1' if it can be stopped at, '0' if not, then its text.
    while (!primerLines.length && unprimed.length)
      primerLines = module.listing(unprimed.shift()).split('\n').filter(Boolean);
    const list = area.querySelector('.listing ul');
    const items = primerLines.splice(0, 8).map(function (line, n) {
      const item = listingLine(n, line.slice(1), line[0] === '1');
      item.style.visibility = 'hidden';
      return item;
    });
    list.append(...items);
    void list.offsetHeight;
    items.forEach(function (item) {
      item.remove();
    });
    schedulePriming();
  }

  // The window's layout with a mouse on a screen wide enough for its text
  // at the size it was drawn for; on a touch screen or a narrower one, the
  // touch layout (style.css). Decided again whenever either changes, so
  // turning a phone switches layouts in the middle of a run.
  let windowLayout = null;
  // The page's width the touch layout was last fitted to, for tests: the
  // browser tells of a turn by a resize event a frame or more after the
  // page has its new width.
  let fittedWidth = 0;
  // `measure`: the screen may have changed (a turn, a resize, a switch of
  // layouts), so the page is measured anew.
  function fit(measure) {
    if (!windowLayout) return;
    const touch = !windowLayout.matches;
    document.documentElement.classList.toggle('touch', touch);
    if (touch) {
      fitTouch(measure !== false);
      return;
    }
    const scale = Math.min(window.innerWidth / facts.width, window.innerHeight / facts.height);
    area.style.transform = 'scale(' + scale + ')';
    area.style.left = Math.max(0, (window.innerWidth - facts.width * scale) / 2) + 'px';
    area.style.top = Math.max(0, (window.innerHeight - facts.height * scale) / 2) + 'px';
  }
  window.addEventListener('resize', fit);
  let refitDue = false;
  function refitSoon() {
    if (refitDue) return;
    refitDue = true;
    requestAnimationFrame(function () {
      refitDue = false;
      fit(false);
    });
  }

  // The touch layout's stepping view is as high as the screen: the bars,
  // the counters, the band of the listing and the stepping buttons (and on
  // a tablet the watch) are seen together, with no scrolling between two
  // taps. Upright they lie in one column, the bar area stretched to the
  // width and in height to what the rest leaves; sideways the bar area
  // takes the screen's height on the left. The bar area keeps its own
  // coordinates (the program moves the bars in them) and is only drawn
  // stretched.
  // Lines of the listing in the band, at the least: the current one and two
  // either side, each wrapped once at most (down to 320 px wide).
  const BAND_LINES = 5;
  const WRAPPED_LINE = 32;
  // The watch in view holds its most rows (six) and its header.
  const WATCH_HEIGHT = 170;
  // While nothing stands in the auxiliary rows or the temporary slot, the
  // bar area shows the sorted row alone, down to where the first auxiliary
  // row's caption begins.
  let sortedRowOnly = true;
  function sortedRowEnd() {
    return named.firstAuxRowCaption ? parseFloat(named.firstAuxRowCaption.style.top) : 0;
  }
  // The page's measures the fit needs, taken when the screen changes: while
  // the page opens it holds next to nothing, and a fit in the middle of a
  // run, or in the frame after opening, then lays nothing out by itself.
  // The heights are the touch layout's own (style.css).
  let measures = null;
  function fitTouch(measure) {
    area.style.transform = area.style.left = area.style.top = '';
    const root = document.documentElement;
    if (measure || !measures) {
      const style = getComputedStyle(root);
      const length = function (name) {
        return parseFloat(style.getPropertyValue(name));
      };
      const vv = window.visualViewport;
      measures = {
        // The screen's height at the scale the page is laid out for: a
        // pinch zoom changes nothing here.
        height: vv ? vv.height * vv.scale : window.innerHeight,
        width: root.clientWidth,
        gap: length('--gap'),
        columnGap: length('--column-gap'),
        line: length('--line'),
        target: length('--target'),
      };
    }
    if (!barArea) return;
    const h = measures.height;
    fittedWidth = measures.width;
    const pad = measures.gap,
      rowGap = measures.gap,
      columnGap = measures.columnGap;
    const sideways = fittedWidth > h;
    const roomy = Math.min(fittedWidth, h) >= 600;
    // What the view holds besides the bars and the band (the counters'
    // row, the listing's caption, the stepping buttons; on a tablet the
    // watch's caption and the watch), with the gaps between them and a
    // gap's margin above and below.
    let fixed = 2 * measures.line + measures.target + 4 * rowGap;
    if (roomy) fixed += measures.line + WATCH_HEIGHT + 2 * rowGap;
    const rowOne = sortedRowEnd();
    const single = sortedRowOnly && rowOne > 0;
    const width = parseFloat(barArea.style.width);
    const rows = single ? rowOne : parseFloat(barArea.style.height);
    const band = BAND_LINES * WRAPPED_LINE + 2;
    const inner = fittedWidth - 2 * pad;
    let kx, ky, left;
    if (sideways) {
      // The right-hand column wide enough for the stepping buttons and the
      // listing's lines, the rest for the bars.
      const right = Math.max(320, Math.min(0.55 * (inner - columnGap), 560));
      const barsWidth = inner - columnGap - right;
      area.style.setProperty('--bars-w', barsWidth + 'px');
      kx = Math.min(1.5, barsWidth / width);
      ky = Math.max(0.3, Math.min(2 * kx, 1.5, (h - 2 * rowGap) / rows));
      left = h - fixed;
    } else {
      kx = Math.min(1.5, inner / width);
      ky = Math.max(0.3, Math.min(2 * kx, 1.5, (h - fixed - rowGap - band) / rows));
      left = h - fixed - rowGap - Math.floor(rows * ky);
    }
    root.classList.toggle('sideways', sideways);
    root.classList.toggle('roomy', roomy);
    barArea.classList.toggle('single-row', single);
    barArea.style.setProperty('--sorted-row', rowOne + 'px');
    area.style.setProperty('--band', Math.max(band, Math.floor(left)) + 'px');
    area.style.setProperty('--watch', WATCH_HEIGHT + 'px');
    barArea.style.setProperty('--kx', kx);
    barArea.style.setProperty('--ky', ky);
    barArea.style.setProperty('--shrink-x', width * (kx - 1) + 'px');
    barArea.style.setProperty('--shrink-y', Math.floor(rows * ky) - rows + 'px');
    if (named.finish && !named.finish.disabled) present();
  }

  // Brings the stepping view into the screen as a run starts and at every
  // stop, wherever the student had scrolled meanwhile: the view's top to
  // the screen's top, in one step. Not while the page is zoomed in: the
  // student is looking where they chose.
  let presenting = false;
  function present() {
    if (presenting || !document.documentElement.classList.contains('touch')) return;
    presenting = true;
    requestAnimationFrame(function () {
      presenting = false;
      const vv = window.visualViewport;
      if ((vv && vv.scale > 1.01) || !document.documentElement.classList.contains('touch')) return;
      const top = Math.round(barArea.getBoundingClientRect().top + window.scrollY - measures.gap);
      if (Math.abs(window.scrollY - top) >= 1) window.scrollTo({ top: top, behavior: 'instant' });
    });
  }

  // Whether a bar that is no empty slot stands below the sorted row.
  function belowSortedRow() {
    const rowOne = sortedRowEnd();
    return Array.prototype.some.call(barArea.querySelectorAll('.bar:not(.face)'), function (bar) {
      return parseFloat(bar.style.top) + parseFloat(bar.style.height) > rowOne;
    });
  }

  return {
    connect: function (entryPoints) {
      module = entryPoints;
    },
    // The browser's languages, best first.
    languages: function () {
      return navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    },
    // The page's language as screen readers and search engines read it, and
    // its title.
    setLanguage: function (language, title) {
      document.documentElement.lang = language;
      document.title = title;
      area.setAttribute('aria-label', title);
      const heading = area.querySelector('h1');
      if (heading) heading.textContent = title;
      // Installed, the page is named in its language too (manifest.<lang>.webmanifest).
      const manifest = document.querySelector('link[rel=manifest]');
      if (manifest && language !== 'ru') manifest.href = 'manifest.' + language + '.webmanifest';
    },
    // Rewriting the address costs the browser several milliseconds: it is
    // done a moment later, out of the stop's frame, the last of a burst of
    // stops only.
    replaceAddress: function (query) {
      const due = addressDue;
      addressDue = '?' + query;
      if (due) return;
      setTimeout(function () {
        history.replaceState(history.state, '', addressDue);
        addressDue = null;
      }, 100);
    },
    configure: function (given) {
      facts = given;
      area.style.width = facts.width + 'px';
      area.style.height = facts.height + 'px';
      windowLayout = window.matchMedia('(pointer: fine) and (min-width: ' + facts.width + 'px)');
      windowLayout.addEventListener('change', fit);
      fit();
    },
    frame: function (name, accessibleName, left, top, width, height) {
      const el = document.createElement('div');
      el.className = 'frame';
      el.setAttribute('role', 'group');
      el.setAttribute('aria-label', accessibleName);
      barArea = el;
      return add(el, name, area, left, top, width, height);
    },
    label: function (name, inBarArea, left, top, caption, heardAfter) {
      const el = document.createElement('span');
      el.className = 'label';
      el.textContent = caption;
      // A value heard together with its caption: "Сравнений: 38".
      if (heardAfter) {
        el.setAttribute('role', 'definition');
        el.setAttribute('aria-labelledby', heardAfter + ' ' + name);
      }
      return add(el, name, inBarArea ? barArea : area, left, top);
    },
    button: function (name, left, top, width, height, caption, hint, command, key, keyDescription, keyOnly) {
      const el = document.createElement('button');
      el.type = 'button';
      el.textContent = caption;
      // The window's layout shows it only while it has the keyboard's focus.
      if (keyOnly) el.className = 'key-only';
      if (hint) el.title = hint;
      if (key) {
        keys[key] = el;
        el.setAttribute('aria-keyshortcuts', key);
        el.setAttribute('aria-description', keyDescription);
        el.title = keyDescription;
      }
      el.addEventListener('click', function (e) {
        if (command >= 0) enqueue(facts.input.click, command, e.isTrusted);
      });
      return add(el, name, area, left, top, width, height);
    },
    chooser: function (name, accessibleName, left, top, width, height) {
      const el = document.createElement('select');
      el.setAttribute('aria-label', accessibleName);
      el.addEventListener('change', function (e) {
        enqueue(facts.input.choose, el.selectedIndex, e.isTrusted);
      });
      return add(el, name, area, left, top, width, height);
    },
    // A separator is an entry like any other, as in the window: Start with
    // it runs nothing.
    chooserAdd: function (id, caption) {
      const option = document.createElement('option');
      option.textContent = caption;
      els[id].appendChild(option);
    },
    chooserSet: function (id, index) {
      els[id].selectedIndex = index;
    },
    watch: function (name, accessibleName, left, top, width, height, nameColumn, valueColumn) {
      const box = document.createElement('div');
      box.className = 'watch';
      const table = document.createElement('table');
      table.setAttribute('aria-label', accessibleName);
      // A stop in the tab order, as the window's watch is, so the keys can
      // scroll it.
      table.tabIndex = 0;
      table.innerHTML =
        '<colgroup><col class="name"><col class="value"></colgroup>' +
        '<thead><tr><th scope="col"></th><th scope="col"></th></tr></thead><tbody></tbody>';
      table.querySelectorAll('th')[0].textContent = nameColumn;
      table.querySelectorAll('th')[1].textContent = valueColumn;
      box.appendChild(table);
      return add(box, name, area, left, top, width, height);
    },
    watchClear: function (id) {
      els[id].querySelector('tbody').replaceChildren();
    },
    watchAppend: function (id, name, value) {
      const row = document.createElement('tr');
      const n = document.createElement('td');
      const v = document.createElement('td');
      n.textContent = name;
      v.textContent = value;
      row.append(n, v);
      els[id].querySelector('tbody').appendChild(row);
    },
    watchSet: function (id, row, value) {
      const cell = els[id].querySelector('tbody').rows[row].cells[1];
      if (cell.textContent !== value) cell.textContent = value;
    },
    listing: function (name, accessibleName, left, top, width, height) {
      const box = document.createElement('div');
      box.className = 'listing';
      const list = document.createElement('ul');
      list.setAttribute('aria-label', accessibleName);
      box.appendChild(list);
      return add(box, name, area, left, top, width, height);
    },
    listingClear: function (id) {
      els[id].firstChild.replaceChildren();
    },
    listingAdd: function (id, text, enabled) {
      const list = els[id].firstChild;
      list.appendChild(listingLine(list.children.length, text, enabled));
    },
    listingCheck: function (id, line, on) {
      els[id].firstChild.children[line].firstChild.checked = !!on;
    },
    listingSelect: function (id, line) {
      const box = els[id];
      const old = box.querySelector('li.current');
      const item = box.firstChild.children[line];
      if (old === item) return;
      if (old) {
        old.classList.remove('current');
        old.removeAttribute('aria-current');
      }
      item.classList.add('current');
      item.setAttribute('aria-current', 'true');
      reveal(box, item);
    },
    bar: function (name, left, top, height, colour) {
      const el = document.createElement('div');
      el.className = 'bar ' + facts.colours[colour];
      el.setAttribute('role', 'img');
      return add(el, name, barArea, left, top, undefined, height);
    },
    barName: function (id, name) {
      els[id].setAttribute('aria-label', name);
    },
    // The polite live region: each announcement a node of its own, so one
    // that repeats the last is still heard.
    announcer: function () {
      const el = document.createElement('div');
      el.className = 'spoken-only';
      el.setAttribute('role', 'status');
      el.setAttribute('aria-live', 'polite');
      return add(el, 'announcements', area, 0, 0);
    },
    announce: function (id, text) {
      const p = document.createElement('p');
      p.textContent = text;
      els[id].replaceChildren(p);
    },
    barMove: function (id, left, top) {
      const s = els[id].style;
      s.left = left + 'px';
      s.top = top + 'px';
      // A bar leaves the sorted row, or an empty slot comes up into it: the
      // other rows are in use from now on.
      if (sortedRowOnly && sortedRowEnd() > 0 && top + parseFloat(s.height) > sortedRowEnd()) {
        sortedRowOnly = false;
        fit(false);
      }
    },
    barColour: function (id, colour) {
      els[id].className = 'bar ' + facts.colours[colour];
    },
    setText: function (id, text) {
      els[id].textContent = text;
    },
    setEnabled: function (id, on) {
      els[id].disabled = !on;
      if (!on || document.documentElement.dataset.ready !== 'true') return;
      // A run starts: Finish comes on. The sorted row is shown alone while
      // the other rows hold nothing.
      if (els[id] === named.finish) {
        if (!sortedRowOnly && !belowSortedRow()) {
          sortedRowOnly = true;
          fit(false);
        }
        present();
      }
      // A stop: Next comes on while the run waits.
      if (els[id] === named.next && busy) present();
    },

    takeInput: function () {
      return queue.shift();
    },
    // The module's own input, queued as the user's is (the address's moment).
    queueInput: function (kind, arg) {
      queue.push([kind, arg]);
    },
    takeFade: function () {
      const due = fadeDue;
      fadeDue = false;
      return due ? 1 : 0;
    },
    // One beat of the fade timer, armed by the module only while a beat has
    // work: at rest the page keeps no timer at all.
    armFade: function (ms) {
      clearTimeout(fadeTimer);
      fadeTimer = setTimeout(function () {
        fadeTimer = 0;
        if (busy) fadeDue = true;
        else module.fade();
      }, ms);
    },
    pauseTask: function (ms, wakeUp) {
      ++pauses;
      pausing = true;
      pauseEnd = performance.now() + ms;
      setTimeout(function () {
        pausing = false;
        wakeUp();
      }, ms);
    },
    pause: function () {
      return { count: pauses, going: pausing, left: pausing ? pauseEnd - performance.now() : 0, queued: queue.length };
    },
    yieldTask: soon,
    fittedWidth: function () {
      return fittedWidth;
    },
    // For tests: how many listings are still to be laid out beforehand,
    // wholly or in part.
    unprimed: function () {
      return unprimed.length + (primerLines.length ? 1 : 0);
    },
    // Opens the program once the module is loaded.
    open: async function () {
      await call(function () {
        return module.open(window.location.search);
      });
      performance.mark('varno-ready');
      document.documentElement.dataset.ready = 'true';
      drain();
      const chooser = area.querySelector('select');
      unprimed = Array.from(chooser.options, function (option, n) {
        return n;
      });
      if (chooser.selectedIndex > 0) unprimed.unshift(unprimed.splice(chooser.selectedIndex, 1)[0]);
      schedulePriming();
    },
  };
})();

var Module = {
  onRuntimeInitialized: function () {
    performance.mark('varno-module');
    VarnoPage.open().then(keepForOffline);
  },
};

// Once the page is ready (so that it never delays the first click), the
// site's service worker is registered: it keeps every file of the site for
// visits without a network. A newer build's worker, found as the page was
// loading, is told to take over now that this page has all its files.
function keepForOffline() {
  // Only secure origins (https, localhost) have service workers.
  if (!('serviceWorker' in navigator)) {
    console.info('varno: the page is kept for use without a network only when served over https or from localhost');
    return;
  }
  const takeOver = function (worker) {
    if (!worker) return;
    const ask = function () {
      if (worker.state === 'installed') worker.postMessage('take-over');
    };
    ask();
    worker.addEventListener('statechange', ask);
  };
  navigator.serviceWorker.register('service-worker.js').then(
    function (registration) {
      takeOver(registration.waiting || registration.installing);
      registration.addEventListener('updatefound', function () {
        takeOver(registration.installing);
      });
    },
    function (error) {
      console.warn('varno: the page is not kept for use without a network here: ' + error.message);
    },
  );
}
