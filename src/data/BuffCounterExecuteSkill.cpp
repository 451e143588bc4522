/*
 * Clones and saves the skill tag, passing it through a check that also admits the unset value.
 */
#include "data/BuffCounterExecuteSkill.h"

#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

namespace {

bool IsValidSkillTag(SkillBehaviourTag::TAG value)
{
    // Zero is let through explicitly because a buff holds it until a tag is set, so the result for
    // it does not depend on IsValidTag.
    return value == SkillBehaviourTag::TAG{0} || SkillBehaviourTag::IsValidTag(value);
}

} // namespace

std::shared_ptr<Buff> BuffCounterExecuteSkill::Clone() const
{
    auto copy = std::static_pointer_cast<BuffCounterExecuteSkill>(Buff::Clone());
    copy->skillTag = skillTag;
    return copy;
}

void BuffCounterExecuteSkill::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "skillTag", skillTag, &IsValidSkillTag);
}

} // namespace Cindral::Dungeon::Data
