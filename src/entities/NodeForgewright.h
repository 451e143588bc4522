#pragma once

#include "entities/INodePlayable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeControllableHacker.h"

#include <memory>
#include <string>

namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Hub {
class CustomizationForgewrightModel;
}

namespace Cindral::Dungeon::Entities {

class Forgewright;
class NodeForgewrightData;

// The player's commander: the collector unit with the commander's record (identity, persistent
// statistics and look), its cosmetic model, the two footstep loops of machine legs and the sound
// side they follow.
class NodeForgewright : public NodeControllableFmodAttachable<NodeControllableHacker>,
                        public virtual INodePlayable,
                        public INodeSetupable<Forgewright> {
public:
    static constexpr const char* sfxMechalegsMovePath1 =
        "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_Forgewright_MECHALEGS_Pas_Loop_1";
    static constexpr const char* sfxMechalegsMovePath2 =
        "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_Forgewright_MECHALEGS_Pas_Loop_2";

    NodeForgewright();
    ~NodeForgewright() override;

    // The data setup: binds the entity, runs its one-time setup and the record's (identity,
    // look, statistics, data-net researcher).
    void Setup(Forgewright* entity) override;
    // The record's "firstname lastname"; empty without a record.
    std::string GetName() const override;
    std::shared_ptr<NodeForgewrightData> GetNodeForgewrightData() const;
    // The commander pays for extra moves unless the campaign made them free of tactical points
    // (its extra-movement option at 0; without a campaign the option reads 1).
    bool CanUseTacticalPoint() const override;
    // Reads 1 whatever was stored: a downed commander always stands up on the next turn.
    int GetReviveCountdown() const override { return 1; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    // Unlike a troop, the commander collects cognition points, with no cap per turn.
    bool CanCollect() const override { return true; }
    int GetMaxCollectPerTurn() const override { return 2147483647; }

    // The cosmetic model Forgewright::SpawnModel made; null before.
    Hub::CustomizationForgewrightModel* model = nullptr;
    // Made at preparation, not started; null before.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMechalegsMoveEvent1;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMechalegsMoveEvent2;
    // Which loop the next move starts: false the first.
    bool isFirstSfxMechalegsMoveEvent = false;

    // Re-dresses the model once the unit has a record with an entity.
    void OnEnable() override;

protected:
    void PrepareKind() override;
    void InitializeKind() override;
    // Leaves the registry, stops the statistics and fades both loops out in 0.2 s.
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;

};

} // namespace Cindral::Dungeon::Entities
