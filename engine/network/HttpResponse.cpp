/*
 * Finds a reply header by comparing names in place, ignoring case, and returns the value of the
 * first match.
 */
#include "engine/network/HttpResponse.h"

#include <cctype>

namespace engine::network {

std::string HttpResponse::getResponseHeader(const std::string& name) const
{
    for (const std::string& line : _headers) {
        const size_t colon = line.find(':');
        // A line without a colon gives npos, which no name's length equals, so line[i] below stays
        // within the name.
        if (colon != name.size())
            continue;
        bool same = true;
        for (size_t i = 0; same && i < colon; ++i)
            same = std::tolower(static_cast<unsigned char>(line[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        if (!same)
            continue;
        size_t start = colon + 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        return line.substr(start);
    }
    return {};
}

} // namespace engine::network
