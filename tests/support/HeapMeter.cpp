/*
 * Keeps a running balance of the heap bytes that the calling thread takes and gives back, fed by
 * AddressSanitizer's allocation hooks, and remembers its highest point. Constructing a meter
 * resets the thread's tally and starts the counting, destroying it stops the counting, and
 * `PeakBytes` reads the tally in between. Without the sanitizer no hook feeds the tally, so the
 * peak stays 0.
 */
#include "support/HeapMeter.h"

#include <algorithm>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#define QV_HEAP_METER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_HEAP_METER 1
#endif
#endif

#ifdef QV_HEAP_METER
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace qv::test {

namespace {

// Per thread, so that other threads' work does not count. Only while a meter runs.
struct Tally {
    bool Running = false;
    std::int64_t Held = 0;
    std::int64_t Peak = 0;
};

thread_local Tally tally;

#ifdef QV_HEAP_METER
void OnMalloc(const volatile void*, std::size_t size) {
    if (tally.Running) {
        tally.Held += static_cast<std::int64_t>(size);
        // Frees do not lower the peak: 100 bytes taken, freed, then 60 taken leave it at 100.
        tally.Peak = std::max(tally.Peak, tally.Held);
    }
}

void OnFree(const volatile void* block) {
    // A block from before the meter's start is subtracted too, so `Held` can fall below zero and
    // has to be signed.
    if (tally.Running && block)
        tally.Held -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(block));
}

const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
#else
const bool installed = false;
#endif

} // namespace

HeapMeter::HeapMeter() {
    if (tally.Running)
        throw std::logic_error("one heap meter at a time");
    tally = {.Running = true};
}

HeapMeter::~HeapMeter() {
    tally.Running = false;
}

bool HeapMeter::IsAvailable() {
    return installed;
}

std::size_t HeapMeter::PeakBytes() const {
    return static_cast<std::size_t>(tally.Peak);
}

} // namespace qv::test
