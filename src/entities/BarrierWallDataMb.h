#pragma once

#include "entities/BarrierWall.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeBarrierWall.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the laser barrier wall. Its preview lays the parts out over the entity's span.
class BarrierWallDataMb : public EntityDataMb<NodeBarrierWall, BarrierWall> {
public:
    // Moves this object to the node, then puts the node's parts where BarrierSpanLayout::ForWall
    // says (each part only when authored and found); nothing without a node.
    void OnInspectorGUI() override;

protected:
    // The awake level, then the switching fields and the span.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override;
};

} // namespace Cindral::Dungeon::Entities
