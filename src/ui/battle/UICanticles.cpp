/*
 * Lays out the offered canticles as a centred row of cards to choose from and fades in the
 * background. Show rebuilds the row from scratch each time out of the canticles list, so that list
 * has to be filled before the call. Once a card is chosen, HideOtherCanticles takes the rest off
 * the screen without destroying them. Buttons and Cards read the references that Show stored.
 */
#include "ui/battle/UICanticles.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/battle/UICanticlesBtnChoose.h"
#include "ui/battle/UICanticlesBtnToggleVisibility.h"
#include "ui/mission/UICanticleCard.h"
#include "ui/mission/UIRowTemplate.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UICanticles::UICanticles() = default;
UICanticles::~UICanticles() = default;

void UICanticles::LoadFields(const FieldReader& fields)
{
    btnPrefab = fields.GetString("btnPrefab", btnPrefab);
    canticleContainer = fields.GetString("canticleContainer", canticleContainer);
    cardWidth = fields.GetFloat("cardWidth", cardWidth);
    cardSpacing = fields.GetFloat("cardSpacing", cardSpacing);
    btnClose = fields.GetString("btnClose", btnClose);
    bg = fields.GetString("bg", bg);
}

void UICanticles::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "canticleContainer", canticleContainer);
    ChildPath::Check<UICanticlesBtnToggleVisibility>(fields, *GetGameObject(), "btnClose", btnClose,
                                                     "UICanticlesBtnToggleVisibility");
    ChildPath::Check<Image>(fields, *GetGameObject(), "bg", bg, "image");
}

void UICanticles::Initialize() { Hide(); }

void UICanticles::Hide() { GetGameObject()->SetActive(false); }

void UICanticles::Leave(bool /*instant*/) { GetGameObject()->SetActive(false); }

bool UICanticles::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

GameObject* UICanticles::CloseButton() const
{
    return btnClose.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), btnClose);
}

Image* UICanticles::Background() const { return bg.empty() ? nullptr : ChildPath::Find<Image>(*GetGameObject(), bg); }

std::vector<UICanticlesBtnChoose*> UICanticles::Buttons() const
{
    std::vector<UICanticlesBtnChoose*> live;
    for (const auto& card : cards) {
        if (UICanticlesBtnChoose* found = card.Get()) live.push_back(found);
    }
    return live;
}

std::vector<UICanticleCard*> UICanticles::Cards() const
{
    std::vector<UICanticleCard*> drawn;
    for (UICanticlesBtnChoose* button : Buttons()) {
        // A button without a card is left out, so this list can be shorter than Buttons and the
        // indices need not match.
        if (UICanticleCard* card = button->Card()) drawn.push_back(card);
    }
    return drawn;
}

void UICanticles::Show()
{
    GameObject* container = ChildPath::FindObject(*GetGameObject(), canticleContainer);
    if (container) {
        // Goes from the last child to the first, so the indices still to visit stay valid even if
        // a destroyed child leaves the list at once.
        for (std::size_t i = container->ChildCount(); i > 0; --i) GameObject::Destroy(container->GetChild(i - 1));
    }
    cards.clear();
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), kSoundShow);
    GetGameObject()->SetActive(true);
    // Null entries are dropped before the layout, so they leave no gap in the row, and the index
    // given to each button counts only the canticles kept.
    std::vector<std::shared_ptr<Hub::Canticle>> offered;
    for (const auto& canticle : canticles) {
        if (canticle) offered.push_back(canticle);
    }
    const float step = cardWidth + cardSpacing;
    // Starts half the row's span left of the centre. With a step of 300, three cards stand at
    // -300, 0 and 300, two at -150 and 150. The empty case is caught first because size() - 1 on
    // an unsigned zero would wrap to a huge number.
    float x = -step * static_cast<float>(offered.empty() ? 0 : offered.size() - 1) * 0.5f;
    int index = 0;
    for (const auto& canticle : offered) {
        GameObject* made = MakeRow(*GetGameObject(), btnPrefab, container);
        if (!made) break;
        auto* button = made->GetComponent<UICanticlesBtnChoose>();
        if (!button) {
            Log::Warning("[UICanticles] '" + GetGameObject()->Name() + "': the btnPrefab \"" + btnPrefab +
                         "\" gives no UICanticlesBtnChoose");
            GameObject::Destroy(made);
            // The cards share one template, so the next one would fail too; the loop stops instead
            // of logging once per card.
            break;
        }
        if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, 0.0f});
        x += step;
        button->Initialize(canticle, index++);
        cards.emplace_back(button);
        button->Pop();
    }
    // HideOtherCanticles may have switched the button off on an earlier showing.
    if (GameObject* close = CloseButton()) close->SetActive(true);
    if (Image* image = Background()) {
        // An earlier fade still running would fight the new one, so it is ended before alpha goes
        // back to zero.
        Tweens::KillByTarget(image);
        image->SetAlpha(0.0f);
        ObjectRef<Image> ref(image);
        Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                          [ref](const float& alpha) {
                              if (Image* alive = ref.Get()) alive->SetAlpha(alpha);
                          },
                          kBackgroundAlpha, kBackgroundSeconds)
            ->SetEase(Ease::InSine)
            .SetTarget(image);
    }
}

void UICanticles::HideOtherCanticles(UICanticlesBtnChoose* chosen)
{
    if (GameObject* close = CloseButton()) close->SetActive(false);
    GameObject* container = ChildPath::FindObject(*GetGameObject(), canticleContainer);
    for (std::size_t i = container ? container->ChildCount() : 0; i > 0; --i) {
        GameObject* child = container->GetChild(i - 1);
        auto* button = child->GetComponent<UICanticlesBtnChoose>();
        // Children without a UICanticlesBtnChoose stay as they are. A null chosen matches no
        // button, so all the buttons are hidden.
        if (button && button != chosen) child->SetActive(false);
    }
}

} // namespace Cindral::Dungeon::UI
