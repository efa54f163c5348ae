// SPDX-License-Identifier: GPL-3.0-or-later
// Output files appear whole or not at all: everything is written to a hidden
// temporary file beside the target and renamed over it at the end. Files in
// flight are remembered in a fixed table so that a signal handler can remove
// them without allocating.
#pragma once

#include <string>

namespace varno::record {

class TempFile {
public:
    TempFile() = default;
    ~TempFile();  // removes the file unless committed
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Creates ".<name>.XXXXXX.part" in the target's directory. On failure
    // returns false with a one-line message in *error.
    bool create(const std::string& target, std::string* error);
    // Renames the file over the target.
    bool commit(std::string* error);
    // Removes the file (nothing if there is none).
    void discard();

    const std::string& path() const { return path_; }
    const std::string& target() const { return target_; }
    bool active() const { return slot_ >= 0; }

private:
    std::string target_;
    std::string path_;
    int slot_ = -1;
};

// Whether a file could be created at `target`: creates and removes a
// temporary file beside it. Refuses a target that is a directory.
bool CheckWritable(const std::string& target, std::string* error);

// Unlinks every temporary file still in flight. Async-signal-safe: meant for
// the program's SIGINT/SIGTERM handler.
void RemovePendingFiles() noexcept;

// Installs SIGINT and SIGTERM handlers that remove the pending files and then
// die of the same signal, so the caller's shell sees the usual status.
void InstallInterruptCleanup();

}  // namespace varno::record
