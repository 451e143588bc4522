#include "hub/UIBlueprint.h"

#include "hub/Blueprint.h"
#include "platform/scene/FieldReader.h"

#include <utility>

namespace Cindral::Hub {

void UIBlueprint::Initialize(std::shared_ptr<Hub::Blueprint> blueprint)
{
    Blueprint = std::move(blueprint);
}

void UIBlueprint::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Blueprint = fields.GetAsset<Hub::Blueprint>("Blueprint");
    forceUnlock = fields.GetBool("forceUnlock", forceUnlock);
    scrollbar.path = fields.GetString("scrollbar", scrollbar.path);
}

} // namespace Cindral::Hub
