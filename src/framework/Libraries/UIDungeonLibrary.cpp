/*
 * Maps scene field names to the mission interface's reference slots. The inherited LoadFields goes
 * through this table in order and assigns one string per entry, whether it names a material,
 * template, sprite or sprite bank. BattleStartMaterial in the header later reads one of those
 * slots from the loaded instance.
 */
#include "framework/Libraries/UIDungeonLibrary.h"

#include <array>

namespace Brasswick::Libraries {

namespace {

using Field = LibraryField<UIDungeonLibrary>;

// All slots are plain strings, so exchanging two names would still compile and would load, for
// example, the victory camera's path into the defeat camera's slot. Renaming a member leaves the
// quoted name as it was, which keeps existing scenes readable.
constexpr std::array kFields{
    Field{"matPostFXHurt", &UIDungeonLibrary::matPostFXHurt},
    Field{"matPostFXHurtVexil", &UIDungeonLibrary::matPostFXHurtVexil},
    Field{"matPostFXForbidden", &UIDungeonLibrary::matPostFXForbidden},
    Field{"matPostFXDefeat", &UIDungeonLibrary::matPostFXDefeat},
    Field{"matPostFXBattleStart", &UIDungeonLibrary::matPostFXBattleStart},
    Field{"prefabLoading", &UIDungeonLibrary::prefabLoading},
    Field{"prefabBtnEquipment", &UIDungeonLibrary::prefabBtnEquipment},
    Field{"prefabPointerCindral", &UIDungeonLibrary::prefabPointerCindral},
    Field{"prefabPointerVexil", &UIDungeonLibrary::prefabPointerVexil},
    Field{"prefabVictoryCamera", &UIDungeonLibrary::prefabVictoryCamera},
    Field{"prefabDefeatCamera", &UIDungeonLibrary::prefabDefeatCamera},
    Field{"glyphBank", &UIDungeonLibrary::glyphBank},
    Field{"iconEventActionRewardLifeUnit", &UIDungeonLibrary::iconEventActionRewardLifeUnit},
    Field{"iconEventActionRewardLifeForgewright", &UIDungeonLibrary::iconEventActionRewardLifeForgewright},
    Field{"iconEventActionRewardCognition", &UIDungeonLibrary::iconEventActionRewardCognition},
    Field{"iconEventActionRewardNoctrine", &UIDungeonLibrary::iconEventActionRewardNoctrine},
    Field{"iconEventActionRewardBlueprint", &UIDungeonLibrary::iconEventActionRewardBlueprint},
    Field{"iconEventActionRewardInitiative", &UIDungeonLibrary::iconEventActionRewardInitiative},
    Field{"iconEventActionRewardAwakeningLevel", &UIDungeonLibrary::iconEventActionRewardAwakeningLevel},
};

} // namespace

// Returns a view of the static table, so calling it allocates nothing and the result can be kept.
std::span<const LibraryField<UIDungeonLibrary>> UIDungeonLibrary::Fields()
{
    return kFields;
}

} // namespace Brasswick::Libraries
