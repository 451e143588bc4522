/*
 * Fires an animator trigger each time the component is enabled. The path is resolved at that
 * moment, not at load, so it follows the scene as it then stands.
 */
#include "scene/TimelineAnimatorParameterTrigger.h"

#include "platform/animation/Animator.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/ScenePath.h"
#include "scene/TimelineObjectFields.h"

namespace Cindral::Scene {

void TimelineAnimatorParameterTrigger::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    animator = fields.GetString("animator", animator);
    triggerName = fields.GetString("triggerName", triggerName);
}

void TimelineAnimatorParameterTrigger::OnEnable()
{
    Brasswick::Engine::GameObject* object = TimelineObjectFields::Find(*GetGameObject(), "animator", animator);
    if (!object) return;
    auto* target = object->GetComponent<Brasswick::Engine::Animator>();
    // The object was found but carries no Animator; the added note tells this case apart from a
    // bad path.
    if (!target) {
        ScenePath::ReportMissing(*GetGameObject(), "animator", animator + " (no animator there)");
        return;
    }
    target->SetTrigger(triggerName);
}

} // namespace Cindral::Scene
