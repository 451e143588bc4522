/*
 * Words and logs the warning for an absent partner; Find marks the lookup done before calling it,
 * so later calls stay silent.
 */
#include "framework/UI/Buttons/SiblingLookup.h"

#include "platform/core/Log.h"

#include <string>

namespace Brasswick::UI {

void SiblingLookup::Missing(const Engine::Component& owner, std::string_view ownerType, std::string_view missing)
{
    std::string message = "[";
    message += ownerType;
    message += "] no ";
    message += missing;
    message += " on '";
    message += owner.GetGameObject()->Name();
    message += "'; it stays inert";
    Engine::Log::Warning(message);
}

} // namespace Brasswick::UI
