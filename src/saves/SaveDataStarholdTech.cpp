/*
 * Keeps a campaign's research record: two lists of shared pointers, for blueprints and ship
 * skills, and three numeric bonuses. Both lists are searched through one helper, and an entry is
 * appended after that search finds no match, which keeps the order of unlocking. Adding a ship
 * skill also runs its effect; after a load the saved numbers stand in for that effect.
 */
#include "saves/SaveDataStarholdTech.h"

#include "saves/GameplayConfig.h"
#include "config/IntExtensions.h"
#include "hub/Blueprint.h"
#include "hub/ShipSkill.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Cindral::Saves {

namespace {

// Compares by pointer, not by content: two separately made objects with equal fields are different
// here. A null item returns false at once, so it never matches a null entry left by an unresolved
// reference.
template <class T>
bool Holds(const std::vector<std::shared_ptr<T>>& list, const T* item)
{
    return item && std::any_of(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
}

} // namespace

std::shared_ptr<SaveDataStarholdTech> SaveDataStarholdTech::GetDefault()
{
    return MakeDefault<SaveDataStarholdTech>();
}

SaveDataStarholdTech* SaveDataStarholdTech::Current()
{
    SaveState* state = SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->tech.get() : nullptr;
}

bool SaveDataStarholdTech::IsBlueprintUnlocked(const Hub::Blueprint* blueprint) const
{
    return Holds(unlockedBlueprints, blueprint);
}

void SaveDataStarholdTech::UnlockBlueprint(const std::shared_ptr<Hub::Blueprint>& blueprint)
{
    if (blueprint && !IsBlueprintUnlocked(blueprint.get())) unlockedBlueprints.push_back(blueprint);
}

Dungeon::Entities::LiveSequence<std::shared_ptr<Hub::Blueprint>> SaveDataStarholdTech::GetUnlockedBlueprints() const
{
    // The lambda keeps this, not a copy of the list, so a blueprint unlocked after the call shows
    // up at the next walk.
    return Dungeon::Entities::LiveSequence<std::shared_ptr<Hub::Blueprint>>([this] {
        std::vector<std::shared_ptr<Hub::Blueprint>> present;
        for (const auto& blueprint : unlockedBlueprints) {
            if (blueprint) present.push_back(blueprint);
        }
        return present;
    });
}

void SaveDataStarholdTech::AddShipSkill(const std::shared_ptr<Hub::ShipSkill>& shipSkill)
{
    if (!shipSkill || HasUnlockedShipSkill(shipSkill.get())) return;
    // The effect runs before the skill is listed, so during Execute HasUnlockedShipSkill still
    // answers false for it.
    shipSkill->Execute();
    unlockedShipSkills.push_back(shipSkill);
}

bool SaveDataStarholdTech::HasUnlockedShipSkill(const Hub::ShipSkill* shipSkill) const
{
    return Holds(unlockedShipSkills, shipSkill);
}

int SaveDataStarholdTech::GetCognitionGaugeSize() const
{
    const Boot::GameplayConfig* config = Boot::GameplayConfig::Get();
    // The base is widened to 64 bits so that the addition itself cannot overflow: 10 plus a bonus
    // of 2147483647 gives 2147483657, which is then cut to 2147483647.
    const std::int64_t base = config ? config->baseCognitionGaugeSize : 0;
    // Both numbers come from files: the sum is held to the int range.
    return Boot::IntExtensions::Saturate(base + cognitionBonusPoint);
}

void SaveDataStarholdTech::SetDefaultValues()
{
    unlockedBlueprints.clear();
    unlockedShipSkills.clear();
    additionalDeploymentPoints = 0;
    reduceTroopDeploymentCost = 0.0f;
    cognitionBonusPoint = 0;
}

void SaveDataStarholdTech::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("unlockedBlueprints", unlockedBlueprints);
    archive.Field("unlockedShipSkills", unlockedShipSkills);
    archive.Field("additionalDeploymentPoints", additionalDeploymentPoints);
    archive.Field("reduceTroopDeploymentCost", reduceTroopDeploymentCost);
    // A file may spell out NaN or Infinity; either would price every troop at the lowest int.
    if (archive.IsReading() && !std::isfinite(reduceTroopDeploymentCost)) {
        archive.Fail("reduceTroopDeploymentCost must be a finite number");
    }
    archive.Field("cognitionBonusPoint", cognitionBonusPoint);
}

} // namespace Cindral::Saves
