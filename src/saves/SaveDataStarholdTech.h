#pragma once

#include "entities/LiveSequence.h"
#include "saves/SaveData.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Blueprint;
class ShipSkill;
}

namespace Cindral::Saves {

// What the ship's research has unlocked: equipment blueprints, ship skills, and the three
// lasting bonuses the ship skills grant. Each skill's effect is applied once, when it is
// unlocked, and lasts through the numbers below; loading never applies it again. A reference
// that no longer resolves reads as a null entry, which every operation here skips.
class SaveDataStarholdTech : public SaveData {
public:
    static std::shared_ptr<SaveDataStarholdTech> GetDefault();
    // The current campaign's record, or null outside a campaign.
    static SaveDataStarholdTech* Current();

    // In the order unlocked, each once.
    std::vector<std::shared_ptr<Hub::Blueprint>> unlockedBlueprints;
    std::vector<std::shared_ptr<Hub::ShipSkill>> unlockedShipSkills;
    // Added to every mission's base deployment capacity.
    int additionalDeploymentPoints = 0;
    // Troop deployment cost reduction in percent won by research.
    float reduceTroopDeploymentCost = 0.0f;
    // Added to the base size of the battle cognition gauge.
    int cognitionBonusPoint = 0;

    bool IsBlueprintUnlocked(const Hub::Blueprint* blueprint) const;
    // Appends it unless it is there already (or null).
    void UnlockBlueprint(const std::shared_ptr<Hub::Blueprint>& blueprint);
    // Lazy: the list is read when walked (a sequence is valid while the record lives).
    Dungeon::Entities::LiveSequence<std::shared_ptr<Hub::Blueprint>> GetUnlockedBlueprints() const;
    void ClearBlueprints() { unlockedBlueprints.clear(); }

    // Nothing when it is unlocked already (or null); otherwise runs its effect, then appends it.
    void AddShipSkill(const std::shared_ptr<Hub::ShipSkill>& shipSkill);
    bool HasUnlockedShipSkill(const Hub::ShipSkill* shipSkill) const;

    // The configuration's base gauge size plus the bonus, unbounded. Without a configuration
    // the base counts as 0.
    int GetCognitionGaugeSize() const;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
