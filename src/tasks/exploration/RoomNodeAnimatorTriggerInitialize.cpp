/*
 * Finds an animator when it wakes but sets the trigger on it only when Initialize is called.
 * Reading the trigger name and firing it are left to RoomNodeAnimatorTrigger, so both components
 * treat the fields alike.
 */
#include "tasks/exploration/RoomNodeAnimatorTriggerInitialize.h"

#include "platform/animation/Animator.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/RoomNodeAnimatorTrigger.h"

namespace Cindral::Dungeon::Exploration {

void RoomNodeAnimatorTriggerInitialize::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    refAnimatorPath = fields.GetString("refAnimator", refAnimatorPath);
    trigger = RoomNodeAnimatorTrigger::ReadTrigger(fields, trigger);
}

void RoomNodeAnimatorTriggerInitialize::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::Animator>(fields, *GetGameObject(), "refAnimator", refAnimatorPath,
                                                                  "animator");
}

void RoomNodeAnimatorTriggerInitialize::Awake()
{
    // Only looks the animator up; nothing is fired here.
    if (!refAnimator) refAnimator = Brasswick::Engine::ChildPath::Find<Brasswick::Engine::Animator>(*GetGameObject(), refAnimatorPath);
}

void RoomNodeAnimatorTriggerInitialize::Initialize()
{
    // The initialisation also reaches objects that are still inactive, which have not woken.
    if (!refAnimator) refAnimator = Brasswick::Engine::ChildPath::Find<Brasswick::Engine::Animator>(*GetGameObject(), refAnimatorPath);
    // Fires on every call, as no flag records an earlier one. When the lookup gave no animator,
    // Fire does nothing.
    RoomNodeAnimatorTrigger::Fire(refAnimator.Get(), trigger);
}

} // namespace Cindral::Dungeon::Exploration
