#include "hub/HubContent.h"

#include "hub/Mission.h"
#include "platform/content/ContentRegistry.h"
#include "ui/Character.h"

namespace Cindral::Hub {

bool HubContent::Register(Brasswick::Engine::ContentRegistry& registry)
{
    bool ok = registry.RegisterType<Mission>("Mission");
    ok = registry.RegisterType<UI::Character>("Character") && ok;
    return ok;
}

} // namespace Cindral::Hub
