// SPDX-License-Identifier: GPL-3.0-or-later
// The page's entry points. The page's script calls them only while no
// command runs (a command may suspend in a pause, and nothing may enter the
// module then); what the user does meanwhile it queues, and the program
// takes it in at its next message processing.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <emscripten/emscripten.h>

#include "algorithms/entries.h"
#include "algorithms/listing.h"
#include "app/bar_names.h"
#include "app/command.h"
#include "app/headless.h"
#include "app/identity.h"
#include "app/moment.h"
#include "app/program.h"
#include "app/web/options.h"
#include "app/web/page_controls.h"
#include "app/web/page_loop.h"

namespace varno::web {
namespace {

// The browser's languages, best first, one per line, into `out` (cut at
// `size` bytes, NUL included).
EM_JS(void, varno_page_languages, (char* out, int size), {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    stringToUTF8(list.join('\n'), out, size);
});

// The page's language as screen readers and search engines read it, and
// its title.
EM_JS(void, varno_page_language, (const char* language, const char* title), {
    document.documentElement.lang = UTF8ToString(language);
    document.title = UTF8ToString(title);
    const main = document.getElementById('window');
    main.setAttribute('aria-label', document.title);
    const heading = main.querySelector('h1');
    if (heading) heading.textContent = document.title;
    // Installed, the page is named in its language too (manifest.<lang>.webmanifest).
    const manifest = document.querySelector('link[rel=manifest]');
    if (manifest && document.documentElement.lang != 'ru')
        manifest.href = 'manifest.' + document.documentElement.lang + '.webmanifest';
});

// Rewriting the address costs the browser several milliseconds: it is done
// a moment later, out of the stop's frame, the last of a burst of stops only.
EM_JS(void, varno_page_replace_address, (const char* query), {
    const due = Module.addressDue;
    Module.addressDue = "?" + UTF8ToString(query);
    if (due) return;
    const write = function() {
        history.replaceState(history.state, "", Module.addressDue);
        Module.addressDue = null;
    };
    setTimeout(write, 100);
});
// Queues an input as the page's script queues the user's.
EM_JS(void, varno_page_queue, (int kind, int arg), { VarnoPage.queueInput(kind, arg); });

// The address's lang= where given, else the first of the browser's
// languages the program speaks, else Russian.
Catalogue ChosenTexts(const PageOptions& o) {
    std::string_view language = o.language;
    if (language.empty()) {
        // Far more than a browser lists; a cut-off last line is a language
        // like any unknown one.
        char list[1024] = {};
        varno_page_languages(list, sizeof list);
        std::vector<std::string> preferences;
        std::string_view rest(list);
        while (!rest.empty()) {
            const std::size_t nl = std::min(rest.find('\n'), rest.size());
            preferences.emplace_back(rest.substr(0, nl));
            rest.remove_prefix(std::min(nl + 1, rest.size()));
        }
        language = LanguageFor(preferences);
    }
    const Catalogue texts = Catalogue::For(language);
    varno_page_language(std::string(texts.language()).c_str(), std::string(texts(identity::kName)).c_str());
    return texts;
}

// The one program of the page, for as long as the tab is open.
struct Page {
    explicit Page(const PageOptions& o)
        : loop(o.speed, o.virtualClock), texts(ChosenTexts(o)), controls(texts),
          program(loop, controls.views(), texts) {
        loop.setHooks({
            [this](const Input& in) { deliver(in); },
            [this] { program.fadeTick(); },
            [this] { return program.fadeHasWork(); },
            [this] { barNames.update(program.board, program.texts); },
        });
        // Start builds the new listing and runs its first lines: one task
        // too long for a slow phone. The listing is drawn between the two.
        controls.listing().setBeforeFirstLine([this] { loop.letPageRun(); });
        program.afterMoment = [this] { followRun(); };
    }

    void deliver(const Input& in) {
        switch (in.kind) {
            case InputKind::Click:
                if (in.arg >= 0 && static_cast<std::size_t>(in.arg) < kCommandCount)
                    Click(program, static_cast<Command>(in.arg));
                break;
            case InputKind::Tick: Tick(program, in.arg, !program.trace.ticked(in.arg)); break;
            case InputKind::Choose: controls.chooser().choose(in.arg); break;
            case InputKind::OpenAt:
                if (moment) OpenAt(program, *std::exchange(moment, std::nullopt));
                break;
        }
    }

    // At every stop and at a run's end the address names where the program
    // is, so the browser's own Share or Copy gives a link to this moment. It
    // is rewritten in place: stepping adds no history entries.
    void followRun() {
        const std::string moment = MomentQuery(program);
        if (moment.empty()) return;
        varno_page_replace_address((settings.empty() ? moment : settings + "&" + moment).c_str());
    }

    PageLoop loop;
    const Catalogue texts;
    PageControls controls;
    Program program;
    BarNames barNames;
    // The address's moment, opened once the page is ready for input.
    std::optional<Moment> moment;
    std::string settings;  // the address's own settings (speed, lang, clock), kept as given
};

std::unique_ptr<Page> page;

}  // namespace
}  // namespace varno::web

using namespace varno;
using namespace varno::web;

extern "C" {

// Builds the page from its address's query and puts the chosen entry and
// input in place, as the user would with the chooser and the presets.
EMSCRIPTEN_KEEPALIVE void varno_open(const char* query) {
    std::vector<std::string> problems;
    const PageOptions options = ParseOptions(query ? query : "", problems);
    for (const std::string& p : problems) std::fprintf(stderr, "varno: %s; the default is used\n", p.c_str());
    page = std::make_unique<Page>(options);
    page->settings = options.settings;
    page->loop.setOpening(true);
    if (options.entry >= 0) page->controls.chooser().choose(options.entry);
    const StartingWords words{options.input.value_or(StartingRow{}), options.seed};
    if (options.input) PlaceStartingRow(page->program, *options.input);
    if (options.seed) page->program.random.seed = *options.seed;
    if (options.stop) {
        // The moment is checked against its run first: a stop the run never
        // reaches opens the page as without it.
        Moment m{options.entry, words, *options.stop, options.ticks};
        std::string problem = StopProblem(m);
        if (problem.empty()) {
            if (const std::string ticks = TicksProblem(m); !ticks.empty()) {
                std::fprintf(stderr, "varno: %s; the lines are left unticked\n", ticks.c_str());
                m.ticks.clear();
            }
            page->moment = m;
            varno_page_queue(static_cast<int>(InputKind::OpenAt), 0);
        } else {
            std::fprintf(stderr, "varno: %s; the page opens without it\n", problem.c_str());
        }
    } else if (!options.ticks.empty()) {
        std::fprintf(stderr, "varno: bp: needs stop; the lines are left unticked\n");
    }
    page->loop.setOpening(false);
    page->loop.afterInput();
}

EMSCRIPTEN_KEEPALIVE void varno_input(int kind, int arg) {
    if (!page) return;
    page->deliver({static_cast<InputKind>(kind), arg});
    page->loop.afterInput();
}

// The listing the run of list index `entry` shows as it starts, for the page
// to lay out beforehand: a line each, "1" (a line that can be stopped at) or
// "0" before its text; empty for an entry without one.
EMSCRIPTEN_KEEPALIVE const char* varno_listing(int entry) {
    static std::string lines;
    lines.clear();
    if (!page) return "";
    for (const ListingLine& line : ListingFor(entry)) {
        lines += line.executable ? '1' : '0';
        lines += Shown(line, page->texts(line.comment));
        lines += '\n';
    }
    return lines.c_str();
}

EMSCRIPTEN_KEEPALIVE void varno_fade() {
    if (page) page->loop.fadeTimerFired();
}

}  // extern "C"
