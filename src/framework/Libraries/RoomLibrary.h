#pragma once

#include "framework/Libraries/LibraryField.h"
#include "framework/Libraries/ReferenceLibrary.h"

#include <span>
#include <string>

namespace Brasswick::Libraries {

// The room's references: the quick-metal template.
class RoomLibrary : public ReferenceLibrary<RoomLibrary> {
public:
    std::string prefabQuickMetal;

    // Every slot with its scene field name, in field order.
    static std::span<const LibraryField<RoomLibrary>> Fields();
};

} // namespace Brasswick::Libraries
