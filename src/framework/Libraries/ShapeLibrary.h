#pragma once

#include "framework/Libraries/LibraryField.h"
#include "framework/Libraries/ReferenceLibrary.h"

#include <span>
#include <string>

namespace Brasswick::Libraries {

// The templates of the area, cone, line and radius shapes drawn on the grid.
class ShapeLibrary : public ReferenceLibrary<ShapeLibrary> {
public:
    std::string prefabAreaRange;
    std::string prefabAreaLumivellRange;
    std::string prefabConeArea;
    std::string prefabHoverMove;
    std::string prefabAttackLine;
    std::string prefabShieldRadius;
    std::string prefabAttackRadius;
    std::string prefabSupportRadius;
    std::string prefabLumivellRadius;

    // Every slot with its scene field name, in field order.
    static std::span<const LibraryField<ShapeLibrary>> Fields();
};

} // namespace Brasswick::Libraries
