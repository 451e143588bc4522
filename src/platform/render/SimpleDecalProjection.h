#pragma once

#include "platform/render/AlbedoPropertyGroup.h"
#include "platform/render/DecalProjection.h"

#include <memory>

namespace Brasswick::Engine {

// The decal renderer's simple projection kind: an albedo group and a forward material list.
class SimpleDecalProjection : public DecalProjection {
public:
    std::unique_ptr<AlbedoPropertyGroup> albedo;
    MaterialList forwardMaterials;

    void Apply(Material& material) override;
    void Enable() override;
    void GenerateIDs() override;
};

} // namespace Brasswick::Engine
