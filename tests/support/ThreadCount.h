#pragma once
// How many threads this process has now, as the kernel lists them: a thread
// that has ended is gone from the count whether or not it has been joined.

#include <cstddef>

namespace pomutest {

[[nodiscard]] size_t threadCount();

} // namespace pomutest
