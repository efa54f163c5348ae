// SPDX-License-Identifier: GPL-3.0-or-later
// The page and the window at the same moment, pixel by pixel: the desktop's
// varno_screenshot (linear selection into the auxiliary row from the first
// shuffle, at the first 200 ms pause from the 900th wait on, on a virtual
// clock) against the page held at the same wait. The two renderers draw text
// differently, so text may differ; the bars may not.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { start } from './harness.mjs';
import { button } from './page_state.mjs';

const desktop = process.env.VARNO_SCREENSHOT;
const shots = process.env.VARNO_SHOTS_DIR || path.join(tmpdir(), 'varno-web-shots');

let h;
before(async () => {
  h = await start();
});
after(async () => {
  await h.stop();
});

// Holds the page at the wait where varno_screenshot takes its picture.
function holdAtTheScreenshot() {
  let calls = 0;
  window.varnoWaitHook = (kind, ms) => {
    if (++calls < 900 || kind !== 'pause' || Math.abs(ms - 200) > 1e-6 || window.varnoHeld) return 0;
    window.varnoHeld = true;
    return 600000;
  };
}

// Share of pixels whose colour differs by more than a trace, in a region
// of both pictures (the desktop's offset by its frame).
function compare([pageUrl, desktopUrl, frame, regions]) {
  const load = (src) =>
    new Promise((ok) => {
      const i = new Image();
      i.onload = () => ok(i);
      i.src = src;
    });
  return Promise.all([load(pageUrl), load(desktopUrl)]).then(([a, b]) => {
    const pixels = (img, dx) => {
      const c = document.createElement('canvas');
      c.width = 1015;
      c.height = 711;
      const g = c.getContext('2d');
      g.drawImage(img, -dx, -dx);
      return g.getImageData(0, 0, 1015, 711).data;
    };
    const p = pixels(a, 0),
      d = pixels(b, frame);
    return regions.map(([x0, y0, x1, y1]) => {
      let differ = 0;
      for (let y = y0; y < y1; ++y)
        for (let x = x0; x < x1; ++x) {
          const i = (y * 1015 + x) * 4;
          if (Math.max(Math.abs(p[i] - d[i]), Math.abs(p[i + 1] - d[i + 1]), Math.abs(p[i + 2] - d[i + 2])) > 48)
            ++differ;
        }
      return differ / ((x1 - x0) * (y1 - y0));
    });
  });
}

test(
  "the page at varno_screenshot's moment looks as the window does",
  { skip: !desktop && 'VARNO_SCREENSHOT not given' },
  async () => {
    mkdirSync(shots, { recursive: true });
    const desktopPng = path.join(shots, 'desktop.png');
    execFileSync(desktop, [desktopPng], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'ignore' });
    const page = await h.open('?entry=linear_selection&input=random&clock=virtual', { init: holdAtTheScreenshot });
    await button(page, 'Запустить').click();
    await page.waitForFunction(() => window.varnoHeld === true);
    await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    const pagePng = path.join(shots, 'page.png');
    writeFileSync(pagePng, await page.screenshot());

    const desktopData = readFileSync(desktopPng);
    // The offscreen platform draws a frame around the window's client area.
    const frame = (desktopData.readUInt32BE(16) - 1015) / 2;
    const url = (file) => 'data:image/png;base64,' + readFileSync(file).toString('base64');
    // The three rows' bars (no text there), and the whole window.
    const regions = [
      [0, 22, 590, 236],
      [0, 258, 590, 466],
      [0, 490, 590, 698],
      [0, 0, 1015, 711],
    ];
    const r = await page.evaluate(compare, [url(pagePng), url(desktopPng), frame, regions]);
    const bars = Math.max(r[0], r[1], r[2]);
    const whole = r[3];
    console.log(
      `pictures in ${shots}: bars differ in ${(bars * 100).toFixed(2)} %, the whole window in ${(whole * 100).toFixed(2)} %`,
    );
    assert.ok(bars <= 0.005, `bars differ in ${(bars * 100).toFixed(2)} % of their pixels`);
    assert.ok(whole <= 0.05, `the window differs in ${(whole * 100).toFixed(2)} % of its pixels`);
  },
);
