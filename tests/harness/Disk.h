#pragma once

#include <filesystem>
#include <vector>

namespace brisquel {

/// The disk under the store, as SQLite reaches it. While one exists, every store file that is opened is written through
/// it, and it can fill up or have the process killed at any write. There is one at a time.
class Disk {
public:
    Disk();
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    ~Disk();

    /// The disk takes `writes` more writes, and refuses every later one as a full disk does, the room that a shared
    /// memory file takes included.
    void fillAfter(int writes);
    /// The disk takes `writes` more writes, and refuses every later one as a disk that has failed does.
    void breakAfter(int writes);
    /// Takes every write again.
    void makeRoom();

    /// Before each write to the store in `folder` from now on, copies its files into a new folder of `copies`: what a
    /// kill at that moment would leave on the disk.
    void copyBeforeEachWrite(const std::filesystem::path& folder, const std::filesystem::path& copies);
    /// Stops copying, and returns the copies in the order in which they were made.
    std::vector<std::filesystem::path> stopCopying();

    /// Writes of store files since the disk was made, refused ones included.
    int writes() const;
};

}  // namespace brisquel
