#include "hub/UIStarholdCamera.h"

#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Hub {

void UIStarholdCamera::Glitch()
{
    glitchEndsAt = Brasswick::Engine::Time::TimeSinceStartup() + kGlitchDuration;
    ++glitchCount;
}

bool UIStarholdCamera::IsGlitching() const
{
    return Brasswick::Engine::Time::TimeSinceStartup() < glitchEndsAt;
}

std::string UIStarholdCamera::ActiveMaterial() const
{
    return IsGlitching() ? glitchMaterial : std::string();
}

void UIStarholdCamera::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    glitchMaterial = fields.GetString("glitchMaterial", glitchMaterial);
}

} // namespace Cindral::Hub
