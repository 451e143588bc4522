#pragma once

#include "framework/camera/IBoundable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Exploration {

// The floor area a battle room's tactical camera may move over, given by two opposite corners.
// Scene fields: "pt1", "pt2" (paths of the corner objects below this one).
class RoomCameraBounds : public Brasswick::Engine::Component, public Brasswick::Camera::IBoundable {
public:
    // The tallest room stays inside: the box is this high whatever the corners' heights.
    static constexpr float HEIGHT = 10000.0f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> pt1;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> pt2;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Centred on the corners' midpoint at height 0, sized (x2 - x1, HEIGHT, z2 - z1). Without
    // both corners an error names the object, and the box is empty at the object's position.
    Brasswick::Engine::Bounds Get() const override;

    // For authoring: makes a missing corner as a child named "pt1" or "pt2", takes the first
    // child as pt1 and the second (when there is one) as pt2, and moves them to the points.
    void SetBounds(const glm::vec3& first, const glm::vec3& second);

protected:
    void Awake() override;

private:
    std::string pt1Path;
    std::string pt2Path;
};

} // namespace Cindral::Dungeon::Exploration
