#include "tasks/exploration/RoomNodeAnimatorTrigger.h"

#include "platform/animation/Animator.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Exploration {

using Brasswick::Engine::Animator;
using Brasswick::Engine::FieldReader;
using Brasswick::Engine::GameObject;

void RoomNodeAnimatorTrigger::LoadFields(const FieldReader& fields)
{
    refAnimatorPath = fields.GetString("refAnimator", refAnimatorPath);
    trigger = ReadTrigger(fields, trigger);
}

void RoomNodeAnimatorTrigger::CheckFieldPaths(const FieldReader& fields) const
{
    CheckAnimatorPath(fields, *GetGameObject(), refAnimatorPath);
}

void RoomNodeAnimatorTrigger::Awake()
{
    if (!refAnimator) refAnimator = FindAnimator(*GetGameObject(), refAnimatorPath);
    Fire(refAnimator.Get(), trigger);
}

RoomNodeAnimatorTrigger::TRIGGER RoomNodeAnimatorTrigger::ReadTrigger(const FieldReader& fields, TRIGGER fallback)
{
    if (!fields.Has("trigger")) return fallback;
    const std::string name = fields.GetString("trigger", "");
    const auto value = Entities::NodeConfig::TriggerFromString(name);
    if (!value) fields.Fail("trigger", "'" + name + "' is no animator trigger name");
    return *value;
}

void RoomNodeAnimatorTrigger::CheckAnimatorPath(const FieldReader& fields, const GameObject& owner, const std::string& path)
{
    if (path.empty()) return;
    const GameObject* found = owner.FindChild(path);
    if (!found) fields.Fail("refAnimator", "no object '" + path + "' below this one");
    if (!found->GetComponent<Animator>()) fields.Fail("refAnimator", "'" + path + "' has no animator");
}

Animator* RoomNodeAnimatorTrigger::FindAnimator(const GameObject& owner, const std::string& path)
{
    const GameObject* found = path.empty() ? nullptr : owner.FindChild(path);
    return found ? found->GetComponent<Animator>() : nullptr;
}

void RoomNodeAnimatorTrigger::Fire(Animator* animator, TRIGGER trigger)
{
    if (animator) animator->SetTrigger(Entities::NodeConfig::ToString(trigger));
}

} // namespace Cindral::Dungeon::Exploration
