#pragma once

#include "data/SkillBehaviour.h"

#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Data {

// The tags a skill asset lists; rules find a unit's skill by tag (its move skill, its base
// attack). Here: the tags those rules look up; the other values come with the skill work.
class SkillBehaviourTag : public SkillBehaviour {
public:
    enum class TAG : std::int32_t { MOVE = 1, BASE_ATTACK = 5000 };
    static bool IsValidTag(TAG value) { return value == TAG::MOVE || value == TAG::BASE_ATTACK; }

    std::vector<TAG> tags;

    bool Has(TAG tag) const;
    const std::vector<TAG>& GetTags() const { return tags; }

    // "tags", each one of the members.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
