#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeContainer;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The carrier no longer takes the node along.
class GameEffectINodeContainerRemove : public GameEffectItem<Entities::INodeContainer*> {
public:
    GameEffectINodeContainerRemove(Entities::INodeContainer* item, Entities::Node* node);

    void Apply() override;

    Entities::Node* node = nullptr;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
