// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of the page: the touch layout on a phone at a
// stop of insertion sort on the first shuffle, upright (390 x 664) and
// sideways (844 x 340) as a phone's browser leaves the page beside its own
// toolbars, light and dark, and in English upright; each the screen as the
// student sees it. And in English the window layout on a desktop in the
// middle of the same run. It holds the run where it wants it with the
// browser tests' wait hook, so it needs their site: the one the test
// build's web_build test makes (build/test/web-site), or build_web's with
// test-hooks.
// Usage: node scripts/touch_screenshots.mjs [site dir] [out dir]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch } from '../tests/web/harness.mjs';
import { stepViewInPlace } from '../tests/web/page_state.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../build/test/web-site'));
const out = path.resolve(process.argv[3] || path.join(here, '../docs'));

// Holds the run at its first wait, long enough for a tap on Pause (phone),
// or at a routine's pause a third of the way through (desktop).
function hold() {
  let waits = 0;
  window.varnoWaitHook = (kind) => {
    if (window.stepping) return window.varnoHeld ? 0 : ((window.varnoHeld = true), 1500);
    if (kind !== 'pause' || ++waits !== 60) return 0;
    window.varnoHeld = true;
    return 600000;
  };
}

// A finger's tap at the middle of the element, where it stands.
async function tap(page, id) {
  const box = await page.locator('#' + id).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// The stop after `after` announcements, drawn.
async function stop(page, after) {
  await page.waitForFunction((n) => window.stops > n && !document.getElementById('next').disabled, after);
  await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
}

const { server, url } = await serve(site);
const browser = await launch();
try {
  const shots = [];
  for (const [name, width, height] of [
    ['upright', 390, 664],
    ['sideways', 844, 340],
  ])
    for (const colorScheme of ['light', 'dark'])
      shots.push({ file: `page-touch-${name}-${colorScheme}.png`, width, height, colorScheme, mobile: true });
  shots.push({ file: 'page-touch-upright-light-en.png', width: 390, height: 664, mobile: true, lang: 'en' });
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
    await page.addInitScript(hold);
    await page.goto(url + `?entry=insertion&input=random&clock=virtual&lang=${lang}`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    if (mobile) {
      // Start, Pause while the run is held, then Next tapped a few times
      // where it stands.
      await page.evaluate(() => {
        window.stepping = true;
        window.stops = 0;
        new MutationObserver(() => ++window.stops).observe(document.getElementById('announcements'), {
          childList: true,
        });
      });
      await tap(page, 'start');
      await page.waitForFunction(() => window.varnoHeld);
      // The page brings the stepping view into place at the run's first
      // quiet moment; Pause is tapped where it then stands.
      await page.waitForFunction(stepViewInPlace, null, { polling: 'raf' });
      await tap(page, 'pause');
      for (let n = 0; n < 9; ++n) {
        const after = await page.evaluate(() => window.stops);
        if (n) await tap(page, 'next');
        await stop(page, n ? after : 0);
      }
    } else {
      await page.getByRole('button', { name: 'Start', exact: true }).click();
      await page.waitForFunction(() => window.varnoHeld);
      // The listing's current line is scrolled into view on the next frame.
      await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    }
    await page.screenshot({ path: path.join(out, file) });
    console.log(path.join(out, file));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
