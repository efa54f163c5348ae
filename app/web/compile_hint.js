//# allFunctionsCalledOnLoad
// SPDX-License-Identifier: GPL-3.0-or-later
// Put first in the module's script (varno.js): the line above asks the
// browser to compile all of its functions while it loads. Compiled at their
// first call instead, most of them on the first Start, they made that task
// too long on a slow phone.
