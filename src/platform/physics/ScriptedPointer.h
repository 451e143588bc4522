#pragma once

#include "platform/physics/IPointerSource.h"

#include <cstdint>

namespace Brasswick::Engine {

// A pointer driven by code (tests, demos): moves and presses take effect in the next frame
// (Time::FrameCount() + 1), and a press or release lasts that one frame.
class ScriptedPointer : public IPointerSource {
public:
    void MoveTo(const glm::vec2& pixels) { position = pixels; }
    void Press();
    void Release();

    glm::vec2 Position() const override { return position; }
    bool LeftButtonDown() const override;
    bool LeftButtonHeld() const override { return held; }
    bool LeftButtonUp() const override;

private:
    glm::vec2 position{0.0f};
    bool held = false;
    std::int64_t downFrame = -1;
    std::int64_t upFrame = -1;
};

} // namespace Brasswick::Engine
