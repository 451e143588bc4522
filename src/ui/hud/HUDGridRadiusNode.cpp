/*
 * Takes the template path from the HUD library, or an empty one without a library, which
 * HUDGrid::Activate answers with a warning.
 */
#include "ui/hud/HUDGridRadiusNode.h"

#include "ui/HUDLibrary.h"

namespace Cindral::Dungeon::UI {

std::string HUDGridRadiusNode::GetPrefab() const
{
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    return library ? library->prefabHUDRadiusNode : std::string();
}

} // namespace Cindral::Dungeon::UI
