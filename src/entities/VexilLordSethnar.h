#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeSarcophagus;

// The content entity of the enemy lord Sethnar.
class VexilLordSethnar : public EntityControllable<VexilLordSethnarDataBase, NodeVexilLordSethnar>, public virtual IEntityVexil {
public:
    // The sarcophagi the lord opens, and how many of them at a time.
    std::vector<Brasswick::Engine::ObjectRef<NodeSarcophagus>> sarcophagusToOpen;
    int nbSarcophagusToOpen = 0;

    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilLordSethnar.
    void SetupData() override { SetupNode(this, "VexilLordSethnar", "NodeVexilLordSethnar"); }
};

} // namespace Cindral::Dungeon::Entities
