#pragma once

#include "platform/serialization/Serializable.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
}

namespace Cindral::Saves {

// The save record of one event standing on the exploration map: its definition, where its
// scene object stood, and its data object (the node's own, not a copy).
class SavedNodeDungeonEvent : public Brasswick::Engine::Serializable {
public:
    SavedNodeDungeonEvent();
    ~SavedNodeDungeonEvent() override;

    std::shared_ptr<Dungeon::Exploration::DungeonEvent> dungeonEvent;
    glm::vec3 worldPosition{0.0f};
    std::shared_ptr<Brasswick::Engine::Serializable> eventData;

    static std::shared_ptr<SavedNodeDungeonEvent> Get(const Dungeon::Entities::INodeDungeonEvent& node);

    // eventData when it is a T, else null.
    template <class T>
    std::shared_ptr<T> GetData() const
    {
        return std::dynamic_pointer_cast<T>(eventData);
    }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
