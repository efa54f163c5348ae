// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/temp_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace varno::record {

namespace {

// A handler may run between any two instructions of the code below, so a slot
// is published only after its path is complete, and the path is never
// touched while the slot is published.
constexpr int kSlots = 8;
constexpr int kPathMax = 4096;
struct Slot {
    std::atomic<int> busy{0};         // claimed by a TempFile
    volatile sig_atomic_t armed = 0;  // path complete: the handler may unlink it
    char path[kPathMax];
};
Slot g_slots[kSlots];

int ClaimSlot() {
    for (int i = 0; i < kSlots; ++i) {
        int expected = 0;
        if (g_slots[i].busy.compare_exchange_strong(expected, 1)) return i;
    }
    return -1;
}

void ReleaseSlot(int i) {
    g_slots[i].armed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    g_slots[i].busy.store(0);
}

std::string DirectoryOf(const std::string& target) {
    const auto slash = target.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return target.substr(0, slash);
}

std::string NameOf(const std::string& target) {
    const auto slash = target.rfind('/');
    return slash == std::string::npos ? target : target.substr(slash + 1);
}

// The process's umask, without setting it even for a moment: other threads
// may be creating files.
mode_t CurrentUmask() {
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
        if (found) return mode_t(mask);
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

extern "C" void CleanupAndDie(int sig) {
    RemovePendingFiles();
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

TempFile::~TempFile() { discard(); }

bool TempFile::create(const std::string& target, std::string* error) {
    discard();
    const std::string dir = DirectoryOf(target);
    const std::string name = NameOf(target);
    if (name.empty() || name == "." || name == "..") {
        *error = "'" + target + "' names a directory, not a file";
        return false;
    }
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        *error = "'" + target + "' is a directory, not a file";
        return false;
    }
    std::string templ = dir + "/." + name + ".XXXXXX.part";
    if (templ.size() >= kPathMax) {
        *error = "cannot write '" + target + "': the path is too long";
        return false;
    }
    const int slot = ClaimSlot();
    if (slot < 0) {
        *error = "cannot write '" + target + "': too many output files at once";
        return false;
    }
    // Each name is published to the handler before the file is made (as
    // mkstemp would make it, but with the name chosen here), so there is no
    // moment in which the file exists and the handler does not know it. A
    // name that is taken is withdrawn before the next is tried.
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    int fd = -1, err = EEXIST;
    for (int attempt = 0; attempt < 100 && fd < 0 && err == EEXIST; ++attempt) {
        std::string name = templ;
        const size_t x = name.size() - std::strlen("XXXXXX.part");
        for (int i = 0; i < 6; ++i) name[x + i] = kLetters[random() % (sizeof kLetters - 1)];
        std::strcpy(g_slots[slot].path, name.c_str());
        std::atomic_signal_fence(std::memory_order_seq_cst);
        g_slots[slot].armed = 1;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        fd = open(g_slots[slot].path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        err = fd < 0 ? errno : 0;
        if (fd < 0) {
            g_slots[slot].armed = 0;
            std::atomic_signal_fence(std::memory_order_seq_cst);
        }
    }
    if (fd < 0) {
        ReleaseSlot(slot);
        *error = "cannot write to the directory '" + dir + "': " + std::strerror(err);
        return false;
    }
    // Private while it is written; the finished file gets the usual mode.
    fchmod(fd, 0666 & ~CurrentUmask());
    close(fd);
    slot_ = slot;
    path_ = g_slots[slot].path;
    target_ = target;
    return true;
}

bool TempFile::commit(std::string* error) {
    if (slot_ < 0) {
        *error = "nothing to commit";
        return false;
    }
    if (rename(path_.c_str(), target_.c_str()) != 0) {
        *error = "cannot rename the finished file to '" + target_ + "': " + std::strerror(errno);
        discard();
        return false;
    }
    ReleaseSlot(slot_);
    slot_ = -1;
    path_.clear();
    return true;
}

void TempFile::discard() {
    if (slot_ < 0) return;
    unlink(path_.c_str());
    ReleaseSlot(slot_);
    slot_ = -1;
    path_.clear();
}

bool CheckWritable(const std::string& target, std::string* error) {
    TempFile probe;
    return probe.create(target, error);  // the destructor removes it
}

void RemovePendingFiles() noexcept {
    for (auto& slot : g_slots) {
        if (slot.armed) unlink(slot.path);
    }
}

void InstallInterruptCleanup() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = CleanupAndDie;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

}  // namespace varno::record
