/*
 * Rebuilds the canticle page on each Refresh(): the items below the container are wired to this
 * page, the old preview card is destroyed, a new one is made from the template, and the first
 * item's canticle is put on it. From then on the items' hover events drive the card, a roll-over
 * through Preview() and a roll-out through UnPreview(). Both act on the one card held in
 * canticleCardPreview and do nothing while it is empty, so hovering shows nothing until a refresh
 * has made a card.
 */
#include "hub/UIStarholdShopCanticles.h"

#include "hub/Canticle.h"
#include "hub/UIStarholdShopCanticleItem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Scrollbar.h"
#include "ui/buttons/UiButtonGamepadScrollbar.h"
#include "ui/mission/UICanticleCard.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Dungeon::UI::UICanticleCard;

void UIStarholdShopCanticles::Refresh()
{
    std::shared_ptr<Canticle> first;
    // Kept apart from `first` because the top item may hold a null canticle and still counts as
    // the first. With items holding null and then A, `first` stays null, A does not take its
    // place, and no preview opens.
    bool found = false;
    if (GameObject* container = ContainerCanticleItemGo()) {
        for (UIStarholdShopCanticleItem* item : container->GetComponentsInChildren<UIStarholdShopCanticleItem>()) {
            item->Initialize();
            if (auto* adapter = item->ScrollbarCanticle()) adapter->scrollbar.Set(Scrollbar());
            // Handlers of an earlier refresh are dropped first; otherwise a second refresh would
            // leave two and one hover would preview twice.
            item->onRollover.Clear();
            // The item holds this handler and may outlive the page, so it carries an ObjectRef
            // tested at each call, not a bare `this`.
            item->onRollover.Add([self = Brasswick::Engine::ObjectRef<UIStarholdShopCanticles>(this)](std::shared_ptr<Canticle> canticle) {
                if (self) self->Preview(std::move(canticle));
            });
            item->onRollout.Clear();
            item->onRollout.Add([self = Brasswick::Engine::ObjectRef<UIStarholdShopCanticles>(this)] {
                if (self) self->UnPreview();
            });
            if (!found) {
                first = item->canticle;
                found = true;
            }
        }
    }
    if (UICanticleCard* previous = canticleCardPreview.Get()) GameObject::Destroy(previous->GetGameObject());
    // Cleared before the new card is made, so that a failed build leaves no reference to the
    // destroyed one.
    canticleCardPreview = nullptr;
    auto* app = Brasswick::Engine::Application::Current();
    GameObject* made = app && !canticleCardPrefab.empty() ? app->Scenes().Instantiate(canticleCardPrefab, CanticleCardContainerGo()) : nullptr;
    if (UICanticleCard* card = made ? made->GetComponent<UICanticleCard>() : nullptr) {
        // Starts hidden: with no canticle to preview, an unfilled card must not show.
        card->Hide();
        canticleCardPreview = card;
    } else if (!canticleCardPrefab.empty()) {
        // An empty template path means a page without a card and is not reported. A missing
        // Application also ends up here.
        Brasswick::Engine::Log::Warning("[UIStarholdShopCanticles] '" + canticleCardPrefab + "' made no canticle card");
    }
    if (first) Preview(first);
}

void UIStarholdShopCanticles::Preview(std::shared_ptr<Canticle> canticle)
{
    if (!canticle) return;
    UICanticleCard* card = canticleCardPreview.Get();
    if (!card) return;
    card->Show();
    card->Initialize(std::move(canticle));
}

void UIStarholdShopCanticles::UnPreview()
{
    // The card is hidden, not destroyed, so the next Preview() only has to show and refill it.
    if (UICanticleCard* card = canticleCardPreview.Get()) card->Hide();
}

GameObject* UIStarholdShopCanticles::CanticleCardContainerGo() const
{
    return ChildPath::FindObject(*GetGameObject(), canticleCardContainerGo);
}

GameObject* UIStarholdShopCanticles::ContainerCanticleItemGo() const
{
    return ChildPath::FindObject(*GetGameObject(), containerCanticleItemGo);
}

Brasswick::Engine::Scrollbar* UIStarholdShopCanticles::Scrollbar() const
{
    return ChildPath::Find<Brasswick::Engine::Scrollbar>(*GetGameObject(), scrollbar);
}

void UIStarholdShopCanticles::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    canticleCardPrefab = fields.GetString("canticleCardPrefab", canticleCardPrefab);
    canticleCardContainerGo = fields.GetString("canticleCardContainerGo", canticleCardContainerGo);
    containerCanticleItemGo = fields.GetString("containerCanticleItemGo", containerCanticleItemGo);
    scrollbar = fields.GetString("scrollbar", scrollbar);
}

void UIStarholdShopCanticles::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "canticleCardContainerGo", canticleCardContainerGo);
    ChildPath::CheckObject(fields, owner, "containerCanticleItemGo", containerCanticleItemGo);
    ChildPath::Check<Brasswick::Engine::Scrollbar>(fields, owner, "scrollbar", scrollbar, "Scrollbar");
}

} // namespace Cindral::Hub
