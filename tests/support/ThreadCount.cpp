/*
 * Counts the entries of /proc/self/task, one per thread, skipping "." and ".."; the result is 0
 * when the directory cannot be opened.
 */
#include "support/ThreadCount.h"

#include <dirent.h>

namespace pomutest {

size_t threadCount()
{
    size_t count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

} // namespace pomutest
