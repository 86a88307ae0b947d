#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {

void log(const char* format, ...)
{
    char stackBuffer[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    if (length < 0) {
        va_end(copy);
        return;
    }
    std::string line;
    if (static_cast<size_t>(length) < sizeof stackBuffer) {
        line.assign(stackBuffer, static_cast<size_t>(length));
    } else {
        line.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, copy);
        line.resize(static_cast<size_t>(length));
    }
    va_end(copy);
    line += '\n';
    // One fwrite per line keeps lines from different threads whole.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace engine
