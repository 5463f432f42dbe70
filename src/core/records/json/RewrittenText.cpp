/*
 * Joins the writer's text with the growing items it left out. Each buffer holds spare room, head,
 * items and tail in that order, with the head flush against the items, so the returned view starts
 * partway into the string.
 */
#include "core/records/json/RewrittenText.h"

#include <cstring>

namespace qv {

platform::SharedText RewrittenText::Assemble() {
    const std::string_view text = _writer.Text();
    const auto& omitted = _writer.Omission();
    if (!omitted) {
        auto data = std::make_shared<const std::string>(text);
        return {data, *data};
    }
    const std::string_view head = text.substr(0, omitted->At);
    const std::string_view tail = text.substr(omitted->At);

    Buffer& buffer = _buffers[_next];
    _next = 1 - _next;
    // The head may grow within the spare room: a first head of 100 bytes puts the items at 200, so
    // a later one of 130 starts at 70.
    const bool reusable = buffer.Data && buffer.Data.use_count() == 1 && buffer.Items == omitted->Items &&
                          buffer.ItemsSize <= omitted->Size && head.size() <= buffer.ItemsStart;
    if (!reusable) {
        // Room for a longer head to come, which would otherwise mean copying the items again.
        buffer = {std::make_shared<std::string>(), omitted->Items, 0, 2 * head.size()};
        buffer.Data->reserve(buffer.ItemsStart + omitted->Size + 2 * tail.size());
        buffer.Data->resize(buffer.ItemsStart);
    }
    std::string& data = *buffer.Data;
    // Cuts off the previous tail, so that the new items follow the old ones directly.
    data.resize(buffer.ItemsStart + buffer.ItemsSize);
    data.append(omitted->Items->View().substr(buffer.ItemsSize, omitted->Size - buffer.ItemsSize));
    buffer.ItemsSize = omitted->Size;
    data.append(tail);
    const std::size_t start = buffer.ItemsStart - head.size();
    std::memcpy(data.data() + start, head.data(), head.size());
    return {buffer.Data, std::string_view(data).substr(start)};
}

} // namespace qv
