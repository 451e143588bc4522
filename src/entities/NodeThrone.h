#pragma once

#include "entities/Node.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodeThroneData;

// A boss lord's throne, in its least form. Here: a grid node (in the registry once prepared)
// whose record holds the seated lord's unique id; seating, execution, saving and its tasks come
// with the interactive objects work.
class NodeThrone : public Node {
public:
    NodeThrone();

    std::shared_ptr<NodeThroneData> GetNodeThroneData() const;

    // The node's registry entries, then the thrones.
    void RefreshSearch() override;
    void Despawn() override;
};

} // namespace Cindral::Dungeon::Entities
