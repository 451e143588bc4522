#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace Brasswick::Engine {
class FieldReader;
class MeshRenderer;
}

namespace Cindral::Dungeon::Exploration {

class Map;

// One road cell of the exploration map: a straight piece or a corner, turned by the road that
// lays it. Its template names the renderer of the visible road surface ("meshArea", a child
// path), which the road display lights, dims or hides.
class RoadTile : public Brasswick::Engine::Component {
public:
    enum class TYPE : std::int32_t { LINE = 0, CORNER = 1 };

    static constexpr const char* kGlobalIntensity = "_globalIntensity";
    static constexpr float kIntensityFocus = 20.0f;
    static constexpr float kIntensityBlur = 8.0f;

    glm::vec2 position{0.0f};
    TYPE type = TYPE::LINE;
    // The cell the road comes from and the one it goes to: a room cell at either end of a road.
    glm::vec2 previousPosition{0.0f};
    glm::vec2 nextPosition{0.0f};
    Brasswick::Engine::MeshRenderer* meshArea = nullptr;

    // Keeps the grid position and names the object after it: "<name> (x, y)".
    void Setup(Map* map, glm::vec2 cell);
    glm::vec2 GetPosition() const { return position; }

    // The surface shown, bright.
    void Focus();
    // The surface shown exactly when the road was walked, dim.
    void Blur(bool isVisited);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    // The surface from the template's path, once; an error naming the object when it has none.
    Brasswick::Engine::MeshRenderer* Surface();
    void SetSurface(bool shown, float intensity);

    std::string meshAreaPath;
    bool reportedMissing = false;
};

} // namespace Cindral::Dungeon::Exploration
