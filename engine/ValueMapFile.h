#pragma once
// The engine's value file: a text format of our own that keeps every Value
// type exactly (64-bit integers, float and double bits, any string bytes).
//
//   #pomu-values 1
//   {
//     "name" s "two\nlines"
//     "count" i 12
//     "ids" #{ 3 b true }
//     "list" [ l 4294967296 d 0.1 f 0.5 u 7 - ]
//   }
//
// Tags: "-" none, i int, u unsigned, l int64, f float, d double, b bool, s string,
// "[" vector, "{" map with quoted keys, "#{" map with integer keys. Map keys are
// written sorted so the same content gives the same file.

#include "engine/Value.h"

#include <string>
#include <string_view>

namespace engine {

class ValueMapFile {
public:
    /// The file text of a value (normally a map or a vector), header included.
    [[nodiscard]] static std::string serialize(const Value& root);
    /// The same for a map or a vector held outside a Value (no copy made).
    [[nodiscard]] static std::string serialize(const ValueMap& root);
    [[nodiscard]] static std::string serialize(const ValueVector& root);

    /// Reads a whole file text into out. A malformed or truncated text leaves out
    /// NONE, returns false and says why (with the line) in error.
    [[nodiscard]] static bool parse(std::string_view text, Value& out, std::string& error);

    /// Deepest container nesting accepted; a hostile file cannot exhaust the stack.
    static constexpr int MAX_DEPTH = 256;
};

} // namespace engine
