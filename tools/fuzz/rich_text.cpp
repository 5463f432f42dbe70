// Rich text, and its layout in the fixed-width metrics. The first byte picks the options of the layout; the rest is
// the text.
#include "FuzzInput.h"

#include "platform/ui/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::platform;
    const qv::fuzz::Run run;
    // The options byte is data[0] and the text is size - 1 long, so an empty input must leave
    // before either is used.
    if (size == 0)
        return 0;
    const std::uint8_t options = data[0];
    const std::string_view text = qv::fuzz::Text(data + 1, size - 1);

    std::size_t length = 0;
    for (const TextSpan& span : ParseRichText(text))
        length += span.Content.size();
    qv::fuzz::Require(length <= text.size(), "spans hold no more text than was given");

    // Built on the first run that gets here and kept for the later ones.
    static const auto metrics = FontMetrics::CreateDefault();
    // Bits 0 to 2 set the width, 3 and 4 the alignment, 5 turns rich text off, 6 turns wrapping
    // off and 7 sets a smallest font size. Options 10 has bits 1 and 3: width 40 + 2 * 60 = 160,
    // horizontal alignment 0.5.
    TextLayout::Request request{.Content = std::string(text),
                                .Area = {0, 0, 40.0f + (options & 7) * 60, 300},
                                .Alignment = {(options >> 3 & 1) * 0.5f, (options >> 4 & 1) * 1.0f},
                                .RichText = (options & 32) == 0,
                                .Wrap = (options & 64) == 0,
                                .MinFontSize = options & 128 ? 8.0f : 0};
    const TextLayout layout = TextLayout::Build(request, *metrics);
    qv::fuzz::Require(layout.Size.x >= 0 && layout.Size.y >= 0, "a layout has no negative size");
    return 0;
}
