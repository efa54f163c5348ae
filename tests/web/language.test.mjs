// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the student's language: it follows the browser's languages
// (navigator.languages, as Playwright's locale sets them), ?lang= wins over
// them, <html lang> follows the choice, every text is the catalogue's
// English, every language has its manifest and its <noscript> words, nothing
// is clipped in either layout in any translation, axe finds nothing, and a
// run ends with the same figures as in Russian.
import { test, before, after } from 'node:test';
import { readFileSync } from 'node:fs';
import assert from 'node:assert/strict';
import { start, audit } from './harness.mjs';
import { counters, button, ended } from './page_state.mjs';
import { layoutControls, entries, figureCases } from './tables.mjs';

let h;
before(async () => {
  h = await start();
});
after(async () => {
  await h.stop();
});

// The languages the program speaks besides Russian, as po/LINGUAS names them.
const translations = readFileSync(new URL('../../po/LINGUAS', import.meta.url), 'utf8')
  .split('\n')
  .filter((line) => !line.startsWith('#'))
  .join(' ')
  .split(/\s+/)
  .filter(Boolean);
// zxx, ISO 639's code for no language, which po/LINGUAS cannot name: a
// language the program does not speak, whatever translations it gains.
const unspoken = 'zxx';

const english = { locale: 'en-GB' };
const phone = { ...english, width: 390, height: 844, scale: 3, mobile: true };

async function shown(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    title: document.title,
    main: document.getElementById('window').getAttribute('aria-label'),
  }));
}

test('the browser languages choose the language, ?lang= wins, and <html lang> follows', async () => {
  const cases = [
    { locale: 'en-GB', query: '', lang: 'en', title: 'Sorting algorithms', start: 'Start' },
    { locale: 'en-US', query: '', lang: 'en', title: 'Sorting algorithms', start: 'Start' },
    { locale: 'ru-RU', query: '', lang: 'ru', title: 'Программы сортировок', start: 'Запустить' },
    { locale: unspoken, query: '', lang: 'ru', title: 'Программы сортировок', start: 'Запустить' },
    { locale: 'en-GB', query: '?lang=ru', lang: 'ru', title: 'Программы сортировок', start: 'Запустить' },
    { locale: 'ru-RU', query: '?lang=en', lang: 'en', title: 'Sorting algorithms', start: 'Start' },
  ];
  for (const c of cases) {
    const page = await h.open(c.query, { locale: c.locale });
    assert.deepEqual(await shown(page), { lang: c.lang, title: c.title, main: c.title }, JSON.stringify(c));
    assert.equal(await button(page, c.start).count(), 1, JSON.stringify(c));
    // Installed, the page is named in its language.
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel=manifest]').href)).json(),
    );
    assert.equal(manifest.name, c.title, JSON.stringify(c));
    assert.equal(manifest.lang, c.lang, JSON.stringify(c));
    await page.close();
  }
  // A language the program does not speak is refused in one line; the
  // browser's languages decide instead.
  const page = await h.open(`?lang=${unspoken}`, english);
  assert.equal((await shown(page)).lang, 'en');
  const spoken = ['ru', ...translations].join(', ');
  assert.deepEqual(
    page.messages.filter((m) => m.includes('lang')),
    [`varno: lang: '${unspoken}' is not a language of the program (${spoken}); the default is used`],
  );
});

// Each language comes from its .po alone: the build writes its manifest,
// which an installed page is named by, and its words in <noscript>.
test('every language has its manifest and its words for a browser without scripts', async () => {
  const page = await h.open('', english);
  const html = await page.evaluate(async () => (await fetch('index.html')).text());
  await page.close();
  for (const language of ['ru', ...translations]) {
    const tag = language.replace('_', '-');
    assert.match(html, new RegExp(`<noscript>.*<p lang="${tag}">[^<]+</p>.*</noscript>`), language);
    const shownIn = await h.open(`?lang=${language}`, english);
    const { title, manifest } = await shownIn.evaluate(async () => ({
      title: document.title,
      manifest: await (await fetch(document.querySelector('link[rel=manifest]').href)).json(),
    }));
    assert.deepEqual([manifest.name, manifest.lang], [title, tag], language);
    await shownIn.close();
  }
});

test('every caption, hint, name and entry is the English of the catalogue', async () => {
  const page = await h.open('', english);
  for (const c of layoutControls()) {
    const el = page.locator('#' + c.name);
    if (c.kind === 'Button') {
      assert.equal(await button(page, c.en.caption).count(), 1, c.name);
      const title = (await el.getAttribute('title')) || '';
      // A stepping button is described by its key and Back's, Back by its
      // key, the others by their hint.
      if (['pause', 'next', 'continue'].includes(c.name))
        assert.match(title, /^Key F\d; step back: Shift\+F8$/, c.name);
      else if (c.name === 'back') assert.equal(title, 'Key Shift+F8');
      else assert.equal(title, c.en.hint, c.name);
    } else if (c.kind === 'Label' && c.en.caption !== '0') {
      assert.equal((await el.textContent()).trim(), c.en.caption, c.name);
    } else if (c.en.spoken) {
      assert.equal((await page.getByLabel(c.en.spoken, { exact: true }).count()) >= 1, true, c.name);
    }
  }
  const options = await page.locator('#chooser option').allTextContents();
  assert.deepEqual(
    options.slice(-entries().length),
    entries().map((e) => e.en.caption),
  );
});

// Every control with a caption holds its text: nothing runs past a button,
// the chooser or a label's box, and no label runs into another control.
async function clipped(page) {
  return page.evaluate(() => {
    const out = [];
    // A button the window's layout reaches by its key is out of sight there.
    const touch = document.documentElement.classList.contains('touch');
    const boxes = [...document.querySelectorAll('#window button, #window select, #window .label')].filter(
      (el) => touch || !el.classList.contains('key-only'),
    );
    for (const el of boxes) {
      if (el.scrollWidth > el.clientWidth + 1) out.push(`${el.id}: ${el.scrollWidth} > ${el.clientWidth}`);
    }
    const labels = [...document.querySelectorAll('#window .label')];
    for (const label of labels) {
      const a = label.getBoundingClientRect();
      for (const other of boxes) {
        if (other === label || other.parentNode !== label.parentNode) continue;
        const b = other.getBoundingClientRect();
        const overlap = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const tall = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (overlap > 1 && tall > 1) out.push(`${label.id} runs into ${other.id}`);
      }
    }
    return out;
  });
}

test('nothing is clipped in any translation, in the window layout and the touch layout', async () => {
  for (const language of translations) {
    for (const [name, options] of [
      ['window', english],
      ['phone', phone],
      ['phone sideways', { ...phone, width: 844, height: 390 }],
    ]) {
      const page = await h.open(`?lang=${language}`, options);
      assert.ok((await page.locator('#window .label').count()) > 5, name);
      assert.deepEqual(await clipped(page), [], `${language}, ${name}`);
      await page.close();
    }
  }
});

test('axe-core finds no violation in English, in either layout and either scheme', async () => {
  for (const options of [english, phone]) {
    for (const colorScheme of ['light', 'dark']) {
      const page = await h.open('?entry=bubble&input=desc&clock=virtual', { ...options, colorScheme });
      const violations = await audit(page);
      assert.deepEqual(violations, [], JSON.stringify({ ...options, colorScheme }));
      await page.close();
    }
  }
});

test('a run ends with the same figures in English, and its end is announced in English', async () => {
  const c = figureCases().find((f) => f.entry === 'hoare' && f.input === 'desc') || figureCases()[0];
  const query = `?entry=${c.entry}${c.input ? '&input=' + c.input : ''}&clock=virtual`;
  for (const [options, caption] of [
    [english, 'Start'],
    [{ locale: 'ru-RU' }, 'Запустить'],
  ]) {
    const page = await h.open(query, options);
    await page.evaluate(() => {
      window.heard = [];
      new MutationObserver((records) => {
        for (const r of records) for (const n of r.addedNodes) window.heard.push(n.textContent);
      }).observe(document.getElementById('announcements'), { childList: true, subtree: true });
    });
    await button(page, caption).click();
    await page.waitForFunction(ended, null, { timeout: 120000 });
    assert.deepEqual(await counters(page), { comparisons: c.comparisons, exchanges: c.exchanges }, caption);
    const last = (await page.evaluate(() => window.heard)).at(-1) || '';
    const words = caption === 'Start' ? ['Comparisons:', 'Exchanges:'] : ['Сравнений:', 'Перестановок:'];
    for (const w of words) assert.ok(last.includes(w), `${caption}: ${last}`);
    await page.close();
  }
});
