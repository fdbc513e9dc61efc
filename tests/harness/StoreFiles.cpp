/*
 * Works on the store's SQLite files directly, to copy, read, build, check or lock them. The
 * helpers share one way to open a database, which leaves the journal in place on closing, and one
 * way to run a statement, which throws unless it runs to its end. Reading rows goes through a
 * temporary copy, while the quick check and the foreign writer open the folder they are given.
 */
#include "tests/harness/StoreFiles.h"

#include <sqlite3.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace brisquel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFile = "settings.db";
/// Past any disk that a test has put under the store.
constexpr const char* kPlainFiles = "unix";

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection connect(const fs::path& folder) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2((folder / kStoreFile).c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kPlainFiles);
    // SQLite can hand back a connection even when opening fails, so it gets its owner before the
    // status is looked at.
    Connection owner(connection, sqlite3_close);
    if (status != SQLITE_OK) throw std::runtime_error("cannot open " + folder.string() + ": " + sqlite3_errstr(status));
    // Closing would fold the journal into the file, which a kill does not.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return owner;
}

// Runs a single statement, as anything after the first in `sql` is not compiled. The owner
// finalizes it even if `visit` throws.
void forEachRow(sqlite3* connection, const std::string& sql, const std::function<void(sqlite3_stmt*)>& visit) {
    sqlite3_stmt* query = nullptr;
    const int prepared = sqlite3_prepare_v2(connection, sql.c_str(), -1, &query, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(query, sqlite3_finalize);
    // If compiling fails, the loop is skipped and this status, which is not SQLITE_DONE, leads to
    // the throw.
    int status = prepared;
    while (prepared == SQLITE_OK && (status = sqlite3_step(query)) == SQLITE_ROW) visit(query);
    if (status != SQLITE_DONE) throw std::runtime_error(sql + ": " + sqlite3_errmsg(connection));
}

// The column must not be NULL, as a string cannot be made from a null pointer. quote() sees to
// that for values, since it writes NULL as text. The copy is needed because SQLite's buffer does
// not outlive the next step.
std::string textOf(sqlite3_stmt* row, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(row, column));
}

}  // namespace

void copyStore(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string name = kStoreFile + std::string(suffix);
        // The old file goes even where `from` has none, or a leftover -wal would stand beside a
        // database it does not belong to.
        fs::remove(to / name);
        if (fs::exists(from / name)) fs::copy_file(from / name, to / name);
    }
}

std::map<std::string, std::string> storeRows(const fs::path& folder) {
    // The store holds its file for itself while it is open, so the rows are read from a copy of what the disk holds.
    const fs::path copy = fs::temp_directory_path() / ("brisquel-rows-" + std::to_string(getpid()));
    copyStore(folder, copy);
    std::map<std::string, std::string> rows;
    {
        const Connection connection = connect(copy);
        forEachRow(connection.get(), "SELECT key, quote(value) FROM settings",
                   [&](sqlite3_stmt* row) { rows[textOf(row, 0)] = textOf(row, 1); });
    }
    fs::remove_all(copy);
    return rows;
}

void makeStore(const fs::path& folder, const std::string& sql) {
    fs::create_directories(folder);
    const Connection connection = connect(folder);
    char* error = nullptr;
    // WAL mode comes first, so that what `sql` writes goes to the journal. sqlite3_exec runs all
    // the statements in the string, unlike forEachRow.
    if (sqlite3_exec(connection.get(), ("PRAGMA journal_mode=WAL;" + sql).c_str(), nullptr, nullptr, &error) !=
        SQLITE_OK) {
        const std::string reason = error;
        sqlite3_free(error);
        throw std::runtime_error(sql + ": " + reason);
    }
}

std::string quickCheck(const fs::path& folder) {
    std::string result;
    // The temporary connection lives until the whole statement ends, so it outlasts the query. A
    // sound store gives "ok".
    forEachRow(connect(folder).get(), "PRAGMA quick_check", [&](sqlite3_stmt* row) { result += textOf(row, 0); });
    return result;
}

ForeignWriter::ForeignWriter(const fs::path& folder) {
    Connection connection = connect(folder);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    forEachRow(connection.get(), "BEGIN IMMEDIATE", [](sqlite3_stmt*) {});
    // The shared pointer to void keeps sqlite3_close as its deleter. Copies of the writer share
    // the lock, and closing the last one rolls the transaction back.
    connection_ = std::shared_ptr<sqlite3>(connection.release(), sqlite3_close);
}

// Order matters in some of these. The trigger is made after the insert, or it would drop the 700
// too. For the swapped indexes, the tables take root pages 2 and 4 and their indexes 3 and 5, so
// the CASE turns 3 into 5 and 5 into 3. The two tables hold different numbers of rows and
// different keys.
const std::vector<HandMadeStore> kHandMadeStores{
    {"ValuesAsText",
     "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT); INSERT INTO settings VALUES('gCoin', 700)",
     "value TEXT"},
    {"ValuesAsReals",
     "CREATE TABLE settings(key TEXT PRIMARY KEY, value REAL); INSERT INTO settings VALUES('gCoin', 700)",
     "value REAL"},
    {"IntegerKeys", "CREATE TABLE settings(key INTEGER PRIMARY KEY, value); INSERT INTO settings VALUES(1, 700)",
     "key INTEGER"},
    {"AColumnOfItsOwn",
     "CREATE TABLE settings(key TEXT PRIMARY KEY, value, owner TEXT NOT NULL);"
     "INSERT INTO settings VALUES('gCoin', 700, 'me')",
     "owner TEXT NOT NULL"},
    {"ATriggerThatDropsWrites",
     "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES('gCoin', 700);"
     "CREATE TRIGGER keep BEFORE INSERT ON settings BEGIN SELECT RAISE(IGNORE); END",
     "the trigger \"keep\""},
    {"AViewInPlaceOfTheTable",
     "CREATE TABLE kept(key TEXT PRIMARY KEY, value); INSERT INTO kept VALUES('gCoin', 700);"
     "CREATE VIEW settings AS SELECT * FROM kept",
     "the view \"settings\""},
    // The table's own index and another table's are swapped. The pages still add up, so only the indexes give it away.
    {"IndexesSwapped",
     "CREATE TABLE settings(key TEXT PRIMARY KEY, value); CREATE TABLE other(key TEXT PRIMARY KEY, value);"
     "INSERT INTO settings VALUES('gCoin', 700), ('gGems', 90); INSERT INTO other VALUES('a', 1), ('b', 2);"
     "PRAGMA writable_schema=ON;"
     "UPDATE sqlite_schema SET rootpage = CASE rootpage WHEN 3 THEN 5 ELSE 3 END"
     "    WHERE name IN ('sqlite_autoindex_settings_1', 'sqlite_autoindex_other_1');"
     "PRAGMA writable_schema=OFF",
     "missing from index"},
    {"AnotherProgramsFile", "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('gCoin', 700)",
     "a table of another program, \"scores\""},
};

}  // namespace brisquel
