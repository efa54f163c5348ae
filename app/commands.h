// SPDX-License-Identifier: GPL-3.0-or-later
// The run commands and the array presets: the window's click handlers,
// free of any toolkit.
#pragma once

#include "board/context.h"

namespace varno {

void FormCreate(Context& ctx);
void Button1Click(Context& ctx);  // "<>"  random order
void Button2Click(Context& ctx);  // "<<"  ascending order
void Button3Click(Context& ctx);  // ">>"  descending order
void Button4Click(Context& ctx);  // Start
void Button5Click(Context& ctx);  // Finish

// The user asks to close the window. Returns true when it may close now;
// during a run or preset it only marks the program as ending, and the window
// closes when that command returns.
bool CloseRequested(Context& ctx);

}  // namespace varno
