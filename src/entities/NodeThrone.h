#pragma once

#include "entities/INodeSetupable.h"
#include "entities/Node.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class IEntity;
class NodeThroneData;
class Throne;

// A boss lord's throne, in its least form. Here: a grid node (in the registry once prepared)
// whose record holds the seated lord's unique id; seating, execution, saving and its tasks come
// with the interactive objects work.
class NodeThrone : public Node, public INodeSetupable<Throne> {
public:
    NodeThrone();
    ~NodeThrone() override;

    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(Throne* entity) override;

    std::shared_ptr<NodeThroneData> GetNodeThroneData() const;

    // The node's registry entries, then the thrones.
    void RefreshSearch() override;
    void Despawn() override;

private:
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
