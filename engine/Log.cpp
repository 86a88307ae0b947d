#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {

void log(const char* format, ...)
{
    // Most lines fit the stack buffer with their newline: no allocation for them.
    char stackBuffer[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(stackBuffer, sizeof stackBuffer - 1, format, args);
    va_end(args);
    if (length < 0) {
        va_end(copy);
        return;
    }
    if (static_cast<size_t>(length) < sizeof stackBuffer - 1) {
        va_end(copy);
        stackBuffer[length] = '\n';
        // One fwrite per line keeps lines from different threads whole.
        std::fwrite(stackBuffer, 1, static_cast<size_t>(length) + 1, stderr);
        return;
    }
    std::string line;
    line.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(line.data(), line.size(), format, copy);
    va_end(copy);
    line[static_cast<size_t>(length)] = '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace engine
