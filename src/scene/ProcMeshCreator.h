#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Cindral::Scene {

// Builds a room's floor, wall and border meshes from a list of cells when it starts, through
// the room-mesh components on its children.
// Fields: areas ([[x, y], ...]).
class ProcMeshCreator : public Brasswick::Engine::Component {
public:
    std::vector<glm::vec2> areas;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
};

} // namespace Cindral::Scene
