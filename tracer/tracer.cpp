// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracer/tracer.h"

#include <cstdint>
#include <vector>

namespace varno {

void ClearTrace(Context& ctx) {
    ctx.ui.CheckListBox1->clear();
    ctx.ui.ValueListEditor1->clear();
}

void AddCodeLine(Context& ctx, const std::string& text, bool executable) {
    ctx.ui.CheckListBox1->add(text, executable);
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
        else if (cp == 0x401) cp = 0x451;                  // Ё
        out.push_back(cp);
        i += len;
    }
    return out;
}
}  // namespace

bool SameName(const std::string& a, const std::string& b) { return Folded(a) == Folded(b); }

void ShowVar(Context& ctx, const std::string& name, const std::string& text) {
    if (!ctx.Animate) return;
    WatchControl& w = *ctx.ui.ValueListEditor1;
    const int rows = w.rows();
    for (int r = 0; r < rows; ++r) {
        if (SameName(w.name(r), name)) {
            w.setValue(r, text);
            return;
        }
    }
    w.append(name, text);
}

void ShowVar(Context& ctx, const std::string& name, int value) {
    ShowVar(ctx, name, std::to_string(value));
}

void ShowVar(Context& ctx, const std::string& name, bool value) {
    ShowVar(ctx, name, std::string(value ? "true" : "false"));
}

void ShowVar(Context& ctx, const std::string& name, const char* text) {
    ShowVar(ctx, name, std::string(text));
}

void ResetRun(Context& ctx) {
    ctx.ui.Label8->setCaption("0");
    ctx.ui.Label9->setCaption("0");
    ctx.Paused = false;
    ctx.Proceed = false;
    ctx.ui.Button[6]->setEnabled(true);
    ctx.ui.Button[7]->setEnabled(false);
    ctx.ui.Button[8]->setEnabled(false);
}

void AtLine(Context& ctx, int n) {
    if (!ctx.Animate) return;
    ListingControl& l = *ctx.ui.CheckListBox1;
    // No routine announces a line its listing lacks; should one ever do,
    // the announcement is dropped rather than selecting or stopping anywhere.
    if (n < 0 || n >= l.count()) return;
    l.select(n);
    if (ctx.Paused || l.checked(n)) {
        WaitForStep(ctx);
        ctx.Proceed = false;
    }
}

void WaitForStep(Context& ctx) {
    ctx.ui.Button[6]->setEnabled(false);
    ctx.ui.Button[7]->setEnabled(true);
    ctx.ui.Button[8]->setEnabled(true);
    ++ctx.WaitDepth;
    ++ctx.WaitsBegun;
    while (!ctx.Proceed && ctx.Animate) {
        ctx.tk.processMessages();
        ctx.tk.sleep(100);
        ctx.tk.processMessages();
    }
    --ctx.WaitDepth;
    ctx.ui.Button[6]->setEnabled(true);
}

void Button6Click(Context& ctx) {
    ctx.Paused = true;
    ctx.ui.Button[6]->setEnabled(false);
}

void Button7Click(Context& ctx) {
    ctx.Proceed = true;
    ctx.Paused = true;
    ctx.ui.Button[7]->setEnabled(false);
    ctx.ui.Button[8]->setEnabled(false);
}

void Button8Click(Context& ctx) {
    ctx.Proceed = true;
    ctx.Paused = false;
    ctx.ui.Button[7]->setEnabled(false);
    ctx.ui.Button[8]->setEnabled(false);
}

}  // namespace varno
