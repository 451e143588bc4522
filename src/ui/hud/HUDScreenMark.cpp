/*
 * Manages one on-screen anchor for a mark. Load must supply the template path before Place can
 * make anything. Place creates the anchor when none is held and otherwise retargets it, Hide keeps
 * it for reuse, and Remove gives it up so that the next Place makes a fresh one.
 */
#include "ui/hud/HUDScreenMark.h"

#include "entities/NodeHUD.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HUDManager.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <string>

namespace Cindral::Dungeon::UI {

namespace {

// A node HUD found above the object decides alone: if it has no container the result is null, and
// the world HUD is not tried.
UIHudContainer* ContainerOf(const Brasswick::Engine::GameObject& object)
{
    const Entities::NodeHUD* node = object.GetComponentInParent<Entities::NodeHUD>(true);
    if (!node) node = HUDManager::HUDWorld();
    return node ? node->GetContainer() : nullptr;
}

} // namespace

void HUDScreenMark::Load(const Brasswick::Engine::FieldReader& fields, std::string_view field, std::string_view what)
{
    templatePath = fields.GetString(field, templatePath);
    if (templatePath.empty()) fields.Fail(field, "names no template for " + std::string(what));
    fields.RequireTemplate(field, templatePath);
}

UIHud* HUDScreenMark::Place(const Brasswick::Engine::GameObject& owner, glm::vec3 position, Brasswick::Engine::Camera* camera)
{
    if (UIHud* held = anchor.Get()) {
        held->SetTarget(position, camera);
        return held;
    }
    if (templatePath.empty()) return nullptr;
    UIHudContainer* container = ContainerOf(owner);
    if (!container) {
        if (!warned) {
            // Never reset, so repeated placings without a container log a single line for this
            // mark.
            warned = true;
            Brasswick::Engine::Log::Warning("\"" + owner.Name() + "\": no interface HUD container to draw '" + templatePath +
                                            "' in");
        }
        return nullptr;
    }
    UIHud* made = UIManager::AddHud(container, templatePath, position, camera);
    anchor = made;
    return made;
}

void HUDScreenMark::Hide()
{
    if (UIHud* shown = anchor.Get()) shown->Hide();
}

void HUDScreenMark::Remove(const Brasswick::Engine::GameObject& owner)
{
    UIHud* shown = anchor.Get();
    // Dropped ahead of the early return, so the mark holds no anchor whichever path follows.
    anchor = nullptr;
    if (!shown) return;
    if (UIHudContainer* container = ContainerOf(owner)) {
        UIManager::RemoveHud(container, shown->GetGameObject());
    } else {
        // With no container to take the anchor out of, its object is destroyed directly.
        Brasswick::Engine::GameObject::Destroy(shown->GetGameObject());
    }
}

} // namespace Cindral::Dungeon::UI
