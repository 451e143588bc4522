#pragma once

namespace Brasswick::Engine {
class Component;
}

namespace Brasswick::Rendering {

// Draws lines in screen space through the camera it is given.
class ScreenSpaceLineRenderer {
public:
    static void SetLineCamera(Engine::Component* camera) { lineCamera = camera; }
    static Engine::Component* GetLineCamera() { return lineCamera; }

private:
    static inline Engine::Component* lineCamera = nullptr;
};

} // namespace Brasswick::Rendering
