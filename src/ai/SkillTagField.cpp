/*
 * Turns a node's numeric field into a skill tag, rejecting numbers that IsValidTag does not
 * accept.
 */
#include "ai/SkillTagField.h"

#include "platform/behaviour/BehaviourFieldReader.h"

#include <string>

namespace Cindral::Dungeon::AI {

Data::SkillBehaviourTag::TAG SkillTagField::Read(const Brasswick::Engine::BehaviourFieldReader& fields,
                                                 std::string_view name)
{
    using TAG = Data::SkillBehaviourTag::TAG;
    const auto& reader = fields.Fields();
    // An absent field returns before the validity check; a written number, 0 included, has to pass
    // it.
    if (!reader.Has(name)) return TAG{};
    const int value = reader.GetInt(name, 0);
    const auto tag = static_cast<TAG>(value);
    if (!Data::SkillBehaviourTag::IsValidTag(tag)) {
        reader.Fail(name, std::to_string(value) + " is no skill tag");
    }
    return tag;
}

} // namespace Cindral::Dungeon::AI
