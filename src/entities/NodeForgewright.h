#pragma once

#include "entities/INodeHacker.h"
#include "entities/INodePlayable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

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
class NodeForgewright : public NodeControllable,
                        public virtual INodePlayable,
                        public virtual INodeHacker,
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

    // INodeHacker: the commander collects cognition points, with no cap per turn. Here its reach
    // (the record's data-net researcher) is not built yet: no researcher, radius 0.
    std::shared_ptr<Grids::ITargetResearcher> GetTargetResearcher() const override { return nullptr; }
    float GetRadiusMax() const override { return 0.0f; }
    INodeControllable* GetINodeControllable() override { return this; }
    bool CanCollect() const override { return true; }
    void Collect(int nb) override;
    int GetNbCollect() const override;
    void ResetCollect() override;
    int GetMaxCollectPerTurn() const override { return 2147483647; }

    // The cosmetic model Forgewright::SpawnModel made; null before.
    Hub::CustomizationForgewrightModel* model = nullptr;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
