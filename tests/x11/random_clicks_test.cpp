// SPDX-License-Identifier: GPL-3.0-or-later
// Random clicks as a new user makes them: on every button, on the
// listing's boxes and on the chooser's entries (and Back's key), one at a
// time or in bursts,
// at random moments, through the X server on the real clock. However they
// fall, a click on Finish ends the run within kFinishBound, and every run
// and preset leaves each value once on the board.
//
// VARNO_CLICK_SEEDS names the seeds ("7", "3 8 21" or "1-200"; 1-3 when
// unset), VARNO_CLICKS the clicks per seed (30) and VARNO_CLICK_SPEED the
// clock's pace (2: twice as fast). A seed repeats its clicks and the gaps
// between them; where they land in the program's pauses depends on the
// machine, so a failing seed is rerun a few times to see it again.
#include <random>
#include <sstream>

#include "x11/harness.h"

namespace varno::x11test {
namespace {

// After Finish, the run's end: a glide under way lasts at most 1.45 s, the
// silent rest of the run far less.
constexpr auto kFinishBound = 4s;

[[noreturn]] void BadSetting(const char* name, const std::string& value, const char* want) {
    std::fprintf(stderr, "%s=\"%s\": %s\n", name, value.c_str(), want);
    std::exit(2);
}

unsigned long Number(const char* name, const std::string& text, unsigned long low, unsigned long high,
                     const char* want) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        BadSetting(name, text, want);
    const unsigned long n = std::stoul(text);
    if (n < low || n > high) BadSetting(name, text, want);
    return n;
}

std::vector<unsigned> Seeds() {
    const char* name = "VARNO_CLICK_SEEDS";
    const char* want = "want seeds from 0 to 999999999, as \"7\", \"3 8 21\" or \"1-200\"";
    const char* given = std::getenv(name);
    if (!given) return {1, 2, 3};
    std::vector<unsigned> seeds;
    std::istringstream words(given);
    for (std::string w; words >> w;) {
        const std::size_t dash = w.find('-');
        const unsigned long first = Number(name, w.substr(0, dash), 0, 999'999'999, want);
        const unsigned long last =
            dash == std::string::npos ? first : Number(name, w.substr(dash + 1), first, 999'999'999, want);
        if (last - first >= 100'000) BadSetting(name, given, want);
        for (unsigned long s = first; s <= last; ++s) seeds.push_back(static_cast<unsigned>(s));
    }
    if (seeds.empty()) BadSetting(name, given, want);
    return seeds;
}

int Setting(const char* name, int fallback, int low, int high, const char* want) {
    const char* given = std::getenv(name);
    return given ? static_cast<int>(
                       Number(name, given, static_cast<unsigned long>(low), static_cast<unsigned long>(high), want))
                 : fallback;
}

class RandomClicks : public RealInput, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomClicks, NoFinishIsLostAndNoBarGoes) {
    const unsigned seed = GetParam();
    const int clicks = Setting("VARNO_CLICKS", 30, 1, 100'000, "want a number of clicks from 1 to 100000");
    const int speed = Setting("VARNO_CLICK_SPEED", 2, 1, 16, "want the clock's pace from 1 to 16");
    form->toolkit().setSpeed(speed);
    const auto begin = std::chrono::steady_clock::now();
    std::ostringstream timeline;
    auto note = [&](const std::string& what) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
        timeline << "  " << ms.count() << " ms " << what << "\n";
    };
    int sent = 0;
    act([&](User& u) {
        std::mt19937 rng(seed);
        auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
        // Finish twice as often as any other button: it is what is checked.
        const std::vector<std::string> buttons = {"start",      "finish", "finish", "ascending", "shuffle",
                                                  "descending", "pause",  "next",   "continue"};
        // No entry is chosen at first, and Start would run nothing.
        bool chosen = false;
        while (sent < clicks) {
            if (!chosen || chance(4)) {
                // An entry of the list, chosen as a user does: open it, pick;
                // the first one runs something.
                int entry = static_cast<int>(rng() % static_cast<unsigned>(kEntryCount));
                while (!chosen && !kEntries[static_cast<std::size_t>(entry)].routine)
                    entry = static_cast<int>(rng() % static_cast<unsigned>(kEntryCount));
                chosen = true;
                note("choose entry " + std::to_string(entry));
                if (!u.choose(entry)) return;
                sent += 2;
            } else if (chance(10)) {
                // Back's key, at a stop or anywhere else.
                note("key shift+F8");
                if (!u.key("shift+F8")) return;
                ++sent;
            } else {
                // One to three clicks in one go: a burst.
                const int burst = chance(60) ? 1 : chance(60) ? 2 : 3;
                std::vector<QPoint> points;
                std::string what;
                for (int k = 0; k < burst; ++k) {
                    const unsigned pick = rng();
                    if (chance(15)) {
                        // A box of the listing, if any is in view.
                        const std::vector<int> lines = u.see().linesInView;
                        if (lines.empty()) continue;
                        const int line = lines[pick % lines.size()];
                        points.push_back(u.see().checkBoxes.at(static_cast<std::size_t>(line)));
                        what += " tick " + std::to_string(line);
                    } else {
                        const std::string& b = buttons[pick % buttons.size()];
                        points.push_back(u.centre(b));
                        what += " " + b;
                    }
                }
                if (points.empty()) continue;
                note("click" + what);
                if (!u.clickAll(points)) return;
                sent += static_cast<int>(points.size());
            }
            // The gap to the next: a burst's few milliseconds, a quick
            // user's fraction of a second, or a pause to look.
            const int gap = chance(40)   ? static_cast<int>(rng() % 50)
                            : chance(60) ? 50 + static_cast<int>(rng() % 350)
                                         : 400 + static_cast<int>(rng() % 1100);
            std::this_thread::sleep_for(std::chrono::milliseconds(gap));
        }
        // The last word is Finish, so that the run, if any, ends.
        if (!u.see().enabled.at("start")) {
            note("click finish (the end)");
            if (!u.click("finish")) return;
            ++sent;
        }
        // Only a hang lasts this long; a late end is judged below.
        u.until([](const Snapshot& s) { return s.enabled.at("start") && !s.busy; }, "Start enabled at the end", 30s);
    });
    const Snapshot s = user->see();
    const std::string replay = "seed " + std::to_string(seed) +
                               " (rerun with VARNO_CLICK_SEEDS=" + std::to_string(seed) + "); clicks and gaps:\n" +
                               timeline.str();
    ASSERT_FALSE(user->failed()) << user->failure() << "\n" << replay;
    // Start must come back within the bound of every Finish that arrived.
    auto enabledAt = [&s](std::chrono::steady_clock::time_point t) {
        bool on = false;
        for (const auto& [when, enabled] : s.startEnabled)
            if (when <= t) on = enabled;
        return on;
    };
    std::string late;
    for (const auto t : s.finishReleases) {
        bool back = enabledAt(t);
        for (const auto& [when, enabled] : s.startEnabled)
            back = back || (enabled && when > t && when <= t + kFinishBound);
        if (!back)
            late +=
                " " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(t - begin).count()) + " ms;";
    }
    EXPECT_TRUE(late.empty()) << "Start did not come back within " << kFinishBound.count()
                              << " s of the Finish that arrived at" << late << "\n"
                              << replay;
    // And each click on an enabled button acts, however soon the next one
    // came (a later Finish would hide a lost one from the check above).
    EXPECT_EQ(s.clicks, s.releasesOnEnabled) << "clicks acted on, against releases on enabled buttons\n" << replay;
    EXPECT_TRUE(s.boardFaults.empty()) << "the board after a run or preset:" << s.boardFaults.front() << "\n" << replay;
    EXPECT_FALSE(s.enabled.at("back")) << "Back on at rest\n" << replay;
    std::printf("seed %u: %d clicks, %zu on Finish\n", seed, sent, s.finishReleases.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomClicks, ::testing::ValuesIn(Seeds()),
                         [](const ::testing::TestParamInfo<unsigned>& p) { return "seed" + std::to_string(p.param); });

}  // namespace
}  // namespace varno::x11test
