// SPDX-License-Identifier: GPL-3.0-or-later
// Back and links to a moment on the page, in headless chromium on
// localhost, as rows of the page's table in docs/performance.md: how long
// Back takes at stops spread over the longest run (natural merge on the
// first shuffle), from the moment the page hands the key in to the stop
// before drawn, on a desktop and with the processor slowed four times; and
// how much later than the plain page a link to that run's last stop is
// ready for input.
// Usage: node bench/back.mjs <site dir>
import path from 'node:path';
import { serve, launch } from '../tests/web/harness.mjs';

const site = path.resolve(process.argv[2] || 'build/web');
const row = (figure, measured, target) =>
  console.log(`| ${figure.padEnd(60)} | ${String(measured).padStart(14)} | ${target.padEnd(13)} |`);
const sorted = (xs) => [...xs].sort((a, b) => a - b);
const median = (xs) => sorted(xs)[Math.floor((xs.length - 1) / 2)];

// In the page, from its first line: when the module takes an input in, and
// when each stop is announced and then painted.
function watch() {
  window.taken = [];
  window.stops = [];
  const ready = () => {
    const take = VarnoInput.take;
    VarnoInput.take = () => {
      const input = take();
      if (input) window.taken.push(performance.now());
      return input;
    };
    // The live region is made by the module, later.
    new MutationObserver((records) => {
      if (!records.some((r) => r.target.id === 'announcements')) return;
      const at = performance.now();
      requestAnimationFrame(() => setTimeout(() => window.stops.push({ at, painted: performance.now() })));
    }).observe(document.body, { childList: true, subtree: true });
  };
  document.addEventListener('DOMContentLoaded', ready);
}

const { server, url } = await serve(site);
const browser = await launch();
const query = '?entry=natural_merge&input=random';

async function open(q, slowdown = 1) {
  const context = await browser.newContext({ viewport: { width: 1015, height: 711 } });
  const page = await context.newPage();
  await page.addInitScript(watch);
  if (slowdown > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  }
  const messages = [];
  page.on('console', (m) => messages.push(m.text()));
  const t0 = Date.now();
  await page.goto(url + q);
  page.messages = messages;
  page.done = () => context.close();
  page.t0 = t0;
  return page;
}

try {
  // How many stops the run has: the page says so of a stop past its end.
  const probe = await open(`${query}&stop=9999999`);
  await probe.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  const stops = Number(probe.messages.join(' ').match(/which has (\d+) stops/)[1]);
  await probe.done();

  for (const slowdown of [1, 4]) {
    const ms = [],
      done = [];
    const samples = slowdown === 1 ? 21 : 11;
    for (let s = 0; s < samples; ++s) {
      const k = 2 + Math.floor(((stops - 2) * s) / (samples - 1));
      const page = await open(`${query}&stop=${k}`, slowdown);
      const atStop = (n) =>
        page.waitForFunction(
          (n) =>
            !document.getElementById('next').disabled && new URLSearchParams(location.search).get('stop') === String(n),
          n,
          { polling: 20, timeout: 120000 },
        );
      await atStop(k);
      await page.waitForFunction(() => window.stops.length >= 1);
      const before = await page.evaluate(() => [window.taken.length, window.stops.length]);
      await page.keyboard.press('Shift+F8');
      await atStop(k - 1);
      await page.waitForFunction((n) => window.stops.length > n, before[1]);
      const [drawn, painted] = await page.evaluate(
        (b) => [window.stops[b[1]].at - window.taken[b[0]], window.stops[b[1]].painted - window.taken[b[0]]],
        before,
      );
      ms.push(painted);
      done.push(drawn);
      await page.done();
    }
    const slowed = slowdown === 1 ? 'desktop' : `${slowdown} x CPU slowdown`;
    row(
      `Back at ${samples} stops of natural merge shuffled, ${slowed} (median)`,
      `${median(ms).toFixed(1)} ms`,
      slowdown === 1 ? '<= 33 ms' : '<= 100 ms',
    );
    row(`  the slowest of them`, `${sorted(ms).at(-1).toFixed(1)} ms`, '');
    row(`  of which: to the stop announced, before its frame (median)`, `${median(done).toFixed(1)} ms`, '');
  }

  // Ready for input: the plain page against a link to the run's last stop.
  const plain = [],
    link = [];
  for (let n = 0; n < 7; ++n) {
    let page = await open(query);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    plain.push(await page.evaluate(() => performance.getEntriesByName('varno-ready')[0].startTime));
    await page.done();
    page = await open(`${query}&stop=${stops}`);
    await page.waitForFunction(() => window.stops.length >= 1, null, { timeout: 120000 });
    link.push(await page.evaluate(() => window.stops[0].painted));
    await page.done();
  }
  row('ready for a click, the plain page (median of 7)', `${median(plain).toFixed(0)} ms`, '');
  row(
    `ready at the last of its ${stops} stops, a link (median of 7)`,
    `${median(link).toFixed(0)} ms`,
    `<= ${(median(plain) + 300).toFixed(0)} ms`,
  );
} finally {
  await browser.close();
  server.close();
}
