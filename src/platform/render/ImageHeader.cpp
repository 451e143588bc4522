/*
 * Finds a picture's format and declared size by reading a few header fields, without decoding
 * pixels. Read picks the format from the leading signature, then hands the bytes to that format's
 * reader, which fills the width and height or sets the error and returns false. The byte helpers
 * at the top do no bounds checks, so each reader tests the size before it uses them.
 */
#include "platform/render/ImageHeader.h"

#include <algorithm>
#include <cstring>

namespace Brasswick::Engine {

namespace {

using Bytes = std::span<const std::uint8_t>;

// The caller must know that at + 1 is inside the bytes, or at + 3 for the 32-bit forms.
std::uint32_t Big16(Bytes b, std::size_t at) { return (std::uint32_t{b[at]} << 8) | b[at + 1]; }
std::uint32_t Big32(Bytes b, std::size_t at) { return (Big16(b, at) << 16) | Big16(b, at + 2); }
std::uint32_t Little16(Bytes b, std::size_t at) { return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8); }
std::uint32_t Little32(Bytes b, std::size_t at) { return Little16(b, at) | (Little16(b, at + 2) << 16); }

bool Starts(Bytes b, const char* signature, std::size_t length)
{
    return b.size() >= length && std::memcmp(b.data(), signature, length) == 0;
}

bool Png(Bytes b, ImageHeader& out, std::string& error)
{
    // Signature, then IHDR first: length, type, width, height (big-endian).
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
        error = "PNG without its IHDR header";
        return false;
    }
    out.width = Big32(b, 16);
    out.height = Big32(b, 20);
    return true;
}

bool Jpeg(Bytes b, ImageHeader& out, std::string& error)
{
    // Markers after the start of image, up to the frame header (SOF0 to SOF15, less DHT,
    // JPG and DAC), which the decoder reads before any scan.
    std::size_t at = 2;
    while (at < b.size()) {
        if (b[at] != 0xFF) {
            break;
        }
        while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes
        if (at >= b.size()) {
            break;
        }
        const std::uint8_t marker = b[at++];
        // These markers stand alone, so reading a length after them would take the next marker's
        // bytes for one.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            continue;  // no length
        }
        if (marker == 0xD9 || marker == 0xDA) {
            error = "JPEG without a frame header before its image data";
            return false;
        }
        if (at + 2 > b.size()) {
            break;
        }
        const std::size_t length = Big16(b, at);
        // The length counts its own two bytes, so a smaller value is malformed, and a zero would
        // leave the position where it is.
        if (length < 2) {
            break;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Seven bytes hold the length (2), the sample precision (1), the height (2) and the
            // width (2), with the height before the width.
            if (length < 7 || at + 7 > b.size()) {
                break;
            }
            out.height = Big16(b, at + 3);
            out.width = Big16(b, at + 5);
            return true;
        }
        // The position is still on the length field, so adding the length lands just past the
        // segment: a length of 16 at offset 4 leads to offset 20.
        at += length;
    }
    error = "JPEG whose frame header is missing or cut short";
    return false;
}

bool Bmp(Bytes b, ImageHeader& out, std::string& error)
{
    if (b.size() < 26) {
        error = "BMP header cut short";
        return false;
    }
    const std::uint32_t infoSize = Little32(b, 14);
    if (infoSize == 12) {  // the old core header: 16-bit sides
        out.width = Little16(b, 18);
        out.height = Little16(b, 20);
        return true;
    }
    if (infoSize < 16) {
        error = "BMP with an unknown header";
        return false;
    }
    // Signed 32-bit sides; a negative height means rows from the top.
    out.width = static_cast<std::int32_t>(Little32(b, 18));
    out.height = static_cast<std::int32_t>(Little32(b, 22));
    // The sides are held in 64 bits, so even the lowest 32-bit height, -2147483648, can be negated
    // without overflow.
    if (out.height < 0) out.height = -out.height;
    return true;
}

bool Gif(Bytes b, ImageHeader& out, std::string& error)
{
    // The logical screen, then blocks up to the first image descriptor: the decoder allocates
    // for the frame's own size, which may be larger than the screen's.
    if (b.size() < 13) {
        error = "GIF header cut short";
        return false;
    }
    out.width = Little16(b, 6);
    out.height = Little16(b, 8);
    std::size_t at = 13;
    if (b[10] & 0x80) {
        // The low three bits give the table's size: a value of 7 means 2^8 = 256 colours of 3
        // bytes, so 768 bytes are skipped and the blocks start at 781.
        at += 3u * (std::size_t{1} << ((b[10] & 0x07) + 1));  // the global colour table
    }
    while (at < b.size()) {
        const std::uint8_t block = b[at++];
        if (block == 0x2C) {
            // The descriptor's nine bytes are left, top, width and height at two bytes each, then
            // a flags byte, which puts the width at + 4 and the height at + 6.
            if (at + 9 > b.size()) {
                break;
            }
            out.width = std::max<std::int64_t>(out.width, Little16(b, at + 4));
            out.height = std::max<std::int64_t>(out.height, Little16(b, at + 6));
            return true;
        }
        if (block != 0x21 || at >= b.size()) {
            break;
        }
        ++at;  // the extension's label, then its sub-blocks up to an empty one
        while (at < b.size() && b[at] != 0) {
            // Each sub-block is a count byte and that many bytes. A cut-off file carries the
            // position past the end, which stops both loops and leads to the error below.
            at += std::size_t{b[at]} + 1;
        }
        ++at;
    }
    error = "GIF without a frame";
    return false;
}

bool Tga(Bytes b, ImageHeader& out, std::string& error)
{
    if (b.size() < 18) {
        error = "TGA header cut short";
        return false;
    }
    out.width = Little16(b, 12);
    out.height = Little16(b, 14);
    return true;
}

} // namespace

bool ImageHeader::Read(std::span<const std::uint8_t> bytes, bool namedTga, ImageHeader& out, std::string& error)
{
    out = ImageHeader{};
    if (Starts(bytes, "\x89PNG\r\n\x1a\n", 8)) {
        out.format = Format::Png;
        return Png(bytes, out, error);
    }
    if (Starts(bytes, "\xFF\xD8\xFF", 3)) {
        out.format = Format::Jpeg;
        return Jpeg(bytes, out, error);
    }
    if (Starts(bytes, "BM", 2)) {
        out.format = Format::Bmp;
        return Bmp(bytes, out, error);
    }
    if (Starts(bytes, "GIF87a", 6) || Starts(bytes, "GIF89a", 6)) {
        out.format = Format::Gif;
        return Gif(bytes, out, error);
    }
    // TGA comes last because only the name vouches for it: a PNG named .tga is still read as a
    // PNG.
    if (namedTga) {
        out.format = Format::Tga;
        return Tga(bytes, out, error);
    }
    error = "not a PNG, JPEG, BMP or GIF picture (nor a TGA named .tga)";
    return false;
}

const char* ImageHeader::FormatName(Format format)
{
    switch (format) {
    case Format::Png: return "PNG";
    case Format::Jpeg: return "JPEG";
    case Format::Bmp: return "BMP";
    case Format::Gif: return "GIF";
    case Format::Tga: return "TGA";
    }
    // Reached only by a value outside the enumeration.
    return "picture";
}

} // namespace Brasswick::Engine
