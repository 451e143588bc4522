#pragma once

#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::Interactive {
class AreaTriggerInfo;
}

namespace Cindral::Dungeon::Entities {

class Player;

// A placed zone's saved record: what it shows, the sides whose units fire it, the alarm level it
// waits for, whether it has fired and is awake, the world cell positions it covered when placed,
// the cells it covers now (rebuilt whenever it moves), where it stood when placed and whether a
// move through it goes on. The cells and the shown outline are run-time links: a restored record
// takes them from the live one.
class AreaTriggerData : public Saves::ISavedInjectable {
public:
    AreaTriggerData();
    ~AreaTriggerData() override;

    std::shared_ptr<Interactive::AreaTriggerInfo> info;
    std::vector<std::shared_ptr<Player>> playerTriggerables;
    bool isShown = false;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    bool isTriggered = false;
    bool isActive = false;
    std::vector<glm::vec3> gridNodeCoordinates;
    std::vector<Grids::GridNode*> gridNodes;
    glm::vec3 basePosition{0.0f};
    bool doNotStopMove = false;

    // Takes the placement's cell positions and its world position as the base position; a new
    // empty info, no cells yet, neither fired nor awake.
    void Setup(std::vector<glm::vec3> gridNodeCoordinates, const glm::vec3& basePosition);
    virtual void Init() {}

    // Between two zone records: the loaded one takes the live one's cells and info, then the
    // kind's own links. Anything else is left alone.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    virtual void InjectKind(AreaTriggerData& /*old*/, AreaTriggerData& /*loaded*/) {}
};

} // namespace Cindral::Dungeon::Entities
