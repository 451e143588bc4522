#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeContainer;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The carrier takes the node along from now on.
class GameEffectINodeContainerAdd : public GameEffectItem<Entities::INodeContainer*> {
public:
    GameEffectINodeContainerAdd(Entities::INodeContainer* item, Entities::Node* node);

    void Apply() override;

    Entities::Node* node = nullptr;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
