// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracer/tracer.h"

#include "text/utf8.h"

#include <cstdint>
#include <vector>

namespace varno {

Tracer::Tracer(Toolkit& toolkit, const RunMode& mode, const TraceViews& views)
    : toolkit_(toolkit), mode_(mode), views_(views) {}

void Tracer::clear() {
    // A routine run by a preset or after a Finish shows nothing: the listing
    // stays the one the user reads.
    if (!mode_.traced()) return;
    lines_.clear();
    current_ = -1;
    rows_.clear();
    if (!mode_.drawn()) return;
    ticks_.clear();
    valuesAtStop_.clear();
    views_.listing->clear();
    drawnLines_.clear();
    views_.watch->clear();
}

void Tracer::addLine(const std::string& text, bool executable) {
    if (!mode_.traced()) return;
    lines_.push_back({text, executable});
    if (ticks_.size() < lines_.size()) ticks_.push_back(false);
    if (!mode_.drawn()) return;
    views_.listing->add(text, executable);
    drawnLines_.push_back(lines_.back());
}

namespace {
// Decodes UTF-8 and folds the letters the program's names use: Latin,
// Cyrillic А..я and Ё/ё. Malformed bytes are kept as they are.
std::vector<std::uint32_t> Folded(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Char c = Utf8At(s, i);
        std::uint32_t cp = c.code;
        if (cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
        else if (cp >= 0x410 && cp <= 0x42F) cp += 0x20;  // А..Я
        else if (cp == 0x401) cp = 0x451;                 // Ё
        out.push_back(cp);
        i += c.length ? c.length : 1;
    }
    return out;
}
}  // namespace

bool SameName(const std::string& a, const std::string& b) { return Folded(a) == Folded(b); }

void Tracer::show(const std::string& name, const std::string& text) {
    if (!mode_.traced()) return;
    // Routines name a variable as its row was named; letter case is looked
    // past only when that fails (a replay shows thousands of values).
    std::size_t r = 0;
    while (r < rows_.size() && rows_[r].name != name) ++r;
    if (r == rows_.size()) {
        r = 0;
        while (r < rows_.size() && !SameName(rows_[r].name, name)) ++r;
    }
    if (r < rows_.size()) {
        rows_[r].value = text;
        if (mode_.drawn()) views_.watch->setValue(static_cast<int>(r), text);
        return;
    }
    rows_.push_back({name, text});
    if (mode_.drawn()) views_.watch->append(name, text);
}

void Tracer::show(const std::string& name, int value) { show(name, std::to_string(value)); }

void Tracer::show(const std::string& name, bool value) { show(name, std::string(value ? "true" : "false")); }

void Tracer::show(const std::string& name, const char* text) { show(name, std::string(text)); }

void Tracer::resetStepping() {
    paused = false;
    proceed = false;
    if (!mode_.drawn()) return;
    views_.pause->setEnabled(true);
    views_.next->setEnabled(false);
    views_.continueRun->setEnabled(false);
}

void Tracer::atLine(LineNumber line) {
    if (!mode_.traced()) return;
    const int n = line.value();
    // No routine announces a line its listing lacks; should one ever do,
    // the announcement is dropped rather than selecting or stopping anywhere.
    if (n < 0 || n >= lineCount()) return;
    ++number_;
    current_ = n;
    if (number_ == arrival_) {
        arrival_ = 0;
        const std::function<void()> arrive = std::move(arrive_);
        arrive();
        draw();
        stopHere();
        return;
    }
    if (!mode_.drawn()) {
        // A replay counts every line as a stop the user stepped on from.
        paused = true;
        return;
    }
    views_.listing->select(n);
    if (paused || ticks_[static_cast<std::size_t>(n)]) stopHere();
}

void Tracer::stopHere() {
    waitForStep();
    proceed = false;
}

void Tracer::arriveAt(long n, std::function<void()> arrive) {
    arrival_ = n;
    arrive_ = std::move(arrive);
}

void Tracer::setStepButtons(bool atStop) {
    views_.pause->setEnabled(!atStop);
    views_.next->setEnabled(atStop);
    views_.continueRun->setEnabled(atStop);
    if (views_.back) views_.back->setEnabled(atStop && backPossible && backPossible());
}

void Tracer::waitForStep() {
    // Kept first, so Back knows of this stop as its button is set.
    if (stopped) stopped();
    setStepButtons(true);
    announceStop();
    ++waitDepth;
    ++waitsBegun;
    while (!proceed && mode_.shown()) {
        toolkit_.processMessages();
        // Back gives the run up: its replay need not wait out the turn.
        if (mode_.abandoned()) break;
        toolkit_.sleep(100);
        toolkit_.processMessages();
    }
    --waitDepth;
    views_.pause->setEnabled(true);
    if (views_.back) views_.back->setEnabled(false);
}

void Tracer::announceStop() {
    if (!views_.announcer || current_ < 0 || current_ >= lineCount()) return;
    const std::string& line = lines_[static_cast<std::size_t>(current_)].text;
    const std::size_t first = line.find_first_not_of(' ');
    std::string text = first == std::string::npos ? std::string() : line.substr(first);
    std::string changed;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (r < valuesAtStop_.size() && rows_[r].value == valuesAtStop_[r]) continue;
        changed += (changed.empty() ? "" : ", ") + rows_[r].name + " = " + rows_[r].value;
    }
    // A line that ends its statement already makes the reader pause.
    if (!changed.empty()) text += (!text.empty() && text.back() == ';' ? " " : ". ") + changed;
    valuesAtStop_.clear();
    for (const WatchRow& row : rows_) valuesAtStop_.push_back(row.value);
    views_.announcer->announce(text);
}

void Tracer::pause() {
    paused = true;
    views_.pause->setEnabled(false);
}

void Tracer::next() {
    proceed = true;
    paused = true;
    views_.next->setEnabled(false);
    views_.continueRun->setEnabled(false);
    if (views_.back) views_.back->setEnabled(false);
}

void Tracer::continueRun() {
    proceed = true;
    paused = false;
    views_.next->setEnabled(false);
    views_.continueRun->setEnabled(false);
    if (views_.back) views_.back->setEnabled(false);
}

void Tracer::leaveForBack() {
    views_.next->setEnabled(false);
    views_.continueRun->setEnabled(false);
    if (views_.back) views_.back->setEnabled(false);
}

void Tracer::setTick(int line, bool on) {
    if (line < 0 || line >= lineCount() || !lines_[static_cast<std::size_t>(line)].executable) return;
    const auto n = static_cast<std::size_t>(line);
    if (ticks_[n] == on) return;
    ticks_[n] = on;
    if (mode_.drawn()) views_.listing->setChecked(line, on);
}

bool Tracer::ticked(int line) const {
    return line >= 0 && static_cast<std::size_t>(line) < ticks_.size() && ticks_[static_cast<std::size_t>(line)];
}

void Tracer::presetTicks(const std::vector<int>& lines) {
    ticks_.clear();
    for (int line : lines) {
        if (line < 0) continue;
        const auto n = static_cast<std::size_t>(line);
        if (ticks_.size() <= n) ticks_.resize(n + 1, false);
        ticks_[n] = true;
    }
}

void Tracer::draw() {
    if (drawnLines_ != lines_) {
        views_.listing->clear();
        for (const Line& line : lines_) views_.listing->add(line.text, line.executable);
        drawnLines_ = lines_;
        for (int n = 0; n < lineCount(); ++n)
            if (ticks_[static_cast<std::size_t>(n)]) views_.listing->setChecked(n, true);
    }
    if (current_ >= 0) views_.listing->select(current_);
    views_.watch->clear();
    for (const WatchRow& row : rows_) views_.watch->append(row.name, row.value);
}

}  // namespace varno
