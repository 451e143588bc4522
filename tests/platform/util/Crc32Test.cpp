/*
 * Checks CRC-32 over strings and files, and its form as eight lowercase hex digits. A file must
 * give the same value as its bytes in memory, and a missing one gives no value.
 */
#include "platform/util/Crc32.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using Brasswick::Engine::Crc32;

TEST(Crc32, KnownValuesAsZeroPaddedHex)
{
    struct Case {
        const char* text;
        const char* hex;
    };
    const Case cases[] = {
        {"123456789", "cbf43926"},
        {"abc", "352441c2"},
        {"", "00000000"},
        {"a", "e8b7be43"},
    };
    for (const Case& c : cases) EXPECT_EQ(Crc32::Hex(Crc32::Of(std::string_view(c.text))), c.hex) << c.text;
    EXPECT_EQ(Crc32::Hex(0x0000ABCDu), "0000abcd");
}

TEST(Crc32, FileMatchesItsBytes)
{
    const std::string path = ::testing::TempDir() + "crc32_test_file.bin";
    std::string bytes;
    // The cast keeps the low byte. As 31 is odd, every byte value turns up, line ends and zeros
    // included, hence the binary mode below.
    for (int i = 0; i < 200000; ++i) bytes.push_back(static_cast<char>(i * 31));  // spans several read chunks
    {
        // The block closes the stream, so all bytes are written before the file is read.
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const auto crc = Crc32::OfFile(path);
    ASSERT_TRUE(crc.has_value());
    EXPECT_EQ(*crc, Crc32::Of(std::string_view(bytes)));
    std::remove(path.c_str());

    EXPECT_FALSE(Crc32::OfFile(::testing::TempDir() + "no_such_file.bin").has_value());
}
