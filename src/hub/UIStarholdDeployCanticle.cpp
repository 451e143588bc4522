/*
 * Draws a slot from its canticle and turns pointer events into callbacks. A change made through
 * Select redraws both images by way of Refresh and then reaches onChange. Hovering brings the
 * rollover image to full white, and leaving runs Refresh again to undo that.
 */
#include "hub/UIStarholdDeployCanticle.h"

#include "hub/Canticle.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

constexpr Brasswick::Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Brasswick::Engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Brasswick::Engine::Color kHalfWhite{1.0f, 1.0f, 1.0f, 0.5f};

} // namespace

Image* UIStarholdDeployCanticle::Icon() const { return ChildPath::Find<Image>(*GetGameObject(), icon); }
Image* UIStarholdDeployCanticle::IconRollover() const { return ChildPath::Find<Image>(*GetGameObject(), iconRollover); }

void UIStarholdDeployCanticle::Select(std::shared_ptr<Hub::Canticle> chosen)
{
    canticle = std::move(chosen);
    Refresh();
    // Runs for a null or unchanged canticle too, since the old and new values are not compared.
    if (onChange) onChange();
}

// Works from the canticle member alone, so a repeated call gives the same picture and also drops
// any hover effect. An image that is not found is skipped.
void UIStarholdDeployCanticle::Refresh()
{
    Image* shown = Icon();
    Image* rollover = IconRollover();
    if (canticle) {
        if (shown) {
            shown->SetSpriteByName(canticle->icon);
            shown->SetColor(kWhite);
        }
        if (rollover) rollover->GetGameObject()->SetActive(false);
        return;
    }
    // The icon loses its sprite and also gets alpha 0, so an Image left without a sprite paints
    // nothing over the slot.
    if (shown) {
        shown->SetSprite(nullptr);
        shown->SetColor(kClear);
    }
    if (rollover) {
        rollover->GetGameObject()->SetActive(true);
        rollover->SetColor(kHalfWhite);
    }
}

void UIStarholdDeployCanticle::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (Image* rollover = IconRollover()) {
        rollover->GetGameObject()->SetActive(true);
        rollover->SetColor(kWhite);
    }
    if (onRollover) onRollover(this);
}

void UIStarholdDeployCanticle::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    Refresh();
    if (onRollout) onRollout(this);
}

void UIStarholdDeployCanticle::OnPointerClick(Brasswick::Engine::PointerEventData& eventData)
{
    if (eventData.button == Brasswick::Engine::PointerEventData::InputButton::Right && canticle) {
        // The rollout is reported first, while the slot still holds its canticle. The pointer's
        // later exit reports a rollout again, so a listener must accept two for one hover.
        if (onRollout) onRollout(this);
        Select(nullptr);
        return;
    }
    if (onClick) onClick(this);
}

void UIStarholdDeployCanticle::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    icon = fields.GetString("icon", icon);
    iconRollover = fields.GetString("iconRollover", iconRollover);
}

void UIStarholdDeployCanticle::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Image>(fields, *GetGameObject(), "icon", icon, "Image");
    ChildPath::Check<Image>(fields, *GetGameObject(), "iconRollover", iconRollover, "Image");
}

} // namespace Cindral::Hub
