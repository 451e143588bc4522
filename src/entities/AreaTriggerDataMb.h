#pragma once

#include "platform/scene/Component.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class AreaTriggerData;
class Player;

// What the placement components of trigger zones share: the authored settings, and the cells
// their bounds meshes cover, handed to the zone's data when the room is set up.
//
// Scene fields: "boundsContainer" (path of the object holding the bounds meshes, below this one),
// "playerTriggerables" (list of side GUIDs), "isShown" (bool), "awakeLevel" (0 to 7),
// "doNotStopMove" (bool).
class AreaTriggerDataMb : public Brasswick::Engine::Component {
public:
    // The cells under the bounds meshes, taken once the component's objects are all there (its
    // first frame, or its set-up when that comes first).
    std::vector<glm::vec3> gridNodeCoordinates;
    std::vector<std::shared_ptr<Player>> playerTriggerables;
    bool isShown = false;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    bool doNotStopMove = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override { TakeCoordinates(); }
    void TakeCoordinates();
    // The trigger's info-less data set-up: cells, sides, level, shown flag, this object's world
    // position and the move flag; the cell list starts empty.
    void SetupData(AreaTriggerData& data);
    // The object at `path` below this one ("." for this object); null for none.
    Brasswick::Engine::GameObject* FindBelow(const std::string& path) const;

private:
    std::string boundsContainer;
    bool coordinatesTaken = false;
};

} // namespace Cindral::Dungeon::Entities
