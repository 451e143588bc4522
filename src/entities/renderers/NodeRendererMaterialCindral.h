#pragma once

#include "entities/renderers/NodeRendererMaterialModel.h"

namespace Brasswick::Engine {
struct Color;
}

namespace Cindral::Dungeon::Entities {

// The material part of a player-side model: the data-net tint and the teleport dissolve.
class NodeRendererMaterialCindral : public NodeRendererMaterialModel {
public:
    // "_LumivellColor" of the body instances that have it; weapons are not tinted.
    void SetLumivellColor(const Brasswick::Engine::Color& color);
    // "_teleport" of the body instances that have it: 1 at once, then to 0 over 1 s.
    void Teleport();
};

} // namespace Cindral::Dungeon::Entities
