#pragma once

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

class GameObject;
class Graphic;

// One widget under a screen point. Results come topmost first.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    glm::vec2 screenPosition{0.0f};
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;   // draw index within its canvas; higher is on top
    int layer = 0;   // the object's layer
    bool IsValid() const { return gameObject != nullptr; }
};

} // namespace Brasswick::Engine
