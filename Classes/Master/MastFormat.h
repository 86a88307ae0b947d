#pragma once

#include <string>

/// Writes a row's values as text for diagnostics.
class MastFormat
{
  public:
    /// `format` filled as printf fills it.
    [[nodiscard]] static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
};
