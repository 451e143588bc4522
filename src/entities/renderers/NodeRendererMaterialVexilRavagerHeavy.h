#pragma once

#include "entities/renderers/NodeRendererMaterialVexilGun.h"

namespace Cindral::Dungeon::Entities {

// The material part of the heavy gun platform's model, whose gun glows while loaded.
class NodeRendererMaterialVexilRavagerHeavy : public NodeRendererMaterialVexilGun {
protected:
    const char* PartName() const override { return "NodeRendererMaterialVexilRavagerHeavy"; }
};

} // namespace Cindral::Dungeon::Entities
