#pragma once

#include <memory>
#include <string>

namespace Brasswick::Engine {
class ComponentRegistry;
class ContentRegistry;
class Serializer;
}

namespace Cindral::Dungeon::Entities {

class EntityDataBase;

// Wires the entity model into the platform: its asset types into the content registry, its
// components into the component registry, its entity classes into the save records. The
// registry given to Register is the one definition copies are made through.
class EntityContent {
public:
    static bool Register(Brasswick::Engine::ContentRegistry& registry);
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& components);
    // Forgets the registry (it is about to go).
    static void Unregister(const Brasswick::Engine::ContentRegistry& registry);

    // A deep copy of the definition: its own lists and life record, the assets it refers to
    // shared. Null, with the cause in *error, when it cannot be made.
    static std::shared_ptr<EntityDataBase> Copy(EntityDataBase& definition, std::string* error = nullptr);
    // The serializer of that registry, which every deep copy of content goes through (it knows
    // the content's record classes and holds its limits); null before Register.
    static const Brasswick::Engine::Serializer* GetSerializer();

private:
    static inline Brasswick::Engine::ContentRegistry* registry = nullptr;
};

} // namespace Cindral::Dungeon::Entities
