#include "ui/battle/UICanticles.h"

#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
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
}

void UICanticles::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "canticleContainer", canticleContainer);
}

void UICanticles::Initialize() { Hide(); }

void UICanticles::Hide() { GetGameObject()->SetActive(false); }

bool UICanticles::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

std::vector<UICanticleCard*> UICanticles::Cards() const
{
    std::vector<UICanticleCard*> live;
    for (const auto& card : cards) {
        if (UICanticleCard* found = card.Get()) live.push_back(found);
    }
    return live;
}

void UICanticles::Show()
{
    for (UICanticleCard* card : Cards()) GameObject::Destroy(card->GetGameObject());
    cards.clear();
    GetGameObject()->SetActive(true);
    std::vector<std::shared_ptr<Hub::Canticle>> offered;
    for (const auto& canticle : canticles) {
        if (canticle) offered.push_back(canticle);
    }
    GameObject* container = ChildPath::FindObject(*GetGameObject(), canticleContainer);
    const float step = cardWidth + cardSpacing;
    float x = -step * static_cast<float>(offered.empty() ? 0 : offered.size() - 1) * 0.5f;
    for (const auto& canticle : offered) {
        GameObject* made = MakeRow(*GetGameObject(), btnPrefab, container);
        if (!made) return;
        auto* card = made->GetComponent<UICanticleCard>();
        if (!card) {
            Log::Warning("[UICanticles] '" + GetGameObject()->Name() + "': the btnPrefab \"" + btnPrefab +
                         "\" gives no UICanticleCard");
            GameObject::Destroy(made);
            return;
        }
        if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, 0.0f});
        x += step;
        card->Initialize(canticle);
        cards.emplace_back(card);
    }
}

} // namespace Cindral::Dungeon::UI
