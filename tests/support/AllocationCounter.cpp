/*
 * Replaces the global allocation functions with malloc and free, adding one to a counter on each
 * request.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Initialised at compile time, so it is ready for allocations made before main.
int g_allocations = 0;
}

namespace tests {
int Allocations() { return g_allocations; }
}  // namespace tests

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Zero bytes become one because malloc(0) may return null, which operator new must not. The
// default array form calls this one, so arrays count too.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
