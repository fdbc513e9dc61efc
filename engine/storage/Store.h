#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

/// The key-value store. Reads come from memory; a write is committed when it returns. Safe from any thread.
/// A key that was never written, or that holds another type, reads as 0, false or the empty string.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// The store of the application.
    static Store& get();

    Store();
    ~Store();

    /// Loads `settings.db` of `folder`, making both if need be. A damaged file is moved aside and logged.
    /// Throws std::runtime_error if the folder cannot be used.
    void open(const std::filesystem::path& folder);
    /// Closes the file and forgets every value.
    void close();

    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const { return getInt(key) != 0; }
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    /// A write that the file refuses is logged, and holds for as long as the process runs.
    void setInt(const std::string& key, int value) { write(key, std::int64_t{value}); }
    void setBool(const std::string& key, bool value) { setInt(key, value); }
    void setFloat(const std::string& key, float value) { write(key, double{value}); }
    void setString(const std::string& key, const std::string& value) { write(key, value); }

private:
    class Database;

    template <class T>
    T read(const std::string& key) const;
    void write(const std::string& key, const Value& value);

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Value> values_;
    std::unique_ptr<Database> database_;
};

}  // namespace engine
