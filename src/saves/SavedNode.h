#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class IEntity;
}

namespace Cindral::Saves {

class ISaveable;
class ISavedInjectable;
class SavedEntity;

// The save record of one grid entity of a mission: its identity, the entity to spawn again (for
// entities spawned from a definition) and the component's saved data objects in GetData order.
// The data objects are the component's own, not copies: bring them up to date before Get.
class SavedNode : public Brasswick::Engine::Serializable {
public:
    SavedNode();
    ~SavedNode() override;

    Brasswick::Engine::Guid guid;
    std::shared_ptr<SavedEntity> savedEntity;
    std::vector<std::shared_ptr<ISavedInjectable>> data;

    static std::shared_ptr<SavedNode> Get(const Brasswick::Engine::Guid& guid, const ISaveable& saveable);
    static std::shared_ptr<SavedNode> Get(const Brasswick::Engine::Guid& guid,
                                          std::shared_ptr<Dungeon::Entities::IEntity> entity,
                                          const ISaveable& saveable);
    static std::shared_ptr<SavedNode> Get(const ISaveable& saveable);

    // The first data object that is a T, or null.
    template <class T>
    std::shared_ptr<T> GetData() const
    {
        for (const auto& entry : data) {
            if (auto typed = std::dynamic_pointer_cast<T>(entry)) return typed;
        }
        return nullptr;
    }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
