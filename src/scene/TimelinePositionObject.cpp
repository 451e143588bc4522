/*
 * Starts a tween that moves one scene object to the position another has when the component is
 * enabled. Loading keeps only the two paths, the duration and the ease, so the objects need not be
 * found until then.
 */
#include "scene/TimelinePositionObject.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "scene/TimelineObjectFields.h"

namespace Cindral::Scene {

void TimelinePositionObject::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    source = fields.GetString("source", source);
    destination = fields.GetString("destination", destination);
    duration = fields.GetFloat("duration", duration);
    easing = TimelineObjectFields::ReadEase(fields, "easing", easing);
}

void TimelinePositionObject::OnEnable()
{
    Brasswick::Engine::GameObject* moved = TimelineObjectFields::Find(*GetGameObject(), "source", source);
    // Looked up before the test below, so that two wrong paths are both reported by a single
    // enable.
    Brasswick::Engine::GameObject* target = TimelineObjectFields::Find(*GetGameObject(), "destination", destination);
    if (!moved || !target) return;
    Brasswick::Engine::Tweens::Move(moved->GetTransform(), target->GetTransform().Position(), duration)->SetEase(easing);
}

} // namespace Cindral::Scene
