#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The store's files as the disk holds them, read and made past the store.

namespace brisquel {

/// Copies the files of the store in `from` into `to`, as they stand, in place of any there.
void copyStore(const std::filesystem::path& from, const std::filesystem::path& to);

/// Every row of the store in `folder`, as the disk holds it: the key, then the value as SQL writes it ('text', 1, 0.5).
std::map<std::string, std::string> storeRows(const std::filesystem::path& folder);

/// Makes a store in `folder` with `sql`, and leaves its -wal and -shm beside it, as a kill would.
void makeStore(const std::filesystem::path& folder, const std::string& sql);
/// What SQLite's quick check, which reads the pages but not what the indexes say, makes of a store.
std::string quickCheck(const std::filesystem::path& folder);

/// Another program that has begun a write to the store in `folder`, and holds the file until it lets go or goes.
class ForeignWriter {
public:
    explicit ForeignWriter(const std::filesystem::path& folder);
    void letGo() { connection_.reset(); }

private:
    std::shared_ptr<void> connection_;
};

/// A store made by hand, whose table the game cannot use as it stands. Each holds "gCoin" = 700 if its table can.
struct HandMadeStore {
    const char* name;
    const char* sql;
    /// What the store's log line says of it.
    const char* tellTale;
};
extern const std::vector<HandMadeStore> kHandMadeStores;

inline void PrintTo(const HandMadeStore& made, std::ostream* out) {
    *out << made.name;
}

}  // namespace brisquel
