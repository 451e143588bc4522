#pragma once

#include "entities/IAreaTrigger.h"
#include "platform/scene/ObjectRef.h"

#include <cstddef>
#include <unordered_set>

namespace Cindral::Dungeon::Entities {

class NodeVexilSorveth;

// The sniper's overwatch zone: the cells its weapon covers in the watched direction, set off by
// the units of the player's side that step into it (also when they move within it), unless they
// hide under a stealth buff. It is active while its sniper's record says `overwatch`, fires at
// every alarm level and any number of times, shoots through the sniper's trigger shot, and is
// never drawn, never stops a move and shows no banner. Built anew by every refresh.
class NodeVexilSorvethShootTrigger : public IAreaTrigger {
public:
    // `player`: the side whose units set it off, read when the zone is built.
    NodeVexilSorvethShootTrigger(NodeVexilSorveth* sorveth, std::shared_ptr<Player> player);

    // Replaces the cells with those of the set (in its order) and their world positions.
    void SetGridNodes(const std::unordered_set<Grids::GridNode*>& nodes);

    // That of its sniper: every zone of one sniper shares it (equality stays identity).
    std::size_t GetHashCode() const;
    NodeVexilSorveth* GetSorveth() const { return sorveth.Get(); }

    std::vector<std::shared_ptr<Player>> GetPlayerTriggerables() const override { return {player}; }
    bool GetIsTriggered() const override { return false; }
    void SetIsTriggered(bool /*value*/) override {}
    // The sniper's record's `overwatch`; false once the sniper is gone.
    bool GetIsActive() const override;
    void SetIsActive(bool /*value*/) override {}
    bool HasSomethingToTrigger() const override { return true; }
    bool TriggerOnlyOnce() const override { return false; }
    bool TriggeredWhenAldreadyOnArea() const override { return true; }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return Exploration::AWAKE_LEVEL::LEVEL_0; }
    // A new trigger shot of the sniper; the trigger task gives it the entering unit.
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> Trigger() override;
    Brasswick::Engine::GameObject* GetSceneObject() const override;
    std::vector<glm::vec3> GetCoordinates() const override { return coordinates; }
    std::vector<Grids::GridNode*>& GetGridNodes() override { return gridNodes; }
    // The sniper's grid position (zero once it is gone); setting it changes nothing.
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& /*value*/) override {}
    glm::vec3 BasePosition() const override { return GetPosition(); }
    Interactive::AreaTriggerInfo* GetInfo() const override { return nullptr; }
    bool IsShown() const override { return false; }
    bool StopMove() const override { return false; }
    bool ActiveVexilActivityUI() const override { return false; }
    // False for a node whose buffs hold a stealth buff; true otherwise (a node without buffs too).
    bool CanBeTriggeredBy(INode* node) const override;

private:
    Brasswick::Engine::ObjectRef<NodeVexilSorveth> sorveth;
    std::shared_ptr<Player> player;
    std::vector<Grids::GridNode*> gridNodes;
    std::vector<glm::vec3> coordinates;
};

} // namespace Cindral::Dungeon::Entities
