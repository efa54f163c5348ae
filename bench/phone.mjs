// SPDX-License-Identifier: GPL-3.0-or-later
// The phone the page's benchmarks emulate, and how they act on it without
// Playwright's own script in the page: its locators and page.waitForFunction
// put that script in, and it listens on the window to every touch, pointer
// and mouse event, which at 4 x alone made a tap's task longer than 50 ms.
// page.evaluate leaves nothing behind.

// A 390 x 844 touch screen at device-pixel ratio 3, as Lighthouse's mobile
// preset has it.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Waits until `f`, run in the page, is true.
export async function settled(page, f) {
  for (const given = Date.now() + 600000; !(await page.evaluate(f));) {
    if (Date.now() > given) throw new Error(`not so in 10 min: ${f}`);
    await new Promise((ok) => setTimeout(ok, 20));
  }
}

// A finger's tap where the element stands now, to be made later.
export async function tapWhereItStands(page, id) {
  const at = await page.evaluate((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 };
  }, id);
  return () => page.touchscreen.tap(at.x, at.y);
}
