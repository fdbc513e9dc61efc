#include "engine/storage/Store.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 1000;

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

/// Renames the file and its journal to a name that no earlier damaged file has.
fs::path moveAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = format("%s.damaged-%d", file.c_str(), number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

class Store::Database {
public:
    Database(const fs::path& file, std::unordered_map<std::string, Value>& values) {
        sqlite3* handle = nullptr;
        const int status = sqlite3_open(file.c_str(), &handle);
        connection_.reset(handle);
        check(status);
        if (sqlite3_db_readonly(handle, "main")) throw std::runtime_error(file.string() + " is read-only");
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);

        // Closing folds the journal into the file and deletes it, which must not happen to a damaged one.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        forEachRow("PRAGMA quick_check", [](sqlite3_stmt* row) {
            if (textOf(row, 0) != "ok") throw DamagedFile("its pages do not add up");
        });
        check(sqlite3_exec(handle,
                           "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                           "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)",
                           nullptr, nullptr, nullptr));
        values.clear();
        forEachRow("SELECT key, value FROM settings",
                   [&](sqlite3_stmt* row) { values[textOf(row, 0)] = valueOf(row, 1); });
        upsert_ = prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    void write(const std::string& key, const Value& value) {
        bind(upsert_.get(), 1, key);
        std::visit([this](const auto& content) { bind(upsert_.get(), 2, content); }, value);
        if (sqlite3_step(upsert_.get()) != SQLITE_DONE) {
            logError("cannot store \"" + key + "\": " + sqlite3_errmsg(connection_.get()));
        }
        sqlite3_reset(upsert_.get());
    }

private:
    struct Closer {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_DONE) return;
        const std::string reason = sqlite3_errmsg(connection_.get());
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

    std::unique_ptr<sqlite3, Closer> connection_;
    Statement upsert_;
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
    fs::create_directories(folder);
    const fs::path file = folder / "settings.db";
    try {
        database_ = std::make_unique<Database>(file, values_);
    } catch (const DamagedFile& damage) {
        const fs::path aside = moveAside(file);
        logError(
            format("the stored settings are damaged (%s); kept as %s, starting afresh", damage.what(), aside.c_str()));
        database_ = std::make_unique<Database>(file, values_);
    }
}

void Store::close() {
    const std::scoped_lock lock(mutex_);
    database_.reset();
    values_.clear();
}

template <class T>
T Store::read(const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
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

void Store::write(const std::string& key, const Value& value) {
    const std::scoped_lock lock(mutex_);
    values_[key] = value;
    if (database_) {
        database_->write(key, value);
    } else {
        logError("cannot store \"" + key + "\": the store is not open");
    }
}

}  // namespace engine
