/*
 * Binds a behaviour to a run-time skill through a weak handle, which GetSkill later turns back
 * into a pointer.
 */
#include "data/SkillBehaviour.h"

#include "data/ISkill.h"

namespace Cindral::Dungeon::Data {

ISkill* SkillBehaviour::GetSkill() const
{
    const std::shared_ptr<ISkill* const> held = skill.lock();
    return held ? *held : nullptr;
}

void SkillBehaviour::Initialize(ISkill& bound)
{
    // Bound before InitializeKind, which may call GetSkill.
    skill = bound.GetHandle();
    InitializeKind();
}

void SkillBehaviour::Load(ISkill& bound)
{
    skill = bound.GetHandle();
    InitializeKind();
}

} // namespace Cindral::Dungeon::Data
