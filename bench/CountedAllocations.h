#pragma once

// Include in exactly one file of a benchmark executable: every heap allocation of the program
// is then counted in `countedAllocations`, so a benchmark can report them per pass. The
// replacements pair malloc with free; the compiler cannot see that through inlining.

#include <atomic>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
inline std::atomic<long long> countedAllocations{0};

void* operator new(std::size_t size)
{
    ++countedAllocations;
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
// The standard library asks for some buffers without exceptions (std::stable_sort's temporary
// buffer): they must come from the same malloc, or freeing them mismatches.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++countedAllocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
