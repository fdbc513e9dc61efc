#include "tests/harness/Disk.h"

#include <sqlite3.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "tests/harness/StoreFiles.h"

namespace brisquel {
namespace {

namespace fs = std::filesystem;

/// What the disk does now. Files stay open through the disk after it has gone, and then it only passes their calls on.
struct State {
    bool isInUse = false;
    int writes = 0;
    std::optional<int> room;    ///< Writes that it takes before it refuses them; none means no end.
    int refusal = SQLITE_FULL;  ///< What a refused write returns.
    fs::path copiedFolder;
    fs::path copies;
    std::vector<fs::path> made;
};
State state;

sqlite3_vfs* real = nullptr;

/// A file of ours holds the real one's state right after it.
struct File {
    sqlite3_file base;
    /// Shared memory regions mapped so far. Each new one takes room: a real disk writes into it to make it.
    int mappedRegions = 0;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real();
}

/// Returns SQLITE_FULL if the disk is full, and otherwise counts the write and makes the copy due.
int beforeWrite() {
    if (!state.isInUse) return SQLITE_OK;
    ++state.writes;
    if (!state.copiedFolder.empty()) {
        const fs::path copy = state.copies / std::to_string(state.made.size());
        copyStore(state.copiedFolder, copy);
        state.made.push_back(copy);
    }
    if (!state.room) return SQLITE_OK;
    if (*state.room == 0) return state.refusal;
    --*state.room;
    return SQLITE_OK;
}

int close(sqlite3_file* file) {
    return realOf(file)->pMethods->xClose(realOf(file));
}
int read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return realOf(file)->pMethods->xRead(realOf(file), data, amount, offset);
}
int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    const int refusal = beforeWrite();
    return refusal != SQLITE_OK ? refusal : realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
}
int truncate(sqlite3_file* file, sqlite3_int64 size) {
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}
int sync(sqlite3_file* file, int flags) {
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int lock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xLock(realOf(file), level);
}
int unlock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}
int checkReservedLock(sqlite3_file* file, int* isReserved) {
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), isReserved);
}
int fileControl(sqlite3_file* file, int operation, void* argument) {
    return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
}
int sectorSize(sqlite3_file* file) {
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int deviceCharacteristics(sqlite3_file* file) {
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}
int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    auto* ours = reinterpret_cast<File*>(file);
    // The first connection to a store empties its shared memory file, so every region is made anew.
    if (extend && region >= ours->mappedRegions) {
        if (beforeWrite() != SQLITE_OK) return SQLITE_IOERR_SHMSIZE;
        ours->mappedRegions = region + 1;
    }
    return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, memory);
}
int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, count, flags);
}
void shmBarrier(sqlite3_file* file) {
    realOf(file)->pMethods->xShmBarrier(realOf(file));
}
int shmUnmap(sqlite3_file* file, int deleteFlag) {
    reinterpret_cast<File*>(file)->mappedRegions = 0;
    return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag);
}
int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, page);
}
int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page);
}

const sqlite3_io_methods methods{3,
                                 close,
                                 read,
                                 write,
                                 truncate,
                                 sync,
                                 fileSize,
                                 lock,
                                 unlock,
                                 checkReservedLock,
                                 fileControl,
                                 sectorSize,
                                 deviceCharacteristics,
                                 shmMap,
                                 shmLock,
                                 shmBarrier,
                                 shmUnmap,
                                 fetch,
                                 unfetch};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = new (file) File{};
    const int status = real->xOpen(real, name, ours->real(), flags, outFlags);
    // SQLite closes a file whose methods are set, even if it failed to open.
    ours->base.pMethods = ours->real()->pMethods ? &methods : nullptr;
    return status;
}

/// Made the default once, and never taken away, since open files go on using it.
sqlite3_vfs& disk() {
    static sqlite3_vfs vfs = [] {
        real = sqlite3_vfs_find(nullptr);
        if (!real) throw std::runtime_error("SQLite has no file system to build on");
        sqlite3_vfs ours = *real;
        ours.zName = "brisquel-test-disk";
        ours.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        ours.xOpen = open;
        return ours;
    }();
    return vfs;
}

}  // namespace

Disk::Disk() {
    if (state.isInUse) throw std::logic_error("there is a disk already");
    sqlite3_vfs_register(&disk(), 1);
    state = {.isInUse = true};
}

Disk::~Disk() {
    state = {};
    sqlite3_vfs_register(real, 1);
}

void Disk::fillAfter(int writes) {
    state.room = writes;
    state.refusal = SQLITE_FULL;
}

void Disk::breakAfter(int writes) {
    state.room = writes;
    state.refusal = SQLITE_IOERR_WRITE;
}

void Disk::makeRoom() {
    state.room.reset();
}

void Disk::copyBeforeEachWrite(const fs::path& folder, const fs::path& copies) {
    state.copiedFolder = folder;
    state.copies = copies;
    state.made.clear();
}

std::vector<fs::path> Disk::stopCopying() {
    state.copiedFolder.clear();
    return std::exchange(state.made, {});
}

int Disk::writes() const {
    return state.writes;
}

}  // namespace brisquel
