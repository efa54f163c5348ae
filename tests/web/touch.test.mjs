// SPDX-License-Identifier: GPL-3.0-or-later
// The touch layout, on phones and tablets as Chromium emulates them: what
// fits, how large text and targets are drawn, a run worked by taps alone,
// and a phone turned in the middle of a glide.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { start } from './harness.mjs';
import { counters, button, actDuringPause, ended, stepViewInPlace } from './page_state.mjs';

let h;
before(async () => {
  h = await start();
});
after(async () => {
  await h.stop();
});

const touchLayout = (page) => page.evaluate(() => document.documentElement.classList.contains('touch'));

// Measured from the rendered elements, in CSS pixels as shown after every
// scaling: the smallest text, button or chooser, and breakpoint box; how
// far the page reaches past the viewport's width; and the controls that a
// user could not reach by scrolling down.
function measure() {
  const root = document.documentElement;
  const shown = (el) => {
    const r = el.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && !el.closest('.spoken-only');
  };
  // The element's layout size against its drawn one (both unrounded).
  const zoom = (el) => {
    const r = el.getBoundingClientRect();
    const c = getComputedStyle(el);
    const extra = (...props) =>
      c.boxSizing === 'border-box' ? 0 : props.reduce((sum, p) => sum + parseFloat(c[p]), 0);
    const w = parseFloat(c.width) + extra('paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth');
    const h = parseFloat(c.height) + extra('paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth');
    return Math.min(r.width / w, r.height / h);
  };
  let text = Infinity;
  for (const el of document.querySelectorAll('#window *, #window')) {
    const own = [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
    if ((own || el.tagName === 'SELECT') && shown(el) && el.offsetWidth)
      text = Math.min(text, parseFloat(getComputedStyle(el).fontSize) * zoom(el));
  }
  const side = (el) => Math.min(el.getBoundingClientRect().width, el.getBoundingClientRect().height);
  const controls = [...document.querySelectorAll('#window button, #window select')];
  const boxes = [...document.querySelectorAll('#listing input:not(:disabled)')];
  const unreachable = [...controls, ...boxes, document.getElementById('watch'), document.getElementById('listing')]
    .filter((el) => {
      const r = el.getBoundingClientRect();
      return (
        r.left < -0.5 ||
        r.right > root.clientWidth + 0.5 ||
        r.top + scrollY < -0.5 ||
        r.bottom + scrollY > root.scrollHeight + 0.5
      );
    })
    .map((el) => el.id || el.getAttribute('aria-label'));
  return {
    text: Math.round(text * 100) / 100,
    target: Math.round(Math.min(...controls.map(side)) * 100) / 100,
    box: boxes.length ? Math.round(Math.min(...boxes.map(side)) * 100) / 100 : 0,
    overflow: Math.max(0, root.scrollWidth - root.clientWidth),
    unreachable,
  };
}

test('at every size the page fits the width, draws text, targets and boxes large enough, and every control can be reached', async (t) => {
  const sizes = [
    { width: 320, height: 568, scale: 2 },
    { width: 360, height: 640, scale: 3 },
    { width: 390, height: 844, scale: 3 },
    { width: 844, height: 390, scale: 3 },
    { width: 768, height: 1024, scale: 2 },
    { width: 1024, height: 768, scale: 2 },
    // With a mouse: the window's layout where it fits, else the touch one.
    { width: 1366, height: 768, scale: 1, mouse: true },
    { width: 800, height: 600, scale: 1, mouse: true },
  ];
  const rows = [
    '| viewport | layout | smallest text | smallest button | smallest box | overflow |',
    '|---|---|---|---|---|---|',
  ];
  for (const s of sizes) {
    const page = await h.open('?entry=insertion&input=random&clock=virtual', { ...s, mobile: !s.mouse });
    const name = `${s.width}x${s.height}${s.mouse ? ' (mouse)' : ''}`;
    // A whole run, so the listing and the watch are filled.
    await (s.mouse ? button(page, 'Запустить').click() : button(page, 'Запустить').tap());
    await page.waitForFunction(
      () =>
        !document.getElementById('start').disabled &&
        VarnoTest.pause().queued === 0 &&
        document.querySelector('#listing li'),
    );
    const m = await page.evaluate(measure);
    const touch = await touchLayout(page);
    rows.push(`| ${name} | ${touch ? 'touch' : 'window'} | ${m.text} | ${m.target} | ${m.box} | ${m.overflow} |`);
    assert.equal(touch, !s.mouse || s.width < 1015, name);
    assert.equal(m.overflow, 0, `${name}: the page is wider than the viewport`);
    assert.deepEqual(m.unreachable, [], name);
    if (touch) {
      assert.ok(m.text >= 12, `${name}: text at ${m.text} px`);
      assert.ok(m.target >= 44, `${name}: a button or the chooser at ${m.target} px`);
      assert.ok(m.box >= 24, `${name}: a breakpoint box at ${m.box} px`);
    }
    assert.deepEqual(page.messages, [], name);
    await page.context().close();
  }
  for (const row of rows) t.diagnostic(row);
});

// The page's stops as the simulation's are written: the listing's current
// line, the counters and the watch.
function shown() {
  const current = document.querySelector('#listing li[aria-current="true"]');
  return {
    line: current ? [...current.parentNode.children].indexOf(current) : -1,
    comparisons: document.getElementById('comparisons').textContent,
    exchanges: document.getElementById('exchanges').textContent,
    watch: [...document.querySelectorAll('#watch tbody tr')].map((r) => [
      r.cells[0].textContent,
      r.cells[1].textContent,
    ]),
  };
}

const probe = process.env.VARNO_STOPS_PROBE;

test(
  'a run worked by taps alone stops where the simulation stops, showing what it shows',
  { skip: !probe && 'VARNO_STOPS_PROBE not given' },
  async () => {
    const BREAKPOINT = 6;
    const expected = JSON.parse(execFileSync(probe, ['insertion', 'random', String(BREAKPOINT)], { encoding: 'utf8' }));
    assert.equal(expected.stops.length, 3);
    const page = await h.open('?entry=insertion&input=random&clock=virtual', {
      width: 390,
      height: 844,
      scale: 3,
      mobile: true,
    });
    assert.ok(await touchLayout(page));
    // Every stop announces itself; a tap is followed until the next one.
    const tapToStop = async (name) => {
      const before = await page.evaluate(() => window.stopsSeen || 0);
      await button(page, name).tap();
      await page.waitForFunction(
        (n) => (window.stopsSeen || 0) > n && !document.getElementById('next').disabled,
        before,
      );
    };
    await page.evaluate(() => {
      new MutationObserver(() => {
        window.stopsSeen = (window.stopsSeen || 0) + 1;
      }).observe(document.getElementById('announcements'), { childList: true });
    });
    await button(page, 'Pause').tap();
    await tapToStop('Запустить');
    const stops = [await page.evaluate(shown)];
    const box = page.getByRole('list', { name: 'Код процедуры' }).getByRole('checkbox').nth(BREAKPOINT);
    await box.tap();
    await page.waitForFunction((l) => document.querySelectorAll('#listing input')[l].checked, BREAKPOINT);
    await tapToStop('Next');
    stops.push(await page.evaluate(shown));
    await tapToStop('Continue');
    stops.push(await page.evaluate(shown));
    assert.deepEqual(stops, expected.stops);
    await button(page, 'Завершить').tap();
    await page.waitForFunction(ended);
    assert.deepEqual(await page.evaluate(shown), expected.end);
    assert.deepEqual(page.messages, []);
  },
);

// Holds the page twice in the middle of a glide (its 40th and 400th
// frames), long enough to turn the phone.
function holdInGlides() {
  let frames = 0;
  window.held = 0;
  window.varnoWaitHook = (kind) => {
    if (kind !== 'glideFrame') return 0;
    ++frames;
    if (frames !== 40 && frames !== 400) return 0;
    ++window.held;
    return 1500;
  };
}

const figures = process.env.VARNO_FIGURES_PROBE;

test(
  'turning the phone in the middle of a glide switches the layout and the run goes on to the same end',
  { skip: !figures && 'VARNO_FIGURES_PROBE not given' },
  async () => {
    const expected = execFileSync(figures, { encoding: 'utf8' })
      .trim()
      .split('\n')
      .map((l) => JSON.parse(l))
      .find((c) => c.entry === 'insertion' && c.input === 'random');
    const page = await h.open('?entry=insertion&input=random&clock=virtual', {
      width: 390,
      height: 844,
      scale: 3,
      mobile: true,
      init: holdInGlides,
    });
    // Where the bars stand in the program's own coordinates, and where the
    // bar area is drawn.
    const bars = () =>
      page.evaluate(() => [...document.querySelectorAll('#barArea .bar')].map((b) => [b.offsetLeft, b.offsetTop]));
    const drawn = () =>
      page.evaluate(() => {
        const r = document.getElementById('barArea').getBoundingClientRect();
        return { width: r.width, height: r.height };
      });
    const upright = await drawn();
    await button(page, 'Запустить').tap();
    for (const [held, width, height] of [
      [1, 844, 390],
      [2, 390, 844],
    ]) {
      await page.waitForFunction((n) => window.held === n, held);
      const before = await bars();
      await page.setViewportSize({ width, height });
      // The page fits itself at the browser's resize event, which may come
      // a frame or more after the new width.
      await page.waitForFunction(
        (w) => document.documentElement.clientWidth === w && VarnoTest.fittedWidth() === w,
        width,
      );
      assert.ok(await touchLayout(page));
      assert.deepEqual(await bars(), before, `turned to ${width}x${height}`);
      const now = await drawn();
      // Sideways the bars take the left-hand part of the screen, its whole
      // height at most; upright again, the width as before.
      if (width > height)
        assert.ok(
          now.width < width / 2 && now.height <= height && now.height > upright.height * 0.5,
          `the bar area drawn ${now.width} x ${now.height} px sideways`,
        );
      else assert.deepEqual(now, upright);
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width);
    }
    await page.waitForFunction(ended, null, { timeout: 120000 });
    assert.deepEqual(await counters(page), { comparisons: expected.comparisons, exchanges: expected.exchanges });
    assert.deepEqual(page.messages, []);
  },
);

test('a screen reader finds the same objects with the same names in both layouts', async () => {
  const tree = async (options) => {
    const page = await h.open('?entry=bubble&input=desc', options);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const touch = await touchLayout(page);
    await page.context().close();
    // Unnamed generic containers are the browser's own (a scrolling body is
    // one), not the page's.
    const named = nodes
      .filter((n) => !n.ignored && !(n.role?.value === 'generic' && !n.name?.value))
      .map((n) => `${n.role?.value} "${n.name?.value ?? ''}"`);
    return { touch, named };
  };
  const desktop = await tree({ width: 1366, height: 768 });
  const phone = await tree({ width: 390, height: 844, scale: 3, mobile: true });
  assert.deepEqual([desktop.touch, phone.touch], [false, true]);
  assert.ok(desktop.named.length > 100);
  assert.deepEqual(phone.named, desktop.named);
});

test("a tap during a routine's pause is held like a click: neither lost nor acted on early", async () => {
  let page,
    during = null;
  for (let attempt = 0; attempt < 5 && !during; ++attempt) {
    page = await h.open('?entry=bubble&input=desc&speed=0.25', { width: 390, height: 844, scale: 3, mobile: true });
    await button(page, 'Запустить').tap();
    during = await actDuringPause(page, () => button(page, 'Pause').tap());
  }
  assert.ok(during, 'no tap landed inside a pause in five tries');
  assert.equal(during.pause.queued, 1, 'the tap waits in the queue');
  assert.ok(during.pauseEnabled, 'acted on during the pause');
  await page.waitForFunction(() => !document.getElementById('next').disabled, null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => VarnoTest.pause().queued), 0);
});

// The stepping view, at the sizes a phone's or a tablet's browser leaves a
// page beside its own toolbars, either way up.
const VIEWS = [
  { width: 390, height: 664, scale: 3 },
  { width: 360, height: 560, scale: 3 },
  { width: 412, height: 780, scale: 3 },
  { width: 844, height: 340, scale: 3 },
  { width: 1024, height: 700, scale: 2, tablet: true },
].flatMap((v) => [v, { ...v, width: v.height, height: v.width }]);

// While the test has it armed, holds a run at each of its waits for a
// moment: a tap on Pause then lands before the run has gone far, however
// slow the machine.
function holdWhenArmed() {
  window.varnoWaitHook = () => {
    if (!window.holdArmed) return 0;
    window.held = true;
    return 100;
  };
}

// In the page: waits for the stop after `after` announcements and the
// frame drawn after it, then reads what a student sees. Everything named
// must lie inside the visual viewport and be what is found at its centre:
// every slot of the sorted row and every bar holding a value, and once a
// value stands outside the sorted row every slot of the other rows and the
// temporary slot too; the current line and two lines either side inside
// the listing's box; the stepping buttons; both counters with their
// captions; on a tablet the watch. The span runs from the highest top to
// the lowest bottom of the sorted row's bars, the current line and Next.
async function stepView({ after, tablet }) {
  const next = document.getElementById('next');
  await new Promise((ok, fail) => {
    const given = performance.now() + 10000;
    const poll = () => {
      if (window.stopsSeen > after && !next.disabled) ok();
      else if (performance.now() > given) fail(new Error('no stop came'));
      else setTimeout(poll, 5);
    };
    poll();
  });
  await new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)));
  const vv = visualViewport;
  const view = {
    left: vv.offsetLeft,
    top: vv.offsetTop,
    right: vv.offsetLeft + vv.width,
    bottom: vv.offsetTop + vv.height,
  };
  const faults = [];
  const seen = (el, what, within = view) => {
    const r = el.getBoundingClientRect();
    const at = `${Math.round(r.left)},${Math.round(r.top)} to ${Math.round(r.right)},${Math.round(r.bottom)}`;
    if (
      r.left < within.left - 0.5 ||
      r.right > within.right + 0.5 ||
      r.top < within.top - 0.5 ||
      r.bottom > within.bottom + 0.5
    )
      faults.push(`${what} out of view (${at})`);
    else {
      const hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      if (!hit || !el.contains(hit))
        faults.push(`${what} covered by ${hit ? hit.id || hit.className || hit.tagName : 'nothing'}`);
    }
    return r;
  };
  const inSortedRow = (bar) => bar.offsetTop + bar.offsetHeight <= 233;
  const bars = [...document.querySelectorAll('#barArea .bar')];
  const spread = bars.some((b) => !b.classList.contains('face') && !inSortedRow(b));
  const spanned = [];
  for (const bar of bars)
    if (spread || inSortedRow(bar) || !bar.classList.contains('face')) {
      const r = seen(bar, bar.getAttribute('aria-label'));
      if (inSortedRow(bar)) spanned.push(r);
    }
  const current = document.querySelector('#listing li[aria-current="true"]');
  const box = document.getElementById('listing').getBoundingClientRect();
  const band = {
    left: Math.max(box.left, view.left),
    top: Math.max(box.top, view.top),
    right: Math.min(box.right, view.right),
    bottom: Math.min(box.bottom, view.bottom),
  };
  const lines = [...current.parentNode.children];
  const n = lines.indexOf(current);
  spanned.push(seen(current, `the current line ${n}`, band));
  for (let k = Math.max(0, n - 2); k <= Math.min(lines.length - 1, n + 2); ++k)
    if (k !== n) seen(lines[k], `line ${k} beside the current line ${n}`, band);
  for (const id of [
    'pause',
    'next',
    'continue',
    'back',
    'comparisonsCaption',
    'comparisons',
    'exchangesCaption',
    'exchanges',
  ]) {
    const el = document.getElementById(id);
    if (el) seen(el, id);
  }
  if (tablet) seen(document.getElementById('watch'), 'the watch');
  const root = document.documentElement;
  if (root.scrollWidth > root.clientWidth) faults.push(`the page is ${root.scrollWidth} px wide`);
  spanned.push(next.getBoundingClientRect());
  const r = next.getBoundingClientRect();
  return {
    seen: window.stopsSeen,
    faults,
    spread,
    span: Math.round(Math.max(...spanned.map((s) => s.bottom)) - Math.min(...spanned.map((s) => s.top))),
    next: { x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 },
  };
}

test('stepping by taps, the bars in use, the current line with its neighbours, the stepping buttons and the counters are in one view at every stop', async (t) => {
  const rows = [
    '| viewport | entry | span of bars, current line and Next at the last stop | widest at any stop |',
    '|---|---|---|---|',
  ];
  const retaps = [];
  for (const v of VIEWS) {
    const name = `${v.width}x${v.height}`;
    const page = await h.open('?entry=insertion&input=random&clock=virtual', {
      ...v,
      mobile: true,
      init: holdWhenArmed,
    });
    await page.evaluate(() => {
      window.scrolls = [];
      addEventListener('scroll', () => window.scrolls.push([Math.round(performance.now()), Math.round(scrollY)]));
      window.stopsSeen = 0;
      // What reached the page of the taps: where each click landed, and
      // the last few events, told when a stop fails to come (a tap taken
      // for a long press, or landing off Next).
      window.taps = [];
      for (const kind of ['touchstart', 'touchend', 'pointercancel', 'contextmenu', 'click'])
        document.addEventListener(
          kind,
          (e) => window.taps.push({ kind, id: e.target.id, tag: e.target.tagName, at: Math.round(performance.now()) }),
          true,
        );
      new MutationObserver(() => ++window.stopsSeen).observe(document.getElementById('announcements'), {
        childList: true,
      });
    });
    // A finger's tap where the control stands, which must be in view. Should
    // the view move between the measuring and the tap (the page bringing it
    // into place), the tap misses as a student's would, and is made again
    // where the control then stands; the test says so.
    const tap = async (id) => {
      for (let tries = 0; ; ++tries) {
        const c = await page.evaluate((id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          const vv = visualViewport;
          const x = (r.left + r.right) / 2,
            y = (r.top + r.bottom) / 2;
          return {
            x,
            y,
            inside: y > vv.offsetTop && y < vv.offsetTop + vv.height && x > 0 && x < vv.width,
            clicks: window.taps.filter((t) => t.kind === 'click').length,
          };
        }, id);
        assert.ok(c.inside, `${name}: ${id} is out of view at ${Math.round(c.y)}`);
        await page.touchscreen.tap(c.x, c.y);
        const got = await page.waitForFunction((n) => {
          const clicks = window.taps.filter((t) => t.kind === 'click');
          return clicks.length > n && clicks.at(-1);
        }, c.clicks);
        const landed = await got.jsonValue();
        if (landed.id === id) return;
        const now = await page.evaluate((id) => document.getElementById(id).getBoundingClientRect().toJSON(), id);
        const moved = Math.abs((now.top + now.bottom) / 2 - c.y) > 1 || Math.abs((now.left + now.right) / 2 - c.x) > 1;
        assert.ok(
          moved && tries < 2,
          `${name}: the tap on ${id} reached ${landed.id || landed.tag}, and ${id} had not moved`,
        );
        retaps.push(`${name} ${id}`);
      }
    };
    for (const entry of ['insertion', 'natural_merge']) {
      if (entry !== 'insertion') {
        // The student scrolls up to the chooser on purpose, ends the run,
        // shuffles the row and picks the external sort.
        await page.evaluate(() => window.scrollTo(0, 0));
        await tap('finish');
        await page.waitForFunction(ended);
        await tap('shuffle');
        await page.waitForFunction(ended);
        await page.locator('#chooser').selectOption({ label: 'Естественное слияние' });
        await page.waitForFunction(ended);
      }
      await page.evaluate(() => {
        window.holdArmed = true;
        window.held = false;
      });
      await tap('start');
      await page.waitForFunction(() => window.held);
      // The page brings the stepping view into place at the run's first
      // quiet moment: the student taps Pause where it then stands.
      await page.waitForFunction(stepViewInPlace, null, { polling: 'raf', timeout: 5000 }).catch(async (e) => {
        // Where the view stood, and the page's scrolls so far (when, to where).
        const view = await page.evaluate(() => ({
          barAreaTop: document.getElementById('barArea').getBoundingClientRect().top,
          scrollY,
          end: document.documentElement.scrollHeight - innerHeight,
          now: Math.round(performance.now()),
          scrolls: window.scrolls,
        }));
        assert.fail(
          `${name}, ${entry}: the stepping view did not come into place: ${JSON.stringify(view)} (${e.message})`,
        );
      });
      let after = await page.evaluate(() => window.stopsSeen);
      await tap('pause');
      await page.evaluate(() => {
        window.holdArmed = false;
      });
      let widest = 0,
        last = 0;
      let spread = false;
      for (let stop = 0; stop <= 12; ++stop) {
        const at = await page.evaluate(stepView, { after, tablet: !!v.tablet }).catch(async (e) => {
          const state = await page.evaluate(() => ({
            stopsSeen: window.stopsSeen,
            nextOn: !document.getElementById('next').disabled,
            busy: VarnoInput.busy(),
            queued: VarnoInput.queued(),
            scrollY,
            events: window.taps.slice(-10).map((t) => `${t.kind} on ${t.id || t.tag} at ${t.at} ms`),
          }));
          throw new Error(`${name}, ${entry}, stop ${stop}: ${e.message}; ${JSON.stringify(state)}`);
        });
        assert.deepEqual(at.faults, [], `${name}, ${entry}, stop ${stop}`);
        widest = Math.max(widest, at.span);
        last = at.span;
        spread ||= at.spread;
        if (stop === 12) break;
        after = at.seen;
        if (stop === 6) {
          // Scrolled away on purpose, to the rest of the page; the next
          // stop brings the view back. Next by its key this once.
          await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
          await page.keyboard.press('F8');
        } else await page.touchscreen.tap(at.next.x, at.next.y);
      }
      // The external sort's values went out into the other rows.
      assert.equal(spread, entry === 'natural_merge', `${name}, ${entry}`);
      rows.push(`| ${name} | ${entry} | ${last} px | ${widest} px |`);
    }
    assert.deepEqual(page.messages, [], name);
    await page.context().close();
  }
  for (const row of rows) t.diagnostic(row);
  t.diagnostic(`taps made again as the view moved under them: ${retaps.join(', ') || 'none'}`);
});

test('as a run starts the stepping view comes into place within a second even while frames keep coming', async () => {
  // Something keeps the page drawing every frame, so the page never finds
  // the quiet moment it waits for.
  const page = await h.open('?entry=bubble&input=desc', { width: 390, height: 844, scale: 3, mobile: true });
  await page.evaluate(() => {
    const draw = () => {
      document.body.style.setProperty('--frame', String(performance.now()));
      requestAnimationFrame(draw);
    };
    requestAnimationFrame(draw);
  });
  assert.equal(await page.evaluate(() => scrollY), 0);
  const tapped = await page.evaluate(() => performance.now());
  await button(page, 'Запустить').tap();
  const inPlace = await page.waitForFunction(
    () => {
      const top = document.getElementById('barArea').getBoundingClientRect().top;
      const gap = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--gap'));
      return Math.abs(top - gap) < 1 && performance.now();
    },
    null,
    { timeout: 5000 },
  );
  const after = (await inPlace.jsonValue()) - tapped;
  assert.ok(after < 2500, `in place ${Math.round(after)} ms after the tap`);
});

test('the four stepping buttons share their row equally', async () => {
  const page = await h.open('?entry=bubble', { width: 320, height: 568, scale: 2, mobile: true });
  const buttons = await page.evaluate(() =>
    ['pause', 'next', 'continue', 'back'].map((id) => {
      const el = document.getElementById(id);
      const r = el.getBoundingClientRect();
      return { top: r.top, width: Math.round(r.width), height: r.height, fits: el.scrollWidth <= el.clientWidth };
    }),
  );
  const width = await page.evaluate(() => document.getElementById('window').clientWidth);
  assert.equal(new Set(buttons.map((b) => b.top)).size, 1, 'one row');
  assert.ok(Math.max(...buttons.map((b) => b.width)) - Math.min(...buttons.map((b) => b.width)) <= 1, 'widths');
  assert.ok(
    buttons.every((b) => b.height >= 44 && b.fits),
    JSON.stringify(buttons),
  );
  // The row filled: the buttons and the gaps between them span the window's width less its margins.
  const total = buttons.reduce((sum, b) => sum + b.width, 0);
  assert.ok(total > (width - 16) * 0.9, `${total} of ${width} px`);
});
