// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of the page: the touch layout on a phone
// upright (390 x 844) and sideways (844 x 390), light and dark, and in
// English the phone upright and the window layout on a desktop, each in the
// middle of a run of insertion sort on the first shuffle, the whole page
// from top to bottom. Needs the site built (scripts/web.sh or build_web).
// Usage: node scripts/touch_screenshots.mjs [site dir] [out dir]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch } from '../tests/web/harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../build/web'));
const out = path.resolve(process.argv[3] || path.join(here, '../docs'));

// Holds the run at a routine's pause a third of the way through.
function holdMidRun() {
  let waits = 0;
  window.varnoWaitHook = (kind) => {
    if (kind !== 0 || ++waits !== 60) return 0;
    window.varnoHeld = true;
    return 600000;
  };
}

const { server, url } = await serve(site);
const browser = await launch();
try {
  const shots = [];
  for (const [name, width, height] of [
    ['upright', 390, 844],
    ['sideways', 844, 390],
  ])
    for (const colorScheme of ['light', 'dark'])
      shots.push({ file: `page-touch-${name}-${colorScheme}.png`, width, height, colorScheme, mobile: true });
  shots.push({ file: 'page-touch-upright-light-en.png', width: 390, height: 844, mobile: true, lang: 'en' });
  shots.push({ file: 'page-en-light.png', width: 1015, height: 711, mobile: false, lang: 'en' });
  for (const { file, width, height, colorScheme = 'light', mobile, lang = 'ru' } of shots) {
    const context = await browser.newContext({
      viewport: { width, height },
      deviceScaleFactor: 1,
      isMobile: mobile,
      hasTouch: mobile,
      colorScheme,
    });
    const page = await context.newPage();
    await page.addInitScript(holdMidRun);
    await page.goto(url + `?entry=insertion&input=random&clock=virtual&lang=${lang}`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const start = page.getByRole('button', { name: lang === 'en' ? 'Start' : 'Запустить', exact: true });
    await (mobile ? start.tap() : start.click());
    await page.waitForFunction(() => window.varnoHeld);
    // The listing's current line is scrolled into view on the next frame.
    await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    await page.screenshot({ path: path.join(out, file), fullPage: mobile });
    console.log(path.join(out, file));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
