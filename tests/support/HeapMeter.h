#pragma once

#include <cstddef>
#include <cstdint>

namespace qv::test {

// The most heap memory that the calling thread held at once, beyond what it held when the meter started. It counts
// through AddressSanitizer's allocator, which the test builds use; without it `IsAvailable` is false.
class HeapMeter {
public:
    HeapMeter();
    HeapMeter(const HeapMeter&) = delete;
    ~HeapMeter();

    static bool IsAvailable();

    std::size_t PeakBytes() const;
};

} // namespace qv::test
