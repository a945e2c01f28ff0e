// The process's resident set, read once the C library has given back what it can, so that a
// growth measured between two readings is the memory kept, for every subject alike.
#pragma once

long ResidentBytes();
