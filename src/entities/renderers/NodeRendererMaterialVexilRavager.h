#pragma once

#include "entities/renderers/NodeRendererMaterialVexilGun.h"

namespace Cindral::Dungeon::Entities {

// The material part of the gun platform's model, whose gun glows while loaded.
class NodeRendererMaterialVexilRavager : public NodeRendererMaterialVexilGun {
protected:
    const char* PartName() const override { return "NodeRendererMaterialVexilRavager"; }
};

} // namespace Cindral::Dungeon::Entities
