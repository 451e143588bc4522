#pragma once

#include "framework/Libraries/LibraryField.h"
#include "framework/Libraries/ReferenceLibrary.h"

#include <span>
#include <string>

namespace Brasswick::Libraries {

// The battle HUD's references: line materials, marker templates and the text and life
// widgets, each in a mouse form and a console form (gamepad and touch).
class HUDLibrary : public ReferenceLibrary<HUDLibrary> {
public:
    std::string matAreaLine;
    std::string matPathLine;
    std::string matLineAimTarget;
    std::string matLineAimTargetAlly;
    std::string prefabHUDTileGlitch;
    std::string matHUDCursorPreview;
    std::string prefabHUDHighlightedNodeInLumivell;
    std::string prefabHUDRadiusNode;
    std::string prefabHUDBlocked;
    std::string prefabHUDDefensiveMatrix;
    std::string prefabHUDCover1x1;
    std::string prefabHUDTextInfo;
    std::string prefabHUDTextInfoConsole;
    std::string prefabHUDElementTextInfo;
    std::string prefabHUDElementTextInfoConsole;
    std::string prefabHUDElementEntityLife;
    std::string prefabHUDElementEntityLifeConsole;

    // Every slot with its scene field name, in field order.
    static std::span<const LibraryField<HUDLibrary>> Fields();

    // The text-info template for the active input device: prefabHUDTextInfo under the mouse,
    // prefabHUDTextInfoConsole under a gamepad or touch.
    const std::string& PrefabHUDTextInfo() const;
};

} // namespace Brasswick::Libraries
