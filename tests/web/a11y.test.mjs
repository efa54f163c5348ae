// SPDX-License-Identifier: GPL-3.0-or-later
// The page with a screen reader and a keyboard: names as the window gives
// them, what the live region announces and when, the keys, and axe-core's
// audit at rest, at a stop and after a run.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { start, audit } from './harness.mjs';
import { counters, button, ascending, actDuringPause, ended as runEnded } from './page_state.mjs';
import { layoutControls, tabOrder } from './tables.mjs';

let h;
before(async () => {
  h = await start();
});
after(async () => {
  await h.stop();
});

const stopped = (page) => page.waitForFunction(() => !document.getElementById('next').disabled, null, { polling: 20 });
const ended = (page) => page.waitForFunction(runEnded, null, { timeout: 120000, polling: 20 });
const SWAP = 9; // bubble's "Swap(M[i],M[i+1]);"

// Every announcement of the live region, as it is made, with what the page
// shows at that moment: the listing's current line and the watch's rows.
function listen() {
  window.heard = [];
  new MutationObserver((records) => {
    for (const r of records) {
      if (r.target.id !== 'announcements') continue;
      for (const n of r.addedNodes) {
        const current = document.querySelector('#listing li[aria-current="true"]');
        window.heard.push({
          text: n.textContent,
          line: current ? current.textContent : null,
          watch: Object.fromEntries(
            [...document.querySelectorAll('#watch tbody tr')].map((row) => [
              row.cells[0].textContent,
              row.cells[1].textContent,
            ]),
          ),
          counters:
            document.getElementById('comparisons').textContent + '/' + document.getElementById('exchanges').textContent,
        });
      }
    }
  }).observe(document, { childList: true, subtree: true });
}

// Clicks Pause (as the user would) at the run's first routine pause, so the
// run stops at the same line every time on the virtual clock.
function pauseAtFirstSleep() {
  let done = false;
  window.varnoWaitHook = (kind) => {
    if (kind === 'pause' && !done) {
      done = true;
      document.getElementById('pause').click();
    }
    return 0;
  };
}

// The accessible tree as chromium hands it to a screen reader: each object's
// role, name and description.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes
    .filter((n) => !n.ignored)
    .map((n) => ({
      role: n.role?.value,
      name: n.name?.value ?? '',
      description: n.description?.value ?? '',
    }));
}
const has = (tree, role, name) => tree.filter((n) => n.role === role && n.name === name).length;

const heard = (page) => page.evaluate(() => window.heard);
const nextAnnouncement = (page, n) =>
  page.waitForFunction((k) => window.heard.length > k, n, { polling: 20, timeout: 30000 });

test('axe-core finds no violation at rest, at a stop and after a run, in either scheme and either layout', async () => {
  const layouts = [{}, { width: 390, height: 844, scale: 3, mobile: true }];
  for (const [colorScheme, layout] of layouts.flatMap((l) => [
    ['light', l],
    ['dark', l],
  ])) {
    const page = await h.open('?entry=bubble&input=desc&speed=16', { colorScheme, ...layout });
    const where = `${colorScheme}, ${layout.mobile ? 'touch' : 'window'} layout`;
    assert.deepEqual(await audit(page), [], `at rest, ${where}`);
    await button(page, 'Запустить').click();
    await button(page, 'Pause').click();
    await stopped(page);
    assert.deepEqual(await audit(page), [], `at a stop, ${where}`);
    await button(page, 'Завершить').click();
    await ended(page);
    assert.deepEqual(await audit(page), [], `after a run, ${where}`);
    assert.deepEqual(page.messages, []);
  }
});

test("every control, counter, bar and line is named as the window names it, and a bar's name follows its moves", async () => {
  const page = await h.open('?input=desc&speed=16');
  let tree = await axTree(page);
  for (const [role, name] of [
    ['group', 'Массивы'],
    ['combobox', 'Выбор сортировки'],
    ['table', 'Переменные'],
    ['list', 'Код процедуры'],
    ['definition', 'Сравнений: 0'],
    ['definition', 'Перестановок: 0'],
    ['columnheader', 'Имя'],
    ['columnheader', 'Значение'],
    ['image', 'Временная переменная, пусто'],
    ['image', 'Дополнительный массив №2, позиция 25, пусто'],
    ['button', 'Pause'],
    ['status', ''],
  ])
    assert.equal(has(tree, role, name), 1, `${role} "${name}"`);
  assert.equal(tree.filter((n) => n.role === 'image').length, 79);
  // The stepping buttons tell their keys, and Back's, which in the window's
  // layout is a key only.
  for (const [name, key, description] of [
    ['Pause', 'F6', 'Клавиша F6; шаг назад — Shift+F8'],
    ['Next', 'F8', 'Клавиша F8; шаг назад — Shift+F8'],
    ['Continue', 'F9', 'Клавиша F9; шаг назад — Shift+F8'],
    ['Назад', 'Shift+F8', 'Клавиша Shift+F8'],
  ]) {
    assert.equal(tree.find((n) => n.role === 'button' && n.name === name).description, description);
    assert.equal(await button(page, name).getAttribute('aria-keyshortcuts'), key);
  }

  // The bar holding 26 stands first; "<<" moves it to the end, and its name goes with it.
  const first = page.getByRole('img', { name: 'Сортируемый массив, позиция 0, значение 26', exact: true });
  const id = await first.getAttribute('id');
  await button(page, '<<').click();
  await page.waitForFunction(runEnded);
  assert.equal(await page.locator('#' + id).getAttribute('aria-label'), 'Сортируемый массив, позиция 25, значение 26');

  // At a stop in the middle of a run every bar's name says where it stands
  // and what its height shows.
  await page.getByRole('combobox').selectOption({ label: 'Пузырёк' });
  await button(page, '>>').click();
  await page.waitForFunction(runEnded);
  await button(page, 'Запустить').click();
  await page.waitForFunction(() => Number(document.getElementById('exchanges').textContent) >= 3, null, { polling: 5 });
  await button(page, 'Pause').click();
  await stopped(page);
  const wrong = await page.evaluate(() => {
    const bottoms = { 'Сортируемый массив': 233, 'Дополнительный массив №1': 465, 'Дополнительный массив №2': 697 };
    return [...document.querySelectorAll('#barArea .bar')]
      .filter((b) => {
        const m = b.getAttribute('aria-label').match(/^(.*?)(?:, позиция (\d+))?, (?:значение (\d+)|пусто)$/);
        if (!m) return true;
        const [, where, index, value] = m;
        const left = where === 'Временная переменная' ? 613 : 12 + 22 * Number(index);
        const bottom = where === 'Временная переменная' ? 489 : bottoms[where];
        const empty = b.classList.contains('face');
        return (
          b.offsetLeft !== left ||
          b.offsetTop + b.offsetHeight !== bottom ||
          (value ? empty || b.offsetHeight !== 8 * Number(value) + 1 : !empty)
        );
      })
      .map((b) => `${b.id}: ${b.getAttribute('aria-label')}`);
  });
  assert.deepEqual(wrong, []);
  tree = await axTree(page);
  assert.equal(has(tree, 'checkbox', 'Swap(M[i],M[i+1]);'), 1);
  assert.equal(has(tree, 'definition', `Перестановок: ${(await counters(page)).exchanges}`), 1);
  assert.equal(tree.filter((n) => n.role === 'listitem').length, 16);
});

test("the live region announces each stop's line and changed values, and a run's end, nothing in between", async () => {
  // A run left alone announces only its end.
  let page = await h.open('?entry=bubble&input=desc&clock=virtual', { init: listen });
  await button(page, 'Запустить').click();
  await ended(page);
  assert.deepEqual(
    (await heard(page)).map((a) => a.text),
    ['Сравнений: 650, Перестановок: 325'],
  );

  // The stepping script: a stop by Pause, a breakpoint, Continue, Next twice,
  // Continue, Finish.
  page = await h.open('?entry=bubble&input=desc&clock=virtual', {
    init: `(${listen})(); (${pauseAtFirstSleep})();`,
  });
  const box = page.getByRole('checkbox', { name: 'Swap(M[i],M[i+1]);', exact: true });
  const step = async (act) => {
    const n = (await heard(page)).length;
    await act();
    await nextAnnouncement(page, n);
  };
  await step(() => button(page, 'Запустить').click());
  await box.click();
  await page.waitForFunction((l) => document.querySelectorAll('#listing input')[l].checked, SWAP);
  await step(() => button(page, 'Continue').click());
  await step(() => button(page, 'Next').click());
  await step(() => button(page, 'Next').click());
  await step(() => button(page, 'Continue').click());
  await step(() => button(page, 'Завершить').click());
  await ended(page);

  const all = await heard(page);
  const lines = await page.evaluate(() => [...document.querySelectorAll('#listing li')].map((li) => li.textContent));
  const stops = all.slice(0, -1);
  assert.equal(all.length, 6, all.map((a) => a.text).join(' | '));
  let before = {};
  for (const a of stops) {
    // The line the listing marks, then every watch value that changed since the last stop.
    const line = a.line.trim();
    assert.ok(a.text.startsWith(line), a.text);
    const tail = a.text.slice(line.length).replace(/^(\. | )/, '');
    const changed = tail ? Object.fromEntries(tail.split(', ').map((c) => c.split(' = '))) : {};
    const expected = Object.fromEntries(Object.entries(a.watch).filter(([k, v]) => before[k] !== v));
    assert.deepEqual(changed, expected, a.text);
    before = a.watch;
  }
  assert.deepEqual(
    stops.slice(1).map((a) => lines.indexOf(a.line)),
    [SWAP, SWAP + 1, SWAP + 2, SWAP],
  );
  assert.equal(all.at(-1).text, 'Сравнений: ???, Перестановок: ???');
});

// Tab from the top of the page round to it again: the control each stop
// belongs to (a listing's boxes are the listing's, counted once), and the
// stops that showed no focus ring.
async function tabWalk(page) {
  const stops = [];
  const noRing = [];
  for (let i = 0; i < 100; ++i) {
    await page.keyboard.press('Tab');
    const at = await page.evaluate(() => {
      const el = document.activeElement;
      if (!el || el === document.body || el === window.firstStop) return null;
      window.firstStop ??= el;
      const owner = el.closest('#window > [id]');
      return { id: owner ? owner.id : el.tagName, ring: getComputedStyle(el).outlineStyle };
    });
    if (!at) return { stops, noRing };
    if (stops.at(-1) !== at.id) stops.push(at.id);
    if (at.ring !== 'solid') noRing.push(at.id);
  }
  throw new Error(`Tab never left the page: ${stops.join(' ')}`);
}

// The controls of these names that Tab can reach now: enabled, or holding
// something enabled that takes the focus (the watch's table, a listing's
// boxes).
const reachable = (page, names) =>
  page.evaluate(
    (all) =>
      all.filter((name) => {
        const el = document.getElementById(name);
        return [el, ...el.querySelectorAll('*')].some(
          (e) => e.matches('button, select, input, [tabindex]') && e.tabIndex >= 0 && !e.disabled,
        );
      }),
    names,
  );

test("Tab takes the program's one tab order, every stop with a focus ring, at rest and at a stop, in either layout", async () => {
  // After the window's order come the buttons the window has only as keys.
  const order = [
    ...tabOrder(),
    ...layoutControls()
      .filter((c) => c.keyOnly)
      .map((c) => c.name),
  ];
  const seen = new Set();
  for (const layout of [{}, { width: 390, height: 844, scale: 3, mobile: true }])
    for (const query of ['?input=desc', '?entry=bubble&input=desc&stop=40']) {
      const where = `${query}, ${layout.mobile ? 'touch' : 'window'} layout`;
      const page = await h.open(query, layout);
      if (query.includes('stop=')) await stopped(page);
      const { stops, noRing } = await tabWalk(page);
      assert.deepEqual(stops, await reachable(page, order), where);
      assert.deepEqual(noRing, [], where);
      stops.forEach((name) => seen.add(name));
    }
  // Between them the two states reach every control of the order.
  assert.deepEqual(
    order.filter((name) => !seen.has(name)),
    [],
  );
});

test('from the keyboard alone: choose, start, pause, step and finish', async () => {
  const page = await h.open('?input=desc&speed=16', { init: listen });
  const focused = () =>
    page.evaluate(() => {
      const el = document.activeElement;
      const owner = el.id ? el : el.closest('[id]');
      return { id: owner ? owner.id : el.tagName };
    });
  // Into the page and on past the presets, then back to the chooser; the
  // arrows choose, the separator on top first, as in the window.
  for (let i = 0; i < 4; ++i) await page.keyboard.press('Tab');
  for (let i = 0; i < 10 && (await focused()).id !== 'chooser'; ++i) await page.keyboard.press('Shift+Tab');
  assert.equal((await focused()).id, 'chooser');
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => document.getElementById('chooser').selectedIndex === 0);
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => document.getElementById('chooser').selectedIndex === 1);
  assert.equal(await page.evaluate(() => document.getElementById('chooser').selectedOptions[0].textContent), 'Пузырёк');
  // Past the presets to Start.
  for (let i = 0; i < 5 && (await focused()).id !== 'start'; ++i) await page.keyboard.press('Tab');
  assert.equal((await focused()).id, 'start');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('start').disabled);
  await page.keyboard.press('F6');
  await stopped(page);
  const at = (await heard(page)).length;
  assert.ok(at >= 1);
  await page.keyboard.press('F8');
  await nextAnnouncement(page, at);
  await page.waitForFunction(() => !document.getElementById('next').disabled);
  // Finish is a Tab or two away wherever the focus was left.
  for (let i = 0; i < 12 && (await focused()).id !== 'finish'; ++i) await page.keyboard.press('Tab');
  assert.equal((await focused()).id, 'finish');
  await page.keyboard.press('Space');
  await ended(page);
  assert.deepEqual(await counters(page), { comparisons: '???', exchanges: '???' });
  assert.equal((await heard(page)).at(-1).text, 'Сравнений: ???, Перестановок: ???');
  assert.deepEqual(
    await page.evaluate(() =>
      [...document.querySelectorAll('#barArea .bar')]
        .filter((b) => b.offsetTop + b.offsetHeight === 233)
        .sort((a, b) => a.offsetLeft - b.offsetLeft)
        .map((b) => (b.offsetHeight - 1) / 8),
    ),
    ascending,
  );
});

test("a key pressed during a routine's pause is held like a click: neither lost nor acted on early", async () => {
  let page,
    during = null;
  for (let attempt = 0; attempt < 5 && !during; ++attempt) {
    page = await h.open('?entry=bubble&input=desc&speed=0.25');
    await button(page, 'Запустить').click();
    during = await actDuringPause(page, () => page.keyboard.press('F6'));
  }
  assert.ok(during, 'no key landed inside a pause in five tries');
  assert.equal(during.pause.queued, 1, 'the key waits in the queue');
  assert.ok(during.pauseEnabled, 'acted on during the pause');
  await page.waitForFunction(() => !document.getElementById('next').disabled, null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => VarnoTest.pause().queued), 0);
});
