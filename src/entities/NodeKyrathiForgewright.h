#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Hub {
class CustomizationForgewrightModel;
}

namespace Cindral::Dungeon::Entities {

class KyrathiForgewright;

// The rival sect's commander's node: a class of its own, not a commander of the player's. It
// collects cognition points as the enemy does, pays for extra moves and stands up as the
// commander does (its revival rule is its row's), wears the customised commander body built from
// its record's look, and has the mechanical legs' two step loops and a sound variant of its own:
// successive sect commanders take 1, 0, 1, ... for the whole run of the program.
class NodeKyrathiForgewright : public NodeControllableFmodAttachable<NodeControllable>,
                               public NodeHackerEnemy,
                               public INodeSetupable<KyrathiForgewright> {
public:
    static constexpr const char* sfxMechalegsMovePath1 =
        "event:/ANIMATIONS_PERSONNAGES/KyrathiForgewright_1_a_6/M_Anim_KyrathiForgewright_MECHALEGS_Pas_Loop_1";
    static constexpr const char* sfxMechalegsMovePath2 =
        "event:/ANIMATIONS_PERSONNAGES/KyrathiForgewright_1_a_6/M_Anim_KyrathiForgewright_MECHALEGS_Pas_Loop_2";
    static constexpr float kMechalegsStopFade = 0.2f;

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeKyrathiForgewright();
    ~NodeKyrathiForgewright() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(KyrathiForgewright* entity) override;

    // As the player's commander: pays tactical points for extra moves unless the campaign made
    // them free; the countdown reads 1 whatever was stored.
    bool CanUseTacticalPoint() const override;
    int GetReviveCountdown() const override { return 1; }

    // This commander's sound variant, 0 or 1, given at preparation.
    int GetKyrathiIndex() const { return kyrathiIndex; }

    // Builds the body from the commander model configuration of the player-side library with the
    // record's look, items and skills, under the unit at local zero with no world rotation, and
    // makes it the unit's pivot. Null, with a warning naming the unit, without a configuration or
    // a look.
    Hub::CustomizationForgewrightModel* SpawnModel();
    // Refreshes the body with the record's look, items and skills, gives its materials the
    // enemy's data-net colour and hands its animation sounds to one NodeKyrathiForgewrightSfx
    // (added once). Nothing before SpawnModel.
    void RefreshModel();
    Hub::CustomizationForgewrightModel* GetModel() const { return model.Get(); }

    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMechalegsMoveEvent1;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMechalegsMoveEvent2;
    // Which loop the next move starts.
    bool isFirstSfxMechalegsMoveEvent = false;

protected:
    void PrepareKind() override;
    // The record's initialisation; an enabled unit already set up refreshes its body.
    void InitializeKind() override;
    // Leaves the containers, then stops both step loops (0.2 s).
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;

private:
    // The index given to the last prepared sect commander; never reset.
    static inline int currentKyrathiIndex = 0;

    Brasswick::Engine::ObjectRef<Hub::CustomizationForgewrightModel> model;
    int kyrathiIndex = 0;
};

} // namespace Cindral::Dungeon::Entities
