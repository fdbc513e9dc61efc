#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

enum class LogLevel { Library, Debug, Notice, Error };
using LogSink = std::function<void(LogLevel level, const std::string& tag, const std::string& text)>;

/// Which lines standard error gets besides the notices and errors: none, the debug lines, or theirs and the libraries'.
enum class Verbosity { Quiet, Debug, Libraries };

/// Sends the log to `sink`; an empty one restores standard error.
void setLogSink(LogSink sink);
/// Sets which lines standard error gets. It is Quiet at first.
void setVerboseLog(Verbosity verbosity);

/// Logs what a library says of itself, such as why it found no sound card.
void logLibrary(const std::string& text, const std::string& tag);
/// Logs a debug line. Like every function here, it may be called from any thread.
void logDebug(const std::string& text, const std::string& tag = "game");
/// Logs what the user should know that is no fault, such as playing without sound. Standard error always gets it.
void logNotice(const std::string& text);
/// Logs something that went wrong.
void logError(const std::string& text);
/// Logs a broken assumption and the place that noticed it, and carries on.
void reportAssertion(const std::string& message, std::source_location place = std::source_location::current());

}  // namespace engine
