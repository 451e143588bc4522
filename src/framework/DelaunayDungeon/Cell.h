#pragma once

#include "platform/render/Bounds.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Brasswick::DelaunayDungeon {

class DelaunayGeneration;

// One square room (or filler) cell, compared by identity. Its box is closed: touching boxes
// overlap.
class Cell {
public:
    Cell(DelaunayGeneration* generation, glm::vec2 position, std::int32_t sizeX, std::int32_t sizeY);

    // Sets the centre and rebuilds the box from the given sizes; the stored sides stay.
    void UpdatePosition(float x, float y, float boxSizeX, float boxSizeY);
    // One separation step away from every overlapping cell; false at once when stopped.
    bool Move(bool straightLine);
    // Snaps the centre to whole numbers, halves to even, and shrinks the box by 0.1.
    void RoundPosition();
    bool Contains(const Engine::Bounds& box) const;
    void Reset() { isStopped = false; }

    void SetGameObject(Engine::GameObject* object) { gameObject = object; }
    Engine::GameObject* GetGameObject() const { return gameObject; }

    std::string ToString() const;

    DelaunayGeneration* delaunayGeneration = nullptr;
    glm::vec2 position{0.0f};
    std::int32_t sizeX = 0;
    std::int32_t sizeY = 0;
    Engine::Bounds bounds;
    bool isStopped = false;

private:
    Engine::GameObject* gameObject = nullptr;
};

} // namespace Brasswick::DelaunayDungeon
