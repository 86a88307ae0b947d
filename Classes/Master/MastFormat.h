#pragma once

#include <string>

/// Writes a row's values as text for diagnostics.
class MastFormat
{
  public:
    /// `pattern` filled as printf fills it.
    [[nodiscard]] static std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
};
