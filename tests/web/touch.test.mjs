// SPDX-License-Identifier: GPL-3.0-or-later
// The touch layout, on phones and tablets as Chromium emulates them: what
// fits, how large text and targets are drawn, a run worked by taps alone,
// and a phone turned in the middle of a glide.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { start } from './harness.mjs';
import { counters, button, actDuringPause, ended } from './page_state.mjs';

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
        VarnoPage.pause().queued === 0 &&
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
    if (kind !== 1) return 0;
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
    // Where the bars stand in the program's own coordinates, and how wide the
    // bar area is drawn.
    const bars = () =>
      page.evaluate(() => [...document.querySelectorAll('#barArea .bar')].map((b) => [b.offsetLeft, b.offsetTop]));
    const drawnWidth = () => page.evaluate(() => document.getElementById('barArea').getBoundingClientRect().width);
    const upright = await drawnWidth();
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
        (w) => document.documentElement.clientWidth === w && VarnoPage.fittedWidth() === w,
        width,
      );
      assert.ok(await touchLayout(page));
      assert.deepEqual(await bars(), before, `turned to ${width}x${height}`);
      const drawn = await drawnWidth();
      if (width > height) assert.ok(drawn > upright * 1.5, `the bar area drawn ${drawn} px wide sideways`);
      else assert.equal(drawn, upright);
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
  assert.equal(await page.evaluate(() => VarnoPage.pause().queued), 0);
});
