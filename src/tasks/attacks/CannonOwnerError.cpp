/*
 * Builds one error line from the skill, its owner and the expected class, with placeholder words
 * for a missing skill or owner; it only logs and changes nothing.
 */
#include "tasks/attacks/CannonOwnerError.h"

#include "blackbox/BlackboxText.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/INodeSkillable.h"
#include "platform/core/Log.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Attacks::Tasks {

void CannonOwnerError::Report(const Data::ISkill* skill, Entities::INodeSkillable* owner, const char* expectedClass)
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    const std::string skillName = asset ? asset->name : std::string("(no skill)");
    // The null test has to come first, as typeid on a dereferenced null pointer throws. The
    // expectedClass text has no such fallback and must not be null.
    const std::string ownerClass = owner ? Blackbox::BlackboxText::TypeName(typeid(*owner)) : std::string("(no owner)");
    Brasswick::Engine::Log::Error("Skill \"" + skillName + "\" unloads a " + expectedClass + "'s cannon but is held by a " +
                                  ownerClass + ": nothing is unloaded");
}

} // namespace Cindral::Dungeon::Attacks::Tasks
