#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Component;
class FieldReader;
class GameObject;
class Material;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Entities {

// What the model renderers read from their template fields: shared materials by content
// name and parts of the model by a path below their own object; and the unit a warning names.
class RendererParts {
public:
    // The shared material a field names; null for an absent field or without an application.
    static std::shared_ptr<Brasswick::Engine::Material> Material(const Brasswick::Engine::FieldReader& fields,
                                                                 std::string_view field);
    static std::vector<std::shared_ptr<Brasswick::Engine::Material>> Materials(
        const Brasswick::Engine::FieldReader& fields, std::string_view field);
    // A list of object paths (an absent field: none).
    static std::vector<std::string> Paths(const Brasswick::Engine::FieldReader& fields, std::string_view field);
    // A path that names nothing below the owner fails the load, naming the field.
    static void CheckPath(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner,
                          std::string_view field, const std::string& path);
    // The object below the owner at the path; null for an empty path.
    static Brasswick::Engine::GameObject* Find(const Brasswick::Engine::GameObject& owner, const std::string& path);
    // The unit the part belongs to: the name of its topmost object.
    static std::string UnitName(const Brasswick::Engine::Component& part);
    // "<part> of unit '<unit>': no <field>; <consequence>".
    static void WarnMissing(const Brasswick::Engine::Component& part, std::string_view partName, std::string_view field,
                            std::string_view consequence);
};

} // namespace Cindral::Dungeon::Entities
