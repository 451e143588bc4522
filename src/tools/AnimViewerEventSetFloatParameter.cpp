/*
 * Writes one float into the animator and then waits 0.1 s before the routine ends; the parameter
 * name and value come from the constructor or from LoadFields.
 */
#include "tools/AnimViewerEventSetFloatParameter.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"

#include <utility>

namespace Cindral::Tools {

AnimViewerEventSetFloatParameter::AnimViewerEventSetFloatParameter(std::string parameterName, float value)
    : parameterName(std::move(parameterName)), value(value)
{
}

void AnimViewerEventSetFloatParameter::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    // The current member is passed as the default, so a name given to the constructor stands when
    // the field is absent.
    parameterName = fields.GetString("parameterName", parameterName);
    value = fields.GetFloat("value", value);
}

std::vector<std::string> AnimViewerEventSetFloatParameter::GetNames() const
{
    return {};
}

Brasswick::Engine::Routine AnimViewerEventSetFloatParameter::PlayEvent(Dungeon::Entities::Node*,
                                                                       Brasswick::Engine::Animator* animator)
{
    // A null animator skips the write but not the wait below.
    if (animator) animator->SetFloat(parameterName, value);
    Brasswick::Engine::WaitForSeconds settle(0.1f);
    co_yield settle;
}

} // namespace Cindral::Tools
