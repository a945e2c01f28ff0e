/*
 * Trims the heap, then asks the kernel for the resident set.
 */
#include "ResidentMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

long ResidentBytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    // statm counts pages; a failed read gives 0.
    return resident * sysconf(_SC_PAGESIZE);
}
