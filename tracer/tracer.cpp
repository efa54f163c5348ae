// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracer/tracer.h"

#include <cstdint>
#include <vector>

namespace varno {

Tracer::Tracer(Toolkit& toolkit, const RunMode& mode, const TraceViews& views)
    : toolkit_(toolkit), mode_(mode), views_(views) {}

void Tracer::clear() {
    views_.listing->clear();
    views_.watch->clear();
    lines_.clear();
    current_ = -1;
    values_.clear();
    valuesAtStop_.clear();
}

void Tracer::addLine(const std::string& text, bool executable) {
    views_.listing->add(text, executable);
    lines_.push_back(text);
}

namespace {
// Decodes UTF-8 and folds the letters the program's names use: Latin,
// Cyrillic А..я and Ё/ё. Malformed bytes are kept as they are.
std::vector<std::uint32_t> Folded(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = b;
        std::size_t len = 1;
        if (b >= 0xC0 && b < 0xE0 && i + 1 < s.size()) {
            cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        }
        if (cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
        else if (cp >= 0x410 && cp <= 0x42F) cp += 0x20;  // А..Я
        else if (cp == 0x401) cp = 0x451;                 // Ё
        out.push_back(cp);
        i += len;
    }
    return out;
}
}  // namespace

bool SameName(const std::string& a, const std::string& b) { return Folded(a) == Folded(b); }

void Tracer::show(const std::string& name, const std::string& text) {
    if (!mode_.animated()) return;
    WatchControl& w = *views_.watch;
    const int rows = w.rows();
    for (int r = 0; r < rows; ++r) {
        if (SameName(w.name(r), name)) {
            w.setValue(r, text);
            if (static_cast<std::size_t>(r) < values_.size()) values_[static_cast<std::size_t>(r)] = text;
            return;
        }
    }
    w.append(name, text);
    values_.resize(static_cast<std::size_t>(rows));
    values_.push_back(text);
}

void Tracer::show(const std::string& name, int value) { show(name, std::to_string(value)); }

void Tracer::show(const std::string& name, bool value) { show(name, std::string(value ? "true" : "false")); }

void Tracer::show(const std::string& name, const char* text) { show(name, std::string(text)); }

void Tracer::resetStepping() {
    paused = false;
    proceed = false;
    views_.pause->setEnabled(true);
    views_.next->setEnabled(false);
    views_.resume->setEnabled(false);
}

void Tracer::atLine(LineNumber line) {
    if (!mode_.animated()) return;
    const int n = line.value();
    ListingControl& l = *views_.listing;
    // No routine announces a line its listing lacks; should one ever do,
    // the announcement is dropped rather than selecting or stopping anywhere.
    if (n < 0 || n >= l.count()) return;
    l.select(n);
    current_ = n;
    if (paused || l.checked(n)) {
        waitForStep();
        proceed = false;
    }
}

void Tracer::waitForStep() {
    views_.pause->setEnabled(false);
    views_.next->setEnabled(true);
    views_.resume->setEnabled(true);
    announceStop();
    ++waitDepth;
    ++waitsBegun;
    while (!proceed && mode_.animated()) {
        toolkit_.processMessages();
        toolkit_.sleep(100);
        toolkit_.processMessages();
    }
    --waitDepth;
    views_.pause->setEnabled(true);
}

void Tracer::announceStop() {
    if (!views_.announcer || current_ < 0 || static_cast<std::size_t>(current_) >= lines_.size()) return;
    const std::string& line = lines_[static_cast<std::size_t>(current_)];
    const std::size_t first = line.find_first_not_of(' ');
    std::string text = first == std::string::npos ? std::string() : line.substr(first);
    std::string changed;
    for (std::size_t r = 0; r < values_.size(); ++r) {
        if (r < valuesAtStop_.size() && values_[r] == valuesAtStop_[r]) continue;
        changed += (changed.empty() ? "" : ", ") + views_.watch->name(static_cast<int>(r)) + " = " + values_[r];
    }
    // A line that ends its statement already makes the reader pause.
    if (!changed.empty()) text += (!text.empty() && text.back() == ';' ? " " : ". ") + changed;
    valuesAtStop_ = values_;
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
    views_.resume->setEnabled(false);
}

void Tracer::resume() {
    proceed = true;
    paused = false;
    views_.next->setEnabled(false);
    views_.resume->setEnabled(false);
}

}  // namespace varno
