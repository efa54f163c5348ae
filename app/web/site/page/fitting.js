// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of layout and its fitting to the screen. The window's layout
// with a mouse on a screen wide enough for its text at the size it was
// drawn for, its area scaled to the viewport; on a touch screen or a
// narrower one, the touch layout (style.css), fitted here. Decided again
// whenever either changes, so turning a phone switches layouts in the
// middle of a run.
const VarnoFitting = (function () {
  'use strict';
  const area = VarnoElements.area;
  let facts = null;
  let windowLayout = null;
  // The page's width the touch layout was last fitted to: the browser tells
  // of a turn by a resize event a frame or more after the page has its new
  // width.
  let fittedWidth = 0;
  // `measure`: the screen may have changed (a turn, a resize, a switch of
  // layouts), so the page is measured anew.
  function fit(measure) {
    if (!windowLayout) return;
    const touch = !windowLayout.matches;
    document.documentElement.classList.toggle('touch', touch);
    if (touch) {
      fitTouch(measure !== false);
      return;
    }
    const scale = Math.min(window.innerWidth / facts.width, window.innerHeight / facts.height);
    area.style.transform = 'scale(' + scale + ')';
    area.style.left = Math.max(0, (window.innerWidth - facts.width * scale) / 2) + 'px';
    area.style.top = Math.max(0, (window.innerHeight - facts.height * scale) / 2) + 'px';
  }
  window.addEventListener('resize', fit);
  let refitDue = false;
  function refitSoon() {
    if (refitDue) return;
    refitDue = true;
    requestAnimationFrame(function () {
      refitDue = false;
      fit(false);
    });
  }

  // The touch layout's stepping view is as high as the screen: the bars,
  // the counters, the band of the listing and the stepping buttons (and on
  // a tablet the watch) are seen together, with no scrolling between two
  // taps. Upright they lie in one column, the bar area stretched to the
  // width and in height to what the rest leaves; sideways the bar area
  // takes the screen's height on the left. The bar area keeps its own
  // coordinates (the program moves the bars in them) and is only drawn
  // stretched.
  // Lines of the listing in the band, at the least: the current one and two
  // either side, each wrapped once at most (down to 320 px wide).
  const BAND_LINES = 5;
  const WRAPPED_LINE = 32;
  // The watch in view holds its most rows (six) and its header.
  const WATCH_HEIGHT = 170;
  // While nothing stands in the auxiliary rows or the temporary slot, the
  // bar area shows the sorted row alone, down to where the first auxiliary
  // row's caption begins.
  let sortedRowOnly = true;
  function sortedRowEnd() {
    const caption = VarnoElements.named('firstAuxRowCaption');
    return caption ? parseFloat(caption.style.top) : 0;
  }
  // The page's measures the fit needs, taken when the screen changes: while
  // the page opens it holds next to nothing, and a fit in the middle of a
  // run, or in the frame after opening, then lays nothing out by itself.
  // The heights are the touch layout's own (style.css).
  let measures = null;
  function fitTouch(measure) {
    area.style.transform = area.style.left = area.style.top = '';
    const root = document.documentElement;
    if (measure || !measures) {
      const style = getComputedStyle(root);
      const length = function (name) {
        return parseFloat(style.getPropertyValue(name));
      };
      const vv = window.visualViewport;
      measures = {
        // The screen's height at the scale the page is laid out for: a
        // pinch zoom changes nothing here.
        height: vv ? vv.height * vv.scale : window.innerHeight,
        width: root.clientWidth,
        gap: length('--gap'),
        columnGap: length('--column-gap'),
        line: length('--line'),
        target: length('--target'),
      };
    }
    const barArea = VarnoElements.barArea();
    if (!barArea) return;
    const h = measures.height;
    fittedWidth = measures.width;
    const pad = measures.gap,
      rowGap = measures.gap,
      columnGap = measures.columnGap;
    const sideways = fittedWidth > h;
    const roomy = Math.min(fittedWidth, h) >= 600;
    // What the view holds besides the bars and the band (the counters'
    // row, the listing's caption, the stepping buttons; on a tablet the
    // watch's caption and the watch), with the gaps between them and a
    // gap's margin above and below.
    let fixed = 2 * measures.line + measures.target + 4 * rowGap;
    if (roomy) fixed += measures.line + WATCH_HEIGHT + 2 * rowGap;
    const rowOne = sortedRowEnd();
    const single = sortedRowOnly && rowOne > 0;
    const width = parseFloat(barArea.style.width);
    const rows = single ? rowOne : parseFloat(barArea.style.height);
    const band = BAND_LINES * WRAPPED_LINE + 2;
    const inner = fittedWidth - 2 * pad;
    let kx, ky, left;
    if (sideways) {
      // The right-hand column wide enough for the stepping buttons and the
      // listing's lines, the rest for the bars.
      const right = Math.max(320, Math.min(0.55 * (inner - columnGap), 560));
      const barsWidth = inner - columnGap - right;
      area.style.setProperty('--bars-w', barsWidth + 'px');
      kx = Math.min(1.5, barsWidth / width);
      ky = Math.max(0.3, Math.min(2 * kx, 1.5, (h - 2 * rowGap) / rows));
      left = h - fixed;
    } else {
      kx = Math.min(1.5, inner / width);
      ky = Math.max(0.3, Math.min(2 * kx, 1.5, (h - fixed - rowGap - band) / rows));
      left = h - fixed - rowGap - Math.floor(rows * ky);
    }
    root.classList.toggle('sideways', sideways);
    root.classList.toggle('roomy', roomy);
    barArea.classList.toggle('single-row', single);
    barArea.style.setProperty('--sorted-row', rowOne + 'px');
    area.style.setProperty('--band', Math.max(band, Math.floor(left)) + 'px');
    area.style.setProperty('--watch', WATCH_HEIGHT + 'px');
    barArea.style.setProperty('--kx', kx);
    barArea.style.setProperty('--ky', ky);
    barArea.style.setProperty('--shrink-x', width * (kx - 1) + 'px');
    barArea.style.setProperty('--shrink-y', Math.floor(rows * ky) - rows + 'px');
    const finish = VarnoElements.named('finish');
    if (finish && !finish.disabled) present();
  }

  // Brings the stepping view into the screen as a run starts and at every
  // stop, wherever the student had scrolled meanwhile: the view's top to
  // the screen's top, in one step. Not while the page is zoomed in: the
  // student is looking where they chose. `whenQuiet`: a scroll has the
  // whole screen drawn anew, and the first frames of a run (its new
  // listing, its first glides) are already the busiest; drawn among them,
  // it made tasks too long for a slow phone. As a run starts the view is
  // scrolled at the first moment the page has no frame to draw (the run's
  // first pause), within a second at the latest.
  let presenting = false;
  // An idle moment this long has no frame due in it (the browser gives 50 ms
  // at most, and a frame comes every 16 ms while anything moves).
  const QUIET_MS = 40;
  function present(whenQuiet) {
    if (presenting || !document.documentElement.classList.contains('touch')) return;
    presenting = true;
    if (!whenQuiet) {
      requestAnimationFrame(scrollIntoPlace);
    } else if (window.requestIdleCallback) {
      const latest = performance.now() + 1000;
      // A timeout of 0 would be none at all.
      const quiet = function (idle) {
        const left = latest - performance.now();
        if (idle.didTimeout || left < 1 || idle.timeRemaining() >= QUIET_MS) scrollIntoPlace();
        else requestIdleCallback(quiet, { timeout: left });
      };
      requestIdleCallback(quiet, { timeout: 1000 });
    } else {
      // Without idle moments to wait for: at least not in the frame that
      // draws the run's new listing.
      requestAnimationFrame(function () {
        requestAnimationFrame(scrollIntoPlace);
      });
    }
  }
  function scrollIntoPlace() {
    presenting = false;
    const vv = window.visualViewport;
    if ((vv && vv.scale > 1.01) || !document.documentElement.classList.contains('touch')) return;
    const barArea = VarnoElements.barArea();
    const top = Math.round(barArea.getBoundingClientRect().top + window.scrollY - measures.gap);
    if (Math.abs(window.scrollY - top) >= 1) window.scrollTo({ top: top, behavior: 'instant' });
  }

  // Whether a bar that is no empty slot stands below the sorted row.
  function belowSortedRow() {
    const rowOne = sortedRowEnd();
    return Array.prototype.some.call(VarnoElements.barArea().querySelectorAll('.bar:not(.face)'), function (bar) {
      return parseFloat(bar.style.top) + parseFloat(bar.style.height) > rowOne;
    });
  }

  return {
    configure: function (given) {
      facts = given;
      windowLayout = window.matchMedia('(pointer: fine) and (min-width: ' + facts.width + 'px)');
      windowLayout.addEventListener('change', fit);
      fit();
    },
    refitSoon: refitSoon,
    fittedWidth: function () {
      return fittedWidth;
    },
    // A bar leaves the sorted row, or an empty slot comes up into it: the
    // other rows are in use from now on.
    barMoved: function (bar, top) {
      if (sortedRowOnly && sortedRowEnd() > 0 && top + parseFloat(bar.style.height) > sortedRowEnd()) {
        sortedRowOnly = false;
        fit(false);
      }
    },
    // A button came on, once the page is open.
    cameOn: function (el) {
      if (document.documentElement.dataset.ready !== 'true') return;
      // A run starts: Finish comes on. The sorted row is shown alone while
      // the other rows hold nothing.
      if (el === VarnoElements.named('finish')) {
        present(true);
        if (!sortedRowOnly && !belowSortedRow()) {
          sortedRowOnly = true;
          fit(false);
        }
      }
      // A stop: Next comes on while the run waits.
      if (el === VarnoElements.named('next') && VarnoInput.busy()) present();
    },
  };
})();
