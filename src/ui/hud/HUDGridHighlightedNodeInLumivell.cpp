/*
 * Reads the template path from the HUD library at each call; without a library the empty result
 * makes HUDGrid::Activate warn and make nothing.
 */
#include "ui/hud/HUDGridHighlightedNodeInLumivell.h"

#include "ui/HUDLibrary.h"

namespace Cindral::Dungeon::UI {

std::string HUDGridHighlightedNodeInLumivell::GetPrefab() const
{
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    return library ? library->prefabHUDHighlightedNodeInLumivell : std::string();
}

} // namespace Cindral::Dungeon::UI
