#pragma once

#include "entities/NodeVexilLordData.h"
#include "platform/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeSarcophagus;
class VexilLordSethnar;

// The lord Sethnar's saved record: the lords' shared record, whether the lord has been hit
// (written by the game effects), and the sarcophagi it opens with how many at a time, copied
// from its entity. The list is a run-time link a loaded record takes over; the count is saved.
class NodeVexilLordSethnarData : public NodeVexilLordData {
public:
    // The entity's list and count; a negative count reads as 0 with a warning naming the lord.
    void SetupFrom(const VexilLordSethnar& entity, const std::string& lord);
    void InjectKind(NodeControllableData& old, NodeControllableData& loaded) override;
    // A negative saved count reads as 0 with a warning.
    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool hasBeenHit = false;
    std::vector<Brasswick::Engine::ObjectRef<NodeSarcophagus>> sarcophagusToOpen;
    int nbSarcophagusToOpen = 0;
};

} // namespace Cindral::Dungeon::Entities
