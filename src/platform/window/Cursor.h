#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace Brasswick::Engine {

// The mouse cursor: shown or hidden, and an optional picture from the content textures with a
// hot spot (pixels from its top-left). Hardware mode hands the picture to the system; software
// mode is recorded (the SDL2 backend then also uses the system cursor). Headless, it is all
// recorded in the draw list.
class Cursor {
public:
    enum class Mode { Auto, ForceSoftware };

    static bool Visible() { return visible; }
    static void SetVisible(bool value);
    // An empty name goes back to the system's arrow.
    static void SetCursor(std::string textureName, glm::vec2 hotSpot, Mode mode = Mode::Auto);
    static const std::string& TextureName() { return textureName; }
    static glm::vec2 HotSpot() { return hotSpot; }
    static Mode GetMode() { return mode; }
    // Counts changes so the window applies them once.
    static int Revision() { return revision; }
    static void Reset();

private:
    static inline bool visible = true;
    static inline std::string textureName;
    static inline glm::vec2 hotSpot{0.0f};
    static inline Mode mode = Mode::Auto;
    static inline int revision = 0;
};

} // namespace Brasswick::Engine
