/*
 * Fills one category of the storage list: it sets the heading, empties the tile container and
 * instantiates one tile per blueprint from the UI library. Widgets are not cached; the accessors
 * look them up by child path on each call, so the paths must be loaded before Initialize runs.
 * Initialize, TileCount and Tiles share Container(), which decides where tiles live. Tiles keep
 * the order of the blueprint list, since they are added to the container one after another.
 */
#include "hub/UIStarholdCustomizationStorageCategory.h"

#include "hub/Blueprint.h"
#include "hub/UIBlueprint.h"
#include "hub/UILibrary.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

void UIStarholdCustomizationStorageCategory::Initialize(
    const std::string& title, const Brasswick::Engine::Color& color, const std::string& background,
    const std::string& icon, const std::vector<std::shared_ptr<Blueprint>>& blueprints, const std::string& scrollbar,
    GameObject* equipmentInfoContainer, bool autoPositioning,
    Brasswick::Delegates::Delegate<UIBlueprint*, Brasswick::Engine::PointerEventData&> onBeginDrag)
{
    // A label that isn't found is skipped, so a category without a title still gets its tiles.
    if (Brasswick::Engine::Label* label = TextSectionName()) {
        label->SetText(title);
        label->SetColor(color);
    }
    // An empty sprite name leaves the image as it is in the template instead of clearing it.
    if (Brasswick::Engine::Image* image = ImageBG(); image && !background.empty()) image->SetSpriteByName(background);
    if (Brasswick::Engine::Image* image = ImageSection(); image && !icon.empty()) image->SetSpriteByName(icon);

    GameObject* container = Container();
    if (!container) return;
    // Runs from the last child to the first, so an index still to be visited stays valid even if a
    // child leaves the list at once. With three children it visits 2, 1, 0; testing the unsigned
    // index before subtracting keeps it from wrapping on an empty container.
    for (std::size_t index = container->ChildCount(); index > 0; --index) {
        if (GameObject* child = container->GetChild(index - 1)) GameObject::Destroy(child);
    }
    const UILibrary* library = UILibrary::Instance();
    // Without a library the category ends up with its heading set and no new tiles, the old ones
    // having already been given up for destruction.
    if (!library) return;
    for (const auto& blueprint : blueprints) {
        GameObject* made = library->Instantiate(library->prBlueprint, container);
        UIBlueprint* tile = made ? made->GetComponent<UIBlueprint>() : nullptr;
        if (!tile) continue;
        // These settings go in before the tile's Initialize, so they are in place when it runs.
        tile->scrollbar = scrollbar;
        tile->SetTooltipHolder(equipmentInfoContainer);
        tile->SetAutoPositinning(autoPositioning);
        tile->forceUnlock = true;
        tile->Initialize(blueprint);
        // Clearing first leaves the passed delegate as the sole handler, whatever was bound up to
        // this point.
        tile->onBeginDrag.Clear();
        tile->onBeginDrag.Add(onBeginDrag);
    }
}

GameObject* UIStarholdCustomizationStorageCategory::Container() const
{
    if (UIContainer.empty()) return GetGameObject();
    return ChildPath::FindObject(*GetGameObject(), UIContainer);
}

std::size_t UIStarholdCustomizationStorageCategory::TileCount() const
{
    // Counts direct children whether or not they carry a UIBlueprint, unlike Tiles().
    const GameObject* container = Container();
    return container ? container->ChildCount() : 0;
}

std::vector<UIBlueprint*> UIStarholdCustomizationStorageCategory::Tiles() const
{
    std::vector<UIBlueprint*> tiles;
    const GameObject* container = Container();
    if (!container) return tiles;
    for (std::size_t index = 0; index < container->ChildCount(); ++index) {
        GameObject* child = container->GetChild(index);
        // Tiles given up by an earlier Initialize may still be children of the container; they are
        // left out here so that callers get the current ones.
        if (!child || child->IsDestroyPending()) continue;
        if (UIBlueprint* tile = child->GetComponent<UIBlueprint>()) tiles.push_back(tile);
    }
    return tiles;
}

Brasswick::Engine::Label* UIStarholdCustomizationStorageCategory::TextSectionName() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), textSectionName);
}

Brasswick::Engine::Image* UIStarholdCustomizationStorageCategory::ImageSection() const
{
    return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), imageSection);
}

Brasswick::Engine::Image* UIStarholdCustomizationStorageCategory::ImageBG() const
{
    return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), imageBG);
}

void UIStarholdCustomizationStorageCategory::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIContainer = fields.GetString("UIContainer", UIContainer);
    textSectionName = fields.GetString("textSectionName", textSectionName);
    imageSection = fields.GetString("imageSection", imageSection);
    imageBG = fields.GetString("imageBG", imageBG);
}

void UIStarholdCustomizationStorageCategory::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "UIContainer", UIContainer);
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "textSectionName", textSectionName, "Label");
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "imageSection", imageSection, "Image");
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "imageBG", imageBG, "Image");
}

} // namespace Cindral::Hub
