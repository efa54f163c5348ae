// SPDX-License-Identifier: GPL-3.0-or-later
// The page after one visit, without a network: its service worker keeps
// every file of the site, so a reload with the network taken away opens the
// page, address options and all, and runs a whole sort; the browser finds
// it installable as an app. A rebuilt site (a file changed and the worker
// written again, as the build writes it) brings a new cache, and the old
// one goes. Where browsers allow no worker (plain http), the page still
// works and says why it is not kept.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { site, serve, chromiumOptions, russian } from './harness.mjs';
import { row0, counters, runToEnd, ascending } from './page_state.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const writeWorker = path.resolve(here, '../../app/web/service_worker.cmake');
const cmake = process.env.VARNO_CMAKE || 'cmake';
const WORKER = 'service-worker.js';

// A copy of the site, served by a server that notes every request it gets.
let dir, server, url, requests;
const profiles = [];
before(async () => {
  dir = mkdtempSync(path.join(tmpdir(), 'varno-site-'));
  cpSync(site, dir, { recursive: true });
  ({ server, url } = await serve(dir));
  requests = [];
  server.prependListener('request', (req) => requests.push(req.url));
});
after(async () => {
  await new Promise((ok) => server.close(ok));
  for (const d of [dir, ...profiles]) rmSync(d, { recursive: true, force: true });
});

// A browser profile of its own on disk, as a student's browser is: the
// browser offers to install only outside incognito windows.
async function browse() {
  const profile = mkdtempSync(path.join(tmpdir(), 'varno-profile-'));
  profiles.push(profile);
  const context = await chromium.launchPersistentContext(profile, {
    ...chromiumOptions,
    ...russian,
    viewport: { width: 1015, height: 711 },
  });
  const page = context.pages()[0] || (await context.newPage());
  page.messages = [];
  page.on('console', (m) => page.messages.push(m.text()));
  page.on('pageerror', (e) => page.messages.push('page error: ' + e.message));
  return { context, page };
}

const ready = (page) => page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null);
const version = () => readFileSync(path.join(dir, WORKER), 'utf8').match(/const VERSION = '(\w+)'/)[1];
const cacheName = () => `varno ${url} ${version()}`;
const caches = (page) => page.evaluate(() => caches.keys());
// What a cache holds, as paths on the server (null for no such cache;
// opening one would make it).
const kept = (page, name) =>
  page.evaluate(
    async (n) =>
      !(await caches.has(n)) ? null : (await (await caches.open(n)).keys()).map((r) => new URL(r.url).pathname).sort(),
    name,
  );
// The worker does its work in the background: asked again until it is done.
async function until(page, f, arg, timeout = 30000) {
  for (const end = Date.now() + timeout; !(await page.evaluate(f, arg));) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${f}`);
    await new Promise((ok) => setTimeout(ok, 50));
  }
}

test('after one visit the page opens and runs a whole sort without a network, and can be installed', async () => {
  const { context, page } = await browse();
  try {
    await page.goto(url + '?entry=bubble&input=desc&clock=virtual');
    await ready(page);
    await controlled(page);
    // Every file of the site folder, and the folder's own address.
    assert.deepEqual(await caches(page), [cacheName()]);
    const files = readdirSync(dir)
      .filter((f) => f !== WORKER)
      .map((f) => '/' + f);
    assert.deepEqual(await kept(page, cacheName()), ['/', ...files].sort());
    assert.ok(files.includes('/varno.wasm') && files.includes('/manifest.webmanifest'));

    const cdp = await context.newCDPSession(page);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.equal(JSON.parse(manifest.data).name, 'Программы сортировок');

    await context.setOffline(true);
    requests.length = 0;
    await page.reload();
    await ready(page);
    await runToEnd(page);
    assert.deepEqual(await counters(page), { comparisons: '650', exchanges: '325' });
    assert.deepEqual(await row0(page), ascending);

    // Other options, an address not visited before: the same page.
    await page.goto(url + '?entry=shell&input=desc');
    await ready(page);
    assert.equal(await page.evaluate(() => document.getElementById('chooser').selectedOptions[0].textContent), 'Шелла');
    assert.deepEqual(await row0(page), [...ascending].reverse());
    assert.deepEqual(requests, [], 'nothing reached the server');
    assert.deepEqual(page.messages, []);
  } finally {
    await context.close();
  }
});

test('a rebuilt site brings a new cache, and the old one is deleted', async () => {
  const rewrite = () => execFileSync(cmake, [`-DSITE=${dir}`, '-P', writeWorker], { stdio: 'pipe' });
  const worker = () => readFileSync(path.join(dir, WORKER), 'utf8');
  const { context, page } = await browse();
  try {
    await page.goto(url);
    await ready(page);
    await controlled(page);
    const old = cacheName();
    assert.deepEqual(await caches(page), [old]);

    // The same files make the same worker: nothing to replace.
    const built = worker();
    rewrite();
    assert.equal(worker(), built);

    const index = path.join(dir, 'index.html');
    // A changed file, marked so the page shows which build it came from (the
    // title is the program's to set).
    const mark = 'новая сборка';
    writeFileSync(
      index,
      readFileSync(index, 'utf8').replace('</title>', `</title>\n<meta name="varno-build" content="${mark}">`),
    );
    const build = (page) =>
      page.evaluate(() => document.querySelector('meta[name="varno-build"]')?.getAttribute('content') ?? '');
    rewrite();
    const fresh = cacheName();
    assert.notEqual(fresh, old);

    // The visit after the build still gets the old files (the old worker
    // answers) and finds the new worker, which takes over and clears out.
    await page.reload();
    await ready(page);
    assert.equal(await build(page), '');
    await until(page, (name) => caches.keys().then((k) => k.length === 1 && k[0] === name), fresh);
    assert.ok(
      (
        await page.evaluate((name) => caches.match('index.html', { cacheName: name }).then((r) => r.text()), fresh)
      ).includes(mark),
    );

    // The next visit is the new build's, also without a network.
    await context.setOffline(true);
    await page.reload();
    await ready(page);
    assert.equal(await build(page), mark);
    assert.deepEqual(await caches(page), [fresh]);
    assert.deepEqual(page.messages, []);
  } finally {
    await context.close();
  }
});

test('on a plain http address other than localhost the page works and says once why it is not kept', async () => {
  const browser = await chromium.launch({
    ...chromiumOptions,
    args: [...chromiumOptions.args, '--host-resolver-rules=MAP classroom.test 127.0.0.1'],
  });
  try {
    const page = await browser.newPage(russian);
    const messages = [];
    page.on('console', (m) => messages.push(m.text()));
    await page.goto(url.replace('127.0.0.1', 'classroom.test') + '?entry=bubble&input=desc&clock=virtual');
    await ready(page);
    assert.equal(await page.evaluate(() => window.isSecureContext), false);
    await runToEnd(page);
    assert.deepEqual(await counters(page), { comparisons: '650', exchanges: '325' });
    assert.equal(messages.length, 1, messages.join(' | '));
    assert.match(messages[0], /^varno: .*https.*localhost/);
  } finally {
    await browser.close();
  }
});
