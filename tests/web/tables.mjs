// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own tables, so the page is held to the same figures: the
// figure tables of the simulation tests, the first shuffle, the entries and
// the window's layout table, as the test build writes them from C++
// (tests/web/tables.cpp) into web-tables.json.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// Debian 12's node (18) has no import.meta.dirname.
const here = path.dirname(fileURLToPath(import.meta.url));

const file = process.env.VARNO_WEB_TABLES || path.resolve(here, '../../build/test/web-tables.json');
let tables;
function read() {
  if (!tables) {
    try {
      tables = JSON.parse(readFileSync(file, 'utf8'));
    } catch (e) {
      throw new Error(
        `the desktop's tables are not readable at ${file} (build the target varno_web_tables_json): ${e.message}`,
      );
    }
  }
  return tables;
}

// Every row of the figure tables that states both counters: its name, the
// entry's id, the page's input option, and the two counter texts.
export const figureCases = () => read().figures;

// Row 0 after the first "<>" since program start.
export const firstShuffle = () => read().firstShuffle;

// The entries' ids in list order ('' for a separator) and their captions.
export const entries = () => read().entries;

// The layout's controls: name, kind, parent, place, caption and hint.
export const layoutControls = () => read().layout;

// The names of the controls in the order Tab takes through the window.
export const tabOrder = () => read().tabOrder;

// What the page's script is told of the program when it opens.
export const pageFacts = () => read().facts;
