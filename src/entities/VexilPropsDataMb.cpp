/*
 * Loads the prop's link paths as text, checks that each resolves, then turns them into object
 * references at setup and settles whether a random definition is drawn.
 */
#include "entities/VexilPropsDataMb.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Cindral::Dungeon::Entities {

void VexilPropsDataMb::LoadEntity(const Brasswick::Engine::FieldReader& authored)
{
    EntityDataMb::LoadEntity(authored);
    // The reader has already logged the unknown GUID, naming the file and the field.
    const auto named = authored.Json().find("refData");
    // Stays false when refData is absent or not a string, so OnSetup still draws a random
    // definition.
    namesMissingDefinition = named != authored.Json().end() && named->is_string() && !entity->RefData();
    if (authored.Has("nodeInteractivesToTrigger")) linkedPaths = authored.GetStringList("nodeInteractivesToTrigger");
}

// "Door/Lever" is looked up from this object; "/Room/Lever" climbs to the topmost parent and looks
// up "Room/Lever" there. An empty path, or no game object, gives null.
Brasswick::Engine::GameObject* VexilPropsDataMb::FindLinked(const std::string& path) const
{
    Brasswick::Engine::GameObject* self = GetGameObject();
    if (!self || path.empty()) return nullptr;
    if (path.front() != '/') return self->FindChild(path);
    Brasswick::Engine::GameObject* top = self;
    while (top->GetTransform().Parent()) top = top->GetTransform().Parent()->GetGameObject();
    return top->FindChild(std::string_view(path).substr(1));
}

void VexilPropsDataMb::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    EntityDataMb::CheckFieldPaths(fields);
    for (const std::string& path : linkedPaths) {
        if (!FindLinked(path)) fields.Fail("entity.nodeInteractivesToTrigger", "no object '" + path + "'");
    }
}

void VexilPropsDataMb::OnSetup()
{
    // Cleared first so that a repeated setup does not add the links twice.
    entity->nodeInteractivesToTrigger.clear();
    for (const std::string& path : linkedPaths) entity->nodeInteractivesToTrigger.emplace_back(FindLinked(path));
    // Comes after the links are filled, so a prop left without a definition still has them.
    if (namesMissingDefinition) return;
    TakeRandomDefinition(RANDOM_DEFINITION::VEXIL_PROPS, "VexilPropsDataMb");
}

} // namespace Cindral::Dungeon::Entities
