// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the desktop's figure tables that states both counters, run
// on the page as a user runs it (chooser and input from the address, a
// click on Start), on the virtual clock so a whole run takes seconds.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { start } from './harness.mjs';
import { entries, figureCases } from './tables.mjs';
import { row0, counters, button, runToEnd, ascending } from './page_state.mjs';

let h;
before(async () => { h = await start(); });
after(async () => { await h.stop(); });

const cases = figureCases();

test('the tables give figures for every entry of the list', () => {
  const covered = new Set(cases.map((c) => c.entry));
  for (const e of entries().filter((e) => e.id)) assert.ok(covered.has(e.id), `no figures for ${e.id}`);
});

for (const c of cases) {
  test(c.name, async () => {
    const page = await h.open(`?entry=${c.entry}${c.input ? '&input=' + c.input : ''}&clock=virtual`);
    await runToEnd(page);
    assert.deepEqual(await counters(page), { comparisons: c.comparisons, exchanges: c.exchanges });
    assert.deepEqual(await row0(page), ascending);
    // As a run leaves the window: Start and the presets enabled, Finish not.
    for (const name of ['Запустить', '<<', '<>', '>>']) assert.equal(await button(page, name).isEnabled(), true, name);
    assert.equal(await button(page, 'Завершить').isEnabled(), false);
    assert.deepEqual(page.messages, []);
  });
}
