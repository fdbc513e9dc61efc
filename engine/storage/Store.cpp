#include "engine/storage/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The one table, as it is made and as the file's schema then records it.
constexpr const char* kTable = "CREATE TABLE settings(key TEXT PRIMARY KEY, value)";
constexpr const char* kKeyIndex = "sqlite_autoindex_settings_1";

/// The file is there but is not a settings database, as opposed to being out of reach.
struct DamagedFile : std::runtime_error {
    using runtime_error::runtime_error;
};

std::string textOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Store::Value valueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        default:
            return textOf(row, column);
    }
}

void bind(sqlite3_stmt* statement, int place, std::int64_t value) {
    sqlite3_bind_int64(statement, place, value);
}
void bind(sqlite3_stmt* statement, int place, double value) {
    sqlite3_bind_double(statement, place, value);
}
void bind(sqlite3_stmt* statement, int place, const std::string& value) {
    sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

constexpr const char* kFileParts[]{"", "-wal", "-shm"};

/// Renames the file and its journal to a name that no part of an earlier damaged file has.
fs::path moveAside(const fs::path& file) {
    const auto isTaken = [](const std::string& name) {
        return std::ranges::any_of(kFileParts, [&name](const char* suffix) { return fs::exists(name + suffix); });
    };
    std::string aside;
    for (int number = 1; aside.empty() || isTaken(aside); ++number) {
        aside = format("%s.damaged-%d", file.c_str(), number);
    }
    for (const char* suffix : kFileParts) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    return aside;
}

/// Why the store cannot use its file, in words that say what to do where the folder shows it; else SQLite's `reason`.
std::string explained(const fs::path& file, const std::string& reason) {
    for (const char* suffix : {"", "-wal"}) {
        const fs::path part = file.string() + suffix;
        if (fs::is_directory(part)) return part.string() + " is a folder, where the game keeps a file; move it away";
    }
    if (access(file.parent_path().c_str(), W_OK) != 0) {
        return "this user may not write in it; give them the right to, or use another folder";
    }
    if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0) {
        return file.string() + " is read-only; give this user the right to write to it";
    }
    return reason;
}

}  // namespace

/// An exclusive hold on a data folder for as long as it lives, so that two games never write over each other. It is
/// taken on the folder itself, which no file beside the store can stand in for, and needs no right to write.
class Store::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ < 0) throw std::runtime_error(std::strerror(errno));
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(descriptor_);
            if (error == EWOULDBLOCK) throw std::runtime_error("another copy of the game is using it");
            throw std::runtime_error(std::strerror(error));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(descriptor_); }

private:
    int descriptor_ = -1;
};

class Store::Database {
public:
    Database(const fs::path& file, Values& values) : file_(file) {
        sqlite3* handle = nullptr;
        const int status = sqlite3_open(file.c_str(), &handle);
        connection_.reset(handle);
        check(status);
        if (sqlite3_db_readonly(handle, "main")) throw std::runtime_error("it is read-only");

        // Closing folds the journal into the file and deletes it, which must not happen to a damaged one.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The file is the game's alone from its first read on. So no other program can make a write wait, and the
        // journal's index is kept in memory instead of in a file that a full disk would have no room to make again.
        exec("PRAGMA locking_mode=EXCLUSIVE");
        checkPages();
        const bool isNew = !hasTable();
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        if (isNew) exec(kTable);
        values.clear();
        forEachRow("SELECT key, value FROM settings",
                   [&](sqlite3_stmt* row) { values[textOf(row, 0)] = valueOf(row, 1); });
        upsert_ = prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
        begin_ = prepare("BEGIN IMMEDIATE");
        commit_ = prepare("COMMIT");
        rollback_ = prepare("ROLLBACK");
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    /// Commits one value. Returns why the file refused it, or nothing.
    std::string write(const std::string& key, const Value& value) { return upsert(key, value); }

    /// Commits every value in one transaction, or none. Returns why the file refused them, or nothing.
    std::string writeAll(const Values& values) {
        std::string refusal = run(begin_.get());
        for (auto entry = values.begin(); refusal.empty() && entry != values.end(); ++entry) {
            refusal = upsert(entry->first, entry->second);
        }
        if (refusal.empty()) refusal = run(commit_.get());
        // A failed statement may have ended the transaction already.
        if (!refusal.empty() && !sqlite3_get_autocommit(connection_.get())) {
            // Past `run`, so that it keeps what the writes were refused for.
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        return refusal;
    }

    /// What the latest statement that failed was refused for.
    Refusal lastRefusal() const { return refusedStatus_ == SQLITE_FULL ? Refusal::NoRoom : Refusal::Fault; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_DONE) return;
        const std::string reason = sqlite3_errmsg(connection_.get());
        if (status == SQLITE_BUSY) {
            throw std::runtime_error("another program is using " + file_.string() + "; close it and start again");
        }
        // Our statements are fixed, so a plain error means that the table is not ours.
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw DamagedFile(reason);
        throw std::runtime_error(reason);
    }

    Statement prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    template <class Visitor>
    void forEachRow(const char* sql, Visitor visit) const {
        const Statement query = prepare(sql);
        int status = SQLITE_OK;
        while ((status = sqlite3_step(query.get())) == SQLITE_ROW) visit(query.get());
        check(status);
    }

    /// Every page and every index entry, as a quick check would not: an index that lies passes that.
    void checkPages() const {
        forEachRow("PRAGMA integrity_check(1)", [](sqlite3_stmt* row) {
            if (textOf(row, 0) != "ok") throw DamagedFile("its pages do not add up: " + textOf(row, 0));
        });
    }

    void exec(const char* sql) const { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    /// Whether the file has our table. A table made by hand may turn our values into text or numbers, or refuse or
    /// drop our writes; a file with tables of another program is not ours to take over.
    bool hasTable() const {
        bool isThere = false;
        forEachRow(
            "SELECT type, name, sql FROM sqlite_schema WHERE tbl_name = 'settings' COLLATE NOCASE",
            [&isThere](sqlite3_stmt* row) {
                const std::string type = textOf(row, 0);
                const std::string name = textOf(row, 1);
                const bool isOurs = type == "table" ? name == "settings" && textOf(row, 2) == kTable
                                                    : type == "index" && name == kKeyIndex;
                isThere = isThere || (isOurs && type == "table");
                if (isOurs) return;
                if (type == "table") throw DamagedFile("its table is not the one we write: " + textOf(row, 2));
                throw DamagedFile(format("the %s \"%s\" stands in the way of its table", type.c_str(), name.c_str()));
            });
        forEachRow("SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'settings'", [](sqlite3_stmt* row) {
            throw DamagedFile("it holds a table of another program, \"" + textOf(row, 0) + '"');
        });
        return isThere;
    }

    std::string upsert(const std::string& key, const Value& value) {
        bind(upsert_.get(), 1, key);
        std::visit([this](const auto& content) { bind(upsert_.get(), 2, content); }, value);
        return run(upsert_.get());
    }

    std::string run(sqlite3_stmt* statement) {
        const int status = sqlite3_step(statement);
        std::string refusal = status == SQLITE_DONE ? "" : sqlite3_errmsg(connection_.get());
        if (status != SQLITE_DONE) refusedStatus_ = status & 0xff;
        sqlite3_reset(statement);
        return refusal;
    }

    fs::path file_;
    std::unique_ptr<sqlite3, Closer> connection_;
    Statement upsert_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    int refusedStatus_ = SQLITE_OK;  ///< The primary code of the latest statement that failed.
};

Store& Store::get() {
    static Store store;
    return store;
}

Store::Store() = default;
Store::~Store() = default;

void Store::open(const fs::path& folder) {
    const std::scoped_lock lock(mutex_);
    database_.reset();
    folderLock_.reset();
    fs::create_directories(folder);
    // Before anything of the folder is read or moved, which the game that holds it may be doing.
    folderLock_ = std::make_unique<FolderLock>(folder);
    const fs::path file = folder / "settings.db";
    try {
        try {
            database_ = std::make_unique<Database>(file, values_);
        } catch (const DamagedFile& damage) {
            const fs::path aside = moveAside(file);
            logError(format("the stored settings are damaged (%s); kept as %s, starting afresh", damage.what(),
                            aside.c_str()));
            database_ = std::make_unique<Database>(file, values_);
        }
    } catch (const std::runtime_error& failure) {
        folderLock_.reset();
        throw std::runtime_error(explained(file, failure.what()));
    }
}

void Store::close() {
    const std::scoped_lock lock(mutex_);
    database_.reset();
    folderLock_.reset();
    values_.clear();
}

template <class T>
T Store::read(const std::string& key) const {
    const auto find = [&key](const Values& values) {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : &entry->second;
    };
    const std::scoped_lock lock(mutex_);
    const Value* found = isGrouping() ? find(pending_) : nullptr;
    if (!found) found = find(values_);
    const T* value = found ? std::get_if<T>(found) : nullptr;
    return value ? *value : T{};
}

int Store::getInt(const std::string& key) const {
    return static_cast<int>(std::clamp<std::int64_t>(read<std::int64_t>(key), INT_MIN, INT_MAX));
}

float Store::getFloat(const std::string& key) const {
    return static_cast<float>(read<double>(key));
}

std::string Store::getString(const std::string& key) const {
    return read<std::string>(key);
}

bool Store::write(const std::string& key, const Value& value) {
    const std::scoped_lock lock(mutex_);
    if (isGrouping()) {
        pending_[key] = value;
        return true;
    }
    const std::string refusal = database_ ? database_->write(key, value) : "the store is not open";
    if (!refusal.empty()) {
        lastRefusal_ = database_ ? database_->lastRefusal() : Refusal::Fault;
        logError("cannot store \"" + key + "\": " + refusal);
        return false;
    }
    values_[key] = value;
    return true;
}

Store::Refusal Store::lastRefusal() const {
    const std::scoped_lock lock(mutex_);
    return lastRefusal_;
}

bool Store::together(const std::function<void()>& writes) {
    const std::scoped_lock group(groupMutex_);
    {
        const std::scoped_lock lock(mutex_);
        groupThread_ = std::this_thread::get_id();
        ++groupDepth_;
    }
    // Whatever way the writes end, the group has to be left.
    bool isDone = false;
    const auto leave = [&]() -> bool {
        const std::scoped_lock lock(mutex_);
        if (--groupDepth_ > 0) return true;
        groupThread_ = {};
        const Values written = std::exchange(pending_, {});
        return isDone && commit(written);
    };
    try {
        writes();
    } catch (...) {
        leave();
        throw;
    }
    isDone = true;
    return leave();
}

bool Store::commit(const Values& writes) {
    if (writes.empty()) return true;
    const std::string refusal = database_ ? database_->writeAll(writes) : "the store is not open";
    if (!refusal.empty()) {
        lastRefusal_ = database_ ? database_->lastRefusal() : Refusal::Fault;
        std::vector<std::string> keys;
        for (const auto& [key, value] : writes) keys.push_back('"' + key + '"');
        std::ranges::sort(keys);
        std::string list;
        for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + key;
        logError("cannot store " + list + " together: " + refusal);
        return false;
    }
    for (const auto& [key, value] : writes) values_[key] = value;
    return true;
}

}  // namespace engine
