/*
 * Checks a writer that produces the same record again and again while a list inside it only grows.
 * Each result is compared with RecordText of the same record, so any reuse of earlier output has
 * to stay invisible in the text. The results are shared buffers: one that a caller still holds
 * must keep its content, and one that nobody holds is used again.
 */
#include "core/records/json/RewrittenText.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// A value before and after items that only grow, as a score list sits inside a game's command.
struct Record {
    std::string Head;
    std::shared_ptr<GrowingText> Items = std::make_shared<GrowingText>();
    std::string Tail;

    void Write(JsonWriter& out) const {
        out.BeginObject();
        out.Key("head").Text(Head);
        out.Key("items").BeginArray();
        // The items go in as finished JSON text, followed by an ordinary element, so the writer
        // must add a comma between them when there are items and none when the block is empty.
        out.Written(std::shared_ptr<const GrowingText>(Items));
        out.Name("open");
        out.EndArray();
        out.Key("tail").Text(Tail);
        out.EndObject();
    }

    // The block carries its own separators, and the caller supplies the quotes of each item.
    void Add(std::string_view item) { Items->Append((Items->Empty() ? "" : ", ") + std::string(item)); }
};

TEST(RewrittenText, WritesWhatTheWriterWouldAsTheItemsGrowAndTheHeadChanges) {
    struct Step {
        std::string Head;
        int Added;
        std::string Tail;
    };
    // Heads of changing length, up to 500 characters, shift everything after them, and steps with
    // 0 added items change just the ends.
    const Step steps[] = {
        {"a", 0, ""},        {"ab", 1, "t"},  {"", 2, "tail"}, {std::string(40, 'h'), 1, ""},
        {"a", 0, "x"},       {"abc", 3, "yy"}, {std::string(500, 'g'), 1, "z"}, {"b", 1, ""},
    };
    Record record;
    RewrittenText rewritten;
    platform::SharedText last;
    std::string lastText;
    int item = 0;
    for (const Step& step : steps) {
        record.Head = step.Head;
        record.Tail = step.Tail;
        for (int i = 0; i < step.Added; ++i)
            record.Add("\"" + std::to_string(item++) + "\"");
        const platform::SharedText text = rewritten.Write(record);
        EXPECT_EQ(text.Text, RecordText(record)) << step.Head.size() << " " << item;
        // Holding the last result across the next write is what makes this check meaningful.
        EXPECT_EQ(last.Text, lastText) << "the text given out before was changed";
        last = text;
        lastText = std::string(text.Text);
    }
}

TEST(RewrittenText, ReusesItsTwoBuffersUnlessSomeoneElseHoldsOne) {
    Record record;
    RewrittenText rewritten;
    record.Add("\"0\"");
    // The returned text dies with the statement, so just the address remains and the buffer is
    // free for reuse.
    const auto first = rewritten.Write(record).Buffer.get();
    const auto second = rewritten.Write(record).Buffer.get();
    EXPECT_NE(first, second);
    for (int i = 1; i < 100; ++i) {
        record.Add("\"" + std::to_string(i) + "\"");
        record.Head = std::string(i % 7, 'x');
        EXPECT_EQ(rewritten.Write(record).Buffer.get(), i % 2 == 1 ? first : second);
    }

    // After i = 99 used the first buffer, this result sits in the second. The next write takes the
    // first again, and the one after that would be due the second, which is still held.
    const platform::SharedText kept = rewritten.Write(record);
    const std::string keptText(kept.Text);
    rewritten.Write(record);
    record.Add("\"more\"");
    const platform::SharedText next = rewritten.Write(record);
    EXPECT_NE(next.Buffer, kept.Buffer);
    EXPECT_EQ(next.Text, RecordText(record));
    EXPECT_EQ(kept.Text, keptText);
}

TEST(RewrittenText, ItemsThatStartAgainShorterAreWrittenAnew) {
    Record record;
    RewrittenText rewritten;
    for (int i = 0; i < 5; ++i)
        record.Add("\"long item " + std::to_string(i) + "\"");
    rewritten.Write(record);
    // A second write puts the long items into both buffers, so the two writes of the short list
    // each meet an outdated one.
    rewritten.Write(record);

    record.Items = std::make_shared<GrowingText>("\"x\"");
    EXPECT_EQ(rewritten.Write(record).Text, RecordText(record));
    EXPECT_EQ(rewritten.Write(record).Text, RecordText(record));
    record.Items = std::make_shared<GrowingText>();
    EXPECT_EQ(rewritten.Write(record).Text, R"({"head":"", "items":[ "open" ], "tail":""})");
}

} // namespace
} // namespace qv::test
