#include "scene/StarholdTroopSlot.h"

#include "hub/EntityData.h"
#include "hub/TroopBlueprint.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarholdTeam.h"
#include "scene/NodeHalvanniVanguardVanthornSwitch.h"

#include <string>

namespace Cindral::Scene {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

namespace {

void SetActive(GameObject* object, bool value)
{
    if (object) object->SetActive(value);
}

} // namespace

GameObject* StarholdTroopSlot::Model() const { return ChildPath::FindObject(*GetGameObject(), model); }

GameObject* StarholdTroopSlot::UpgradedModel() const { return ChildPath::FindObject(*GetGameObject(), upgradedModel); }

void StarholdTroopSlot::Refresh()
{
    const bool unlocked = IsUnlocked();
    const Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    const bool upgraded = unlocked && UpgradedModel() && team && team->IsTroopTierUnlocked(troopType, kUpgradedTier);
    SetActive(Model(), unlocked && !upgraded);
    SetActive(UpgradedModel(), upgraded);
    // The vanguards change look on their own model from tier 3.
    if (!unlocked || (troopType != TYPE::HALVANNI_VANGUARD && troopType != TYPE::HALVANNI_VANGUARD_MELEE)) return;
    GameObject* stand = Model() ? Model() : GetGameObject();
    auto* look = stand->GetComponentInChildren<NodeHalvanniVanguardVanthornSwitch>(true);
    if (!look) return;
    if (team->IsTroopTierUnlocked(troopType, kUpgradedTier)) {
        look->SetVanthorn();
    } else {
        look->SetNormal();
    }
}

bool StarholdTroopSlot::IsUnlocked() const
{
    const Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    return team && team->IsTroopTierUnlocked(troopType, 1);
}

std::shared_ptr<Hub::EntityData> StarholdTroopSlot::GetData() const
{
    const Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    return team ? team->GetTroop(troopType) : nullptr;
}

void StarholdTroopSlot::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    troopType = static_cast<TYPE>(fields.GetInt("troopType", static_cast<int>(troopType)));
    // A slot of a kind that has no troop record would never show or answer.
    if (!Hub::TroopBlueprint::IsTroopKind(troopType)) {
        fields.Fail("troopType", std::to_string(static_cast<int>(troopType)) + " is not a troop kind");
    }
    model = fields.GetString("model", model);
    upgradedModel = fields.GetString("upgradedModel", upgradedModel);
}

void StarholdTroopSlot::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "model", model);
    ChildPath::CheckObject(fields, *GetGameObject(), "upgradedModel", upgradedModel);
}

} // namespace Cindral::Scene
