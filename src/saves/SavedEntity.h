#pragma once

#include "platform/serialization/Serializable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Entities {
class EntityDataBase;
class IEntity;
class IEntityVexil;
}

namespace Cindral::Saves {

// The save record of a content entity: its concrete class, its reference definition (an asset
// reference) and the kind's own saved fields (the commander's record). Loading makes a new
// entity of that class with that definition. Classes come only from the closed set of registered
// entity classes, and the definition must be there and of the entity's definition class, or the
// load fails.
class SavedEntity : public Brasswick::Engine::Serializable {
public:
    SavedEntity() = default;
    explicit SavedEntity(std::shared_ptr<Dungeon::Entities::IEntity> entity);

    std::shared_ptr<Dungeon::Entities::IEntity> entity;
    // The registered name of the entity's class.
    std::string type;
    std::shared_ptr<Dungeon::Entities::EntityDataBase> dataBase;

    // The entity as a T, or null when there is none or it is another kind.
    template <class T>
    std::shared_ptr<T> GetEntity() const
    {
        return std::dynamic_pointer_cast<T>(entity);
    }

    template <class T>
    static bool RegisterEntityClass(std::string name)
    {
        return Register(std::move(name), typeid(T), [] { return std::shared_ptr<Dungeon::Entities::IEntity>(std::make_shared<T>()); });
    }
    // Null when the name is not a registered entity class.
    static std::shared_ptr<Dungeon::Entities::IEntity> CreateEntity(std::string_view name);

    // An enemy unit field written as a SavedEntity (its class and a reference to its definition);
    // none is not written and a missing field reads as none. Reading anything but an enemy unit fails.
    static void EnemyField(Brasswick::Engine::Archive& archive, std::string_view name,
                           std::shared_ptr<Dungeon::Entities::IEntityVexil>& entity);

    // Fails writing an entity of an unregistered class, and reading an unknown class, a missing
    // definition or one of another kind.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    using Factory = std::function<std::shared_ptr<Dungeon::Entities::IEntity>()>;
    static bool Register(std::string name, std::type_index type, Factory factory);

    static inline std::map<std::string, Factory, std::less<>> factories;
    static inline std::unordered_map<std::type_index, std::string> names;
};

} // namespace Cindral::Saves
