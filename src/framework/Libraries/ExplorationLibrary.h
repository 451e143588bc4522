#pragma once

#include "framework/Libraries/LibraryField.h"
#include "framework/Libraries/ReferenceLibrary.h"

#include <span>
#include <string>

namespace Brasswick::Libraries {

// The exploration map's references: the door template, the unit templates and their
// preview templates and materials, and the sprites of costs and room icons.
class ExplorationLibrary : public ReferenceLibrary<ExplorationLibrary> {
public:
    std::string prefabDoor;
    std::string hudForgewrightPreview;
    std::string hudForgewrightPreviewMaterial;
    std::string nodeVexilWarriorRef;
    std::string nodeVexilLordRef;
    std::string hudVexilPreview;
    std::string hudVexilPreviewMaterial;
    std::string hudVexilLordPreview;
    std::string hudVexilLordPreviewMaterial;
    std::string cognitionPointCost;
    std::string dataCost;
    std::string noctrineCost;
    std::string roomIcoObjective;
    std::string roomIcoMystery;
    std::string roomIcoFight;
    std::string roomIcoFightLord;
    std::string roomIcoCognition;
    std::string roomIcoData;
    std::string roomIcoXP;
    std::string roomIcoHeal;
    std::string roomIcoAwakening;
    std::string roomIcoGlyph;

    // Every slot with its scene field name, in field order.
    static std::span<const LibraryField<ExplorationLibrary>> Fields();
};

} // namespace Brasswick::Libraries
