#pragma once

#include <functional>

namespace Brasswick::Engine {

// The game's screen: its size in pixels and the display settings the window applies.
// Screen positions are pixels from the bottom-left corner, y growing upward; SDL's top-left
// origin is turned into this one only by Screen::FlipY.
class Screen {
public:
    static constexpr int kMaxSide = 8192;

    static int Width() { return width; }
    static int Height() { return height; }
    static bool FullScreen() { return fullScreen; }
    // Asks the window for a new size (clamped to 1..kMaxSide) and mode.
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetFullScreen(bool value) { SetResolution(width, height, value); }
    // The size of the display the window is on (the screen size when headless).
    static int DisplayWidth() { return displayWidth; }
    static int DisplayHeight() { return displayHeight; }

    // Between SDL's rows-from-the-top and our rows-from-the-bottom (its own inverse).
    static float FlipY(float y) { return static_cast<float>(height) - y; }

    // Window side: records what the window now is, and where size requests go.
    using Applier = std::function<void(int width, int height, bool fullScreen)>;
    static void SetApplier(Applier value) { applier = std::move(value); }
    static void Resized(int newWidth, int newHeight);
    static void SetDisplaySize(int w, int h) { displayWidth = w; displayHeight = h; }
    static void Reset();

private:
    static inline int width = 1280;
    static inline int height = 720;
    static inline int displayWidth = 1280;
    static inline int displayHeight = 720;
    static inline bool fullScreen = false;
    static inline Applier applier;
};

} // namespace Brasswick::Engine
