// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the light and the dark scheme, as the student's system is
// set: read from screenshots as the desktop's contrast test reads the
// window, every text stands out from what is behind it by 4.5 : 1 (the
// greyed lines and buttons too, which stay visibly greyed), a breakpoint
// box's edge and its tick by 3 : 1; the face, the empty slots and the
// listing come from the scheme while the bars keep their red; and a change
// of scheme while the page is open gives the very picture a page opened in
// that scheme shows.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { start } from './harness.mjs';
import { button, counters } from './page_state.mjs';
import { decodePng, read, contrast, luminance, hex, rgb } from './pixels.mjs';

let h;
before(async () => {
  h = await start();
});
after(async () => {
  await h.stop();
});

const TEXT = 4.5,
  EDGE = 3;
const SWAP = 9,
  FIRST = 4; // bubble's "Swap(M[i],M[i+1]);" and "j:=0"

// One fixed moment of bubble sort on a descending row: stopped at a
// breakpoint on the swap (the current line, ticked), a tick on an earlier
// line, the declarations greyed, both counters, the watch filled, some
// buttons greyed. Start, Pause and the tick go in together, so the pause
// lands at the run's first message processing, the same on every page.
async function atTheMoment(scheme) {
  const page = await h.open('?entry=bubble&input=desc&clock=virtual', { colorScheme: scheme });
  const ticked = (line) => page.waitForFunction((l) => document.querySelectorAll('#listing input')[l].checked, line);
  await page.evaluate((line) => {
    document.getElementById('start').click();
    document.getElementById('pause').click();
    document.querySelectorAll('#listing input')[line].click();
  }, SWAP);
  await page.waitForFunction(() => !document.getElementById('next').disabled);
  await ticked(SWAP);
  await button(page, 'Continue').click();
  await page.waitForFunction(
    (l) =>
      !document.getElementById('next').disabled &&
      document.querySelectorAll('#listing li')[l].classList.contains('current'),
    SWAP,
  );
  await page.locator('#listing input').nth(FIRST).click();
  await ticked(FIRST);
  assert.deepEqual(await counters(page), { comparisons: '2', exchanges: '0' });
  return page;
}

// Where every text and box of the page is, in the picture's pixels.
function layout() {
  const inner = (r, by = 0) => ({
    left: Math.ceil(r.left + by),
    top: Math.ceil(r.top + by),
    right: Math.floor(r.right - by),
    bottom: Math.floor(r.bottom - by),
  });
  const textOf = (el) => {
    const range = document.createRange();
    range.selectNodeContents(el);
    const t = range.getBoundingClientRect(),
      b = el.getBoundingClientRect();
    // The text's own box, within the control's border.
    return inner({
      left: Math.max(t.left, b.left + 2),
      top: Math.max(t.top, b.top + 2),
      right: Math.min(t.right, b.right - 2),
      bottom: Math.min(t.bottom, b.bottom - 2),
    });
  };
  const texts = [];
  for (const el of document.querySelectorAll('#window .label'))
    if (el.textContent.trim()) texts.push({ name: el.id, kind: 'label', area: inner(el.getBoundingClientRect()) });
  for (const el of document.querySelectorAll('#window button'))
    texts.push({ name: el.id, kind: el.disabled ? 'greyed button' : 'button', area: textOf(el) });
  const chooser = document.getElementById('chooser').getBoundingClientRect();
  texts.push({
    name: 'chooser',
    kind: 'chooser',
    area: inner({
      left: chooser.left + 2,
      top: chooser.top + 2,
      right: chooser.right - 20,
      bottom: chooser.bottom - 2,
    }),
  });
  for (const cell of document.querySelectorAll('#watch th, #watch td'))
    texts.push({
      name: `watch ${cell.tagName} "${cell.textContent}"`,
      kind: 'watch',
      area: inner(cell.getBoundingClientRect(), 1),
    });
  const boxes = [];
  [...document.querySelectorAll('#listing li')].forEach((li, line) => {
    const kind = li.classList.contains('current')
      ? 'current line'
      : li.classList.contains('disabled')
        ? 'greyed line'
        : 'line';
    texts.push({ name: `line ${line}`, kind, area: inner(li.lastChild.getBoundingClientRect()) });
    const box = li.firstChild;
    if (!box.disabled) boxes.push({ line, kind, checked: box.checked, area: inner(box.getBoundingClientRect()) });
  });
  const slot = document.getElementById('bar_1_0').getBoundingClientRect();
  const red = document.getElementById('bar_0_0').getBoundingClientRect();
  const centre = (r) => [Math.floor((r.left + r.right) / 2), Math.floor((r.top + r.bottom) / 2)];
  return { texts, boxes, slot: centre(slot), red: centre(red) };
}

// Everything the scheme asks of one picture; returns the lowest text
// contrast and the lowest box edge found, with what they were.
async function expectReadable(page, scheme) {
  const picture = decodePng(await page.screenshot());
  assert.deepEqual([picture.width, picture.height], [1015, 711]);
  const where = await page.evaluate(layout);
  const face = picture.at(600, 200); // a bare patch of the bar area
  // The measure itself fails where there is no text.
  assert.ok(read(picture, { left: 590, top: 30, right: 640, bottom: 180 }).contrast < 1.5, scheme);
  assert.ok(scheme === 'dark' ? luminance(face) < 0.05 : luminance(face) > 0.8, `${scheme} face ${hex(face)}`);
  assert.equal(hex(picture.at(...where.slot)), hex(face), `${scheme}: an empty slot shows the face`);
  assert.equal(hex(picture.at(...where.red)), '#ff0000', `${scheme}: row 0's bars stay red`);

  let least = { contrast: Infinity };
  const byKind = {};
  for (const t of where.texts) {
    const r = read(picture, t.area);
    assert.ok(
      r.contrast >= TEXT,
      `${scheme}: ${t.name} (${t.kind}): ${r.text} on ${r.background}, ${r.contrast.toFixed(2)}:1`,
    );
    if (t.kind === 'label') assert.equal(r.background, hex(face), `${scheme}: ${t.name} stands on the face`);
    if (r.contrast < least.contrast) least = { ...r, name: t.name };
    (byKind[t.kind] ||= []).push(r);
  }
  // Greyed stays greyed: its text, where it is drawn fullest, visibly
  // apart from an ordinary line's or button's.
  const fullest = (kind) => byKind[kind].reduce((a, b) => (b.contrast > a.contrast ? b : a));
  for (const [greyed, ordinary] of [
    ['greyed line', 'line'],
    ['greyed button', 'button'],
  ]) {
    const [g, o] = [fullest(greyed), fullest(ordinary)];
    assert.ok(contrast(rgb(g.text), rgb(o.text)) >= 1.5, `${scheme}: ${greyed} ${g.text} against ${o.text}`);
  }

  // A box's edge: from the list just beside it into its outer pixels (not
  // as far as a tick, so a box lost in its line's colour shows). A ticked
  // box's tick against its own fill.
  let weakest = { edge: Infinity };
  for (const b of where.boxes) {
    const y = Math.floor((b.area.top + b.area.bottom) / 2);
    const behind = picture.at(b.area.left - 2, y);
    let edge = 1;
    for (let x = b.area.left - 1; x < b.area.left + 3; ++x) edge = Math.max(edge, contrast(picture.at(x, y), behind));
    assert.ok(edge >= EDGE, `${scheme}: box of line ${b.line} (${b.kind}) on ${hex(behind)}: ${edge.toFixed(2)}:1`);
    if (edge < weakest.edge) weakest = { edge, line: b.line, behind: hex(behind) };
    if (b.checked) {
      const tick = read(picture, {
        left: b.area.left + 2,
        top: b.area.top + 2,
        right: b.area.right - 2,
        bottom: b.area.bottom - 2,
      });
      assert.ok(tick.contrast >= EDGE, `${scheme}: tick of line ${b.line}: ${tick.text} on ${tick.background}`);
    }
  }
  assert.equal(where.boxes.filter((b) => b.checked).length, 2);
  assert.ok(where.boxes.length >= 10);
  return { least, weakest, picture };
}

// Pixels that differ by more than a trace (a rounded corner's edge may
// blend a level apart between two drawings).
const differing = (a, b) => {
  let n = 0;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x) {
      const p = a.at(x, y),
        q = b.at(x, y);
      if (Math.max(...p.map((v, i) => Math.abs(v - q[i]))) > 2) ++n;
    }
  return n;
};

test('every text and breakpoint box reads in both schemes, and a change of scheme while open recolours it all', async () => {
  const minima = {};
  const fresh = {};
  for (const scheme of ['light', 'dark']) {
    const page = await atTheMoment(scheme);
    const r = await expectReadable(page, scheme);
    fresh[scheme] = r.picture;
    minima[scheme] = r;
    console.log(
      `${scheme}: texts at least ${r.least.contrast.toFixed(2)}:1 (${r.least.name}, ${r.least.text} on ${r.least.background}), ` +
        `box edges at least ${r.weakest.edge.toFixed(2)}:1 (line ${r.weakest.line} on ${r.weakest.behind})`,
    );
  }
  assert.notEqual(hex(fresh.light.at(600, 200)), hex(fresh.dark.at(600, 200)));

  // Changed under the open page, both ways: the same picture as a page
  // opened in the new scheme.
  for (const [from, to] of [
    ['light', 'dark'],
    ['dark', 'light'],
  ]) {
    const page = await atTheMoment(from);
    await page.emulateMedia({ colorScheme: to });
    const r = await expectReadable(page, to);
    const n = differing(r.picture, fresh[to]);
    assert.equal(n, 0, `from ${from} to ${to}: ${n} pixels differ from a page opened in ${to}`);
    assert.deepEqual(page.messages, []);
  }
});
