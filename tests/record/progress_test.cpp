// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/progress.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace varno::record {
namespace {

// The time left is elapsed * (total - done) / done: 1 of 100 after 1 s leaves 99 s, shown as 1:39,
// and 1 of 10 after 400 s leaves 3600 s, shown as 1:00:00. With nothing done there is no rate,
// hence the dashes. Percent and bar cells round down, so 99 of 100 fills 9 of 10 cells, while half
// a second left shows as 0:01.
TEST(Progress, FormatsOneLine) {
    struct Row {
        int64_t done, total;
        double elapsed;
        int bar;
        const char* line;
    };
    const Row rows[] = {
        {0, 100, 0.0, 10, "[..........]   0%  --:-- left"},
        {0, 100, 5.0, 10, "[..........]   0%  --:-- left"},
        {1, 100, 1.0, 10, "[..........]   1%  1:39 left"},
        {50, 100, 7.0, 10, "[#####.....]  50%  0:07 left"},
        {99, 100, 99.0, 10, "[#########.]  99%  0:01 left"},
        {100, 100, 12.0, 10, "[##########] 100%  0:00 left"},
        {150, 100, 12.0, 10, "[##########] 100%  0:00 left"},  // clamped
        {-5, 100, 1.0, 10, "[..........]   0%  --:-- left"},
        {1, 3, 1.0, 3, "[#..]  33%  0:02 left"},
        {1, 10, 400.0, 4, "[....]  10%  1:00:00 left"},
        {5, 0, 1.0, 4, "[####] 100%  0:00 left"},  // nothing to do is done
        {2, 3, 1.0, 30, "[####################..........]  66%  0:01 left"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FormatProgress(r.done, r.total, r.elapsed, r.bar), r.line)
            << r.done << "/" << r.total << " after " << r.elapsed;
}

// Reads until end of file, which a pipe reports only once every write end is closed; before that,
// read() would block.
std::string Drain(int fd) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    return text;
}

TEST(Progress, DrawsOnlyOnATerminalAndNotWhenQuiet) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_FALSE(ShowProgress(false, fds[1]));  // a pipe is no terminal
    EXPECT_FALSE(ShowProgress(true, fds[1]));
    {
        ProgressBar off(false, fds[1]);
        off.update(1, 2);
        off.update(2, 2);
    }
    {
        // Enabled by hand, so it draws into the pipe although ShowProgress would refuse it.
        ProgressBar on(true, fds[1]);
        on.update(0, 4);
        on.update(1, 4);  // within 100 ms of the last: skipped
        on.update(4, 4);  // the last step is always drawn
        on.finish();
        // A second finish() must add nothing: the expected text holds a single newline.
        on.finish();
    }
    close(fds[1]);
    const std::string text = Drain(fds[0]);
    close(fds[0]);
    // Starts with the enabled bar's first draw, so the disabled one wrote nothing. "0:00" is one
    // character shorter than "--:--", hence the single trailing space.
    EXPECT_EQ(text,
              "\r[..............................]   0%  --:-- left"
              "\r[##############################] 100%  0:00 left \n");  // blanks the longer line
}

}  // namespace
}  // namespace varno::record
