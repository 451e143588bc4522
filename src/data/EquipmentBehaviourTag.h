#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourTagData.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Data {

// The item's tags: a unit's main skills are those of its items tagged as weapons.
class EquipmentBehaviourTag : public EquipmentBehaviour<EquipmentBehaviourTagData> {
public:
    enum class TAG : std::int32_t { WEAPON_MELEE = 0, WEAPON_RANGE = 1 };
    static bool IsValidTag(TAG value) { return value == TAG::WEAPON_MELEE || value == TAG::WEAPON_RANGE; }

    std::vector<TAG> tags;

    bool Has(TAG tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

    // "tags", each one of the members.
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // Tags hold nothing to reset; the base is not run.
    void Initialize() override {}
};

} // namespace Cindral::Dungeon::Data
