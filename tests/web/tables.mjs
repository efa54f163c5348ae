// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own tables, read from their sources so the page is held to
// the same figures: the figure tables of the simulation tests, the first
// shuffle, and the window's layout table.
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// Debian 12's node (18) has no import.meta.dirname.
const here = path.dirname(fileURLToPath(import.meta.url));

const top = path.resolve(here, '../..');
const read = (file) => readFileSync(path.join(top, file), 'utf8');

const PRESETS = { kFromStart: '', kDescending: 'desc', kShuffled: 'random' };

// Every row of the figure tables that states both counters: its name, the
// entry's id, the page's input option, and the two counter texts.
export function figureCases() {
  const cases = [];
  for (const file of readdirSync(path.join(top, 'tests')).filter((f) => /^figures.*\.cpp$/.test(f))) {
    const text = read(path.join('tests', file));
    const constants = new Map();
    for (const m of text.matchAll(/const int (k\w+)\s*=\s*EntryIndex\("(\w+)"\)/g)) constants.set(m[1], m[2]);
    const row = /\{\s*"(\w+)",\s*(?:EntryIndex\("(\w+)"\)|(k\w+)),\s*(kFromStart|kDescending|kShuffled),\s*"(\d*)",\s*"(\d*)"/g;
    for (const m of text.matchAll(row)) {
      const [, name, id, constant, preset, comparisons, exchanges] = m;
      if (!comparisons || !exchanges) continue;
      cases.push({ name, entry: id || constants.get(constant), input: PRESETS[preset], comparisons, exchanges });
    }
  }
  return cases;
}

// Row 0 after the first "<>" since program start.
export function firstShuffle() {
  const m = read('tests/sim/sim.h').match(/kFirstShuffle\{([\d,\s]+)\}/);
  return m[1].split(',').map((v) => Number(v.trim()));
}

// The entries' ids in list order ('' for a separator) and their captions.
export function entries() {
  const block = read('algorithms/entries.h').match(/kEntries = std::to_array<Entry>\(\{([\s\S]*?)\}\);/)[1];
  return [...block.matchAll(/\{"(\w*)",\s*NC_\("[\w.]+",\s*"([^"]*)"\)/g)].map((m) => ({ id: m[1], caption: m[2] }));
}

// The layout's named texts (Russian): kRowNames[0..2] and the k...Name constants.
function layoutTexts() {
  const h = read('app/layout.h');
  const texts = {};
  const rows = h.match(/kRowNames\[kRows\] = \{([\s\S]*?)\};/)[1];
  [...rows.matchAll(/NC_\("[\w.]+",\s*"([^"]*)"\)/g)].forEach((m, i) => (texts[`kRowNames[${i}]`] = m[1]));
  for (const m of h.matchAll(/constexpr Text (k\w+Name) = NC_\("[\w.]+",\s*"([^"]*)"\)/g)) texts[m[1]] = m[2];
  return texts;
}

// The layout's controls: name, kind, parent, place, caption and hint (Russian).
export function layoutControls() {
  const block = read('app/layout.h').match(/kControls = std::to_array<Control>\(\{([\s\S]*?)\n\}\);/)[1];
  // A caption is none ({}), words every language shows alike, a text, or
  // one of the layout's named texts; a row may go on with a button's
  // command and a spoken name.
  const named = layoutTexts();
  const token = String.raw`(\{\}|Verbatim\("[^"]*"\)|NC_\("[\w.]+",\s*"[^"]*"\)|\w+(?:\[\d\])?)`;
  const words = (t) => {
    if (t === '{}') return '';
    const quoted = t.match(/"([^"]*)"\)$/);
    return quoted ? quoted[1] : named[t];
  };
  const row = new RegExp(
    String.raw`\{"(\w+)",\s*Kind::(\w+),\s*Parent::(\w+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*` + token + String.raw`,\s*` + token,
    'g',
  );
  return [...block.matchAll(row)].map((m) => ({
    name: m[1], kind: m[2], parent: m[3], left: +m[4], top: +m[5], width: +m[6], height: +m[7], caption: words(m[8]),
    hint: words(m[9]),
  }));
}
