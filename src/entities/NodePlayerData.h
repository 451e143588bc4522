#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "entities/NodeData.h"
#include "platform/util/Guid.h"
#include "tasks/interactive/AreaSpawnDataMb.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class RoomData;
}

namespace Cindral::Dungeon::Entities {

class INodeBuffable;
class NodePlayer;
class Player;

// A side's mission data: its definition, side-wide attributes and buffs, tactical points, the
// rooms it has entered and the side-wide state events and battles leave behind. Here: the
// statistics and the data-net ranges come with their own work.
class NodePlayerData : public NodeData {
public:
    std::shared_ptr<Player> player;
    Data::AttributeModifierContainer attributes;
    Data::BuffContainer buffs;
    int tacticalPoint = 0;
    // The hub currency collected in this mission.
    int resourceData = 0;
    // The 2D positions of the rooms entered, each once.
    std::vector<glm::vec2> visitedRooms;
    glm::vec2 room{0.0f};
    // The side-wide target of the Raggant melee units; empty for none.
    Brasswick::Engine::Guid raggantsTargetGuid;
    bool missionEnded = false;
    bool missionIntroSeen = false;
    bool missionStayAfterCompletion = false;
    int vexilInitiativeInNextBattle = 0;
    // Battle rooms already used by event fights.
    std::vector<std::shared_ptr<Exploration::RoomData>> roomEncounters;
    // The start position of the expansion campaign's next room.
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

    // The mission starts: fresh attributes, buffs and rooms, whatever the template held.
    void Init(NodePlayer* side);

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
