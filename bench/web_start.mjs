// SPDX-License-Identifier: GPL-3.0-or-later
// The first Start on a phone's budget (390 x 844 touch screen, CPU slowed
// 4 x), on one site or several taking turns: in how many runs a task over
// 50 ms came in the 4 s after a tap on Start right after opening, and what
// each long frame spent its time on (Long Animation Frames). One run says
// little on a busy machine; twenty per site, taking turns, tell two builds
// apart. bench/tap-floor is a page whose Start does next to nothing: its
// runs show the tasks the browser itself makes of a tap on this machine,
// which no page can go below.
// A faster machine than the phone's budget was set on shows nothing at 4 x;
// --rate R slows the processor R times instead, to see how much room is left.
// Usage: node bench/web_start.mjs <site dir> [<site dir> ...] [runs, 20] [--rate R, 4]
//   e.g. node bench/web_start.mjs bench/tap-floor build/web
import path from 'node:path';
import { serve, launch } from '../tests/web/harness.mjs';
import { phone, settled, tapWhereItStands } from './phone.mjs';

const args = process.argv.slice(2);
const rateAt = args.indexOf('--rate');
const rate = rateAt < 0 ? 4 : Number(args[rateAt + 1]);
if (rateAt >= 0) args.splice(rateAt, 2);
const runs = Number(args.find((a) => /^\d+$/.test(a)) || 20);
const sites = args.filter((a) => !/^\d+$/.test(a)).map((s) => path.resolve(s));
if (!sites.length || !(rate >= 1)) {
  console.error('usage: node bench/web_start.mjs <site dir> [<site dir> ...] [runs] [--rate R >= 1]');
  process.exit(2);
}

// In the page from its first line: long tasks, and long frames with what
// ran in them, from `window.since` on.
function observe() {
  window.since = 0;
  window.longTasks = [];
  window.frames = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longTasks.push([e.startTime - window.since, e.duration]);
  }).observe({ type: 'longtask' });
  new PerformanceObserver((list) => {
    for (const e of list.getEntries())
      window.frames.push({
        at: Math.round(e.startTime - window.since),
        ms: Math.round(e.duration),
        styleAndLayout: Math.round(e.startTime + e.duration - e.styleAndLayoutStart),
        scripts: e.scripts.map((s) => `${s.invoker} ${Math.round(s.duration)}`).join(', '),
      });
  }).observe({ type: 'long-animation-frame' });
}

const browser = await launch();
const servers = await Promise.all(sites.map((s) => serve(s)));
const results = sites.map(() => []);
try {
  for (let n = 0; n < runs; ++n)
    for (const k of sites.map((_, j) => (n + j) % sites.length)) {
      const context = await browser.newContext(phone);
      const page = await context.newPage();
      await page.addInitScript(observe);
      await page.goto(servers[k].url + '?entry=bubble&input=desc');
      await settled(page, () => document.documentElement.dataset.ready === 'true');
      const start = await tapWhereItStands(page, 'start');
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      await page.evaluate(() => {
        window.longTasks = [];
        window.frames = [];
        window.since = performance.now();
      });
      await start();
      await page.waitForTimeout(4000);
      results[k].push(await page.evaluate(() => ({ tasks: window.longTasks, frames: window.frames })));
      await context.close();
    }
} finally {
  await browser.close();
  for (const s of servers) s.server.close();
}

for (const [k, site] of sites.entries()) {
  const mine = results[k].map((r) => ({ ...r, tasks: r.tasks.filter(([t]) => t >= 0) }));
  console.log(
    `${site}: at ${rate} x, a task over 50 ms in ${mine.filter((r) => r.tasks.length).length} of ${runs} runs`,
  );
  for (const r of mine)
    if (r.tasks.length) {
      console.log(`  tasks ${r.tasks.map(([t, d]) => `+${t.toFixed(0)} ms (${d.toFixed(0)})`).join(', ')}`);
      for (const f of r.frames.filter((f) => f.at >= -50))
        console.log(`    frame +${f.at} ms, ${f.ms} ms, style and layout ${f.styleAndLayout}: ${f.scripts}`);
    }
}
