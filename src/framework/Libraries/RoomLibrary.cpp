/*
 * Lists the single scene field that the inherited LoadFields copies into the room library, exposed
 * as a span.
 */
#include "framework/Libraries/RoomLibrary.h"

#include <array>

namespace Brasswick::Libraries {

namespace {

using Field = LibraryField<RoomLibrary>;

constexpr std::array kFields{
    Field{"prefabQuickMetal", &RoomLibrary::prefabQuickMetal},
};

} // namespace

std::span<const LibraryField<RoomLibrary>> RoomLibrary::Fields()
{
    return kFields;
}

} // namespace Brasswick::Libraries
