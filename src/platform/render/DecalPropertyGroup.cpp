/*
 * Passes a changed value on as a mark on the group's projection, if it has one.
 */
#include "platform/render/DecalPropertyGroup.h"

#include "platform/render/DecalProjection.h"

namespace Brasswick::Engine {

void DecalPropertyGroup::MarkProjection()
{
    if (projection) projection->Mark();
}

} // namespace Brasswick::Engine
