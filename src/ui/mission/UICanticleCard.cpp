/*
 * Fills a card from a canticle and hands that same canticle to the owner's callback when the card
 * is clicked. The scene fields are kept as paths and resolved to labels and images at each use, so
 * a part that is not found is skipped and the rest of the card still fills. Until Initialize has
 * been given a canticle, a click passes a null pointer.
 */
#include "ui/mission/UICanticleCard.h"

#include "framework/Localization/ILocalizable.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/Material.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UICanticleCard::UICanticleCard() = default;
UICanticleCard::~UICanticleCard() = default;

void UICanticleCard::LoadFields(const FieldReader& fields)
{
    canticleName = fields.GetString("canticleName", canticleName);
    canticleEffect = fields.GetString("canticleEffect", canticleEffect);
    canticleFluff = fields.GetString("canticleFluff", canticleFluff);
    imgIcon = fields.GetString("imgIcon", imgIcon);
    mask = fields.GetString("mask", mask);
}

void UICanticleCard::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Label>(fields, owner, "canticleName", canticleName, "label");
    ChildPath::Check<Label>(fields, owner, "canticleEffect", canticleEffect, "label");
    ChildPath::Check<Label>(fields, owner, "canticleFluff", canticleFluff, "label");
    ChildPath::Check<Image>(fields, owner, "imgIcon", imgIcon, "image");
    ChildPath::Check<Image>(fields, owner, "mask", mask, "image");
}

Label* UICanticleCard::CanticleName() const { return ChildPath::Find<Label>(*GetGameObject(), canticleName); }
Label* UICanticleCard::CanticleEffect() const { return ChildPath::Find<Label>(*GetGameObject(), canticleEffect); }
Label* UICanticleCard::CanticleFluff() const { return ChildPath::Find<Label>(*GetGameObject(), canticleFluff); }
Image* UICanticleCard::ImgIcon() const { return ChildPath::Find<Image>(*GetGameObject(), imgIcon); }
Image* UICanticleCard::Mask() const { return ChildPath::Find<Image>(*GetGameObject(), mask); }

void UICanticleCard::Awake()
{
    // This replaces the image's material once, so later effects must go through the image's
    // current material; one fetched before Awake is no longer the one drawn.
    if (Image* image = Mask()) image->SetMaterial(image->GetMaterial().Copy());
}

void UICanticleCard::Initialize(std::shared_ptr<Hub::Canticle> value)
{
    // A null value is refused before anything changes: a card already filled keeps its canticle,
    // its texts and its active state.
    if (!value) {
        Log::Warning("[UICanticleCard] '" + GetGameObject()->Name() + "': no canticle to show");
        return;
    }
    canticle = std::move(value);
    GetGameObject()->SetActive(true);
    // A canticle without icon leaves the card's back showing rather than a blank square.
    if (Image* icon = ImgIcon()) {
        if (canticle->icon.empty()) icon->SetSprite(nullptr);
        else icon->SetSpriteByName(canticle->icon);
        // Set in both directions because a card can be filled again: after a canticle without
        // icon, the image object would otherwise stay off and hide the next one's sprite.
        icon->GetGameObject()->SetActive(!canticle->icon.empty());
    }
    if (Label* name = CanticleName()) name->SetText(LocalizationManager::Translate(canticle->canticleName));
    if (Label* effect = CanticleEffect()) {
        // Built from nothing at each call, so filling the card again replaces the old effect lines
        // instead of adding to them. Null lines leave no blank row, and the last line also ends
        // with a line feed.
        std::string text;
        for (const auto& item : canticle->GetDescription()) {
            if (!item) continue;
            text += Brasswick::Localization::ILocalizableExtensions::Translate(*item);
            text += "\n";
        }
        effect->SetText(text);
    }
    if (Label* fluff = CanticleFluff()) fluff->SetText(LocalizationManager::Translate(canticle->canticleFluff));
}

void UICanticleCard::Show()
{
    GetGameObject()->SetActive(true);
}

void UICanticleCard::Hide()
{
    GetGameObject()->SetActive(false);
}

void UICanticleCard::OnPointerClick(PointerEventData& /*eventData*/)
{
    // The callback receives a reference to the member itself, so a handler that calls Initialize
    // on this card sees its argument change and must copy the pointer first to keep the old
    // canticle.
    if (onClick) onClick(canticle);
}

} // namespace Cindral::Dungeon::UI
