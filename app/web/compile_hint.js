//# allFunctionsCalledOnLoad
// SPDX-License-Identifier: GPL-3.0-or-later
// Put first in both scripts, the module's (varno.js) and the page's own
// (page.js): the line above asks the browser to compile all of their
// functions while it loads them. Compiled at their first call instead, most
// of them on the first Start, they made that task too long on a slow phone.
