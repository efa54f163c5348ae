// The program without a window: plain controls and a virtual clock. It runs
// the same logic as the window, as fast as the processor allows, so a tool
// can learn beforehand how long a run will last.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/context.h"
#include "toolkit/toolkit.h"
#include "toolkit/virtual_clock.h"

namespace varno {

// What row 0 holds when a run begins: a preset's order, or values given one
// by one (a permutation of 1 .. 26).
struct StartingRow {
    enum class Kind { Ascending, Descending, Shuffled, Given };
    Kind kind = Kind::Ascending;
    int shuffles = 1;             // Shuffled: how many "<>" in a row
    std::array<int, 26> values{}; // Given
};

// Puts row 0 into the starting order the way the window's buttons would;
// given values are placed by silent exchanges, counting nothing. Expects
// every value in row 0, as it is between runs.
void PlaceStartingRow(Context& ctx, const StartingRow& row);

class HeadlessProgram final : public Toolkit {
public:
    HeadlessProgram();
    ~HeadlessProgram() override;
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    Context& context() { return *ctx_; }

    void processMessages() override;
    Micros now() override { return clock_.now(); }
    void sleep(int ms) override { clock_.advanceTo(clock_.now() + Micros{ms} * 1000); }
    void awaitGlideTick(Micros tick) override { clock_.advanceTo(tick); }
    void closeWindow() override {}

    // Chooses the entry and clicks Start; returns when the run has ended.
    void run(int entry);

private:
    struct Controls;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<Context> ctx_;
    VirtualClock clock_;
};

// The virtual length of a whole animated run of `entry` from `row`, from the
// click on Start to its end.
Micros RunLength(int entry, const StartingRow& row);

}  // namespace varno
