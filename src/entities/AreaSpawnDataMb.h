#pragma once

#include "framework/Triggers/ISetupable.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

// The placement component of a spawn zone: its authored settings, and the cells its bounds
// meshes cover, which it hands to the zone below it when the room is set up.
//
// Scene fields: "startPosition" (0 to 2), "boundsContainer" (path of the object holding the
// bounds meshes, below this one), "forReinforcement" (bool).
class AreaSpawnDataMb : public Brasswick::Engine::Component, public Brasswick::Triggers::ISetupable {
public:
    enum class START_POSITION : std::int32_t { START_POSITION_1 = 0, START_POSITION_2 = 1, START_POSITION_3 = 2 };

    START_POSITION startPosition = START_POSITION::START_POSITION_1;
    // The cells under the bounds meshes, taken once the component's objects are all there (its
    // first frame, or its set-up when that comes first).
    std::vector<glm::vec3> gridNodeCoordinates;
    bool forReinforcement = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The first active spawn zone on this object or below it takes the reinforcement flag, the
    // cells and this object's world position; nothing without one.
    void Setup() override;
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }

protected:
    void Start() override { TakeCoordinates(); }

private:
    void TakeCoordinates();

    std::string boundsContainer;
    bool coordinatesTaken = false;
};

} // namespace Cindral::Dungeon::Entities
