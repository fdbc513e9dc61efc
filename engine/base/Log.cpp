/*
 * Formats text and writes each line, under one mutex, to the sink or else to standard error. The
 * logging functions differ in the level and tag they give `write`. The threshold holds for
 * standard error alone: a sink gets every line.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogSink logSink;
// Atomic, as setVerboseLog changes it without taking `logMutex`.
std::atomic<LogLevel> lowestShown = LogLevel::Notice;

void write(LogLevel level, const std::string& tag, const std::string& text) {
    // Held while the sink runs, so a sink must not log or call setLogSink: this mutex is not
    // recursive.
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, tag, text);
    } else if (level >= lowestShown) {
        std::fprintf(stderr, "%s: %s\n", tag.c_str(), text.c_str());
    }
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    // The first pass only measures. A failure gives a negative length, which becomes an empty
    // text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, arguments), 0), '\0');
    va_end(arguments);
    // Measuring used the arguments up, so they are started again.
    va_start(arguments, pattern);
    // The extra one is for the terminator: "a%d" with 12 has length 3 and writes 4 bytes.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

void setVerboseLog(Verbosity verbosity) {
    switch (verbosity) {
        case Verbosity::Quiet:
            lowestShown = LogLevel::Notice;
            return;
        case Verbosity::Debug:
            lowestShown = LogLevel::Debug;
            return;
        case Verbosity::Libraries:
            lowestShown = LogLevel::Library;
            return;
    }
}

void logLibrary(const std::string& text, const std::string& tag) {
    write(LogLevel::Library, tag, text);
}

void logDebug(const std::string& text, const std::string& tag) {
    write(LogLevel::Debug, tag, text);
}

void logNotice(const std::string& text) {
    write(LogLevel::Notice, "note", text);
}

void logError(const std::string& text) {
    write(LogLevel::Error, "error", text);
}

void reportAssertion(const std::string& message, std::source_location place) {
    logError(message);
    logError(format("assertion failed in %s:%u, %s", place.file_name(), place.line(), place.function_name()));
}

}  // namespace engine
