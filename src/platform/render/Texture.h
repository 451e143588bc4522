#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// A picture in memory: RGBA, 8 bits a channel, rows from the top.
class Texture {
public:
    static constexpr int kMaxSide = 8192;

    Texture() = default;
    // Sizes are clamped to 1..kMaxSide (with an error when they were outside).
    Texture(std::string name, int width, int height);
    virtual ~Texture() = default;

    std::string name;
    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::vector<std::uint8_t>& Pixels() { return pixels; }

    static bool ValidSize(int width, int height)
    {
        return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
    }

protected:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace Brasswick::Engine
