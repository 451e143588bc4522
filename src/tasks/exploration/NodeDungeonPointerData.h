#pragma once

#include "platform/serialization/Serializable.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Exploration {

class NodeDungeonPointer;

// The record of a map marker: the map grid position it stands at, the one field saved.
class NodeDungeonPointerData : public Brasswick::Engine::Serializable {
public:
    glm::vec2 position{0.0f};

    // Called by the marker's initialisation; the marker needs nothing more of its record.
    virtual void Init(NodeDungeonPointer* /*node*/) {}

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
