// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the desktop's figure tables that states both counters, and
// every entry on the inputs those tables leave out as the desktop's logic
// ends them (figures_probe), run on the page as a user runs it: chooser and
// input from the address, a click on Start; on the virtual clock, so a
// whole run takes a moment.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { start } from './harness.mjs';
import { entries, figureCases } from './tables.mjs';
import { row0, counters, button, runToEnd, ascending } from './page_state.mjs';

let h, page;
before(async () => {
  h = await start();
  page = await h.open();
});
after(async () => {
  await h.stop();
});

async function runOnPage(entry, input) {
  page.messages.length = 0;
  await page.goto(`${h.url}?entry=${entry}${input ? '&input=' + input : ''}&clock=virtual`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await runToEnd(page);
  // As a run leaves the window: Start and the presets enabled, Finish not.
  for (const name of ['Запустить', '<<', '<>', '>>']) assert.equal(await button(page, name).isEnabled(), true, name);
  assert.equal(await button(page, 'Завершить').isEnabled(), false);
  assert.deepEqual(page.messages, []);
  return { ...(await counters(page)), row: await row0(page) };
}

const tables = figureCases();

test('the tables give figures for every entry of the list', () => {
  const covered = new Set(tables.map((c) => c.entry));
  for (const e of entries().filter((e) => e.id)) assert.ok(covered.has(e.id), `no figures for ${e.id}`);
});

for (const c of tables) {
  test(c.name, async () => {
    const shown = await runOnPage(c.entry, c.input);
    assert.deepEqual(shown, { comparisons: c.comparisons, exchanges: c.exchanges, row: ascending });
  });
}

const probe = process.env.VARNO_FIGURES_PROBE;
const inTables = new Set(tables.map((c) => `${c.entry} ${c.input}`));
const probed = probe
  ? execFileSync(probe, { encoding: 'utf8' })
      .trim()
      .split('\n')
      .map((l) => JSON.parse(l))
      .filter((c) => !inTables.has(`${c.entry} ${c.input}`))
  : [];
test(
  'as the desktop on the inputs the tables leave out',
  { skip: !probe && 'VARNO_FIGURES_PROBE not given' },
  async (t) => {
    assert.ok(probed.length > 0);
    for (const c of probed) {
      await t.test(`${c.entry} ${c.input}`, async () => {
        const shown = await runOnPage(c.entry, c.input);
        assert.deepEqual(shown, { comparisons: c.comparisons, exchanges: c.exchanges, row: c.row });
      });
    }
  },
);
