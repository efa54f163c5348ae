// SPDX-License-Identifier: GPL-3.0-or-later
// The page's program and what its entry points do (bridge.cpp exports
// them). The page's script calls them only while no command runs (a command
// may suspend in a pause, and nothing may enter the module then); what the
// user does meanwhile it queues, and the program takes it in at its next
// message processing.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/entries.h"
#include "algorithms/listing.h"
#include "app/bar_names.h"
#include "app/command.h"
#include "app/headless.h"
#include "app/identity.h"
#include "app/moment.h"
#include "app/program.h"
#include "app/web/bridge.h"
#include "app/web/options.h"
#include "app/web/page_controls.h"
#include "app/web/page_loop.h"

namespace varno::web {
namespace {

// The address's lang= where given, else the first of the browser's
// languages the program speaks, else Russian.
Catalogue ChosenTexts(const PageOptions& o) {
    const std::string_view language = o.language.empty() ? LanguageFor(page::BrowserLanguages()) : o.language;
    const Catalogue texts = Catalogue::For(language);
    page::SetLanguage(std::string(texts.language()), std::string(texts(identity::kName)));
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
        page::ReplaceAddress(settings.empty() ? moment : settings + "&" + moment);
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

std::unique_ptr<Page> thePage;

}  // namespace

namespace module {

// Builds the page and puts the address's entry and input in place, as the
// user would with the chooser and the presets.
void Open(std::string_view query) {
    std::vector<std::string> problems;
    const PageOptions options = ParseOptions(query, problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "varno: %s; the default is used\n", problem.c_str());
    thePage = std::make_unique<Page>(options);
    Page& p = *thePage;
    p.settings = options.settings;
    p.loop.setOpening(true);
    if (options.entry >= 0) p.controls.chooser().choose(options.entry);
    const StartingWords words{options.input.value_or(StartingRow{}), options.seed};
    if (options.input) PlaceStartingRow(p.program, *options.input);
    if (options.seed) p.program.random.seed = *options.seed;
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
            p.moment = m;
            page::QueueInput({InputKind::OpenAt, 0});
        } else {
            std::fprintf(stderr, "varno: %s; the page opens without it\n", problem.c_str());
        }
    } else if (!options.ticks.empty()) {
        std::fprintf(stderr, "varno: bp: needs stop; the lines are left unticked\n");
    }
    p.loop.setOpening(false);
    p.loop.afterInput();
}

void HandIn(const Input& input) {
    if (!thePage) return;
    thePage->deliver(input);
    thePage->loop.afterInput();
}

std::string Listing(int entry) {
    std::string lines;
    if (!thePage) return lines;
    for (const ListingLine& line : ListingFor(entry)) {
        lines += line.executable ? '1' : '0';
        lines += Shown(line, thePage->texts(line.comment));
        lines += '\n';
    }
    return lines;
}

void FadeBeat() {
    if (thePage) thePage->loop.fadeTimerFired();
}

}  // namespace module
}  // namespace varno::web
