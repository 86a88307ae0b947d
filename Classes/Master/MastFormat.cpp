/*
 * Formats in two passes: the first measures the text, the second writes it into a string of that
 * size.
 */
#include "Master/MastFormat.h"

#include <cstdarg>
#include <cstdio>

std::string MastFormat::format(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    va_list measure;
    // vsnprintf uses up its argument list, so measuring works on a copy.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, measure);
    va_end(measure);
    std::string text;
    // An encoding error gives a negative length and, like empty output, returns an empty string.
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // The extra byte is for the terminator, which lands on the string's own.
        std::vsnprintf(text.data(), text.size() + 1, pattern, args);
    }
    va_end(args);
    return text;
}
