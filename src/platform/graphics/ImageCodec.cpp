/*
 * Decodes PNG and JPEG files into RGBA textures, encodes textures back, and shrinks pictures.
 * DecodeImage runs its checks from cheap to costly: file size, then the picture's size from the
 * header, then JPEG scans or PNG chunks, and only then the SDL_image decoder. PNG is written here
 * directly with zlib, while JPEG goes through SDL_image into a stream that appends to a byte
 * vector. Failures come back as an error text from decoding and as empty bytes from encoding.
 */
#include "platform/graphics/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace qv::platform {

namespace {

constexpr std::size_t PixelBytes = 4;

// Encoders write a dozen or so. Each is a pass over the whole picture and may take only a few bytes of the file.
constexpr int MostJpegScans = 100;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

// Used for lengths of up to four bytes, which never turn negative in 64 bits. The bytes 01 02 give
// 258.
std::int64_t BigEndian(ByteView bytes) {
    std::int64_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

bool StartsWith(ByteView file, std::string_view prefix) {
    return file.size() >= prefix.size() && std::memcmp(file.data(), prefix.data(), prefix.size()) == 0;
}

std::optional<ImageHeader> ReadPngHeader(ByteView file) {
    using namespace std::string_view_literals;
    // The signature, then a first chunk of length 13 named IHDR. The `sv` suffix matters: it keeps
    // the NULs inside the literal, where a plain C string would end at the first one. Width and
    // height follow as four bytes each.
    constexpr auto start = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    if (!StartsWith(file, start) || file.size() < start.size() + 8)
        return std::nullopt;
    return ImageHeader{ImageFormat::Png, BigEndian(file.subspan(start.size(), 4)),
                       BigEndian(file.subspan(start.size() + 4, 4))};
}

bool IsFrameMarker(std::uint8_t marker) {
    // C4, C8 and CC lie within the range but do not start a frame.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool HasLength(std::uint8_t marker) {
    // D0 to D9 are the restart, start and end markers, which stand alone without a length.
    return marker >= 0xC0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD9);
}

// Refuses whatever stands between segments, so that the decoder cannot find a frame other than the one measured here.
std::optional<ImageHeader> ReadJpegHeader(ByteView file) {
    // Marker 2, length 2, sample precision 1, height 2 and width 2. The loop asks for this many
    // bytes at every segment, so the reads below stay within the file.
    constexpr std::size_t frameHeaderBytes = 9;
    if (!StartsWith(file, "\xFF\xD8"))
        return std::nullopt;
    for (std::size_t at = 2; at + frameHeaderBytes <= file.size() && file[at] == 0xFF;) {
        const std::uint8_t marker = file[at + 1];
        // The file stores the height before the width, hence the offset 7 ahead of 5.
        if (IsFrameMarker(marker))
            return ImageHeader{ImageFormat::Jpeg, BigEndian(file.subspan(at + 7, 2)),
                               BigEndian(file.subspan(at + 5, 2))};
        const bool hasNoLengthOrEndsHeader = marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA);
        if (hasNoLengthOrEndsHeader)
            break;
        // A second FF is a fill byte and moves on by one. A length counts its own two bytes but
        // not the marker, so a length of 16 moves on by 18. Even a length of 0 moves on by 2, so
        // the loop always ends.
        at += marker == 0xFF ? 1 : 2 + BigEndian(file.subspan(at + 2, 2));
    }
    return std::nullopt;
}

// Like the decoder, passes over whatever stands between segments.
int CountJpegScans(ByteView file) {
    constexpr std::uint8_t endOfImage = 0xD9;
    constexpr std::uint8_t startOfScan = 0xDA;
    int scans = 0;
    for (std::size_t at = 2; at + 4 <= file.size();) {
        // Within the packed picture data a byte other than FF, or an FF followed by 0, has no
        // length and is stepped over singly.
        const std::uint8_t marker = file[at] == 0xFF ? file[at + 1] : 0;
        if (marker == endOfImage)
            break;
        scans += marker == startOfScan;
        at += HasLength(marker) ? 2 + BigEndian(file.subspan(at + 2, 2)) : 1;
    }
    return scans;
}

// The decoder would unpack texts and colour profiles, each to a thousand times its size, and nothing uses them.
// None when a chunk runs past the end of the file. Whatever follows the end chunk is dropped.
std::optional<Bytes> WithoutCompressedMetadata(ByteView png) {
    constexpr std::size_t signatureBytes = 8;
    constexpr std::size_t framingBytes = 12; // Length, type and checksum.
    // Relies on ReadPngHeader having accepted the file, so that the eight signature bytes are
    // there.
    Bytes kept(png.begin(), png.begin() + signatureBytes);
    for (ByteView rest = png.subspan(signatureBytes); rest.size() >= framingBytes;) {
        const std::int64_t length = BigEndian(rest.first(4));
        // The loop's condition keeps this subtraction from wrapping. The comparison is signed and
        // 64 bits wide, so even the largest four-byte length is compared correctly.
        if (length > static_cast<std::int64_t>(rest.size() - framingBytes))
            return std::nullopt;
        const ByteView chunk = rest.first(framingBytes + length);
        const ByteView type = chunk.subspan(4, 4);
        // Chunks are kept or left out whole, so the checksums of those kept still hold.
        if (!StartsWith(type, "zTXt") && !StartsWith(type, "iTXt") && !StartsWith(type, "iCCP"))
            kept.insert(kept.end(), chunk.begin(), chunk.end());
        if (StartsWith(type, "IEND"))
            break;
        rest = rest.subspan(chunk.size());
    }
    return kept;
}

// The PNG reader does not look at how much a read gave: at the end of the file it would go on with whatever its
// buffer held before, for ever if that was a whole chunk. Past the end this stream gives 0xFF bytes instead, which
// read as a chunk length that the reader refuses at once.
struct PngFile {
    ByteView Content;
    std::size_t At = 0;
};

Sint64 PngFileSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<PngFile*>(stream->hidden.unknown.data1)->Content.size());
}

Sint64 PngFileSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    auto& file = *static_cast<PngFile*>(stream->hidden.unknown.data1);
    const Sint64 from = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(file.At)
                                                : static_cast<Sint64>(file.Content.size());
    // A seek before the start is refused and leaves the position alone. One past the end is
    // allowed, and PngFileRead copes with it.
    if (from + offset < 0)
        return -1;
    file.At = static_cast<std::size_t>(from + offset);
    return from + offset;
}

std::size_t PngFileRead(SDL_RWops* stream, void* to, std::size_t size, std::size_t count) {
    auto& file = *static_cast<PngFile*>(stream->hidden.unknown.data1);
    const std::size_t wanted = size * count;
    if (wanted == 0)
        return 0;
    // With 3 bytes left and 8 wanted, 3 are copied and 5 are filled with 0xFF. The result counts
    // whole items really read, so the filler is not included.
    const std::size_t given = file.At < file.Content.size() ? std::min(wanted, file.Content.size() - file.At) : 0;
    std::memcpy(to, file.Content.data() + std::min(file.At, file.Content.size()), given);
    std::memset(static_cast<std::uint8_t*>(to) + given, 0xFF, wanted - given);
    file.At += given;
    return size ? given / size : 0;
}

Surface ToRgba(SDL_Surface* loaded) {
    // Takes over the loaded surface and frees it once converted. A null from a failed load passes
    // through as null.
    const Surface owned(loaded, SDL_FreeSurface);
    return {owned ? SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

void InitialiseDecoders() {
    // The static makes this run once, at the first decode, however many pictures follow.
    [[maybe_unused]] static const int initialised = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Surface LoadPng(ByteView file) {
    InitialiseDecoders();
    // The stream holds only a pointer to this, so it must live until the load below returns.
    // SDL_FreeRW releases just the stream's structure and never calls a close function, which is
    // why none is set.
    PngFile source{file};
    const Stream stream(SDL_AllocRW(), SDL_FreeRW);
    if (!stream)
        return {nullptr, SDL_FreeSurface};
    *stream = {.size = PngFileSize, .seek = PngFileSeek, .read = PngFileRead};
    stream->hidden.unknown.data1 = &source;
    return ToRgba(IMG_LoadPNG_RW(stream.get()));
}

Surface LoadJpeg(ByteView file) {
    InitialiseDecoders();
    // The stream reads the caller's bytes in place, so they must stay until the picture is
    // decoded.
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_FreeRW);
    return ToRgba(IMG_LoadJPG_RW(stream.get()));
}

TexturePtr ToTexture(const SDL_Surface& surface, std::string name) {
    Texture texture{.Name = std::move(name), .Width = surface.w, .Height = surface.h};
    const std::size_t rowBytes = surface.w * PixelBytes;
    texture.Pixels.resize(rowBytes * surface.h);
    // Copied row by row, because a surface's pitch may be wider than its pixels while the
    // texture's rows are packed.
    for (std::ptrdiff_t y = 0; y < surface.h; ++y)
        std::memcpy(&texture.Pixels[y * rowBytes], static_cast<const char*>(surface.pixels) + y * surface.pitch,
                    rowBytes);
    return std::make_shared<Texture>(std::move(texture));
}

// Reports every item as written, since the vector grows to take them.
std::size_t Append(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& file = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    file.insert(file.end(), first, first + size * count);
    return count;
}

Bytes Encode(const Texture& texture, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    if (texture.Width <= 0 || texture.Height <= 0 ||
        texture.Painted().size() != PixelBytes * texture.Width * texture.Height)
        return {};
    // The surface borrows the texture's pixels without copying them, and freeing it leaves them
    // alone. The size check above ensures that the rows it describes are all there.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Pixels.data()),
                                                             texture.Width, texture.Height, 32,
                                                             texture.Width * PixelBytes, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const Stream stream(SDL_AllocRW(), SDL_FreeRW);
    if (!surface || !stream)
        return {};
    Bytes file;
    *stream = {.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; }, .write = Append};
    stream->hidden.unknown.data1 = &file;
    // A failed save may have written part of a file, which is dropped so that empty always means
    // failure.
    if (save(surface.get(), stream.get()) != 0)
        file.clear();
    return file;
}

void AppendBigEndian(Bytes& file, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        file.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(Bytes& file, std::string_view type, ByteView data) {
    AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, so it starts at `typeAt`. The
    // pointer is taken after both inserts, as they may move the vector's storage.
    const auto* checked = reinterpret_cast<const Bytef*>(&file[typeAt]);
    AppendBigEndian(file, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), checked, file.size() - typeAt)));
}

// Each row starts with filter 1: a byte less the one a pixel to its left. Photos and drawn frames alike shrink well
// under it, and the fastest level of deflate keeps a full-screen frame to a few tens of milliseconds.
std::optional<Bytes> DeflateRows(const Texture& texture) {
    const std::size_t rowBytes = texture.Width * PixelBytes;
    // One byte more per row for the filter: a picture 2 pixels wide takes 9 bytes a row, not 8.
    Bytes rows((rowBytes + 1) * texture.Height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(texture.Height); ++y) {
        const std::uint8_t* from = &texture.Pixels[y * rowBytes];
        std::uint8_t* to = &rows[y * (rowBytes + 1)];
        *to++ = 1;
        // The first pixel has none to its left, so it is stored as it is.
        std::memcpy(to, from, PixelBytes);
        // Differences wrap at 256: 3 less 5 is stored as 254, and a reader that adds 5 gets 3
        // again.
        for (std::size_t x = PixelBytes; x < rowBytes; ++x)
            to[x] = static_cast<std::uint8_t>(from[x] - from[x - PixelBytes]);
    }
    // The bound covers data that does not shrink at all. `compress2` then puts the real length
    // into `size`, and the buffer is cut to it.
    uLongf size = compressBound(rows.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, rows.data(), rows.size(), Z_BEST_SPEED) != Z_OK)
        return std::nullopt;
    packed.resize(size);
    return packed;
}

// The mean of a block of pixels. Colours are weighted by alpha, so that transparent pixels do not tint an edge.
void AppendMean(Bytes& pixels, const Texture& source, std::size_t left, std::size_t right, std::size_t top,
                std::size_t bottom) {
    std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
    for (std::size_t y = top; y < bottom; ++y) {
        const std::uint8_t* pixel = &source.Pixels[(y * source.Width + left) * PixelBytes];
        for (std::size_t x = left; x < right; ++x, pixel += PixelBytes) {
            red += pixel[0] * pixel[3];
            green += pixel[1] * pixel[3];
            blue += pixel[2] * pixel[3];
            alpha += pixel[3];
        }
    }
    // An opaque red pixel beside a clear black one gives red 255 * 255 / 255 = 255, so the colour
    // stays pure, while alpha falls to 255 / 2 = 127. A wholly clear block becomes clear black,
    // which avoids dividing by zero.
    for (const std::uint64_t colour : {red, green, blue})
        pixels.push_back(static_cast<std::uint8_t>(alpha ? colour / alpha : 0));
    // Divides by the block's pixel count, so a block must hold at least one pixel.
    pixels.push_back(static_cast<std::uint8_t>(alpha / ((right - left) * (bottom - top))));
}

} // namespace

std::optional<ImageHeader> ReadImageHeader(ByteView file) {
    const auto png = ReadPngHeader(file);
    return png ? png : ReadJpegHeader(file);
}

DecodedImage DecodeImage(ByteView file, const ImageLimits& limits, std::string name) {
    if (file.size() > limits.MaxBytes)
        return {.Error = "the file is larger than " + std::to_string(limits.MaxBytes) + " bytes"};
    const auto header = ReadImageHeader(file);
    if (!header)
        return {.Error = "not a PNG or JPEG file"};
    // Comes before any decoding, so an oversized picture is refused before memory is taken for its
    // pixels.
    if (!limits.Allows(*header))
        return {.Error = "the picture is larger than " + std::to_string(limits.MaxSide) + " pixels a side"};
    const bool isPng = header->Format == ImageFormat::Png;
    if (!isPng && CountJpegScans(file) > MostJpegScans)
        return {.Error = "the picture has more than " + std::to_string(MostJpegScans) + " scans"};
    // Holds the filtered copy that LoadPng reads from. It is empty for a JPEG, which is why the
    // check below asks for the format too.
    const std::optional<Bytes> png = isPng ? WithoutCompressedMetadata(file) : std::nullopt;
    if (isPng && !png)
        return {.Error = "the file is damaged: a chunk runs past its end"};
    const Surface surface = isPng ? LoadPng(*png) : LoadJpeg(file);
    if (!surface)
        return {.Error = std::string("the file is damaged: ") + IMG_GetError()};
    return {.Image = ToTexture(*surface, std::move(name))};
}

Bytes EncodePng(const Texture& texture) {
    // DeflateRows indexes the pixels by width and height without checks of its own, so the sizes
    // must agree first.
    if (texture.Width <= 0 || texture.Height <= 0 ||
        texture.Painted().size() != PixelBytes * texture.Width * texture.Height)
        return {};
    const auto pixels = DeflateRows(texture);
    if (!pixels)
        return {};
    Bytes header;
    AppendBigEndian(header, texture.Width);
    AppendBigEndian(header, texture.Height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits a channel, RGBA, deflate, row filters, not interlaced.

    using namespace std::string_view_literals;
    constexpr auto signature = "\x89PNG\r\n\x1a\n"sv;
    Bytes file(signature.begin(), signature.end());
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", *pixels);
    AppendChunk(file, "IEND", {});
    return file;
}

Bytes EncodeJpeg(const Texture& texture, int quality) {
    return Encode(texture,
                  [quality](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, quality); });
}

TexturePtr ShrinkToFit(const TexturePtr& texture, int maxSide) {
    // A picture that already fits is returned as the same shared texture, not a copy, and a null
    // stays null.
    if (!texture || maxSide <= 0 || std::max(texture->Width, texture->Height) <= maxSide)
        return texture;
    const std::size_t fullWidth = texture->Width, fullHeight = texture->Height;
    const std::size_t longer = std::max(fullWidth, fullHeight);
    // 1000 by 500 with a limit of 300 becomes 300 by 150. For 4000 by 2 with a limit of 100 the
    // height would round down to 0, so it is held at 1.
    const std::size_t width = std::max<std::size_t>(1, fullWidth * maxSide / longer);
    const std::size_t height = std::max<std::size_t>(1, fullHeight * maxSide / longer);

    texture->Painted();
    Texture small{.Name = texture->Name, .Width = static_cast<int>(width), .Height = static_cast<int>(height)};
    small.Pixels.reserve(width * height * PixelBytes);
    // Each block ends where the next begins, so no source pixel is missed or counted twice: 5
    // columns shrunk to 2 split into 0 to 2 and 2 to 5. The new sides are no longer than the old
    // ones, so no block of a non-empty picture is empty.
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            AppendMean(small.Pixels, *texture, x * fullWidth / width, (x + 1) * fullWidth / width,
                       y * fullHeight / height, (y + 1) * fullHeight / height);
    return std::make_shared<Texture>(std::move(small));
}

} // namespace qv::platform
