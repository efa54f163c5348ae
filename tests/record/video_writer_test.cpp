// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/video_writer.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

#include "read_back.h"
#include "tools/record/temp_file.h"

namespace varno::record {
namespace {

using test::Decoded;
using test::Picture;
using test::Scene;
using test::ScratchDir;

constexpr uint32_t kKeys[] = {test::kFace, test::kRed, test::kYellow, test::kBlack, test::kWhite, test::kHighlight};
constexpr Blend kBlends[] = {
    {test::kBlack, test::kFace}, {test::kBlack, test::kWhite}, {test::kWhite, test::kHighlight}};
const GifColours kColours{kKeys, kBlends};

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Frames 0 .. distinct-1 of the scene, each followed by `repeats` repeats.
void Write(VideoWriter& w, int width, int height, int distinct, int repeats) {
    for (int f = 0; f < distinct; ++f) {
        const Picture p = Scene(width, height, f);
        ASSERT_TRUE(w.addFrame(p.bytes(), p.stride())) << w.error();
        for (int r = 0; r < repeats; ++r) ASSERT_TRUE(w.repeatLast()) << w.error();
    }
}

struct Case {
    const char* name;
    int width, height;
    int codedWidth, codedHeight;  // MP4 and WebM pad to even sides
    int tolerance;                // per channel, away from edges; 0: exact everywhere
    double meanTolerance;         // mean of the largest channel difference, edges included
};

// Pixels within `radius` of a change of colour.
std::vector<bool> NearEdge(const Picture& p, int radius) {
    const int w = p.width, h = p.height;
    std::vector<bool> edge(size_t(w) * h), wide(size_t(w) * h), out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x + 1 < w && p.at(x + 1, y) != p.at(x, y);
            const bool below = y + 1 < h && p.at(x, y + 1) != p.at(x, y);
            if (right) edge[size_t(y) * w + x] = edge[size_t(y) * w + x + 1] = true;
            if (below) edge[size_t(y) * w + x] = edge[size_t(y + 1) * w + x] = true;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (edge[size_t(y) * w + x])
                for (int dx = std::max(0, x - radius); dx <= std::min(w - 1, x + radius); ++dx)
                    wide[size_t(y) * w + dx] = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (wide[size_t(y) * w + x])
                for (int dy = std::max(0, y - radius); dy <= std::min(h - 1, y + radius); ++dy)
                    out[size_t(dy) * w + x] = true;
    return out;
}

// Lossy codecs smear colour across the edges of shapes (4:2:0 halves the
// colour resolution); away from the edges they must be close.
void ExpectClose(const Picture& decoded, const Picture& want, int tolerance, double meanTolerance,
                 const std::string& what) {
    const std::vector<bool> nearEdge = NearEdge(want, 8);
    int worst = 0, worstX = 0, worstY = 0;
    long total = 0;
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x) {
            const int diff = test::ChannelDistance(decoded.at(x, y), want.at(x, y));
            total += diff;
            if (diff > worst && (tolerance == 0 || !nearEdge[size_t(y) * want.width + x])) {
                worst = diff;
                worstX = x;
                worstY = y;
            }
        }
    const double mean = double(total) / (want.width * want.height);
    EXPECT_LE(worst, tolerance) << what << " at " << worstX << "," << worstY << std::hex << ": "
                                << decoded.at(worstX, worstY) << " for " << want.at(worstX, worstY);
    EXPECT_LE(mean, meanTolerance) << what;
}

class RoundTrip : public ::testing::TestWithParam<Case> {};

// What was written reads back: the frame count with repeats, the size, and
// the first and last pictures.
TEST_P(RoundTrip, FramesReadBackAsWritten) {
    const Case& c = GetParam();
    ScratchDir dir;
    const auto file = dir / c.name;
    {
        VideoWriter w;
        ASSERT_TRUE(w.open(file, c.width, c.height, 30, kColours)) << w.error();
        Write(w, c.width, c.height, 5, 2);
        EXPECT_EQ(w.frames(), 15);
        EXPECT_EQ(w.codedWidth(), c.codedWidth);
        EXPECT_EQ(w.codedHeight(), c.codedHeight);
        ASSERT_TRUE(w.finish()) << w.error();
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{c.name});

    Decoded d;
    ASSERT_EQ(test::ReadBack(file, &d), "");
    EXPECT_EQ(d.frames, 15);
    // Evenly timed at 30 per second, repeats included (GIF rounds to 1/100 s).
    ASSERT_EQ(d.times.size(), 15u);
    for (int k = 0; k < 15; ++k) EXPECT_NEAR(d.times[k] - d.times[0], k / 30.0, 0.0101) << "frame " << k;
    EXPECT_EQ(d.width, c.codedWidth);
    EXPECT_EQ(d.height, c.codedHeight);
    for (auto [decoded, frame] : {std::pair{&d.first, 0}, std::pair{&d.last, 4}})
        ExpectClose(*decoded, Scene(c.width, c.height, frame), c.tolerance, c.meanTolerance,
                    "frame " + std::to_string(frame));
}

// MP4 and WebM are told which blocks stood still and skip them: every frame
// of a scene whose parts move (and stand still for a frame) still reads back
// as written, and so does a small change on either side of a block's edge,
// or in the last column or row of an odd picture (which the padding repeats).
TEST(VideoWriter, StillBlocksAreSkippedButEveryChangeShows) {
    ScratchDir dir;
    for (const char* name : {"moving.mp4", "moving.webm"}) {
        SCOPED_TRACE(name);
        VideoWriter w;
        ASSERT_TRUE(w.open(dir / name, 201, 121, 30, kColours)) << w.error();
        Write(w, 201, 121, 10, 1);
        ASSERT_TRUE(w.finish()) << w.error();
        Decoded d;
        d.keepAll = true;
        ASSERT_EQ(test::ReadBack(dir / name, &d), "");
        ASSERT_EQ(d.all.size(), 20u);
        for (int k = 0; k < 20; ++k)
            ExpectClose(d.all[k], Scene(201, 121, k / 2), 12, 6.0, "frame " + std::to_string(k));
    }

    const int w = 131, h = 35;
    const Picture first = Scene(w, h, 0);
    const struct {
        int x, y;
    } spots[] = {{15, 15}, {16, 16}, {47, 0}, {48, 31}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (const char* name : {"pixel.mp4", "pixel.webm"})
        for (const auto& spot : spots) {
            SCOPED_TRACE(testing::Message() << name << " " << spot.x << "," << spot.y);
            // Two by two: lossy codecs may smooth a lone pixel away.
            Picture changed = first;
            const uint32_t ink = first.at(spot.x, spot.y) == test::kBlack ? test::kWhite : test::kBlack;
            for (int y = std::min(spot.y, h - 2); y < std::min(spot.y, h - 2) + 2; ++y)
                for (int x = std::min(spot.x, w - 2); x < std::min(spot.x, w - 2) + 2; ++x)
                    changed.pixels[size_t(y) * w + x] = 0xFF000000u | ink;
            VideoWriter writer;
            ASSERT_TRUE(writer.open(dir / name, w, h, 10, kColours)) << writer.error();
            ASSERT_TRUE(writer.addFrame(first.bytes(), first.stride()));
            ASSERT_TRUE(writer.addFrame(changed.bytes(), changed.stride()));
            ASSERT_TRUE(writer.finish()) << writer.error();
            Decoded d;
            ASSERT_EQ(test::ReadBack(dir / name, &d), "");
            ASSERT_EQ(d.frames, 2);
            // Nearer the new ink than what was there: a skipped block would
            // show exactly the old picture.
            const uint32_t got = d.last.at(spot.x, spot.y);
            EXPECT_LT(test::ChannelDistance(got, ink), test::ChannelDistance(got, first.at(spot.x, spot.y)))
                << std::hex << got;
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         ::testing::Values(Case{"window.mp4", 1015, 711, 1016, 712, 12, 2.0},
                                           Case{"window.webm", 1015, 711, 1016, 712, 12, 2.0},
                                           Case{"window.gif", 1015, 711, 1015, 711, 0, 0},
                                           Case{"small.mp4", 121, 80, 122, 80, 12, 6.0},
                                           Case{"small.webm", 121, 81, 122, 82, 12, 6.0},
                                           Case{"small.gif", 121, 81, 121, 81, 0, 0}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == '.') ch = '_';
                             return n;
                         });

// The same frames give the same bytes, also in another second of the wall
// clock (no creation time sneaks in) and with other garbage in fresh memory
// (nothing unwritten is read; odd sides once did that).
TEST(VideoWriter, SameFramesGiveIdenticalFiles) {
    ScratchDir dir;
    const char* names[] = {"a.mp4", "a.webm", "a.gif"};
    auto writeAll = [&](const std::string& prefix) {
        for (const char* name : names) {
            VideoWriter w;
            ASSERT_TRUE(w.open(dir / (prefix + name), 321, 201, 25, kColours)) << w.error();
            Write(w, 321, 201, 6, 3);
            ASSERT_TRUE(w.finish()) << w.error();
        }
    };
    writeAll("1");
    const std::time_t then = std::time(nullptr);
    while (std::time(nullptr) == then) usleep(20000);
    // Fresh allocations now come filled with a pattern instead of zeros.
    mallopt(M_PERTURB, 0xA5);
    writeAll("2");
    mallopt(M_PERTURB, 0);
    for (const char* name : names) {
        const std::string first = Bytes(dir / ("1" + std::string(name)));
        EXPECT_GT(first.size(), 100u) << name;
        EXPECT_TRUE(first == Bytes(dir / ("2" + std::string(name)))) << name << " differs";
    }
}

// Unchanged parts are not stored again: a GIF of many frames in which one
// small bar moves is hardly bigger than its first frame.
TEST(VideoWriter, GifStoresOnlyWhatChanged) {
    ScratchDir dir;
    auto size = [&](const std::string& name, int distinct, int repeats) {
        VideoWriter w;
        EXPECT_TRUE(w.open(dir / name, 1015, 711, 30, kColours)) << w.error();
        Write(w, 1015, 711, distinct, repeats);
        EXPECT_TRUE(w.finish()) << w.error();
        return std::filesystem::file_size(dir / name);
    };
    const auto one = size("one.gif", 1, 0);
    const auto many = size("many.gif", 8, 4);  // 40 frames
    EXPECT_LT(many, one + 40 * 1500) << "one frame: " << one;
}

// Each frame shows at its index / fps, at the ends of the range of rates too.
// GIF stores delays in hundredths of a second, so its times are rounded.
TEST(VideoWriter, FrameTimesFollowTheRate) {
    struct Rate {
        const char* name;
        int fps;
        double within;
    };
    const Rate rates[] = {{"a.gif", 1, 0.0051},  {"b.gif", 50, 0.0051},  {"c.gif", 33, 0.0051},
                          {"a.mp4", 1, 0.0001},  {"b.mp4", 60, 0.0001},  {"c.mp4", 25, 0.0001},
                          {"a.webm", 1, 0.0011}, {"b.webm", 60, 0.0011}, {"c.webm", 24, 0.0011}};
    ScratchDir dir;
    for (const Rate& r : rates) {
        VideoWriter w;
        ASSERT_TRUE(w.open(dir / r.name, 64, 48, r.fps, kColours)) << w.error();
        Write(w, 64, 48, 4, 2);
        ASSERT_TRUE(w.finish()) << w.error();
        Decoded d;
        ASSERT_EQ(test::ReadBack(dir / r.name, &d), "") << r.name;
        ASSERT_EQ(d.times.size(), 12u) << r.name;
        for (size_t k = 0; k < d.times.size(); ++k)
            EXPECT_NEAR(d.times[k] - d.times[0], double(k) / r.fps, r.within) << r.name << " frame " << k;
    }
}

// What players rely on: a GIF that loops forever, an MP4 whose index comes
// before the pictures so that a browser can start playing at once.
TEST(VideoWriter, GifLoopsAndMp4PlaysWhileLoading) {
    ScratchDir dir;
    for (const char* name : {"loop.gif", "fast.mp4"}) {
        VideoWriter w;
        ASSERT_TRUE(w.open(dir / name, 64, 48, 30, kColours)) << w.error();
        Write(w, 64, 48, 3, 1);
        ASSERT_TRUE(w.finish()) << w.error();
    }
    const std::string gif = Bytes(dir / "loop.gif");
    const auto netscape = gif.find("NETSCAPE2.0");
    ASSERT_NE(netscape, std::string::npos);
    EXPECT_EQ(gif.substr(netscape + 11, 4), std::string("\x03\x01\x00\x00", 4));  // 0: forever
    const std::string mp4 = Bytes(dir / "fast.mp4");
    ASSERT_NE(mp4.find("moov"), std::string::npos);
    ASSERT_NE(mp4.find("mdat"), std::string::npos);
    EXPECT_LT(mp4.find("moov"), mp4.find("mdat"));
}

// The colours the caller names come out exactly, even next to cube entries.
TEST(VideoWriter, GifKeepsKeyColoursExact) {
    ScratchDir dir;
    const uint32_t keys[] = {0xF0F0F0, 0xFF0000, 0x3F4041, 0x010101, 0xFEFEFE};
    Picture p;
    p.width = 5;
    p.height = 3;
    for (int y = 0; y < 3; ++y)
        for (uint32_t k : keys) p.pixels.push_back(0xFF000000u | k);
    VideoWriter w;
    ASSERT_TRUE(w.open(dir / "keys.gif", p.width, p.height, 10, GifColours{keys, {}})) << w.error();
    ASSERT_TRUE(w.addFrame(p.bytes(), p.stride()));
    ASSERT_TRUE(w.finish()) << w.error();
    Decoded d;
    ASSERT_EQ(test::ReadBack(dir / "keys.gif", &d), "");
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(d.first.at(x, y), keys[x]) << x << "," << y;
}

// A stride wider than the row, as QImage may have, is honoured.
TEST(VideoWriter, HonoursTheStride) {
    ScratchDir dir;
    const Picture p = Scene(100, 60, 3);
    std::vector<uint32_t> padded(size_t(128) * 60, 0xFF00FF00u);  // green in the gaps
    for (int y = 0; y < 60; ++y) std::copy_n(&p.pixels[size_t(y) * 100], 100, &padded[size_t(y) * 128]);
    VideoWriter w;
    ASSERT_TRUE(w.open(dir / "s.gif", 100, 60, 10, kColours)) << w.error();
    ASSERT_TRUE(w.addFrame(reinterpret_cast<const uint8_t*>(padded.data()), 128 * 4));
    ASSERT_TRUE(w.finish()) << w.error();
    Decoded d;
    ASSERT_EQ(test::ReadBack(dir / "s.gif", &d), "");
    EXPECT_EQ(d.first.pixels.size(), p.pixels.size());
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(d.first.at(x, y), p.at(x, y)) << x << "," << y;
}

// Each frame is compared with the one before in tiles: a change of one
// pixel on either side of a tile's edge, or in the last column or row of an
// odd picture, must come out.
TEST(VideoWriter, GifShowsChangesOfSinglePixelsAtTheTilesEdges) {
    ScratchDir dir;
    const int w = 131, h = 35;
    const Picture first = Scene(w, h, 0);
    const struct {
        int x, y;
    } spots[] = {{0, 0}, {63, 15}, {64, 16}, {127, 31}, {128, 32}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (const auto& spot : spots) {
        SCOPED_TRACE(testing::Message() << spot.x << "," << spot.y);
        Picture changed = first;
        const uint32_t ink = first.at(spot.x, spot.y) == test::kBlack ? test::kWhite : test::kBlack;
        changed.pixels[size_t(spot.y) * w + spot.x] = 0xFF000000u | ink;
        VideoWriter writer;
        ASSERT_TRUE(writer.open(dir / "pixel.gif", w, h, 10, kColours)) << writer.error();
        ASSERT_TRUE(writer.addFrame(first.bytes(), first.stride()));
        ASSERT_TRUE(writer.addFrame(changed.bytes(), changed.stride()));
        ASSERT_TRUE(writer.finish()) << writer.error();
        Decoded d;
        ASSERT_EQ(test::ReadBack(dir / "pixel.gif", &d), "");
        ASSERT_EQ(d.frames, 2);
        EXPECT_EQ(d.last.pixels.size(), changed.pixels.size());
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) wrong += d.last.at(x, y) != changed.at(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

struct BadTarget {
    const char* what;
    std::string path;  // relative paths are inside the scratch directory
    const char* message;
};

// Refusals come back as one line, and nothing is left behind.
TEST(VideoWriter, RefusesTargetsItCannotWrite) {
    ScratchDir dir;
    std::ofstream(dir / "plain-file") << "x";
    std::filesystem::create_directory(dir / "sub");
    const BadTarget cases[] = {
        {"unknown extension", "out.avi", "unknown extension (use .mp4, .webm or .gif)"},
        {"no extension", "out", "unknown extension"},
        {"missing directory", "no/such/dir/out.mp4", "No such file or directory"},
        {"directory is a file", "plain-file/out.gif", "Not a directory"},
        {"target is a directory", "sub.gif", "is a directory"},
        {"unwritable directory", "/sys/out.webm", "Permission denied"},
    };
    std::filesystem::create_directory(dir / "sub.gif");
    for (const BadTarget& c : cases) {
        const std::string path = c.path.starts_with("/") ? c.path : (dir / c.path).string();
        VideoWriter w;
        EXPECT_FALSE(w.open(path, 64, 48, 30, kColours)) << c.what;
        EXPECT_NE(w.error().find(c.message), std::string::npos) << c.what << ": " << w.error();
        EXPECT_EQ(w.error().find('\n'), std::string::npos) << c.what;
        EXPECT_FALSE(w.addFrame(Scene(64, 48, 0).bytes(), 64 * 4)) << c.what;
    }
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"plain-file", "sub", "sub.gif"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "sub.gif"));
}

// While writing only a hidden temporary file exists; giving up removes it.
TEST(VideoWriter, UnfinishedFileIsRemoved) {
    for (const char* name : {"run.mp4", "run.webm", "run.gif"}) {
        ScratchDir dir;
        {
            VideoWriter w;
            ASSERT_TRUE(w.open(dir / name, 64, 48, 30, kColours)) << w.error();
            Write(w, 64, 48, 3, 1);
            const auto names = dir.names();
            ASSERT_EQ(names.size(), 1u) << name;
            EXPECT_TRUE(names[0].starts_with("." + std::string(name) + ".")) << names[0];
            EXPECT_TRUE(names[0].ends_with(".part")) << names[0];
        }
        EXPECT_TRUE(dir.names().empty()) << name;
    }
}

TEST(VideoWriter, RefusesToFinishOrRepeatWithoutFrames) {
    ScratchDir dir;
    VideoWriter w;
    ASSERT_TRUE(w.open(dir / "empty.mp4", 64, 48, 30));
    EXPECT_FALSE(w.repeatLast());
    EXPECT_EQ(w.error(), "no frame to repeat yet");
    EXPECT_TRUE(dir.names().empty());
    ASSERT_TRUE(w.open(dir / "empty.gif", 64, 48, 30, kColours));
    EXPECT_FALSE(w.finish());
    EXPECT_EQ(w.error(), "no frames to write");
    EXPECT_TRUE(dir.names().empty());
}

// Ctrl-C in the middle of a recording: the handler removes the temporary file
// and the process still dies of the signal.
TEST(VideoWriter, InterruptRemovesTheTemporaryFile) {
    for (int sig : {SIGINT, SIGTERM}) {
        ScratchDir dir;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InstallInterruptCleanup();
            VideoWriter w;
            if (!w.open(dir / "cut.gif", 64, 48, 30, kColours)) _exit(10);
            const Picture p = Scene(64, 48, 0);
            if (!w.addFrame(p.bytes(), p.stride())) _exit(11);
            if (dir.names().size() != 1) _exit(12);
            raise(sig);
            _exit(13);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_TRUE(dir.names().empty()) << sig;
    }
}

TEST(TempFile, PendingFilesCanBeRemovedFromAHandler) {
    ScratchDir dir;
    TempFile a, b;
    std::string error;
    ASSERT_TRUE(a.create(dir / "a.mp4", &error)) << error;
    ASSERT_TRUE(b.create(dir / "b.gif", &error)) << error;
    ASSERT_TRUE(b.commit(&error)) << error;
    EXPECT_EQ(dir.names().size(), 2u);
    RemovePendingFiles();
    EXPECT_EQ(dir.names(), std::vector<std::string>{"b.gif"});
}

TEST(TempFile, CommittedFileGetsTheUsualMode) {
    ScratchDir dir;
    const mode_t old = umask(0);
    for (mode_t mask : {022, 027, 077}) {
        umask(mask);
        TempFile t;
        std::string error;
        ASSERT_TRUE(t.create(dir / "x.gif", &error)) << error;
        ASSERT_TRUE(t.commit(&error)) << error;
        EXPECT_EQ(std::filesystem::status(dir / "x.gif").permissions(), std::filesystem::perms(0666 & ~mask))
            << std::oct << mask;
    }
    umask(old);
}

}  // namespace
}  // namespace varno::record
