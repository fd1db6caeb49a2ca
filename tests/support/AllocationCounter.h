#pragma once
// Counts the heap allocations of the whole binary. Linking tests_allocation_counter replaces the global
// operator new, so a test that uses it lives in a binary of its own.

namespace tests {

// Allocations through operator new (plain and nothrow) since the binary started.
int Allocations();

}  // namespace tests
