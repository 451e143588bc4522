#pragma once

#include "data/SkillBehaviour.h"

#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Data {

// The kinds of use a skill asset lists (a skill may list several): melee or ranged attack, a
// use that spends the unit's action, a passive. Here: those four; the discipline and display
// kinds come with the skill work.
class SkillBehaviourType : public SkillBehaviour {
public:
    enum class TYPE : std::int32_t { ATTACK_MELEE = 0, ATTACK_RANGE = 1, ACTION = 2, PASSIVE = 3 };
    static bool IsValidType(TYPE value) { return value >= TYPE::ATTACK_MELEE && value <= TYPE::PASSIVE; }

    std::vector<TYPE> types;

    bool Is(TYPE type) const;

    // "types", each one of the members.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
