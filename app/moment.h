// SPDX-License-Identifier: GPL-3.0-or-later
// A moment of a run as words from outside name it, so a link can open the
// program with a run waiting at one of its stops: the page's
// ?entry=E&input=I&stop=N&bp=L1,L2 and the window's --entry E --input I
// --stop N --bp L1,L2. The N-th stop is the N-th line the run announces,
// counted from 1 as if every line stopped.
#pragma once

#include <string>
#include <vector>

#include "app/words.h"

namespace varno {

class Program;

struct Moment {
    int entry = -1;
    StartingWords words;
    long stop = 0;
    std::vector<int> ticks;  // listing lines, counted from 1
};

// How many lines a run of the entry from these words announces: its stops.
long StopsOfRun(int entry, const StartingWords& words);

// What is wrong with the moment's stop (one line), or nothing: a stop past
// the run's end says how many the run has.
std::string StopProblem(const Moment& m);
// What is wrong with its ticked lines, or nothing: each must be a line of
// the entry's listing that a run can stop at.
std::string TicksProblem(const Moment& m);

// Opens the moment: the lines ticked and the run started, waiting at its
// stop. The screen has chosen the entry and put the words' row in place
// (PlaceStartingWords) already, as it does without a stop.
void OpenAt(Program& p, const Moment& m);

// The words of where the program is now, for an address that follows the
// run: "entry=…&input=…" (and "&seed=…" where the row's words leave the
// generator elsewhere) of the run under way or last run, with "&stop=N" and
// "&bp=…" while it waits at a stop. Empty before the first run.
std::string MomentQuery(const Program& p);

}  // namespace varno
