#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class VexilMite;

// The swarm unit's node, in its least form. Its health maximum is four members' worth of its
// definition copy's `miteHealth` (EntityLife asks for exactly this class).
class NodeMites : public NodeControllable, public INodeSetupable<VexilMite> {
public:
    NodeMites();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilMite* entity) override;
    // Members shown now (4 when full).
    int GetMitesCount() const;

    // The unit's containers, then the swarm's own.
    void RefreshSearch() override;

    // The life record could not find the swarm's definition; warns once per node.
    void WarnMissingSwarmDefinition();

protected:
    void DespawnKind() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;

private:
    bool warnedMissingDefinition = false;
};

} // namespace Cindral::Dungeon::Entities
