// SPDX-License-Identifier: GPL-3.0-or-later
// Back and links to a moment on the page: an address with a stop opens the
// run waiting there as the simulation shows it, Next and Back (its key in
// the window's layout, a tap in the touch layout) step both ways, the
// address follows the run, and words that name no moment are refused in
// one line.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { start, audit } from './harness.mjs';
import { button, ended } from './page_state.mjs';

let h;
before(async () => {
  h = await start();
});
after(async () => {
  await h.stop();
});

// What a stop shows, as the probe writes the simulation's.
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
    ticked: [...document.querySelectorAll('#listing input')].flatMap((b, n) => (b.checked ? [n] : [])),
  };
}

// Waits for the stop the address names: the run stands there, and the
// address has caught up with it.
const atStop = (page, n) =>
  page.waitForFunction(
    (n) => !document.getElementById('next').disabled && new URLSearchParams(location.search).get('stop') === String(n),
    n,
    { polling: 20 },
  );

const probe = process.env.VARNO_STOPS_PROBE;

test(
  "a link opens the run at the simulation's N-th stop, and Next and Back step on and back with the address following",
  { skip: !probe && 'VARNO_STOPS_PROBE not given' },
  async () => {
    const cases = [
      { entry: 'insertion', input: 'random', stop: 30, bp: '7' },
      { entry: 'hoare_random', input: 'random:3', stop: 250, bp: '' },
      { entry: 'natural_merge', input: 'desc', stop: 900, bp: '12,30' },
    ];
    for (const c of cases) {
      const args = ['--moment', c.entry, c.input, String(c.stop), ...(c.bp ? [c.bp] : [])];
      const expected = JSON.parse(execFileSync(probe, args, { encoding: 'utf8' })).stops;
      const query = `?entry=${c.entry}&input=${c.input}&stop=${c.stop}${c.bp ? '&bp=' + c.bp : ''}&clock=virtual`;
      const page = await h.open(query);
      const where = `${c.entry} ${c.input} stop ${c.stop}`;
      await atStop(page, c.stop);
      assert.deepEqual(await page.evaluate(shown), expected[0], where);
      // The address names the moment, the page's own settings kept.
      const address = `?clock=virtual&entry=${c.entry}&input=${c.input}&stop=${c.stop}${c.bp ? '&bp=' + c.bp : ''}`;
      await page.waitForFunction((a) => location.search === a, address);
      const entries = await page.evaluate(() => history.length);
      await button(page, 'Next').click();
      await atStop(page, c.stop + 1);
      assert.deepEqual(await page.evaluate(shown), expected[1], `${where}, Next`);
      // Back is a key in the window's layout.
      await page.keyboard.press('Shift+F8');
      await atStop(page, c.stop);
      assert.deepEqual(await page.evaluate(shown), expected[2], `${where}, Back`);
      await page.keyboard.press('Shift+F8');
      await atStop(page, c.stop - 1);
      assert.deepEqual(await page.evaluate(shown), expected[3], `${where}, Back again`);
      assert.equal(await page.evaluate(() => history.length), entries, 'stepping adds no history entries');
      await button(page, 'Завершить').click();
      await page.waitForFunction(ended);
      // At the run's end the address names the run, not a stop.
      await page.waitForFunction((a) => location.search === a, `?clock=virtual&entry=${c.entry}&input=${c.input}`);
      assert.deepEqual(page.messages, [], where);
      await page.context().close();
    }
  },
);

test('words that name no moment are refused in one line, and the page opens as without them', async () => {
  const cases = [
    ['stop=0', /^varno: stop: '0' is out of range/],
    ['stop=-1', /^varno: stop: '-1' is out of range/],
    ['stop=abc', /^varno: stop: 'abc' is not a stop/],
    ['stop=99999999999999', /^varno: stop: '99999999999999' is out of range/],
    ['stop=99999', /^varno: stop: 99999 is past the end of the run of bubble from desc, which has 2032 stops; /],
    ['bp=4', /^varno: bp: needs stop; the lines are left unticked$/],
  ];
  for (const [words, said] of cases) {
    const page = await h.open(`?entry=bubble&input=desc&${words}&clock=virtual`);
    // The address's input is in place and nothing runs.
    await page.waitForFunction(() => VarnoTest.pause().queued === 0);
    assert.equal(page.messages.length, 1, `${words}: ${page.messages.join(' | ')}`);
    assert.match(page.messages[0], said, words);
    assert.equal(await button(page, 'Запустить').isEnabled(), true, words);
    assert.equal(await page.locator('#listing li').count(), 0, words);
    assert.equal(await page.evaluate(() => document.getElementById('chooser').selectedIndex), 1, words);
    await page.context().close();
  }
  // A line that cannot be stopped at leaves the stop, unticked.
  const page = await h.open('?entry=bubble&input=desc&stop=5&bp=2&clock=virtual');
  await atStop(page, 5);
  assert.deepEqual(page.messages, [
    'varno: bp: line 2 is not a line a run of bubble can stop at; the lines are left unticked',
  ]);
  assert.deepEqual((await page.evaluate(shown)).ticked, []);
  await page.context().close();
});

test('in the touch layout Back is a button: a tap at a stop gives back the stop before; axe finds nothing with it on', async () => {
  for (const colorScheme of ['light', 'dark']) {
    const page = await h.open('?entry=insertion&input=random&stop=12&clock=virtual', {
      width: 390,
      height: 844,
      scale: 3,
      mobile: true,
      colorScheme,
    });
    assert.ok(await page.evaluate(() => document.documentElement.classList.contains('touch')));
    await atStop(page, 12);
    const at12 = await page.evaluate(shown);
    await button(page, 'Next').tap();
    await atStop(page, 13);
    assert.equal(await button(page, 'Назад').isEnabled(), true);
    assert.deepEqual(await audit(page), [], `at a stop with Back on, ${colorScheme}`);
    // The same size as the other stepping buttons.
    const sizes = await page.evaluate(() =>
      ['pause', 'next', 'continue', 'back'].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [Math.round(r.width), Math.round(r.height)];
      }),
    );
    for (const size of sizes) assert.deepEqual(size, sizes[0], JSON.stringify(sizes));
    await button(page, 'Назад').tap();
    await atStop(page, 12);
    assert.deepEqual(await page.evaluate(shown), at12);
    // The live region says the line reached.
    const said = await page.evaluate(() => document.getElementById('announcements').textContent);
    const line = await page.evaluate(() =>
      document.querySelector('#listing li[aria-current="true"]').textContent.trim(),
    );
    assert.ok(said.startsWith(line), `heard "${said}" at "${line}"`);
    assert.deepEqual(page.messages, []);
    await page.context().close();
  }
});
