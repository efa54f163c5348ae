// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows, read back as a user sees it.

// Row 0 from the bars standing in it: every bar whose bottom edge is row
// 0's (233 px into the bar area), left to right, as the value its height
// shows (8 v + 1 px). Read in the window's own pixels, whatever the scale.
export async function row0(page) {
  return page.evaluate(() => {
    const area = document.getElementById('barArea');
    return [...area.querySelectorAll('.bar')]
      .filter((b) => b.offsetTop + b.offsetHeight === 233 && !b.classList.contains('face'))
      .sort((a, b) => a.offsetLeft - b.offsetLeft)
      .map((b) => (b.offsetHeight - 1) / 8);
  });
}

export async function counters(page) {
  return {
    comparisons: await page.locator('#comparisons').textContent(),
    exchanges: await page.locator('#exchanges').textContent(),
  };
}

export const button = (page, name) => page.getByRole('button', { name, exact: true });

// In the page: no command runs (Start is enabled) and every input given has
// been taken (a tap or a click is handed to the program a task after it).
export function ended() {
  return !document.getElementById('start').disabled && VarnoTest.pause().queued === 0;
}

// Clicks Start and waits for the run's end.
export async function runToEnd(page, timeout = 120000) {
  await button(page, 'Запустить').click();
  await page.waitForFunction(ended, null, { timeout, polling: 50 });
}

// The listing's current line, as marked for assistive technology.
export async function currentLine(page) {
  return page.evaluate(() => {
    const item = document.querySelector('#listing li[aria-current="true"]');
    return item ? [...item.parentNode.children].indexOf(item) : -1;
  });
}

export const ascending = Array.from({ length: 26 }, (_, i) => i + 1);

// Waits for a routine's own pause (the long ones: bubble sleeps 150 ms, at
// a quarter of the speed 600 ms) with time left, acts (a click, a key), and
// reads the page before that pause ends. Returns null when the action
// missed the pause.
export async function actDuringPause(page, act) {
  await page.waitForFunction(() => VarnoTest.pause().going && VarnoTest.pause().left > 300, null, { polling: 5 });
  const before = await page.evaluate(() => VarnoTest.pause());
  await act();
  const during = await page.evaluate(() => ({
    pause: VarnoTest.pause(),
    pauseEnabled: !document.getElementById('pause').disabled,
    counters: [document.getElementById('comparisons').textContent, document.getElementById('exchanges').textContent],
    ticked: document.querySelectorAll('#listing input')[9].checked,
  }));
  if (during.pause.count !== before.count || !during.pause.going) return null;
  return during;
}

// In the page: the touch layout's stepping view is in place, its top a gap
// below the screen's, or the page scrolled to its end.
export function stepViewInPlace() {
  const top = document.getElementById('barArea').getBoundingClientRect().top;
  const gap = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--gap'));
  const end = document.documentElement.scrollHeight - innerHeight;
  return Math.abs(top - gap) < 1 || scrollY >= end - 1;
}
