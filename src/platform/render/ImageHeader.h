#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Brasswick::Engine {

// The format and declared size of a picture, read from its first bytes so a picture too large
// to hold is refused before any decoder allocates for it. The formats are the ones the picture
// reader decodes: PNG, JPEG, BMP and GIF told by their signatures, and TGA (which has none)
// when the file is named as one.
class ImageHeader {
public:
    enum class Format { Png, Jpeg, Bmp, Gif, Tga };

    Format format = Format::Png;
    // The largest size the file declares (for a GIF, its screen or its first frame).
    std::int64_t width = 0;
    std::int64_t height = 0;

    // False with the reason when the bytes are none of the formats, or their header is cut
    // short or malformed.
    static bool Read(std::span<const std::uint8_t> bytes, bool namedTga, ImageHeader& out, std::string& error);
    static const char* FormatName(Format format);
};

} // namespace Brasswick::Engine
