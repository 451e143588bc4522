/*
 * Ties each scene field name to the string member that receives it. The inherited LoadFields walks
 * the span returned by Fields and stores each scene string through the paired member pointer, so a
 * member left out of the table stays empty after loading.
 */
#include "framework/Libraries/ExplorationLibrary.h"

#include <array>

namespace Brasswick::Libraries {

namespace {

using Field = LibraryField<ExplorationLibrary>;

// The array length is deduced, so a new slot needs just one more entry here besides its member.
// The compiler checks that the member exists and is a std::string, but not that the name suits it:
// the scene's "dataCost" lands in dataCost only because the two stand in the same entry.
constexpr std::array kFields{
    Field{"prefabDoor", &ExplorationLibrary::prefabDoor},
    Field{"hudForgewrightPreview", &ExplorationLibrary::hudForgewrightPreview},
    Field{"hudForgewrightPreviewMaterial", &ExplorationLibrary::hudForgewrightPreviewMaterial},
    Field{"nodeVexilWarriorRef", &ExplorationLibrary::nodeVexilWarriorRef},
    Field{"nodeVexilLordRef", &ExplorationLibrary::nodeVexilLordRef},
    Field{"hudVexilPreview", &ExplorationLibrary::hudVexilPreview},
    Field{"hudVexilPreviewMaterial", &ExplorationLibrary::hudVexilPreviewMaterial},
    Field{"hudVexilLordPreview", &ExplorationLibrary::hudVexilLordPreview},
    Field{"hudVexilLordPreviewMaterial", &ExplorationLibrary::hudVexilLordPreviewMaterial},
    Field{"cognitionPointCost", &ExplorationLibrary::cognitionPointCost},
    Field{"dataCost", &ExplorationLibrary::dataCost},
    Field{"noctrineCost", &ExplorationLibrary::noctrineCost},
    Field{"roomIcoObjective", &ExplorationLibrary::roomIcoObjective},
    Field{"roomIcoMystery", &ExplorationLibrary::roomIcoMystery},
    Field{"roomIcoFight", &ExplorationLibrary::roomIcoFight},
    Field{"roomIcoFightLord", &ExplorationLibrary::roomIcoFightLord},
    Field{"roomIcoCognition", &ExplorationLibrary::roomIcoCognition},
    Field{"roomIcoData", &ExplorationLibrary::roomIcoData},
    Field{"roomIcoXP", &ExplorationLibrary::roomIcoXP},
    Field{"roomIcoHeal", &ExplorationLibrary::roomIcoHeal},
    Field{"roomIcoAwakening", &ExplorationLibrary::roomIcoAwakening},
    Field{"roomIcoGlyph", &ExplorationLibrary::roomIcoGlyph},
};

} // namespace

// The span views the table without copying it; kFields has static storage, so the view stays valid
// after the call.
std::span<const LibraryField<ExplorationLibrary>> ExplorationLibrary::Fields()
{
    return kFields;
}

} // namespace Brasswick::Libraries
