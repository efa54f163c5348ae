// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a whole: the facts the module tells it, the document's
// language, title and address, and the start once the module is loaded.
const VarnoPage = (function () {
  'use strict';
  let facts = null;
  // The address a stop asked for, until it is written.
  let addressDue = null;
  return {
    configure: function (given) {
      facts = given;
      VarnoElements.configure(facts);
      VarnoFitting.configure(facts);
    },
    facts: function () {
      return facts;
    },
    // The browser's languages, best first.
    languages: function () {
      return navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    },
    // The page's language as screen readers and search engines read it, and
    // its title.
    setLanguage: function (language, title) {
      document.documentElement.lang = language;
      document.title = title;
      const main = document.getElementById('window');
      main.setAttribute('aria-label', title);
      const heading = main.querySelector('h1');
      if (heading) heading.textContent = title;
      // Installed, the page is named in its language too (manifest.<lang>.webmanifest).
      const manifest = document.querySelector('link[rel=manifest]');
      if (manifest && language !== 'ru') manifest.href = 'manifest.' + language + '.webmanifest';
    },
    // Rewriting the address costs the browser several milliseconds: it is
    // done a moment later, out of the stop's frame, the last of a burst of
    // stops only.
    replaceAddress: function (query) {
      const due = addressDue;
      addressDue = '?' + query;
      if (due) return;
      setTimeout(function () {
        history.replaceState(history.state, '', addressDue);
        addressDue = null;
      }, 100);
    },
    // Opens the program once the module is loaded.
    open: async function () {
      await VarnoInput.open(window.location.search);
      performance.mark('varno-ready');
      document.documentElement.dataset.ready = 'true';
      VarnoInput.drain();
      VarnoPriming.start();
    },
  };
})();

// The module's script reads its settings from here as it loads, and says
// when it is ready.
var Module = {
  onRuntimeInitialized: function () {
    performance.mark('varno-module');
    VarnoPage.open().then(VarnoOffline.keep);
  },
};
