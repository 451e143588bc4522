#include "ui/battle/UICanticleActive.h"

#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UICanticleCard.h"
#include "ui/mission/UIRowTemplate.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UICanticleActive::UICanticleActive() = default;
UICanticleActive::~UICanticleActive() = default;

void UICanticleActive::LoadFields(const FieldReader& fields)
{
    prCanticleBattle = fields.GetString("prCanticleBattle", prCanticleBattle);
    containerPath = fields.GetString("container", containerPath);
    entryHeight = fields.GetFloat("entryHeight", entryHeight);
    entrySpacing = fields.GetFloat("entrySpacing", entrySpacing);
}

void UICanticleActive::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "container", containerPath);
}

void UICanticleActive::Initialize() { Hide(); }

void UICanticleActive::Hide() { GetGameObject()->SetActive(false); }

bool UICanticleActive::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

std::vector<UICanticleCard*> UICanticleActive::Entries() const
{
    std::vector<UICanticleCard*> live;
    for (const auto& entry : entries) {
        if (UICanticleCard* found = entry.Get()) live.push_back(found);
    }
    return live;
}

void UICanticleActive::Place() const
{
    float y = 0.0f;
    for (UICanticleCard* entry : Entries()) {
        if (auto* rect = entry->GetGameObject()->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0.0f, y});
        y -= entryHeight + entrySpacing;
    }
}

void UICanticleActive::AddCanticle(const std::shared_ptr<Hub::Canticle>& canticle)
{
    GetGameObject()->SetActive(true);
    if (!canticle) return;
    GameObject* made = MakeRow(*GetGameObject(), prCanticleBattle, ChildPath::FindObject(*GetGameObject(), containerPath));
    if (!made) return;
    auto* entry = made->GetComponent<UICanticleCard>();
    if (!entry) {
        Log::Warning("[UICanticleActive] '" + GetGameObject()->Name() + "': the prCanticleBattle \"" + prCanticleBattle +
                     "\" gives no UICanticleCard");
        GameObject::Destroy(made);
        return;
    }
    entry->Initialize(canticle);
    entries.emplace_back(entry);
    Place();
}

void UICanticleActive::RemoveCanticle(const std::shared_ptr<Hub::Canticle>& canticle)
{
    if (!canticle) return;
    for (UICanticleCard* entry : Entries()) {
        if (entry->GetCanticle() == canticle) GameObject::Destroy(entry->GetGameObject());
    }
    std::erase_if(entries, [&](const ObjectRef<UICanticleCard>& entry) {
        return !entry.Get() || entry.Get()->GetCanticle() == canticle;
    });
    Place();
}

} // namespace Cindral::Dungeon::UI
