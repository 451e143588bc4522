/*
 * Lists the library's reference slots by scene field name and picks the text template that fits
 * the active input device. The table pairs each name with a pointer to member, so code that walks
 * Fields can reach a slot without naming it.
 */
#include "ui/HUDLibrary.h"

#include "ui/input/ControllerManager.h"

#include <array>

namespace Brasswick::Libraries {

namespace {

using Field = LibraryField<HUDLibrary>;

// A slot added to the class needs its own row here, or code going through Fields won't see it. The
// array size follows from the rows.
constexpr std::array kFields{
    Field{"matAreaLine", &HUDLibrary::matAreaLine},
    Field{"matPathLine", &HUDLibrary::matPathLine},
    Field{"matLineAimTarget", &HUDLibrary::matLineAimTarget},
    Field{"matLineAimTargetAlly", &HUDLibrary::matLineAimTargetAlly},
    Field{"prefabHUDTileGlitch", &HUDLibrary::prefabHUDTileGlitch},
    Field{"matHUDCursorPreview", &HUDLibrary::matHUDCursorPreview},
    Field{"prefabHUDHighlightedNodeInLumivell", &HUDLibrary::prefabHUDHighlightedNodeInLumivell},
    Field{"prefabHUDRadiusNode", &HUDLibrary::prefabHUDRadiusNode},
    Field{"prefabHUDBlocked", &HUDLibrary::prefabHUDBlocked},
    Field{"prefabHUDDefensiveMatrix", &HUDLibrary::prefabHUDDefensiveMatrix},
    Field{"prefabHUDCover1x1", &HUDLibrary::prefabHUDCover1x1},
    Field{"prefabHUDTextInfo", &HUDLibrary::prefabHUDTextInfo},
    Field{"prefabHUDTextInfoConsole", &HUDLibrary::prefabHUDTextInfoConsole},
    Field{"prefabHUDElementTextInfo", &HUDLibrary::prefabHUDElementTextInfo},
    Field{"prefabHUDElementTextInfoConsole", &HUDLibrary::prefabHUDElementTextInfoConsole},
    Field{"prefabHUDElementEntityLife", &HUDLibrary::prefabHUDElementEntityLife},
    Field{"prefabHUDElementEntityLifeConsole", &HUDLibrary::prefabHUDElementEntityLifeConsole},
};

} // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const LibraryField<HUDLibrary>> HUDLibrary::Fields()
{
    return kFields;
}

const std::string& HUDLibrary::PrefabHUDTextInfo() const
{
    using Cindral::Dungeon::UI::ControllerManager;
    // Only MOUSE is tested, so a controller type added later gets the console template.
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE) return prefabHUDTextInfo;
    return prefabHUDTextInfoConsole;
}

} // namespace Brasswick::Libraries
