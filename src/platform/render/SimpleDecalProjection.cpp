/*
 * Adds an albedo group to the base decal projection: Enable creates it if absent, before the
 * base's Enable, and while it is null the other calls run the base part alone.
 */
#include "platform/render/SimpleDecalProjection.h"

namespace Brasswick::Engine {

void SimpleDecalProjection::Apply(Material& material)
{
    DecalProjection::Apply(material);
    if (albedo) albedo->Apply(material);
}

void SimpleDecalProjection::Enable()
{
    if (!albedo) albedo = std::make_unique<AlbedoPropertyGroup>(this);
    DecalProjection::Enable();
}

void SimpleDecalProjection::GenerateIDs()
{
    DecalProjection::GenerateIDs();
    if (albedo) albedo->GenerateIDs();
}

} // namespace Brasswick::Engine
