#include "hub/UIBlueprint.h"

#include "hub/Blueprint.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Hub {

void UIBlueprint::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Blueprint = fields.GetAsset<Hub::Blueprint>("Blueprint");
}

} // namespace Cindral::Hub
