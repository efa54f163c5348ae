// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure listing with breakpoints, single stepping and the watch.
#pragma once

#include <string>

#include "board/context.h"

namespace varno {

void ClearTrace(Context& ctx);
void AddCodeLine(Context& ctx, const std::string& text, bool executable);
void ShowVar(Context& ctx, const std::string& name, const std::string& text);
void ShowVar(Context& ctx, const std::string& name, int value);
void ShowVar(Context& ctx, const std::string& name, bool value);
void ShowVar(Context& ctx, const std::string& name, const char* text);
void ResetRun(Context& ctx);
void AtLine(Context& ctx, int n);
void WaitForStep(Context& ctx);

void Button6Click(Context& ctx);  // Pause
void Button7Click(Context& ctx);  // Next
void Button8Click(Context& ctx);  // Continue

// Letter-case-insensitive equality of two UTF-8 names (Latin and Cyrillic).
bool SameName(const std::string& a, const std::string& b);

}  // namespace varno
