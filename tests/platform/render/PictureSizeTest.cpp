#include "RenderTestSupport.h"

#include "platform/render/Texture.h"

#include <cstdint>
#include <vector>

#include <zlib.h>

namespace RenderTests {

namespace {

// Picture files built byte by byte: a header that declares a size, and a little filler.
class Bytes {
public:
    Bytes& Text(const std::string& text)
    {
        data += text;
        return *this;
    }
    Bytes& Byte(std::uint32_t value)
    {
        data += static_cast<char>(value & 0xFF);
        return *this;
    }
    Bytes& Big16(std::uint32_t value) { return Byte(value >> 8).Byte(value); }
    Bytes& Big32(std::uint32_t value) { return Big16(value >> 16).Big16(value); }
    Bytes& Little16(std::uint32_t value) { return Byte(value).Byte(value >> 8); }
    Bytes& Little32(std::uint32_t value) { return Little16(value).Little16(value >> 16); }
    Bytes& Fill(std::size_t count, std::uint8_t value = 0)
    {
        data.append(count, static_cast<char>(value));
        return *this;
    }
    std::string data;
};

std::string PngChunk(const std::string& type, const std::string& body)
{
    const std::string typed = type + body;
    const auto crc = ::crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return Bytes{}.Big32(static_cast<std::uint32_t>(body.size())).Text(typed).Big32(static_cast<std::uint32_t>(crc)).data;
}

// A well-formed PNG up to its image data (checksums right, so the decoder goes on to allocate
// the picture), with far too little data for the size it declares.
std::string Png(std::uint32_t width, std::uint32_t height)
{
    std::string pixels(64, '\0');
    uLongf packedSize = ::compressBound(static_cast<uLong>(pixels.size()));
    std::string packed(packedSize, '\0');
    ::compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(pixels.data()),
               static_cast<uLong>(pixels.size()));
    packed.resize(packedSize);
    return Bytes{}.Text("\x89PNG\r\n\x1a\n").data
           + PngChunk("IHDR", Bytes{}.Big32(width).Big32(height).Byte(8).Byte(6).Fill(3).data)
           + PngChunk("IDAT", packed) + PngChunk("IEND", "");
}

std::string Jpeg(std::uint8_t frameMarker, std::uint32_t width, std::uint32_t height)
{
    // A JFIF segment first, so the frame header is found by walking the markers.
    return Bytes{}.Byte(0xFF).Byte(0xD8).Byte(0xFF).Byte(0xE0).Big16(16).Text(std::string("JFIF\0", 5))
        .Fill(9).Byte(0xFF).Byte(frameMarker).Big16(17).Byte(8).Big16(height).Big16(width).Byte(3).Fill(9, 1)
        .Fill(160).data;
}

std::string Bmp(std::int32_t width, std::int32_t height)
{
    return Bytes{}.Text("BM").Little32(54 + 4).Fill(4).Little32(54).Little32(40).Little32(static_cast<std::uint32_t>(width))
        .Little32(static_cast<std::uint32_t>(height)).Little16(1).Little16(24).Fill(24).Fill(160).data;
}

std::string OldBmp(std::uint32_t width, std::uint32_t height)
{
    return Bytes{}.Text("BM").Little32(26).Fill(4).Little32(26).Little32(12).Little16(width).Little16(height)
        .Little16(1).Little16(24).Fill(160).data;
}

// A logical screen, a graphic control extension, then the first frame's descriptor.
std::string Gif(std::uint32_t screenWidth, std::uint32_t screenHeight, std::uint32_t frameWidth,
                std::uint32_t frameHeight)
{
    return Bytes{}.Text("GIF89a").Little16(screenWidth).Little16(screenHeight).Byte(0x80).Fill(2)
        .Byte(0xFF).Fill(5)                                       // two colours: red, black
        .Byte(0x21).Byte(0xF9).Byte(4).Fill(4).Byte(0)            // graphic control
        .Byte(0x2C).Fill(4).Little16(frameWidth).Little16(frameHeight).Byte(0)
        .Byte(2).Byte(2).Byte(0x44).Byte(0x01).Byte(0).Byte(0x3B).data;
}

std::string Tga(std::uint32_t width, std::uint32_t height)
{
    return Bytes{}.Fill(2).Byte(2).Fill(9).Little16(width).Little16(height).Byte(24).Byte(0).Fill(160).data;
}

class PictureSizeTest : public RenderFixture {
protected:
    PictureSizeTest() { std::filesystem::create_directories(Content() / "textures"); }
    RenderContent& Assets() { return app->Render().Content(); }

    static bool IsMagenta(const Texture& texture)
    {
        return texture.Width() == 2 && texture.Height() == 2 && texture.Pixels()[0] == 255 && texture.Pixels()[1] == 0
               && texture.Pixels()[2] == 255;
    }
};

} // namespace

TEST_F(PictureSizeTest, APictureDeclaringMoreThanTheLimitIsRefusedBeforeDecoding)
{
    // Tiny files whose headers declare pictures of gigabytes, in every format the reader
    // takes: each is refused by name and drawn magenta, and the game runs on.
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"PngHuge", Png(60000, 60000)},
        {"PngWide", Png(8193, 1)},
        {"PngTall", Png(1, 0x80000000u)},
        {"PngEmpty", Png(0, 16)},
        {"JpegBaseline", Jpeg(0xC0, 60000, 60000)},
        {"JpegProgressive", Jpeg(0xC2, 8193, 8)},
        {"JpegArithmetic", Jpeg(0xC9, 8, 65535)},
        {"BmpHuge", Bmp(60000, 60000)},
        {"BmpTopDown", Bmp(16, -60000)},
        {"BmpMostNegative", Bmp(16, INT32_MIN)},
        {"BmpNegativeWidth", Bmp(-16, 16)},
        {"BmpOldHeader", OldBmp(60000, 60000)},
        {"GifScreen", Gif(60000, 60000, 1, 1)},
        {"GifFrame", Gif(1, 1, 60000, 60000)},
    };
    for (const Case& test : cases) {
        WriteText(Content() / "textures" / (std::string(test.name) + ".png"), test.bytes);
        const auto texture = Assets().LoadTexture(test.name);
        ASSERT_NE(texture, nullptr) << test.name;
        EXPECT_TRUE(IsMagenta(*texture)) << test.name;
        EXPECT_EQ(log.Count(LogType::Error, {std::string(test.name) + ".png", "declares", "a side must be 1 to 8192"}), 1)
            << test.name;
    }

    // TGA has no signature: it is taken only when named as one.
    WriteText(Content() / "textures" / "Huge.tga", Tga(60000, 60000));
    EXPECT_EQ(RenderContent::ReadPng(Content() / "textures" / "Huge.tga", "Huge"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"Huge.tga", "declares 60000 x 60000"}), 1);
}

TEST_F(PictureSizeTest, AtTheLimitTheHeaderPassesAndBrokenDataIsStillAnError)
{
    // The same files declaring exactly the limit get past the size check and fail in the
    // decoder on their made-up data; headers that are not there fail before it.
    struct Case {
        const char* name;
        std::string bytes;
        const char* cause;
    };
    const Case cases[] = {
        {"PngAtLimit", Png(8192, 1), "cannot be read as PNG"},
        {"BmpAtLimit", Bmp(8192, -1), "cannot be read as BMP"},
        {"GifAtLimit", Gif(8192, 1, 8192, 1).substr(0, 37), "cannot be read as GIF"},  // no image data
        {"NotAPicture", "GIF90a and then some text", "cannot be read: not a PNG"},
        {"CutShortPng", Png(16, 16).substr(0, 20), "cannot be read: PNG without its IHDR"},
        {"JpegWithoutFrame", Bytes{}.Byte(0xFF).Byte(0xD8).Byte(0xFF).Byte(0xDA).Big16(8).Fill(40).data,
         "cannot be read: JPEG without a frame header"},
        {"GifWithoutFrame", Bytes{}.Text("GIF87a").Little16(4).Little16(4).Fill(3).Byte(0x3B).data,
         "cannot be read: GIF without a frame"},
    };
    for (const Case& test : cases) {
        WriteText(Content() / "textures" / (std::string(test.name) + ".png"), test.bytes);
        const auto texture = Assets().LoadTexture(test.name);
        ASSERT_NE(texture, nullptr) << test.name;
        EXPECT_TRUE(IsMagenta(*texture)) << test.name;
        EXPECT_EQ(log.Count(LogType::Error, {std::string(test.name) + ".png", "declares"}), 0) << test.name;
        EXPECT_EQ(log.Count(LogType::Error, {std::string(test.name) + ".png", test.cause}), 1) << test.name;
    }
}

TEST_F(PictureSizeTest, SmallPicturesOfEachFormatStillLoad)
{
    std::filesystem::copy_file(SourceContent() / "textures" / "Boot" / "CindralLogo.png",
                               Content() / "textures" / "Logo.png");
    // Two pixels, bottom-up rows padded to four bytes: blue, green.
    WriteText(Content() / "textures" / "TwoPixels.png", Bytes{}.Text("BM").Little32(62).Fill(4).Little32(54)
        .Little32(40).Little32(2).Little32(1).Little16(1).Little16(24).Fill(24)
        .Byte(255).Byte(0).Byte(0).Byte(0).Byte(255).Byte(0).Fill(2).data);
    WriteText(Content() / "textures" / "OnePixel.png", Gif(1, 1, 1, 1));
    WriteText(Content() / "textures" / "Mark.tga",
              Bytes{}.Fill(2).Byte(2).Fill(9).Little16(1).Little16(1).Byte(24).Byte(0).Byte(0).Byte(255).Byte(0).data);

    const auto logo = Assets().LoadTexture("Logo");
    EXPECT_GT(logo->Width(), 2);
    const auto bmp = Assets().LoadTexture("TwoPixels");
    ASSERT_EQ(bmp->Width(), 2);
    EXPECT_EQ(bmp->Pixels()[0], 0);
    EXPECT_EQ(bmp->Pixels()[2], 255);  // blue first
    EXPECT_EQ(bmp->Pixels()[5], 255);  // then green
    const auto gif = Assets().LoadTexture("OnePixel");
    ASSERT_EQ(gif->Width(), 1);
    EXPECT_EQ(gif->Pixels()[0], 255);  // red, the first colour
    const auto tga = RenderContent::ReadPng(Content() / "textures" / "Mark.tga", "Mark");
    ASSERT_NE(tga, nullptr);
    EXPECT_EQ(tga->Pixels()[1], 255);  // green (stored blue, green, red)
    EXPECT_EQ(log.Count(LogType::Error, {}), 0);
}

} // namespace RenderTests
