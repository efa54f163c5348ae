// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping, Finish, the presets, and input during a pause, on the page as
// a user works it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { start } from './harness.mjs';
import { firstShuffle } from './tables.mjs';
import { row0, counters, button, runToEnd, currentLine, ascending, actDuringPause, ended } from './page_state.mjs';

let h;
before(async () => {
  h = await start();
});
after(async () => {
  await h.stop();
});

// A click is handed in a task after it, and its command runs on until its
// first pause; these wait for what it leaves.
const settled = (page) => page.waitForFunction(ended, null, { polling: 20 });
const stopped = (page) => page.waitForFunction(() => !document.getElementById('next').disabled, null, { polling: 20 });
const box = (page, line) => page.getByRole('list', { name: 'Код процедуры' }).getByRole('checkbox').nth(line);
const SWAP = 9; // bubble's "Swap(M[i],M[i+1]);"

test('Pause, a breakpoint, Next and Continue step a run as in the window', async () => {
  // Fast enough for a whole run, slow enough that Pause lands at its start.
  const page = await h.open('?entry=bubble&input=desc&speed=16');
  await button(page, 'Запустить').click();
  await button(page, 'Pause').click();
  await stopped(page);
  assert.equal(await button(page, 'Pause').isEnabled(), false);
  assert.equal(await button(page, 'Continue').isEnabled(), true);

  await box(page, SWAP).click();
  await page.waitForFunction((l) => document.querySelectorAll('#listing input')[l].checked, SWAP);
  const atSwap = (l) =>
    !document.getElementById('next').disabled &&
    document.querySelector('#listing li[aria-current="true"]') === document.querySelectorAll('#listing li')[l];
  await button(page, 'Continue').click();
  await page.waitForFunction(atSwap, SWAP);
  // On a descending row every comparison of bubble's finds a pair out of
  // order: stopped before the exchange of the pair just compared.
  const first = await counters(page);
  assert.equal(Number(first.exchanges), Number(first.comparisons) / 2 - 1);

  await button(page, 'Next').click();
  await page.waitForFunction(
    () =>
      !document.getElementById('next').disabled &&
      document.querySelector('#listing li[aria-current="true"]') !== document.querySelectorAll('#listing li')[9],
  );
  assert.equal(await currentLine(page), SWAP + 1);
  assert.deepEqual(await counters(page), {
    comparisons: first.comparisons,
    exchanges: String(Number(first.exchanges) + 1),
  });

  await button(page, 'Continue').click();
  await page.waitForFunction(atSwap, SWAP);
  assert.deepEqual(await counters(page), {
    comparisons: String(Number(first.comparisons) + 2),
    exchanges: String(Number(first.exchanges) + 1),
  });

  // Without the breakpoint Continue runs to the end, figures unchanged by the stops.
  await box(page, SWAP).click();
  await page.waitForFunction((l) => !document.querySelectorAll('#listing input')[l].checked, SWAP);
  await button(page, 'Continue').click();
  await page.waitForFunction(ended, null, { timeout: 120000 });
  assert.deepEqual(await counters(page), { comparisons: '650', exchanges: '325' });
  assert.deepEqual(await row0(page), ascending);
});

test('Finish, during a run or at a stop, ends it sorted with both counters unknown', async () => {
  for (const atStop of [false, true]) {
    const page = await h.open('?entry=shell&input=random&speed=16');
    await button(page, 'Запустить').click();
    await page.waitForFunction(() => Number(document.getElementById('comparisons').textContent) >= 20);
    if (atStop) {
      await button(page, 'Pause').click();
      await stopped(page);
    }
    await button(page, 'Завершить').click();
    await page.waitForFunction(ended, null, { timeout: 30000 });
    assert.deepEqual(await counters(page), { comparisons: '???', exchanges: '???' }, `at a stop: ${atStop}`);
    assert.deepEqual(await row0(page), ascending);
    assert.equal(await button(page, 'Завершить').isEnabled(), false);
  }
});

// The generator and the shuffle as the desktop has them, written out here
// as the test's own oracle: 101 exchanges of two drawn positions.
function shuffles(count) {
  let seed = 0;
  const next = (range) => {
    seed = (Math.imul(seed, 134775813) + 1) >>> 0;
    return Math.floor((seed * range) / 2 ** 32);
  };
  const row = [...ascending];
  const rows = [];
  for (let k = 0; k < count; ++k) {
    for (let n = 0; n < 101; ++n) {
      const a = next(26);
      const b = next(26);
      [row[a], row[b]] = [row[b], row[a]];
    }
    rows.push([...row]);
  }
  return rows;
}

test('the presets: "<>" gives the desktop\'s sequence of shuffles, "<<" and ">>" the sorted rows', async () => {
  const expected = shuffles(3);
  assert.deepEqual(expected[0], firstShuffle());
  const page = await h.open();
  for (const row of expected) {
    await button(page, '<>').click();
    await settled(page);
    assert.deepEqual(await row0(page), row);
  }
  await button(page, '>>').click();
  await settled(page);
  assert.deepEqual(await row0(page), [...ascending].reverse());
  await button(page, '<<').click();
  await settled(page);
  assert.deepEqual(await row0(page), ascending);
  // input=random:K is the K-th shuffle since the page opened.
  assert.deepEqual(await row0(await h.open('?input=random:3')), expected[2]);
});

test('input during a pause is held: neither lost nor acted on before the next message processing', async () => {
  const cases = [
    {
      name: 'Pause',
      control: (p) => button(p, 'Pause'),
      held: (d) => d.pauseEnabled,
      done: () => !document.getElementById('next').disabled,
    },
    {
      name: 'Finish',
      control: (p) => button(p, 'Завершить'),
      held: (d) => d.counters[0] !== '???',
      done: () => document.getElementById('comparisons').textContent === '???',
    },
    {
      name: 'a tick of a listing line',
      control: (p) => box(p, SWAP),
      held: (d) => !d.ticked,
      done: () => document.querySelectorAll('#listing input')[9].checked,
    },
  ];
  for (const c of cases) {
    // A click that missed its pause has been acted on: each try runs afresh.
    let page,
      during = null;
    for (let attempt = 0; attempt < 5 && !during; ++attempt) {
      page = await h.open('?entry=bubble&input=desc&speed=0.25');
      await button(page, 'Запустить').click();
      during = await actDuringPause(page, () => c.control(page).click());
    }
    assert.ok(during, `${c.name}: no click landed inside a pause in five tries`);
    assert.equal(during.pause.queued, 1, `${c.name}: the click waits in the queue`);
    assert.ok(c.held(during), `${c.name}: acted on during the pause`);
    await page.waitForFunction(c.done, null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => VarnoTest.pause().queued), 0);
  }
});
