/*
 * Stateless helpers that turn template fields into materials and child objects for the model
 * renderers. Both material readers go through Load, which needs a current application, while the
 * path methods hand over to ChildPath: CheckPath reports bad paths during loading and Find does
 * the lookup. WarnMissing relies on UnitName to say which model a message is about.
 */
#include "entities/renderers/RendererParts.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

namespace {

std::shared_ptr<Brasswick::Engine::Material> Load(const std::string& name)
{
    Application* app = Application::Current();
    return app ? app->Render().Content().LoadMaterial(name) : nullptr;
}

} // namespace

std::shared_ptr<Brasswick::Engine::Material> RendererParts::Material(const FieldReader& fields, std::string_view field)
{
    // An absent field and an empty name both end as null without asking the content loader.
    if (!fields.Has(field)) return nullptr;
    const std::string name = fields.GetString(field, {});
    return name.empty() ? nullptr : Load(name);
}

std::vector<std::shared_ptr<Brasswick::Engine::Material>> RendererParts::Materials(const FieldReader& fields,
                                                                                   std::string_view field)
{
    std::vector<std::shared_ptr<Brasswick::Engine::Material>> loaded;
    // A null from Load is kept as an entry, so indices still match the authored names; users of
    // the list must test each entry, as NodeRendererSwapMaterials::Swap does.
    for (const std::string& name : fields.GetStringList(field)) loaded.push_back(Load(name));
    return loaded;
}

std::vector<std::string> RendererParts::Paths(const FieldReader& fields, std::string_view field)
{
    return fields.GetStringList(field);
}

void RendererParts::CheckPath(const FieldReader& fields, const GameObject& owner, std::string_view field,
                              const std::string& path)
{
    ChildPath::CheckObject(fields, owner, field, path);
}

GameObject* RendererParts::Find(const GameObject& owner, const std::string& path)
{
    return ChildPath::FindObject(owner, path);
}

// Climbs from the part's object until one has no parent: a part on "Gun" below "Arm" below
// "Soldier" yields "Soldier".
std::string RendererParts::UnitName(const Component& part)
{
    const GameObject* object = part.GetGameObject();
    // A part without an object still gets a printable name, so a warning can be written for it.
    if (!object) return "?";
    while (object->Parent()) object = object->Parent();
    return object->Name();
}

void RendererParts::WarnMissing(const Component& part, std::string_view partName, std::string_view field,
                                std::string_view consequence)
{
    // The views are copied into strings because the message is joined with string operator+.
    Log::Warning(std::string(partName) + " of unit '" + UnitName(part) + "': no " + std::string(field) + "; " +
                 std::string(consequence));
}

} // namespace Cindral::Dungeon::Entities
