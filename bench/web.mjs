// SPDX-License-Identifier: GPL-3.0-or-later
// The page's performance figures in headless chromium on localhost, as rows
// of the page's table in docs/performance.md: transfer size, time to ready, long
// tasks during a run, the glide pace, timers at rest, WebAssembly memory; on a
// phone's budget the first and the repeat visit, long tasks and the glide pace.
// Usage: node bench/web.mjs <site dir> [--phone: the phone's figures only]
import { readdirSync, readFileSync } from 'node:fs';
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { serve, launch } from '../tests/web/harness.mjs';
import { phone as phoneScreen, settled, tapWhereItStands } from './phone.mjs';

const site = path.resolve(process.argv[2] || 'build/web');
const phoneOnly = process.argv.includes('--phone');
const row = (figure, measured, target) =>
  console.log(`| ${figure.padEnd(60)} | ${String(measured).padStart(14)} | ${target.padEnd(13)} |`);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor((xs.length - 1) / 2)];

// Counts every timer and frame callback the page asks for, from its first line.
const countTimers = () => {
  window.timersSet = 0;
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
    const original = window[name].bind(window);
    window[name] = (...args) => {
      ++window.timersSet;
      return original(...args);
    };
  }
  window.longTasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longTasks.push([e.startTime - (window.since || 0), e.duration]);
  }).observe({ type: 'longtask', buffered: true });
};

const { server, url } = await serve(site);

// The site compressed with gzip by the tests' own server.
async function nodeServer(dir) {
  const { server, url } = await serve(dir, { gzip: true });
  return { url, close: () => new Promise((ok) => server.close(ok)) };
}

// The site served as scripts/web.sh serves it: Python's http.server on a
// free local port.
async function pythonServer(dir) {
  const probe = createServer();
  await new Promise((ok) => probe.listen(0, '127.0.0.1', ok));
  const port = probe.address().port;
  await new Promise((ok) => probe.close(ok));
  const child = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1'], {
    cwd: dir,
    stdio: 'ignore',
  });
  const address = `http://127.0.0.1:${port}/`;
  for (let tries = 0; ; ++tries) {
    try {
      await fetch(address);
      break;
    } catch (e) {
      if (tries > 100) throw e;
      await new Promise((ok) => setTimeout(ok, 50));
    }
  }
  return { url: address, close: async () => child.kill() };
}

// In the page: every bar's move stamped as it lands, into window.moves.
function stampMoves() {
  window.moves = [];
  new MutationObserver((records) => {
    const t = performance.now();
    for (const r of records) if (r.target.classList.contains('bar')) window.moves.push([r.target.id, t]);
  }).observe(document.getElementById('barArea'), { subtree: true, attributes: true, attributeFilter: ['style'] });
}

const browser = await launch();
async function open(query, init) {
  const context = await browser.newContext({ viewport: { width: 1015, height: 711 } });
  const page = await context.newPage();
  if (init) await page.addInitScript(init);
  await page.goto(url + query);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  page.done = () => context.close();
  return page;
}
const until = (page, f, timeout = 600000) => page.waitForFunction(f, null, { timeout, polling: 50 });

try {
  if (!phoneOnly) await desktop();
  await phone();
} finally {
  await browser.close();
  server.close();
}

async function desktop() {
  console.log(`Page figures, ${new Date().toISOString().slice(0, 10)}, headless chromium, localhost`);
  console.log();
  row('figure', 'measured', 'target');
  row('----', '----', '----');

  const files = readdirSync(site);
  const gz = files.reduce((sum, f) => sum + gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length, 0);
  row(`transfer size of build/web/, gzip -9 (${files.length} files)`, `${(gz / 1024).toFixed(1)} KB`, '<= 300 KB');

  // Navigation to the page ready for a click, each time in a fresh
  // context (nothing cached).
  const ready = [],
    parsed = [],
    module = [];
  for (let n = 0; n < 15; ++n) {
    const page = await open('');
    const t = await page.evaluate(() => [
      performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd,
      performance.getEntriesByName('varno-module')[0].startTime,
      performance.getEntriesByName('varno-ready')[0].startTime,
    ]);
    parsed.push(t[0]);
    module.push(t[1]);
    ready.push(t[2]);
    await page.done();
  }
  row('navigation to ready for a click (median of 15)', `${median(ready).toFixed(0)} ms`, '<= 300 ms');
  row('  of which: navigation to the page parsed, scripts run (median)', `${median(parsed).toFixed(0)} ms`, '');
  row('  of which: navigation to the module instantiated (median)', `${median(module).toFixed(0)} ms`, '');

  // A real-time run: shell on the first shuffle at speed 1, watched for
  // its first 20 s, then Finish and the silent completion.
  {
    const page = await open('?entry=shell&input=random', countTimers);
    await page.evaluate(() => {
      window.longTasks = [];
      window.since = performance.now();
    });
    await page.getByRole('button', { name: 'Запустить' }).click();
    await page.waitForTimeout(20000);
    await page.getByRole('button', { name: 'Завершить' }).click();
    await until(page, () => !document.getElementById('start').disabled);
    await longTasksRow(page, 'tasks over 50 ms in 20 s of a run and its Finish');
    await page.done();
  }

  // The glide pace: bubble on a descending row at speed 1, whose first
  // exchanges are neighbour glides of 17 ticks. Each bar's moves are
  // stamped as they land; from the first move to the last the glide spans
  // its frames' ticks (the first frame repeats the starting place).
  {
    const page = await open('?entry=bubble&input=desc');
    await page.evaluate(stampMoves);
    await page.getByRole('button', { name: 'Запустить' }).click();
    await page.waitForTimeout(9000);
    await page.getByRole('button', { name: 'Завершить' }).click();
    const ratios = pace(await page.evaluate(() => window.moves));
    row(
      `glide pace, neighbours, wall time over ticks (median of ${ratios.length})`,
      median(ratios).toFixed(3),
      '1 +- 0.03',
    );
    await page.done();
  }

  // At rest: after a run has ended and its highlights have faded, nothing
  // asks for a timer or a frame.
  {
    const page = await open('?entry=bubble&clock=virtual', countTimers);
    await page.getByRole('button', { name: 'Запустить' }).click();
    await until(page, () => !document.getElementById('start').disabled);
    await page.waitForTimeout(3000);
    const before = await page.evaluate(() => window.timersSet);
    await page.waitForTimeout(10000);
    const after = await page.evaluate(() => window.timersSet);
    row('timers and frame callbacks asked for in 10 s at rest', after - before, '0');
    const memory = await page.evaluate(() => Module.HEAP8.buffer.byteLength);
    row('WebAssembly memory after a run', `${(memory / 2 ** 20).toFixed(1)} MB`, '<= 16 MB');
    await page.done();
  }
}

// A mid-range phone, as Lighthouse's mobile preset emulates one: the
// processor slowed four times, slow 4G (150 ms round trip, 1.6 Mbit/s
// down, 750 kbit/s up), a 390 x 844 screen at device-pixel ratio 3.
async function phone() {
  console.log();
  console.log("On a phone's budget: CPU slowed 4 x, slow 4G, 390 x 844 touch screen");
  console.log();
  row('figure', 'measured', 'target');
  row('----', '----', '----');
  const slowed = async (page, network) => {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    if (network) {
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: 150,
        downloadThroughput: (1.6e6 / 8) * 0.9,
        uploadThroughput: (750e3 / 8) * 0.9,
      });
    }
    return cdp;
  };
  const phoneContext = () => browser.newContext(phoneScreen);
  // Ready for a tap: Start and the chooser can be used, as an observer put
  // in before the page's own scripts sees it. It tells the bench through a
  // DevTools binding: waiting with page.waitForFunction would put
  // Playwright's own script (hundreds of kilobytes) into the page while it
  // loads, which at 4 x held up the page's start by some 300 ms.
  const watchReady = () => {
    new MutationObserver(() => {
      const start = document.getElementById('start');
      const chooser = document.querySelector('#window select');
      if (!window.readyAt && start && !start.disabled && chooser && chooser.options.length && !chooser.disabled) {
        window.readyAt = performance.now();
        window.varnoReadyAt(String(window.readyAt));
      }
    }).observe(document, { childList: true, subtree: true, attributes: true });
  };
  const visit = async (context, address) => {
    const page = await context.newPage();
    const cdp = await slowed(page, true);
    await cdp.send('Runtime.enable');
    await cdp.send('Runtime.addBinding', { name: 'varnoReadyAt' });
    const ready = new Promise((resolve, reject) => {
      const late = setTimeout(() => reject(new Error(`not ready in 60 s: ${address}`)), 60000);
      cdp.on('Runtime.bindingCalled', (e) => {
        if (e.name !== 'varnoReadyAt') return;
        clearTimeout(late);
        resolve();
      });
    });
    await page.goto(address);
    await ready;
    return page;
  };

  // A student's first visit, in a fresh context (nothing cached), and their
  // next: the first tab closed once the site's service worker is active, the
  // page opened again in a new one. Served as scripts/web.sh serves the site
  // (Python's http.server, uncompressed), and compressed as most web
  // servers send it.
  for (const gzip of [false, true]) {
    const s = gzip ? await nodeServer(site) : await pythonServer(site);
    const first = [],
      repeat = [],
      drawn = [];
    for (let n = 0; n < 5; ++n) {
      const context = await phoneContext();
      await context.addInitScript(watchReady);
      const page = await visit(context, s.url + '?entry=insertion&input=random');
      first.push(await page.evaluate(() => window.readyAt));
      // The worker is registered once the page is ready; it keeps the
      // site's files over the same slow network before it is active.
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await page.close();
      const again = await visit(context, s.url + '?entry=insertion&input=random');
      if (await again.evaluate(() => navigator.serviceWorker.controller !== null)) {
        repeat.push(await again.evaluate(() => window.readyAt));
        // And when the browser first drew it.
        await again.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length);
        drawn.push(await again.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
      }
      await context.close();
    }
    await s.close();
    const how = gzip ? 'gzip' : 'uncompressed';
    const each = (xs) => xs.map((x) => x.toFixed(0)).join(' / ');
    row(`first visit to ready for a tap, ${how} (median of 5)`, `${median(first).toFixed(0)} ms`, '<= 2500 ms');
    row(`  each: ${each(first)} ms`, '', '');
    row(
      `repeat visit from the service worker, ${how} (median of ${repeat.length})`,
      repeat.length ? `${median(repeat).toFixed(0)} ms` : 'no worker',
      '<= 1000 ms',
    );
    row(`  each: ${each(repeat)} ms`, '', '');
    row(`  drawn first (first contentful paint, median)`, `${median(drawn).toFixed(0)} ms`, '');
  }

  // A real-time run in the touch layout at 4 x: long tasks from Start on,
  // and the glide pace (bubble's neighbour glides from a descending row).
  // Nothing of Playwright's own runs in the page here (phone.mjs says why).
  {
    const context = await phoneContext();
    const page = await context.newPage();
    await page.addInitScript(countTimers);
    await page.goto(url + '?entry=bubble&input=desc');
    await settled(page, () => document.documentElement.dataset.ready === 'true');
    // A finger's taps where the buttons are, found before the slowdown (with
    // the page at its top).
    const start = await tapWhereItStands(page, 'start'),
      finish = await tapWhereItStands(page, 'finish');
    await slowed(page, false);
    await page.evaluate(() => {
      window.longTasks = [];
      window.since = performance.now();
    });
    await page.evaluate(stampMoves);
    await start();
    await page.waitForTimeout(15000);
    // Finish stands above the stepping view, which the page scrolled into
    // place as the run began: the student scrolls back up, then taps it.
    await page.evaluate(() => window.scrollTo(0, 0));
    await finish();
    await settled(page, () => !document.getElementById('start').disabled);
    await longTasksRow(page, 'tasks over 50 ms in 15 s of a run and its Finish, at 4 x');
    const ratios = pace(await page.evaluate(() => window.moves));
    row(
      `glide pace at 4 x, neighbours, wall time over ticks (median of ${ratios.length})`,
      median(ratios).toFixed(3),
      '1 +- 0.05',
    );
    await context.close();
  }
}

// The tasks over 50 ms the page saw since its list was last emptied, as a row.
async function longTasksRow(page, figure) {
  const tasks = await page.evaluate(() => window.longTasks);
  const longest = Math.max(...tasks.map(([, d]) => d));
  row(figure, `${tasks.length}` + (tasks.length ? ` (max ${longest.toFixed(0)} ms)` : ''), '0');
  // When, from the tap: what the task belonged to.
  if (tasks.length) row(`  at ${tasks.map(([t, d]) => `+${t.toFixed(0)} ms (${d.toFixed(0)})`).join(', ')}`, '', '');
}

// Each glide's wall time over its ticks, from its bars' stamped moves:
// moves of one bar less than 100 ms apart belong to one glide.
function pace(moves) {
  const glides = new Map();
  const ratios = [];
  for (const [id, t] of moves) {
    const g = glides.get(id);
    if (g && t - g.last < 100) {
      g.last = t;
      ++g.frames;
      continue;
    }
    if (g && g.frames > 1) ratios.push((g.last - g.first) / ((g.frames - 1) * 15.625));
    glides.set(id, { first: t, last: t, frames: 1 });
  }
  return ratios;
}
