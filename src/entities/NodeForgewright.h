#pragma once

#include "entities/INodePlayable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeControllableHacker.h"

#include <memory>
#include <string>

namespace Cindral::Hub {
class CustomizationForgewrightModel;
}

namespace Cindral::Dungeon::Entities {

class Forgewright;
class NodeForgewrightData;

// The commander's node, in its least form. Here: the unit base with the commander's record, a
// unit of the player's side, and its cosmetic model; its sounds come with the commander work.
class NodeForgewright : public NodeControllableHacker,
                        public virtual INodePlayable,
                        public INodeSetupable<Forgewright> {
public:
    NodeForgewright();

    // The data setup: binds the entity, runs its one-time setup and copies its identity.
    void Setup(Forgewright* entity) override;
    // The record's "firstname lastname"; empty without a record.
    std::string GetName() const override;
    std::shared_ptr<NodeForgewrightData> GetNodeForgewrightData() const;
    // The commander pays for extra moves unless the campaign made them free of tactical points
    // (its extra-movement option at 0; without a campaign the option reads 1).
    bool CanUseTacticalPoint() const override;
    // A commander comes back through its reanimation protocol: revivable while it holds that
    // buff below its maximum count, whatever the unit record says.
    bool IsReviveable() const override;

    // Unlike a troop, the commander collects cognition points, with no cap per turn.
    bool CanCollect() const override { return true; }
    int GetMaxCollectPerTurn() const override { return 2147483647; }

    // The cosmetic model Forgewright::SpawnModel made; null before.
    Hub::CustomizationForgewrightModel* model = nullptr;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
