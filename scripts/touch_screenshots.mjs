// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of the touch layout: a phone upright
// (390 x 844) and sideways (844 x 390), light and dark, in the middle of a
// run of "Линейная вставка" on the first shuffle, the whole page from top
// to bottom. Needs the site built (scripts/web.sh or build_web).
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
  for (const [name, width, height] of [
    ['upright', 390, 844],
    ['sideways', 844, 390],
  ])
    for (const colorScheme of ['light', 'dark']) {
      const context = await browser.newContext({
        viewport: { width, height },
        deviceScaleFactor: 1,
        isMobile: true,
        hasTouch: true,
        colorScheme,
      });
      const page = await context.newPage();
      await page.addInitScript(holdMidRun);
      await page.goto(url + '?entry=insertion&input=random&clock=virtual');
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      await page.getByRole('button', { name: 'Запустить', exact: true }).tap();
      await page.waitForFunction(() => window.varnoHeld);
      // The listing's current line is scrolled into view on the next frame.
      await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
      const file = path.join(out, `page-touch-${name}-${colorScheme}.png`);
      await page.screenshot({ path: file, fullPage: true });
      console.log(file);
      await context.close();
    }
} finally {
  await browser.close();
  server.close();
}
