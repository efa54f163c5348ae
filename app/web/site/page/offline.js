// SPDX-License-Identifier: GPL-3.0-or-later
// Once the page is ready (so that it never delays the first click), the
// site's service worker is registered: it keeps every file of the site for
// visits without a network. A newer build's worker, found as the page was
// loading, is told to take over now that this page has all its files.
const VarnoOffline = (function () {
  'use strict';
  function keep() {
    // Only secure origins (https, localhost) have service workers.
    if (!('serviceWorker' in navigator)) {
      console.info('varno: the page is kept for use without a network only when served over https or from localhost');
      return;
    }
    const takeOver = function (worker) {
      if (!worker) return;
      const ask = function () {
        if (worker.state === 'installed') worker.postMessage('take-over');
      };
      ask();
      worker.addEventListener('statechange', ask);
    };
    navigator.serviceWorker.register('service-worker.js').then(
      function (registration) {
        takeOver(registration.waiting || registration.installing);
        registration.addEventListener('updatefound', function () {
          takeOver(registration.installing);
        });
      },
      function (error) {
        console.warn('varno: the page is not kept for use without a network here: ' + error.message);
      },
    );
  }
  return { keep: keep };
})();
