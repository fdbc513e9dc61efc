#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <variant>

namespace engine {

/// The key-value store. Reads come from memory, which holds what the file holds; a write is committed when it returns.
/// Safe from any thread. A key that was never written, or that holds another type, reads as 0, false or the empty
/// string.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// The store of the application.
    static Store& get();

    Store();
    ~Store();

    /// Loads `settings.db` of `folder`, making both if need be, and holds the folder and the file for itself until it
    /// is closed. A file that is damaged, or whose tables are not the one written here, is moved aside and logged, and
    /// the store starts empty. Throws std::runtime_error if the folder cannot be used, also while another store or
    /// another program holds it.
    void open(const std::filesystem::path& folder);
    /// Closes the file and forgets every value.
    void close();

    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const { return getInt(key) != 0; }
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    /// Returns whether the file took the write. One that it refuses is logged and changes nothing. No other program can
    /// hold the file meanwhile, so a write never waits.
    bool setInt(const std::string& key, int value) { return write(key, std::int64_t{value}); }
    bool setBool(const std::string& key, bool value) { return setInt(key, value); }
    bool setFloat(const std::string& key, float value) { return write(key, double{value}); }
    bool setString(const std::string& key, const std::string& value) { return write(key, value); }

    /// What the file refused a write for.
    enum class Refusal { NoRoom, Fault };
    /// What the latest write that the file refused was refused for.
    Refusal lastRefusal() const;

    /// Runs `writes` and commits all that it wrote at once, or nothing of it: reads on its thread see its writes, other
    /// threads see them once they are committed. Returns false if the file refused them; that is logged once, and
    /// nothing of them is kept. A group within a group belongs to the outer one, which alone commits.
    bool together(const std::function<void()>& writes);

private:
    class Database;
    class FolderLock;

    using Values = std::unordered_map<std::string, Value>;

    template <class T>
    T read(const std::string& key) const;
    bool write(const std::string& key, const Value& value);
    /// Whether the calling thread is inside a group. Needs `mutex_`.
    bool isGrouping() const { return groupDepth_ > 0 && groupThread_ == std::this_thread::get_id(); }
    bool commit(const Values& writes);

    mutable std::mutex mutex_;
    Values values_;
    std::unique_ptr<FolderLock> folderLock_;
    std::unique_ptr<Database> database_;
    Refusal lastRefusal_ = Refusal::Fault;
    /// Held by a thread for as long as it is inside a group, so that groups of two threads do not mingle.
    std::recursive_mutex groupMutex_;
    std::thread::id groupThread_;
    int groupDepth_ = 0;
    Values pending_;  ///< What the open group has written so far.
};

}  // namespace engine
