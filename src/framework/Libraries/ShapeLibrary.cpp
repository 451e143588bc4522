/*
 * Pairs the scene names of the grid shape templates with their members. The inherited LoadFields
 * reads each name and writes through the member pointer beside it.
 */
#include "framework/Libraries/ShapeLibrary.h"

#include <array>

namespace Brasswick::Libraries {

namespace {

using Field = LibraryField<ShapeLibrary>;

// Each name must match the scene's spelling exactly: a misspelt one reads as a missing field and
// leaves its slot empty without failing.
constexpr std::array kFields{
    Field{"prefabAreaRange", &ShapeLibrary::prefabAreaRange},
    Field{"prefabAreaLumivellRange", &ShapeLibrary::prefabAreaLumivellRange},
    Field{"prefabConeArea", &ShapeLibrary::prefabConeArea},
    Field{"prefabHoverMove", &ShapeLibrary::prefabHoverMove},
    Field{"prefabAttackLine", &ShapeLibrary::prefabAttackLine},
    Field{"prefabShieldRadius", &ShapeLibrary::prefabShieldRadius},
    Field{"prefabAttackRadius", &ShapeLibrary::prefabAttackRadius},
    Field{"prefabSupportRadius", &ShapeLibrary::prefabSupportRadius},
    Field{"prefabLumivellRadius", &ShapeLibrary::prefabLumivellRadius},
};

} // namespace

std::span<const LibraryField<ShapeLibrary>> ShapeLibrary::Fields()
{
    return kFields;
}

} // namespace Brasswick::Libraries
