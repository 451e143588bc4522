#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

// A scene template a definition names, checked and read but not instantiated. The path comes
// from content players may edit, so it must be a relative path of plain names inside the
// content's templates folder; links leading out are refused.
class EntityPrefab {
public:
    // Null when the path is empty, unsafe or names no readable JSON object, or there is no
    // application; the cause, naming `owner`, goes to *error.
    static std::shared_ptr<EntityPrefab> Load(std::string_view resourcesPath, std::string_view owner,
                                              std::string* error = nullptr);

    const std::string& Path() const { return path; }
    // A new object from the template in the active scene (or under `parent`); null on error.
    Brasswick::Engine::GameObject* Instantiate(Brasswick::Engine::GameObject* parent = nullptr,
                                               std::string* error = nullptr) const;

    explicit EntityPrefab(std::string path) : path(std::move(path)) {}

private:
    std::string path;
};

} // namespace Cindral::Dungeon::Entities
