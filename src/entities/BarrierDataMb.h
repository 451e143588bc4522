#pragma once

#include "entities/Barrier.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeBarrier.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the laser barrier. Its preview lays the parts out over the entity's span.
class BarrierDataMb : public EntityDataMb<NodeBarrier, Barrier> {
public:
    // Moves this object to the node, then puts the node's parts where BarrierSpanLayout::ForBarrier
    // says (each part only when authored and found); nothing without a node.
    void OnInspectorGUI() override;

protected:
    // The awake level, then the switching fields and the span.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override;
};

} // namespace Cindral::Dungeon::Entities
