/*
 * Reads and writes ustar archives held wholly in memory, as a run of 512-byte blocks: a header,
 * then the member's bytes filled up to a whole block. ReadUstar walks the headers with one offset
 * that never passes the end of the archive, and refuses the whole archive at the first bad header.
 * Its members are views, so the archive's bytes must outlive them. WriteUstar fills the same
 * header fields through PutOctal and shares Checksum with the reader.
 */
#include "platform/data/Ustar.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace qv::platform {

namespace {

constexpr std::size_t Block = 512;

struct Field {
    std::size_t At;
    std::size_t Size;
};

constexpr Field NameField{0, 100};
constexpr Field ModeField{100, 8};
constexpr Field SizeField{124, 12};
constexpr Field MtimeField{136, 12};
constexpr Field ChecksumField{148, 8};
constexpr std::size_t TypeAt = 156;
constexpr Field MagicField{257, 6};
constexpr Field VersionField{263, 2};
constexpr Field PrefixField{345, 155};

// A name that fills its field has no NUL after it, so the length is capped at the field's size.
// The result is a view into the header.
std::string_view Text(ByteView header, Field field) {
    const auto* begin = reinterpret_cast<const char*>(header.data() + field.At);
    return {begin, strnlen(begin, field.Size)};
}

// Octal digits, led by blanks and ended by a blank or a NUL; none for anything else or an overflow.
std::optional<std::uint64_t> Octal(ByteView header, Field field) {
    std::uint64_t value = 0;
    std::size_t i = 0;
    while (i < field.Size && header[field.At + i] == ' ')
        ++i;
    const std::size_t first = i;
    for (; i < field.Size; ++i) {
        const auto c = header[field.At + i];
        if (c == ' ' || c == 0)
            break;
        // At the bound of 2^60 the next step gives at most 2^63 + 7, which still fits 64 bits.
        if (c < '0' || c > '7' || value > (std::uint64_t{1} << 60))
            return std::nullopt;
        value = value * 8 + (c - '0');
    }
    if (i == first)
        return std::nullopt;
    return value;
}

bool IsZeroBlock(ByteView header) {
    return std::ranges::all_of(header, [](std::uint8_t b) { return b == 0; });
}

// The checksum's own field counts as eight blanks, so the sum is the same before and after it is
// filled in.
std::uint64_t Checksum(ByteView header) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < Block; ++i)
        sum += (i >= ChecksumField.At && i < ChecksumField.At + ChecksumField.Size) ? ' ' : header[i];
    return sum;
}

void PutOctal(Bytes& header, Field field, std::uint64_t value) {
    // Digits, then a NUL, right-aligned with leading zeros.
    std::string digits(field.Size - 1, '0');
    // Fills from the last digit backwards: 0644 in a field of 8 becomes "0000644". The eighth byte
    // is left alone and is the NUL, as the header starts zeroed.
    for (std::size_t i = digits.size(); i-- > 0 && value > 0; value /= 8)
        digits[i] = static_cast<char>('0' + value % 8);
    std::memcpy(header.data() + field.At, digits.data(), digits.size());
}

} // namespace

std::optional<std::vector<UstarMember>> ReadUstar(ByteView archive, std::string& error, const UstarLimits& limits) {
    const auto fail = [&](std::string why) {
        error = std::move(why);
        return std::nullopt;
    };
    if (archive.size() > limits.MaxBytes)
        return fail("the archive is over " + std::to_string(limits.MaxBytes) + " bytes");
    std::vector<UstarMember> members;
    std::size_t headers = 0;
    std::size_t at = 0;
    while (true) {
        if (archive.size() - at < Block)
            return fail("the archive ends without its closing block");
        const ByteView header = archive.subspan(at, Block);
        // One zero block is enough to end the archive; whatever follows it is not looked at.
        if (IsZeroBlock(header))
            return members;
        if (++headers > limits.MaxMembers)
            return fail("the archive has over " + std::to_string(limits.MaxMembers) + " members");
        if (!Text(header, MagicField).starts_with("ustar"))
            return fail("a header is not ustar");
        const auto checksum = Octal(header, ChecksumField);
        if (!checksum || *checksum != Checksum(header))
            return fail("a header's checksum is wrong");
        const auto size = Octal(header, SizeField);
        at += Block;
        // `at` is already past the header here, so the size is held against the bytes that are
        // really left.
        if (!size || *size > archive.size() - at)
            return fail("a member runs past the end of the archive");
        const char type = static_cast<char>(header[TypeAt]);
        if (type == '0' || type == '\0') {
            const std::string_view prefix = Text(header, PrefixField);
            std::string name = prefix.empty() ? std::string() : std::string(prefix) + "/";
            name += Text(header, NameField);
            members.push_back({std::move(name), archive.subspan(at, *size)});
        }
        // Rounds up to whole blocks: 513 bytes take (513 + 511) / 512 = 2 blocks, so 1024, and 0
        // bytes take none.
        const std::size_t padded = (*size + Block - 1) / Block * Block;
        // When the last member's padding is cut short this stops at the end. The unsigned
        // subtraction at the top of the loop then gives 0 rather than wrapping, and the missing
        // closing block is reported.
        at += std::min<std::size_t>(padded, archive.size() - at);
    }
}

std::optional<Bytes> WriteUstar(const std::vector<std::pair<std::string, Bytes>>& files) {
    Bytes archive;
    for (const auto& [name, content] : files) {
        // One name that does not fit gives up the whole archive. The prefix field is not used to
        // split longer names.
        if (name.empty() || name.size() > NameField.Size)
            return std::nullopt;
        Bytes header(Block, 0);
        std::memcpy(header.data() + NameField.At, name.data(), name.size());
        PutOctal(header, ModeField, 0644);
        PutOctal(header, {108, 8}, 0);
        PutOctal(header, {116, 8}, 0);
        PutOctal(header, SizeField, content.size());
        PutOctal(header, MtimeField, 0);
        header[TypeAt] = '0';
        std::memcpy(header.data() + MagicField.At, "ustar", 6);
        std::memcpy(header.data() + VersionField.At, "00", 2);
        // Must come after all other fields, as it sums them. A field of 7 gives six digits and a
        // NUL, and the blank goes in the eighth byte.
        PutOctal(header, {ChecksumField.At, 7}, Checksum(header));
        header[ChecksumField.At + 7] = ' ';
        archive.insert(archive.end(), header.begin(), header.end());
        archive.insert(archive.end(), content.begin(), content.end());
        archive.resize((archive.size() + Block - 1) / Block * Block, 0);
    }
    archive.resize(archive.size() + 2 * Block, 0);
    return archive;
}

} // namespace qv::platform
