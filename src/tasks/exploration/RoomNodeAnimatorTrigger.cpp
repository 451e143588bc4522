/*
 * Finds an animator below its object and sets one trigger on it as the component wakes. The scene
 * fields are read first, since Awake looks up the path that LoadFields stored. ReadTrigger and
 * Fire are static and hold no state.
 */
#include "tasks/exploration/RoomNodeAnimatorTrigger.h"

#include "platform/animation/Animator.h"
#include "platform/scene/ChildPath.h"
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
    Brasswick::Engine::ChildPath::Check<Animator>(fields, *GetGameObject(), "refAnimator", refAnimatorPath, "animator");
}

void RoomNodeAnimatorTrigger::Awake()
{
    // A reference that is already set wins over the path.
    if (!refAnimator) refAnimator = Brasswick::Engine::ChildPath::Find<Animator>(*GetGameObject(), refAnimatorPath);
    Fire(refAnimator.Get(), trigger);
}

RoomNodeAnimatorTrigger::TRIGGER RoomNodeAnimatorTrigger::ReadTrigger(const FieldReader& fields, TRIGGER fallback)
{
    if (!fields.Has("trigger")) return fallback;
    const std::string name = fields.GetString("trigger", "");
    const auto value = Entities::NodeConfig::TriggerFromString(name);
    // An unknown name must end here: the dereference below relies on Fail not returning.
    if (!value) fields.Fail("trigger", "'" + name + "' is no animator trigger name");
    return *value;
}

void RoomNodeAnimatorTrigger::Fire(Animator* animator, TRIGGER trigger)
{
    // TRIGGER::None gets no special case; its name is set like any other.
    if (animator) animator->SetTrigger(Entities::NodeConfig::ToString(trigger));
}

} // namespace Cindral::Dungeon::Exploration
