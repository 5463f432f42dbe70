/*
 * Parses a JSON text with simdjson and copies the result into three flat stores: values, children,
 * and the bytes of keys and texts, which refer to each other by index and offset. `Read` borrows a
 * parser kept per thread, and the builder walks the parsed tree depth first from the root, so the
 * root lands at index 0. The parsed tree lives in the parser's buffers and lasts until that
 * thread's next parse, so keys and texts are copied before `Read` returns. After that the document
 * is const, and `Find` and `Tree` just look things up in it.
 */
#include "core/records/json/JsonDocument.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace qv {

using platform::Json;
namespace dom = simdjson::dom;

namespace {

// Below the depth that `platform::ParseJson` refuses, so that whatever it refuses this does too.
constexpr std::size_t MaxDepth = 100;

// Objects with more members than this find a repeated key through a map.
constexpr std::size_t FewMembers = 32;

// The parser keeps its buffers from one text to the next, and needs room to read past the end of the text.
struct Reader {
    static constexpr std::size_t FirstCapacity = 64 * 1024;

    dom::parser Parser;
    // Must stay declared after `Parser`: members are initialised in order of declaration, and this
    // one calls into it.
    bool Ready = Parser.allocate(FirstCapacity, MaxDepth) == simdjson::SUCCESS; // Larger texts keep the depth.
    std::vector<char> Padded;

    // The element returned points into `Parser`, so the next call on the same reader invalidates
    // it.
    simdjson::simdjson_result<dom::element> Parse(std::string_view text) {
        if (Padded.size() < text.size() + simdjson::SIMDJSON_PADDING)
            Padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
        std::memcpy(Padded.data(), text.data(), text.size());
        // `false` tells simdjson not to make a padded copy of its own, which is allowed because
        // `Padded` has the spare bytes after the text.
        return Parser.parse(Padded.data(), text.size(), false);
    }
};

// One reader per thread, so the buffers are reused without a lock.
Reader& ThisThreadsReader() {
    thread_local Reader reader;
    return reader;
}

} // namespace

// Fills one document from a parsed tree. It works with indexes rather than references, because the
// vectors may move while children are being added.
class JsonDocumentBuilder {
public:
    JsonDocumentBuilder(JsonDocument& document, std::size_t textSize) : _document(document) {
        _document._strings.reserve(textSize); // Never more than the text, so texts already read never move.
    }

    // Claims the slot before descending, so a parent comes before its children. For {"a":[1,2]}
    // the object is value 0, the array 1 and the numbers 2 and 3. The recursion is bounded by the
    // depth given to the parser.
    JsonDocument::Index Add(dom::element element) {
        const auto index = static_cast<JsonDocument::Index>(_document._values.size());
        _document._values.emplace_back();
        // Built aside and stored at the end: a reference into `_values` would dangle once a nested
        // `Add` made the vector grow.
        JsonDocument::Value value;
        switch (element.type()) {
        case dom::element_type::NULL_VALUE:
            break;
        case dom::element_type::BOOL:
            value.Type = JsonDocument::Kind::Flag;
            value.Flag = element.get_bool().value_unsafe();
            break;
        case dom::element_type::INT64:
            value.Type = JsonDocument::Kind::Signed;
            value.Signed = element.get_int64().value_unsafe();
            break;
        // simdjson gives this type just to integers too large for a signed 64-bit number.
        case dom::element_type::UINT64:
            value.Type = JsonDocument::Kind::Unsigned;
            value.Unsigned = element.get_uint64().value_unsafe();
            break;
        case dom::element_type::DOUBLE:
            value.Type = JsonDocument::Kind::Real;
            value.Real = element.get_double().value_unsafe();
            break;
        case dom::element_type::STRING: {
            const std::string_view text = element.get_string().value_unsafe();
            value.Type = JsonDocument::Kind::Text;
            value.First = Keep(text);
            value.Count = static_cast<std::uint32_t>(text.size());
            break;
        }
        case dom::element_type::ARRAY:
            value.Type = JsonDocument::Kind::Array;
            AddElements(element.get_array().value_unsafe(), value);
            break;
        case dom::element_type::OBJECT:
            value.Type = JsonDocument::Kind::Object;
            AddMembers(element.get_object().value_unsafe(), value);
            break;
        }
        _document._values[index] = value;
        return index;
    }

private:
    // What `size()` says of an array or object of this many children or more.
    static constexpr std::size_t Saturated = 0xFFFFFF;

    template <class Container>
    static std::size_t CountOf(const Container& container) {
        std::size_t count = 0;
        for (auto at = container.begin(); at != container.end(); ++at)
            ++count;
        return count;
    }

    std::uint32_t Keep(std::string_view text) {
        const auto start = static_cast<std::uint32_t>(_document._strings.size());
        _document._strings.append(text);
        return start;
    }

    // The children of one value take one run of places, set aside before those of their own children.
    std::uint32_t SetAside(std::size_t count) {
        // For {"a":[1,2]} the object takes child 0 and the array then takes children 1 and 2, so
        // each run stays unbroken and `First` with `Count` describes it.
        const auto first = static_cast<std::uint32_t>(_document._children.size());
        _document._children.resize(first + count);
        return first;
    }

    void AddElements(dom::array array, JsonDocument::Value& value) {
        std::size_t count = array.size();
        // The run is set aside at its full length, so the count has to be exact; with one too
        // small, elements would spill into the places of their own children.
        if (count == Saturated)
            count = CountOf(array);
        value.First = SetAside(count);
        for (std::uint32_t at = value.First; dom::element element : array) {
            // The element is added in full before its place is looked up, since adding it can
            // resize `_children`.
            const JsonDocument::Index added = Add(element);
            _document._children[at++].Value = added;
        }
        value.Count = static_cast<std::uint32_t>(count);
    }

    // Merges repeated keys while adding. {"a":1,"b":2,"a":3} sets aside three places but uses two:
    // `a` keeps place 0 and now refers to the 3. The third place stays blank, and the value 1
    // stays in `_values` with nothing referring to it.
    void AddMembers(dom::object object, JsonDocument::Value& value) {
        std::size_t count = object.size();
        if (count == Saturated)
            count = CountOf(object);
        value.First = SetAside(count);
        std::uint32_t used = 0;
        // The keys are views into `_strings`, which hold because its full room was reserved up
        // front.
        std::unordered_map<std::string_view, std::uint32_t> places;
        for (const dom::key_value_pair& member : object) {
            const JsonDocument::Index added = Add(member.value);
            const std::uint32_t place = PlaceOf(member.key, value.First, used, count > FewMembers ? &places : nullptr);
            // Taken after `Add`, which may have moved `_children`.
            JsonDocument::Child& child = _document._children[value.First + place];
            // A new key gets the next place and its text is kept; a repeated one just has its
            // value replaced below.
            if (place == used) {
                child.KeyStart = Keep(member.key);
                child.KeyLength = static_cast<std::uint32_t>(member.key.size());
                if (count > FewMembers)
                    places.emplace(_document.KeyOf(child), place);
                ++used;
            }
            child.Value = added;
        }
        // The number of distinct keys, not `count`, so that unused places at the end of the run
        // are not read.
        value.Count = used;
    }

    // Where a key came before among the first `used` members, else `used`.
    std::uint32_t PlaceOf(std::string_view key, std::uint32_t first, std::uint32_t used,
                          const std::unordered_map<std::string_view, std::uint32_t>* places) const {
        if (places) {
            const auto found = places->find(key);
            return found == places->end() ? used : found->second;
        }
        // Keys of one length often differ in their last character ("11", "12"): that is looked at first.
        for (std::uint32_t place = 0; place < used; ++place) {
            const std::string_view other = _document.KeyOf(_document._children[first + place]);
            // The test for an empty key comes first because `back()` needs at least one character.
            if (other.size() == key.size() && (key.empty() || (other.back() == key.back() && other == key)))
                return place;
        }
        return used;
    }

    JsonDocument& _document;
};

std::shared_ptr<const JsonDocument> JsonDocument::Read(std::string_view text) {
    // Offsets and lengths are stored in 32 bits.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    Reader& reader = ThisThreadsReader();
    if (!reader.Ready)
        return nullptr;
    const auto parsed = reader.Parse(text);
    if (parsed.error())
        return nullptr;
    auto document = std::make_shared<JsonDocument>();
    // A first guess of one value per eight characters, so 800 characters reserve 101 places; the
    // vectors grow if there are more.
    document->_values.reserve(text.size() / 8 + 1);
    document->_children.reserve(text.size() / 8 + 1);
    JsonDocumentBuilder(*document, text.size()).Add(parsed.value_unsafe());
    return document;
}

// Looks through the members in order. Keys are unique by now, so the first match is the sole one.
// The pointer is good for as long as the document lives.
const JsonDocument::Child* JsonDocument::Find(const Value& object, std::string_view key) const {
    if (object.Type != Kind::Object)
        return nullptr;
    for (const Child& child : ChildrenOf(object))
        if (KeyOf(child) == key)
            return &child;
    return nullptr;
}

// Makes a deep copy that owns its strings and does not depend on the document afterwards.
Json JsonDocument::Tree(Index index) const {
    const Value& value = At(index);
    switch (value.Type) {
    case Kind::Null:
        // Becomes a JSON null, not an empty pointer.
        return nullptr;
    case Kind::Flag:
        return value.Flag;
    case Kind::Signed: // As `Json` reads a number without a sign.
        return value.Signed >= 0 ? Json(static_cast<std::uint64_t>(value.Signed)) : Json(value.Signed);
    case Kind::Unsigned:
        return value.Unsigned;
    case Kind::Real:
        return value.Real;
    case Kind::Text:
        return std::string(TextOf(value));
    case Kind::Array: {
        Json array = Json::array();
        for (const Child& child : ChildrenOf(value))
            array.push_back(Tree(child.Value));
        return array;
    }
    case Kind::Object: {
        Json object = Json::object();
        // `emplace` would keep the first of two equal keys, but the builder has already merged
        // them.
        for (const Child& child : ChildrenOf(value))
            object.emplace(std::string(KeyOf(child)), Tree(child.Value));
        return object;
    }
    }
    return nullptr;
}

} // namespace qv
