/*
 * Switches a named descendant of the animator's object off on state entry and on again on exit.
 * The reference stored on entry links the two steps.
 */
#include "framework/Animation/StateMachineShowHideObjectOnStartAndExit.h"

#include "framework/Utils/TransformExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Brasswick::Animation {

void StateMachineShowHideObjectOnStartAndExit::LoadFields(const Engine::FieldReader& fields)
{
    objectName = fields.GetString("objectName", objectName);
}

void StateMachineShowHideObjectOnStartAndExit::OnStateEnter(Engine::Animator& animator,
                                                            const Engine::AnimatorStateInfo&)
{
    Engine::Transform* found = Utils::TransformExtensions::FindDeepChild(animator.GetTransform(), objectName);
    // A failed search clears the reference, so the exit cannot act on an object found during an
    // earlier entry.
    refObject = found ? found->GetGameObject() : nullptr;
    if (Engine::GameObject* object = refObject.Get()) object->SetActive(false);
}

void StateMachineShowHideObjectOnStartAndExit::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&)
{
    // Shows the object even if it was already hidden before entry, as its earlier state is not
    // recorded.
    if (Engine::GameObject* object = refObject.Get()) object->SetActive(true);
}

} // namespace Brasswick::Animation
