// SPDX-License-Identifier: GPL-3.0-or-later
// The page shows the window as the layout table has it, and its options
// behave as documented.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { start } from './harness.mjs';
import { entries, layoutControls, pageFacts } from './tables.mjs';
import { row0, counters, button, ascending, ended } from './page_state.mjs';

let h;
before(async () => {
  h = await start();
});
after(async () => {
  await h.stop();
});

// A control's box in the window's own pixels, relative to its parent.
const box = (page, name) =>
  page.evaluate((n) => {
    const el = document.getElementById(n);
    return { left: el.offsetLeft, top: el.offsetTop, width: el.offsetWidth, height: el.offsetHeight };
  }, name);

test('every control of the layout stands where the layout puts it, found by its role and name', async () => {
  const page = await h.open();
  const byRole = {
    Button: (c) => button(page, c.caption),
    Combo: () => page.getByRole('combobox', { name: 'Выбор сортировки' }),
    Watch: () => page.getByRole('table', { name: 'Переменные' }),
    Listing: () => page.getByRole('list', { name: 'Код процедуры' }),
    Frame: () => page.getByRole('group', { name: 'Массивы' }),
    Label: (c) => page.locator('#' + c.name).getByText(c.caption, { exact: true }),
  };
  const controls = layoutControls();
  assert.equal(controls.length, 25);
  for (const c of controls) {
    await assert.doesNotReject(
      byRole[c.kind](c).waitFor({ state: 'attached', timeout: 2000 }),
      `${c.name} (${c.kind})`,
    );
    const b = await box(page, c.name);
    assert.deepEqual([b.left, b.top], [c.left, c.top], c.name);
    // Labels size themselves to their text, as in the window.
    if (c.kind !== 'Label') assert.deepEqual([b.width, b.height], [c.width, c.height], c.name);
    if (c.hint) assert.equal(await page.locator('#' + c.name).getAttribute('title'), c.hint);
  }
  assert.deepEqual(page.messages, []);
});

test("the bars start as the window's: a staircase in row 0, every other slot an empty frame", async () => {
  const page = await h.open();
  assert.deepEqual(await row0(page), ascending);
  const bars = await page.evaluate(() =>
    [...document.querySelectorAll('#barArea .bar')].map((b) => ({
      id: b.id,
      left: b.offsetLeft,
      bottom: b.offsetTop + b.offsetHeight,
      height: b.offsetHeight,
      width: b.offsetWidth,
      colour: getComputedStyle(b).backgroundColor,
    })),
  );
  assert.equal(bars.length, 79);
  const face = await page.evaluate(() => getComputedStyle(document.getElementById('window')).backgroundColor);
  for (const b of bars) {
    assert.equal(b.width, 12, b.id);
    const [, row, index] = b.id.match(/^bar_(\d)_(\d+)$/) || [null, '-1', '0'];
    const expected =
      row === '-1' ? { left: 613, bottom: 489 } : { left: 12 + 22 * index, bottom: [233, 465, 697][row] };
    assert.deepEqual({ left: b.left, bottom: b.bottom }, expected, b.id);
    if (row === '0') assert.equal(b.colour, 'rgb(255, 0, 0)', b.id);
    else assert.deepEqual([b.height, b.colour], [209, face], b.id);
  }
  // Made in the window's order, so a gliding bar passes over the captions
  // and the upper rows.
  assert.deepEqual([bars[0].id, bars[26].id, bars[52].id, bars[53].id], ['bar_0_0', 'bar_1_0', 'tempBar', 'bar_2_0']);
});

test('the chooser offers the 17 entries with nothing chosen, the separators among them, as the window does', async () => {
  const page = await h.open();
  const options = await page.evaluate(() =>
    [...document.querySelectorAll('#chooser option')].map((o) => ({
      text: o.textContent,
      disabled: o.disabled,
    })),
  );
  assert.deepEqual(
    options,
    entries().map((e) => ({ text: e.caption, disabled: false })),
  );
  assert.equal(await page.evaluate(() => document.getElementById('chooser').selectedIndex), -1);
  for (const name of ['Запустить', 'Завершить', '<<', '<>', '>>', 'Pause', 'Next', 'Continue'])
    assert.equal(await button(page, name).isEnabled(), true, name);
  assert.deepEqual(await counters(page), { comparisons: '0', exchanges: '0' });
});

test('Start with a separator or with nothing chosen runs nothing and only leaves Finish disabled, as in the window', async () => {
  const separators = entries().flatMap((e, i) => (e.id === '' ? [i] : []));
  assert.equal(separators.length, 2);
  // A choice of nothing (-1) must reach the program as such, not as some
  // other input: after a real entry, it undoes the choice.
  const chooseNothing = (page) =>
    page.evaluate(() => {
      const s = document.getElementById('chooser');
      s.selectedIndex = -1;
      s.dispatchEvent(new Event('change'));
    });
  const cases = [
    ...separators.map((i) => ({
      name: `separator ${i}`,
      choose: (page) => page.selectOption('#chooser', { index: i }),
    })),
    {
      name: 'nothing after an entry',
      choose: async (page) => {
        await page.selectOption('#chooser', { label: 'Линейная вставка' });
        await chooseNothing(page);
      },
    },
  ];
  for (const c of cases) {
    const page = await h.open('?input=desc&clock=virtual');
    await c.choose(page);
    await button(page, 'Запустить').click();
    await page.waitForFunction(ended, null, { timeout: 5000 });
    assert.equal(await button(page, 'Завершить').isEnabled(), false, c.name);
    for (const name of ['Запустить', '<<', '<>', '>>'])
      assert.equal(await button(page, name).isEnabled(), true, `${c.name}: ${name}`);
    assert.deepEqual(await counters(page), { comparisons: '0', exchanges: '0' }, c.name);
    assert.deepEqual(await row0(page), [...ascending].reverse(), c.name);
    assert.equal(await page.locator('#listing li').count(), 0, c.name);
    assert.deepEqual(page.messages, [], c.name);
  }
});

test('the address options choose the entry and the input; a wrong value is reported and left at its default', async () => {
  const cases = [
    { query: '?entry=shell&input=desc', chosen: 'Шелла', row: [...ascending].reverse(), messages: 0 },
    {
      query: '?entry=10&input=1,3,2,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26',
      chosen: 'Быстрая Хоара',
      row: [1, 3, 2, ...ascending.slice(3)],
      messages: 0,
    },
    { query: '?entry=nosuch&input=sideways&speed=100', chosen: '', row: ascending, messages: 3 },
    { query: '?entry=0&input=1,1,2', chosen: '', row: ascending, messages: 2 },
  ];
  for (const c of cases) {
    const page = await h.open(c.query);
    const chosen = await page.evaluate(() => {
      const s = document.getElementById('chooser');
      return s.selectedIndex < 0 ? '' : s.options[s.selectedIndex].textContent;
    });
    assert.equal(chosen, c.chosen, c.query);
    assert.deepEqual(await row0(page), c.row, c.query);
    const problems = page.messages.filter((m) => m.startsWith('varno: '));
    assert.equal(problems.length, c.messages, `${c.query}: ${page.messages.join(' | ')}`);
    // The presets leave the counters as a preset does.
    assert.deepEqual(await counters(page), { comparisons: '0', exchanges: '0' });
  }
});

test('with a mouse and room for its width, the window area scales as a whole to the viewport and keeps its proportions', async () => {
  const { width: W, height: H } = pageFacts();
  assert.deepEqual([W, H], [1015, 711]);
  for (const [width, height] of [
    [1920, 1080],
    [1200, 600],
    [2030, 1422],
  ]) {
    const page = await h.open('', { width, height });
    const r = await page.evaluate(() => document.getElementById('window').getBoundingClientRect().toJSON());
    const scale = Math.min(width / W, height / H);
    assert.ok(Math.abs(r.width - W * scale) < 0.5 && Math.abs(r.height - H * scale) < 0.5, `${width}x${height}`);
    assert.ok(r.left >= 0 && r.top >= 0 && r.right <= width + 0.5 && r.bottom <= height + 0.5, `${width}x${height}`);
  }
});

// How the picture of a region of the window is made up, in blocks of
// `scale` x `scale` device pixels (one window pixel each): the share of
// blocks that are not of one colour, and the share of pixels whose colour
// is none of the given ones (a blend at a blurred edge).
function blocks([png, scale, [x0, y0, x1, y1], colours]) {
  return new Promise((ok) => {
    const img = new Image();
    img.onload = () => {
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const w = (x1 - x0) * scale,
        h = (y1 - y0) * scale;
      const d = g.getImageData(x0 * scale, y0 * scale, w, h).data;
      const at = (x, y) => (y * w + x) * 4;
      const same = (i, j) => d[i] === d[j] && d[i + 1] === d[j + 1] && d[i + 2] === d[j + 2];
      let mixed = 0,
        foreign = 0;
      for (let by = 0; by < h; by += scale)
        for (let bx = 0; bx < w; bx += scale) {
          let one = true;
          for (let y = by; y < by + scale; ++y)
            for (let x = bx; x < bx + scale; ++x) {
              const i = at(x, y);
              one = one && same(i, at(bx, by));
              if (!colours.some(([r, gr, b]) => d[i] === r && d[i + 1] === gr && d[i + 2] === b)) ++foreign;
            }
          if (!one) ++mixed;
        }
      ok({ mixed: mixed / ((w * h) / scale / scale), foreign: foreign / (w * h) });
    };
    img.src = png;
  });
}

test('the window area stays crisp at any device-pixel ratio: edges fall on device pixels, text is drawn at full resolution', async () => {
  // Device-pixel ratio, or a viewport that scales the area as a whole.
  for (const [scale, width, height] of [
    [2, 1015, 711],
    [3, 1015, 711],
    [1, 2030, 1422],
  ]) {
    const page = await h.open('', { width, height, scale });
    const zoom = scale * Math.min(width / 1015, height / 711);
    const png = 'data:image/png;base64,' + (await page.screenshot()).toString('base64');
    // Row 0's staircase: solid bars with their one-pixel bevel; the colours
    // of the bars, the face and the bevel are the only ones there.
    const colours = await page.evaluate(() => {
      const rgb = (el, prop) => getComputedStyle(el).getPropertyValue(prop).match(/\d+/g).slice(0, 3).map(Number);
      const bar = document.querySelector('#barArea .bar.red');
      const probe = document.createElement('div');
      document.getElementById('window').appendChild(probe);
      const css = (v) => {
        probe.style.color = `var(${v})`;
        return rgb(probe, 'color');
      };
      const out = [rgb(bar, 'background-color'), css('--face'), css('--light'), css('--shadow')];
      probe.remove();
      return out;
    });
    const bars = await page.evaluate(blocks, [png, zoom, [4, 40, 590, 230], colours]);
    assert.equal(bars.foreign, 0, `blended pixels in the bars at ${zoom}x (${width}x${height}, ratio ${scale})`);
    assert.equal(bars.mixed, 0, `bar edges between device pixels at ${zoom}x`);
    // The controls' texts: an image drawn at 1x and enlarged would be all
    // uniform blocks; text drawn for the device is not.
    const text = await page.evaluate(blocks, [png, zoom, [600, 0, 1015, 711], colours]);
    assert.ok(text.mixed > 0.01, `text looks enlarged at ${zoom}x: ${(text.mixed * 100).toFixed(2)} % of blocks mixed`);
  }
});

// Keeps the page's own timers that are still pending, from its first line.
function trackTimers() {
  const pending = new Set();
  window.pendingTimers = pending;
  const set = window.setTimeout.bind(window);
  const clear = window.clearTimeout.bind(window);
  window.setTimeout = (f, ms, ...args) => {
    const id = set(
      (...a) => {
        pending.delete(id);
        if (typeof f === 'function') f(...a);
      },
      ms,
      ...args,
    );
    pending.add(id);
    window.timersSet = (window.timersSet || 0) + 1;
    return id;
  };
  window.clearTimeout = (id) => {
    pending.delete(id);
    clear(id);
  };
  window.setInterval = () => {
    throw new Error('the page keeps no interval timer');
  };
}

test('with nothing lit and no run the page keeps no timer: the fade beat stops once the last highlight is gone', async () => {
  // The real clock, fast: the beat is a browser timer only there.
  const page = await h.open('?entry=bubble&speed=16', { init: trackTimers });
  assert.equal(await page.evaluate(() => window.pendingTimers.size), 0);
  await button(page, 'Запустить').click();
  await page.waitForFunction(ended, null, { timeout: 60000 });
  // The beat dims what the run left lit, then rests.
  await page.waitForFunction(
    () => !document.querySelector('#barArea .bar.yellow') && window.pendingTimers.size === 0,
    null,
    { timeout: 10000 },
  );
  const set = await page.evaluate(() => window.timersSet);
  assert.ok(set > 0, 'the run set timers (its pauses, the beat)');
  assert.deepEqual(page.messages, []);
});

// The browser's idle moments, handed out by the test one at a time.
function holdIdle() {
  window.idleWaiting = [];
  window.requestIdleCallback = (f) => window.idleWaiting.push(f);
  window.fireIdle = () => {
    const waiting = window.idleWaiting;
    window.idleWaiting = [];
    for (const f of waiting) f({ timeRemaining: () => 50, didTimeout: false });
    return waiting.length;
  };
}

test('the listings are laid out beforehand only at idle moments without a run, and leave nothing behind', async () => {
  const page = await h.open('?entry=hoare&input=desc', { init: holdIdle });
  const count = entries().length;
  assert.equal(await page.evaluate(() => VarnoTest.unprimed()), count);
  // The page calls into the module for a listing's lines: never while a
  // run is suspended in a pause, whatever idle moments come meanwhile.
  await button(page, 'Запустить').click();
  await page.waitForFunction(() => VarnoTest.pause().going);
  for (let n = 0; n < 5; ++n) {
    await page.evaluate(() => window.fireIdle());
    await page.waitForTimeout(50);
  }
  assert.equal(await page.evaluate(() => VarnoTest.unprimed()), count);
  await button(page, 'Завершить').click();
  await page.waitForFunction(ended);
  // Then a part of a listing per idle moment, until each has been laid out once.
  const chosen = entries().findIndex((e) => e.id === 'hoare');
  const lines = (index) => page.evaluate((i) => VarnoInput.listing(i).split('\n').filter(Boolean), index);
  const shown = () =>
    page.evaluate(() =>
      [...document.querySelectorAll('#listing li')].map(
        (li) => (li.classList.contains('disabled') ? '0' : '1') + li.textContent + li.style.visibility,
      ),
    );
  const before = await shown();
  assert.deepEqual(before, await lines(chosen), "the table's lines are the run's");
  let left = count;
  for (let moments = 0; left > 0; ++moments) {
    assert.ok(moments < 10 * count, `${left} listings still wait after ${moments} idle moments`);
    assert.equal(await page.evaluate(() => window.fireIdle()), 1);
    const now = await page.evaluate(() => VarnoTest.unprimed());
    assert.ok(now <= left, 'the listings still to lay out only ever become fewer');
    left = now;
    assert.deepEqual(await shown(), before);
  }
  assert.equal(await page.evaluate(() => window.fireIdle()), 0, 'no idle work is asked for once all are laid out');
  assert.deepEqual(await row0(page), ascending);
  assert.deepEqual(page.messages, []);
});
