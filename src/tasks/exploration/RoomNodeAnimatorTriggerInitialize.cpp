#include "tasks/exploration/RoomNodeAnimatorTriggerInitialize.h"

#include "platform/animation/Animator.h"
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
    RoomNodeAnimatorTrigger::CheckAnimatorPath(fields, *GetGameObject(), refAnimatorPath);
}

void RoomNodeAnimatorTriggerInitialize::Awake()
{
    if (!refAnimator) refAnimator = RoomNodeAnimatorTrigger::FindAnimator(*GetGameObject(), refAnimatorPath);
}

void RoomNodeAnimatorTriggerInitialize::Initialize()
{
    // The initialisation also reaches objects that are still inactive, which have not woken.
    if (!refAnimator) refAnimator = RoomNodeAnimatorTrigger::FindAnimator(*GetGameObject(), refAnimatorPath);
    RoomNodeAnimatorTrigger::Fire(refAnimator.Get(), trigger);
}

} // namespace Cindral::Dungeon::Exploration
