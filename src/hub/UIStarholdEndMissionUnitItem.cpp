/*
 * Holds the fill and reveal steps that the report's unit items have in common. A derived item sets
 * the valid flag, makes and fills the life bar and starts the counter while its container is
 * hidden; Show later reveals the container and slides it into place. Invalidate clears the flag,
 * and Show then refuses the item. Children are looked up by path at each use, while the life bar
 * is created once and kept through a reference.
 */
#include "hub/UIStarholdEndMissionUnitItem.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/UILibrary.h"
#include "hub/UIStarholdCostHandler.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::RectTransform;

GameObject* UIStarholdEndMissionUnitItem::Container() const { return ChildPath::FindObject(*GetGameObject(), container); }

Brasswick::Engine::Image* UIStarholdEndMissionUnitItem::Portrait() const
{
    return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), portrait);
}

UIStarholdCostHandler* UIStarholdEndMissionUnitItem::CostHandler() const
{
    return ChildPath::Find<UIStarholdCostHandler>(*GetGameObject(), costHandler);
}

void UIStarholdEndMissionUnitItem::SetContainerShown(bool shown) const
{
    if (GameObject* object = Container()) object->SetActive(shown);
}

void UIStarholdEndMissionUnitItem::Invalidate(const std::string& why)
{
    valid = false;
    Brasswick::Engine::Log::Warning("[" + std::string(LogName()) + "] '" + GetGameObject()->Name() + "': " + why
                                    + "; the item is not shown");
    SetContainerShown(false);
    // The item's own object goes inactive as well as its container. Show returns on the cleared
    // flag before reactivating either, so the item stays hidden until a later fill sets the flag
    // again.
    GetGameObject()->SetActive(false);
}

void UIStarholdEndMissionUnitItem::MakeLifeBar(glm::vec2 position, float scale)
{
    GameObject* parent = Container();
    // A bar made by an earlier fill is reused, so filling an item twice does not stack two bars;
    // only its position and scale are set again.
    if (!hudEntityLife && parent) {
        const UILibrary* library = UILibrary::Instance();
        GameObject* made = library ? library->Instantiate(library->PrefabHudEntityLife(), parent) : nullptr;
        auto* bar = made ? made->GetComponent<Dungeon::UI::HUDEntityLife>() : nullptr;
        if (!bar) {
            Brasswick::Engine::Log::Warning("[" + std::string(LogName()) + "] '" + GetGameObject()->Name()
                                            + "': no life bar template in the UI library; the item shows no life");
            // An instance without the life component is of no use here and would otherwise remain
            // as a stray child of the container.
            if (made) GameObject::Destroy(made);
            return;
        }
        bar->disableTween = true;
        hudEntityLife = ObjectRef<Dungeon::UI::HUDEntityLife>(bar);
    }
    // Still empty when the container was not found, in which case the item goes on without a bar.
    auto* bar = hudEntityLife.Get();
    if (!bar) return;
    if (auto* rect = bar->GetGameObject()->GetComponent<RectTransform>()) rect->SetAnchoredPosition(position);
    bar->GetGameObject()->GetTransform().SetLocalScale({scale, scale, scale});
}

void UIStarholdEndMissionUnitItem::ShowLife(int life, int max)
{
    auto* bar = hudEntityLife.Get();
    if (!bar) return;
    bar->Reveal();
    bar->SetHealth(life, max, false);
    bar->SetArmorPhysical(0);
    bar->SetArmorEnergetic(0);
    bar->RefreshUI();
    bar->Show();
}

void UIStarholdEndMissionUnitItem::Count(int amount, bool evaluate)
{
    // The counter receives the total for the line, not a difference to add to what it shows.
    if (auto* counter = CostHandler()) counter->Initialize(amount, evaluate, true, false, true, kSoundCount);
}

void UIStarholdEndMissionUnitItem::Show()
{
    if (!valid) return;
    // The item's own object is activated before the container, as a child is not visible under an
    // inactive parent.
    GetGameObject()->SetActive(true);
    GameObject* shown = Container();
    if (!shown) return;
    shown->SetActive(true);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundShow);
    auto* rect = shown->GetComponent<RectTransform>();
    if (!rect) return;
    // The transform serves as the tween's key: it is set on the slide below and used here to stop
    // one still running. Without this, a second Show would leave two slides writing the same
    // position.
    auto* key = &shown->GetTransform();
    Brasswick::Engine::Tweens::KillByTarget(key);
    // Placed at the start by hand, because the tween reads its starting value from the current
    // position: it runs from (50, 0) to (0, 0) in one second.
    rect->SetAnchoredPosition(kSlideFrom);
    // The slide outlives this call and the container may be destroyed meanwhile, so the callbacks
    // hold a checked reference instead of the raw pointer.
    const ObjectRef<RectTransform> held(rect);
    Brasswick::Engine::Tweens::To<glm::vec2>(
        [held] { return held ? held.Get()->AnchoredPosition() : glm::vec2(0.0f); },
        [held](const glm::vec2& value) {
            if (RectTransform* alive = held.Get()) alive->SetAnchoredPosition(value);
        },
        glm::vec2(0.0f), kSlideSeconds)
        ->SetTarget(key);
}

void UIStarholdEndMissionUnitItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    container = fields.GetString("container", container);
    costHandler = fields.GetString("costHandler", costHandler);
    portrait = fields.GetString("portrait", portrait);
    // Only the visible part and the counter are required here. An empty portrait path passes, and
    // the fills skip the image when it is not found.
    if (container.empty()) fields.Fail("container", "names no object; a report item needs its visible part");
    if (costHandler.empty()) fields.Fail("costHandler", "names no counter; a report item needs one");
}

void UIStarholdEndMissionUnitItem::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "container", container);
    ChildPath::Check<UIStarholdCostHandler>(fields, *GetGameObject(), "costHandler", costHandler, "UIStarholdCostHandler");
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "portrait", portrait, "Image");
}

} // namespace Cindral::Hub
