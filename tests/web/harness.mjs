// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test needs: the built site served on a free local port
// by a server of the test's own, and Debian's chromium driven headless by
// playwright-core (which never fetches a browser of its own here).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// Debian 12's node (18) has no import.meta.dirname.
const here = path.dirname(fileURLToPath(import.meta.url));
import { chromium } from 'playwright-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

export const site = process.env.VARNO_WEB_SITE || path.resolve(here, '../../build/web');
export const chromiumPath = process.env.VARNO_CHROMIUM || '/usr/bin/chromium';

// Serves the site's files, nothing else; resolves to the server's address.
// `gzip`: compressed for a browser that accepts it, as most web servers
// send text and WebAssembly.
export async function serve(dir = site, { gzip = false } = {}) {
  const server = createServer(async (req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' };
      if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        headers['Content-Encoding'] = 'gzip';
        res.writeHead(200, headers).end(gzipSync(body, { level: 9 }));
      } else res.writeHead(200, headers).end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

const axePath = path.resolve(here, '../../node_modules/axe-core/axe.min.js');

// Every violation axe-core finds, with the elements it names.
export async function audit(page) {
  await page.addScriptTag({ path: axePath });
  const result = await page.evaluate(() =>
    axe.run(document, {
      resultTypes: ['violations'],
    }),
  );
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Chromium without the background traffic it would otherwise send (the
// machines' network is closed).
export const chromiumOptions = {
  executablePath: chromiumPath,
  headless: true,
  args: [
    '--headless',
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
};

// The page speaks the first of the browser's languages it knows; the tests
// read it in Russian, as it was written, unless they ask for another.
export const russian = { locale: 'ru-RU' };

// playwright-core gives every launch a fresh profile of its own and
// removes it at close. Its pages are Russian unless given another locale.
export async function launch() {
  const browser = await chromium.launch(chromiumOptions);
  const newContext = browser.newContext.bind(browser);
  const newPage = browser.newPage.bind(browser);
  browser.newContext = (options = {}) => newContext({ ...russian, ...options });
  browser.newPage = (options = {}) => newPage({ ...russian, ...options });
  return browser;
}

// One server and one browser for a test file; `open` gives a fresh page at
// the site with the given query, ready for a click.
export async function start() {
  const { server, url } = await serve();
  const browser = await launch();
  const contexts = [];
  return {
    url,
    browser,
    // `mobile`: a phone's or a tablet's browser, as Playwright emulates one
    // (a touch screen, the viewport meta tag honoured).
    async open(
      query = '',
      { width = 1015, height = 711, scale = 1, init, colorScheme = 'light', mobile = false, locale } = {},
    ) {
      const context = await browser.newContext({
        ...(locale ? { locale } : {}),
        viewport: { width, height },
        deviceScaleFactor: scale,
        colorScheme,
        isMobile: mobile,
        hasTouch: mobile,
      });
      contexts.push(context);
      const page = await context.newPage();
      if (init) await page.addInitScript(init);
      const messages = [];
      page.on('console', (m) => messages.push(m.text()));
      page.on('pageerror', (e) => messages.push('page error: ' + e.message));
      page.messages = messages;
      await page.goto(url + query);
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      return page;
    },
    async stop() {
      await browser.close();
      await new Promise((ok) => server.close(ok));
    },
  };
}
