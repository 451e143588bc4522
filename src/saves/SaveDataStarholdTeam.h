#pragma once

#include "entities/EntityDataBase.h"
#include "platform/util/Color.h"
#include "saves/SaveData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Hub {
class EntityData;
class ForgewrightData;
class TroopBlueprint;
}

namespace Cindral::Saves {

// The player's standing force: team colours, commanders, unlocked troops and slot counts.
// The colours are optional so that an older file still loads: an unset colour reads as the
// default preset and is stored at that first read. Every colour set, and every load, is
// published to the shaders. A troop reference that no longer resolves reads as a null entry,
// which every operation here skips.
class SaveDataStarholdTeam : public SaveData {
public:
    using TYPE = Dungeon::Entities::EntityDataBase::TYPE;

    static std::shared_ptr<SaveDataStarholdTeam> GetDefault();
    // The current campaign's record, or null outside a campaign.
    static SaveDataStarholdTeam* Current();

    // The commanders in team order; a commander's position is its identity index.
    std::vector<std::shared_ptr<Hub::ForgewrightData>> forgewrightsData;
    // In the order unlocked, each once.
    std::vector<std::shared_ptr<Hub::TroopBlueprint>> unlockedTroops;
    int nbForgewrightSlots = 0;
    int nbTroopSlots = 0;

    Brasswick::Engine::Color GetPrimaryColor();
    float GetPrimaryIntensity();
    Brasswick::Engine::Color GetSecondaryColor();
    // Store the value, then publish what the getter reads back.
    void SetPrimaryColor(const Brasswick::Engine::Color& value);
    void SetPrimaryIntensity(float value);
    void SetSecondaryColor(const Brasswick::Engine::Color& value);

    void AddForgewright(std::shared_ptr<Hub::ForgewrightData> forgewright);

    // Nothing when it is unlocked already (or null); otherwise appends it and, for the eight
    // kinds that have one, unlocks the kind's achievement.
    void UnlockedTroop(const std::shared_ptr<Hub::TroopBlueprint>& troop);
    bool IsTroopUnlocked(const Hub::TroopBlueprint* troop) const;
    // Whether any unlocked blueprint is of that kind.
    bool IsTroopUnlocked(TYPE type) const;
    // Exactly that kind and exactly that tier (a higher tier does not count).
    bool IsTroopTierUnlocked(TYPE type, int tier) const;
    // False once unlocked; otherwise true without a requirement, and true exactly while the
    // required blueprint is still locked.
    bool IsTroopTierUnlockable(const Hub::TroopBlueprint& troop) const;

    // One new record per kind with an unlocked blueprint, made from the highest tier (a later
    // blueprint replaces only on a strictly higher tier), kinds in the order first met. Fresh
    // records every call; a blueprint whose troop cannot be made is left out.
    std::vector<std::shared_ptr<Hub::EntityData>> GetBestAvailableTroops() const;
    // The first of those whose definition is of that kind, or null.
    std::shared_ptr<Hub::EntityData> GetTroop(TYPE type) const;

    // The three colour defaults; empty lists; no slots.
    void SetDefaultValues() override;
    // Publishes the three colours, then gives commander i the content library's identity i.
    void DataLoaded() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    void PublishColors();

    std::optional<Brasswick::Engine::Color> cindralPrimaryColor;
    std::optional<float> cindralPrimaryIntensity;
    std::optional<Brasswick::Engine::Color> cindralSecondaryColor;
};

} // namespace Cindral::Saves
