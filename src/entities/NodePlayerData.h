#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "platform/util/Guid.h"
#include "saves/ISavedInjectable.h"
#include "tasks/exploration/RoomTemplateData.h"
#include "tasks/interactive/AreaSpawnDataMb.h"

#include <glm/vec2.hpp>

#include <memory>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class RoomData;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Hub {
class StatsContainer;
}

namespace Cindral::Dungeon::Entities {

class INodeBuffable;
class INodeDungeonEvent;
class NodePlayer;
class Player;

// A side's mission data: its definition, side-wide attributes and buffs, tactical points, the
// rooms it has entered, its statistics and the side-wide state events and battles leave
// behind. Its place on the grid is its Node's record.
class NodePlayerData : public Saves::ISavedInjectable {
public:
    NodePlayerData();
    ~NodePlayerData() override;

    std::shared_ptr<Player> player;
    Data::AttributeModifierContainer attributes;
    Data::BuffContainer buffs;
    int tacticalPoint = 0;
    // The hub currency collected in this mission.
    int resourceData = 0;
    // Cells of the side's main and weak data-net overlay; not saved. Shared: the side holds the
    // very sets the data-net refresh built, never copies.
    std::shared_ptr<std::unordered_set<Grids::GridNode*>> mainLumivellRange =
        std::make_shared<std::unordered_set<Grids::GridNode*>>();
    std::shared_ptr<std::unordered_set<Grids::GridNode*>> weakLumivellRange =
        std::make_shared<std::unordered_set<Grids::GridNode*>>();
    // The 2D positions of the rooms entered, each once.
    std::vector<glm::vec2> visitedRooms;
    glm::vec2 room{0.0f};
    // The side-wide target of the Raggant melee units; empty for none.
    Brasswick::Engine::Guid raggantsTargetGuid;
    bool missionEnded = false;
    // The side's run statistics; they count only for the player's faction.
    std::shared_ptr<Hub::StatsContainer> statistics;
    bool missionIntroSeen = false;
    bool missionStayAfterCompletion = false;
    int vexilInitiativeInNextBattle = 0;
    // Battle rooms already used by event fights.
    std::vector<std::shared_ptr<Exploration::RoomData>> roomEncounters;
    // The second content pack's chain of events, in the objective's order, owned here and saved
    // with their ended flags; and the template and start position its battle is to use.
    std::vector<std::shared_ptr<INodeDungeonEvent>> dlcSchismarEvents;
    Exploration::RoomTemplateData::TEMPLATE dlcSchismarTemplate = Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1;
    Interactive::AreaSpawnDataMb::START_POSITION dlcSchismarStartPosition =
        Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1;
    // Units an event reward marked for the next battle, each once.
    std::vector<Brasswick::Engine::Guid> targetsToKill;

    bool HasVisited(glm::vec2 position) const;
    // Adds the position unless it is already there.
    void Visit(glm::vec2 position);

    // The registered buffable with the stored identity; null for the empty one, without a
    // registry lookup.
    INodeBuffable* RaggantsTarget() const;
    // The identity of the value's node, or the empty GUID for null or a node without one.
    void RaggantsTarget(INodeBuffable* value);

    void AddRoomEncounter(std::shared_ptr<Exploration::RoomData> roomData);
    bool HasEncounterRoom(const Exploration::RoomData* roomData) const;

    void AddTargetToKill(const Brasswick::Engine::Guid& guid);
    bool HasTargetsToKill() const { return !targetsToKill.empty(); }
    const std::vector<Brasswick::Engine::Guid>& GetTargetsToKill() const { return targetsToKill; }
    void ClearTargetsToKill() { targetsToKill.clear(); }

    // The mission starts: fresh attributes, buffs, ranges, rooms and statistics, whatever the
    // template held; the player's faction's statistics are bound to the side and listen.
    void Init(NodePlayer* side);
    // The statistics stop listening, when there are any.
    void EndListen();

    // Called on the loaded record with the current one, both side records (else nothing): it
    // takes the current ranges; the current statistics stop listening, and the loaded ones are
    // bound to the current side asset.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    // The side asset is required: a save naming one the game no longer has fails to load.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    void SerializeDlcSchismarEvents(Brasswick::Engine::Archive& archive);
};

} // namespace Cindral::Dungeon::Entities
