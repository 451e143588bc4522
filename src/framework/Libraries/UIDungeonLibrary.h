#pragma once

#include "framework/Libraries/LibraryField.h"
#include "framework/Libraries/ReferenceLibrary.h"

#include <span>
#include <string>

namespace Brasswick::Libraries {

// The mission interface's references: screen-effect materials, screen and pointer
// templates, the victory and defeat cameras, the glyph sprite bank and the reward icons.
class UIDungeonLibrary : public ReferenceLibrary<UIDungeonLibrary> {
public:
    std::string matPostFXHurt;
    std::string matPostFXHurtVexil;
    std::string matPostFXForbidden;
    std::string matPostFXDefeat;
    std::string matPostFXBattleStart;
    std::string prefabLoading;

    // The battle-start transition's material of the loaded library; empty without one.
    static std::string BattleStartMaterial()
    {
        const UIDungeonLibrary* library = Instance();
        return library ? library->matPostFXBattleStart : std::string();
    }
    std::string prefabBtnEquipment;
    std::string prefabPointerCindral;
    std::string prefabPointerVexil;
    std::string prefabVictoryCamera;
    std::string prefabDefeatCamera;
    std::string glyphBank;
    std::string iconEventActionRewardLifeUnit;
    std::string iconEventActionRewardLifeForgewright;
    std::string iconEventActionRewardCognition;
    std::string iconEventActionRewardNoctrine;
    std::string iconEventActionRewardBlueprint;
    std::string iconEventActionRewardInitiative;
    std::string iconEventActionRewardAwakeningLevel;

    // Every slot with its scene field name, in field order.
    static std::span<const LibraryField<UIDungeonLibrary>> Fields();
};

} // namespace Brasswick::Libraries
