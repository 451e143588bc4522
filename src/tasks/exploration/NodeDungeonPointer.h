#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {

class NodeDungeonPointerData;

// A marker of one of the player's units on the exploration map, in its least form. Here: its
// record; the marker's model and its moves on screen come with the map work.
class NodeDungeonPointer : public Brasswick::Engine::Component {
public:
    NodeDungeonPointer();
    ~NodeDungeonPointer() override;

    std::shared_ptr<NodeDungeonPointerData> data;
};

} // namespace Cindral::Dungeon::Exploration
