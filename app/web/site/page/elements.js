// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program, in files joined into page.js (CMakeLists.txt
// names them in order), one job each: the elements (here), the input queue
// (input.js), the fade timer (fade.js), the choice and fitting of the
// layout (fitting.js), laying the listings out beforehand (priming.js), the
// service worker (offline.js), the document and the start (start.js), and
// in the tests' site only the tests' interface (testing.js). The module
// calls them only from bridge.cpp, and they call it only through what
// bridge.cpp hands to input.js. No logic of the program lives here. Each
// file is one global object, named Varno... apart from the module's
// script's own names.
//
// The elements the module makes, one for each control of the window, known
// to it by their numbers; and the stepping keys.
const VarnoElements = (function () {
  'use strict';
  // What the module tells of the program as it opens (page_facts.h): the
  // window's size, the kinds of input, the bars' colour classes, the order
  // Tab takes.
  let facts = null;
  const area = document.getElementById('window');
  const els = [];
  // The elements the layout itself looks at, by their names.
  const named = {};
  let barArea = null;

  function add(el, name, parent, left, top, width, height) {
    if (name) el.id = name;
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    if (width !== undefined) el.style.width = width + 'px';
    if (height !== undefined) el.style.height = height + 'px';
    place(el, name, parent || area);
    els.push(el);
    if (name) named[name] = el;
    // The touch layout is fitted again to what it holds, once they are all
    // there: before the next frame.
    VarnoFitting.refitSoon();
    return els.length - 1;
  }

  // Tab takes the program's one tab order: a control named there goes in
  // before the first one already made that comes after it there. The rest
  // (captions, values, Back, which the window has only as a key) keep the
  // order they are made in, so a caption stays beside what follows it.
  // Both layouts place every control themselves, whatever its order.
  function place(el, name, parent) {
    const rank = facts.tabOrder.indexOf(name);
    const later =
      rank < 0 ? null : Array.prototype.find.call(parent.children, (other) => facts.tabOrder.indexOf(other.id) > rank);
    parent.insertBefore(el, later || null);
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
    // The box changes only when the program takes the tick in, and the tick
    // is handed in from a task of its own: its box must be set after its
    // click has been dispatched, or the browser's undoing of the prevented
    // click would clear it again.
    box.addEventListener('click', function (e) {
      e.preventDefault();
      VarnoInput.enqueue(facts.input.tick, line, true);
    });
    const span = document.createElement('span');
    span.textContent = text;
    if (!enabled) item.className = 'disabled';
    item.append(box, span);
    return item;
  }

  return {
    area: area,
    // The element of this name in the layout, if made.
    named: function (name) {
      return named[name];
    },
    barArea: function () {
      return barArea;
    },
    listingLine: listingLine,

    configure: function (given) {
      facts = given;
      area.style.width = facts.width + 'px';
      area.style.height = facts.height + 'px';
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
      // The browser dispatches a tap or a click within the frame it then
      // draws: handed in from there, what Start does (a new listing, the
      // run's first steps) and drawing its result made one long task on a
      // slow phone. So it is handed in from a task of its own; a script's
      // click() (the stepping keys) at once, as it always was.
      el.addEventListener('click', function (e) {
        if (command >= 0) VarnoInput.enqueue(facts.input.click, command, e.isTrusted);
      });
      return add(el, name, area, left, top, width, height);
    },
    chooser: function (name, accessibleName, left, top, width, height) {
      const el = document.createElement('select');
      el.setAttribute('aria-label', accessibleName);
      el.addEventListener('change', function (e) {
        VarnoInput.enqueue(facts.input.choose, el.selectedIndex, e.isTrusted);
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
      VarnoFitting.barMoved(els[id], top);
    },
    barColour: function (id, colour) {
      els[id].className = 'bar ' + facts.colours[colour];
    },
    setText: function (id, text) {
      els[id].textContent = text;
    },
    setEnabled: function (id, on) {
      els[id].disabled = !on;
      if (on) VarnoFitting.cameOn(els[id]);
    },
  };
})();
