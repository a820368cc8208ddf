#pragma once

#include <atomic>
#include <string>

namespace tessaroon {

/// While it lives, SQLite reaches the disk through this, which counts the calls that change a file
/// (opening one to write, writing, syncing, truncating, deleting) and fails the chosen one, or
/// stops them all from the chosen one on as a killed process or a power cut would.
class FaultyDisk {
public:
    enum class Fault {
        Error,   ///< That call fails with the error; later ones go through.
        Freeze,  ///< That call and all after it change nothing on the disk but report success.
        /// As Freeze, and as the disk goes, each file it wrote goes back to what it held when it
        /// was last synced: the most that a power cut can lose.
        PowerCut,
    };

    FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    /// Counted from 1 from now on; `error` is an errno such as ENOSPC, EIO or EROFS.
    void failCall(int call, Fault fault, int error = 0);
    /// The calls counted since the last `failCall`.
    int calls() const { return counted; }
    /// What the calls were, one letter each: o(pen), w(rite), s(ync), t(runcate) or d(elete),
    /// upper-case for the main file.
    std::string trail() const;

    struct State;

private:
    std::atomic<int> counted{0};
};

}  // namespace tessaroon
