#pragma once
// The engine's diagnostic log: one printf-style line on stderr.

namespace engine {

/// Writes one line (a newline is added) to stderr; safe from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
