/*
 * Keeps a unit's buff marks in two maps keyed by the buff's runtime class, one for icons and one
 * for world objects. Add looks up the graphic data, makes the marks from its templates and
 * registers them; Remove, RemoveAll and Refresh then work from the maps alone. The maps hold
 * object references that may have gone empty, so the pointer behind an entry is tested before use.
 */
#include "ui/hud/HUDBuff.h"

#include "blackbox/BlackboxText.h"
#include "data/Buff.h"
#include "data/BuffGraphicData.h"
#include "data/BuffLibrary.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDBuffIcon.h"
#include "ui/hud/HUDBuffList.h"
#include "ui/hud/WorldBuffObject.h"

#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

// Crosses from the buffable interface to the node interface, then goes through the node to its HUD
// and takes the first list there. A null unit, or a gap at any step, gives null.
HUDBuffList* ListOf(Entities::INodeBuffable* unit)
{
    auto* node = dynamic_cast<Entities::INode*>(unit);
    Entities::Node* component = node ? node->Get() : nullptr;
    Entities::NodeHUD* hud = component ? component->GetHud() : nullptr;
    if (!hud) return nullptr;
    const std::vector<HUDBuffList*> lists = hud->GetHuds<HUDBuffList>();
    return lists.empty() ? nullptr : lists.front();
}

} // namespace

// Copies the template under this element and returns the wanted component of the copy. Both
// failures log a warning and give null, so Add registers only marks that have their component.
template <class T>
T* HUDBuff::Make(const std::string& templatePath, const char* part)
{
    Application* app = Application::Current();
    if (!app) return nullptr;
    std::string error;
    GameObject* copy = app->Scenes().Instantiate(templatePath, GetGameObject(), &error);
    if (!copy) {
        Log::Warning("[HUDBuff] '" + GetGameObject()->Name() + "' cannot make the " + part + " '" + templatePath + "': " + error);
        return nullptr;
    }
    T* found = copy->GetComponent<T>();
    if (!found) {
        Log::Warning("[HUDBuff] the " + std::string(part) + " '" + templatePath + "' has no " +
                     Blackbox::BlackboxText::TypeName(typeid(T)) + ": copy destroyed");
        GameObject::Destroy(copy);
    }
    return found;
}

void HUDBuff::Add(Entities::INodeBuffable* unit, const std::shared_ptr<Data::Buff>& buff)
{
    if (!buff) return;
    // Taken from the object and not the pointer, the type is the buff's most derived class: two
    // buffs of one class share a key.
    const std::type_index type(typeid(*buff));
    // One map is enough to stop, since a class may have just an icon or just a world object. The
    // key counts, even if the object behind it has gone.
    if (buffIconObjects.contains(type) || buffWorldObjects.contains(type)) return;
    const Brasswick::Libraries::BuffLibrary* library = Brasswick::Libraries::BuffLibrary::Instance();
    const Data::BuffGraphicData* graphic = library ? library->GetGraphicData(*buff) : nullptr;
    if (!graphic) return;
    if (!graphic->prefabIconObject.empty()) {
        if (auto* icon = Make<HUDBuffIcon>(graphic->prefabIconObject, "icon")) {
            icon->Initialize(unit, buff);
            icon->Refresh();
            // Make left the icon under this element; the list moves it into its own container.
            if (HUDBuffList* list = ListOf(unit)) list->Add(icon);
            buffIconObjects[type] = icon;
        }
    }
    if (!graphic->prefabWorldObject.empty()) {
        if (auto* world = Make<WorldBuffObject>(graphic->prefabWorldObject, "world object")) {
            world->GetGameObject()->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            world->Initialize(unit, buff);
            world->Show();
            buffWorldObjects[type] = world;
        }
    }
}

void HUDBuff::Remove(const Data::Buff& buff)
{
    const std::type_index type(typeid(buff));
    if (auto icon = buffIconObjects.find(type); icon != buffIconObjects.end()) {
        HUDBuffIcon* held = icon->second.Get();
        // The pointer is taken out first, because erasing ends the iterator's validity.
        buffIconObjects.erase(icon);
        if (held) GameObject::Destroy(held->GetGameObject());
    }
    if (auto world = buffWorldObjects.find(type); world != buffWorldObjects.end()) {
        WorldBuffObject* held = world->second.Get();
        buffWorldObjects.erase(world);
        // Unlike the icon, the world object is not destroyed here but told to hide; the rest is up
        // to its class.
        if (held) held->Hide();
    }
}

void HUDBuff::RemoveAll()
{
    for (auto& [type, icon] : buffIconObjects) {
        if (HUDBuffIcon* held = icon.Get()) GameObject::Destroy(held->GetGameObject());
    }
    for (auto& [type, world] : buffWorldObjects) {
        if (WorldBuffObject* held = world.Get()) held->Hide();
    }
    buffIconObjects.clear();
    buffWorldObjects.clear();
}

void HUDBuff::Refresh()
{
    for (auto& [type, icon] : buffIconObjects) {
        if (HUDBuffIcon* held = icon.Get()) held->Refresh();
    }
    for (auto& [type, world] : buffWorldObjects) {
        if (WorldBuffObject* held = world.Get()) held->Refresh();
    }
}

} // namespace Cindral::Dungeon::UI
