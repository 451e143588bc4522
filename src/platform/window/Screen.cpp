/*
 * Keeps the window's size and mode for the rest of the program, holding each screen side it is
 * given within 1..kMaxSide: 0x9000 is stored as 1x8192.
 */
#include "platform/window/Screen.h"

#include <algorithm>

namespace Brasswick::Engine {

void Screen::SetResolution(int w, int h, bool full)
{
    width = std::clamp(w, 1, kMaxSide);
    height = std::clamp(h, 1, kMaxSide);
    fullScreen = full;
    if (applier) applier(width, height, fullScreen);
}

void Screen::Resized(int w, int h)
{
    width = std::clamp(w, 1, kMaxSide);
    height = std::clamp(h, 1, kMaxSide);
}

void Screen::Reset()
{
    width = displayWidth = 1280;
    height = displayHeight = 720;
    fullScreen = false;
    applier = nullptr;
}

} // namespace Brasswick::Engine
