/*
 * Resolves the authored child paths of a column into its image, labels and item slots, and stops
 * the column's setup routine on destruction. Each accessor searches the children anew on every
 * call and keeps no pointer, so callers must expect null for a path that finds nothing.
 */
#include "ui/UIFixedItemContainer.h"

#include "framework/Utils/TimeManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/UIPrefabItemContainer.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;
using Engine::ChildPath;

Engine::Image* UIFixedItemContainer::Banner() const { return ChildPath::Find<Engine::Image>(*GetGameObject(), banner); }
Engine::Label* UIFixedItemContainer::Title() const { return ChildPath::Find<Engine::Label>(*GetGameObject(), title); }
Engine::Label* UIFixedItemContainer::Description() const
{
    return ChildPath::Find<Engine::Label>(*GetGameObject(), description);
}

std::vector<UIPrefabItemContainer*> UIFixedItemContainer::Items() const
{
    std::vector<UIPrefabItemContainer*> slots;
    for (const std::string& path : items) {
        // A path that finds no slot is skipped, so indexes can shift: with three paths and the
        // second one missing, the third slot is returned at index 1.
        if (auto* slot = ChildPath::Find<UIPrefabItemContainer>(*GetGameObject(), path)) slots.push_back(slot);
    }
    return slots;
}

void UIFixedItemContainer::OnDestroy()
{
    // The handle is public and filled from outside, so it may never have been set.
    if (crtSetup.IsValid()) Brasswick::Utils::TimeManager::StopCrt(crtSetup);
    crtSetup = {};
}

void UIFixedItemContainer::LoadFields(const Engine::FieldReader& fields)
{
    banner = fields.GetString("banner", banner);
    title = fields.GetString("title", title);
    description = fields.GetString("description", description);
    // The list call takes no fallback as the strings above do, so this test keeps the present list
    // when the field is absent.
    if (fields.Has("items")) items = fields.GetStringList("items");
}

void UIFixedItemContainer::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    const Engine::GameObject& owner = *GetGameObject();
    ChildPath::Check<Engine::Image>(fields, owner, "banner", banner, "Image");
    ChildPath::Check<Engine::Label>(fields, owner, "title", title, "Label");
    ChildPath::Check<Engine::Label>(fields, owner, "description", description, "Label");
    for (const std::string& path : items) {
        ChildPath::Check<UIPrefabItemContainer>(fields, owner, "items", path, "UIPrefabItemContainer");
    }
}

} // namespace Cindral::Dungeon::UI
