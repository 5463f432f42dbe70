#pragma once

#include "core/records/json/JsonWriter.h"
#include "platform/data/KeyValueStore.h"

#include <array>

namespace qv {

// The text of a record that is written again and again, for the store to keep without a copy. The items that come
// from a `GrowingText` are copied only where they have grown since; what comes before and after them is written anew.
// Two buffers take turns, so that the text given out last stays as it is while the next one is made, and a buffer
// that someone else still holds is never written to.
class RewrittenText {
public:
    template <class Record>
    platform::SharedText Write(const Record& record) {
        _writer.Clear();
        _writer.OmitGrowing();
        record.Write(_writer);
        return Assemble();
    }

private:
    struct Buffer {
        std::shared_ptr<std::string> Data;
        std::shared_ptr<const GrowingText> Items; // Whose first `ItemsSize` bytes start at `ItemsStart`.
        std::size_t ItemsSize = 0;
        std::size_t ItemsStart = 0;
    };

    platform::SharedText Assemble();

    JsonWriter _writer;
    std::array<Buffer, 2> _buffers;
    std::size_t _next = 0;
};

} // namespace qv
