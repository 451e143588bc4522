#pragma once

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

struct GuiTexture;

// Sets the mouse cursor's image. Current() is the headless recorder until a backend is set.
class ICursorControl {
public:
    enum class CursorMode { Auto, ForceSoftware };

    virtual ~ICursorControl() = default;
    // A null texture restores the system cursor.
    virtual void SetCursor(const GuiTexture* texture, glm::vec2 hotspot, CursorMode mode) = 0;

    static ICursorControl& Current();
    static void SetCurrent(ICursorControl* cursor);
};

} // namespace Brasswick::Engine
