/*
 * Writes one named float to the global shader values at start; it belongs to no scene object, and
 * nothing here restores the earlier value.
 */
#include "blackbox/StepShaderGlobalFloat.h"

#include "platform/render/ShaderGlobals.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepShaderGlobalFloat::StepShaderGlobalFloat(std::string propertyName, float value)
    : propertyName(std::move(propertyName)), value(value)
{
}

void StepShaderGlobalFloat::Start()
{
    Brasswick::Engine::ShaderGlobals::SetGlobalFloat(propertyName, value);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
