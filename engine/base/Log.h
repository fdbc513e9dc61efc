#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

enum class LogLevel { Debug, Notice, Error };
using LogSink = std::function<void(LogLevel level, const std::string& tag, const std::string& text)>;

/// Sends the log to `sink`; an empty one restores standard error.
void setLogSink(LogSink sink);
/// Whether standard error gets the debug lines too. It does not at first.
void setVerboseLog(bool verbose);

/// Logs a debug line. Like every function here, it may be called from any thread.
void logDebug(const std::string& text, const std::string& tag = "game");
/// Logs what the user should know that is no fault, such as playing without sound. Standard error always gets it.
void logNotice(const std::string& text);
/// Logs something that went wrong.
void logError(const std::string& text);
/// Logs a broken assumption and the place that noticed it, and carries on.
void reportAssertion(const std::string& message, std::source_location place = std::source_location::current());

}  // namespace engine
