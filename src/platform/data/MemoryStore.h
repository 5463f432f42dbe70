#pragma once

#include "platform/data/KeyValueStore.h"

namespace qv::platform {

// A store without a file. A second store over the same `Disk` finds what the first one saved.
class MemoryStore final : public KeyValueStore {
public:
    struct Disk {
        Entries Saved;
        int Flushes = 0;
    };

    explicit MemoryStore(std::shared_ptr<Disk> disk = std::make_shared<Disk>())
        : KeyValueStore(disk->Saved), _disk(std::move(disk)) {}

private:
    bool Persist(const Entries& entries, const Keys&) override {
        _disk->Saved = entries;
        ++_disk->Flushes;
        return true;
    }

    std::shared_ptr<Disk> _disk;
};

} // namespace qv::platform
