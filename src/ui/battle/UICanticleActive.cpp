/*
 * Keeps a vertical list of entries for the canticles in force and one shared preview card.
 * AddCanticle makes an entry from the template, stacks it and hooks its hover callbacks to the
 * preview; RemoveCanticle undoes this and closes the gap. Entries are held by references that can
 * turn null, so the Entries method filters out the dead ones before anything is placed or
 * searched.
 */
#include "ui/battle/UICanticleActive.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/battle/UICanticleBattle.h"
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
    canticleCardActive = fields.GetString("canticleCardActive", canticleCardActive);
}

void UICanticleActive::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "container", containerPath);
    ChildPath::Check<UICanticleCard>(fields, *GetGameObject(), "canticleCardActive", canticleCardActive, "UICanticleCard");
}

void UICanticleActive::Initialize() { Hide(); }

void UICanticleActive::Hide()
{
    GetGameObject()->SetActive(false);
    UnPreviewCanticle();
}

bool UICanticleActive::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

UICanticleCard* UICanticleActive::Preview() const
{
    return canticleCardActive.empty() ? nullptr : ChildPath::Find<UICanticleCard>(*GetGameObject(), canticleCardActive);
}

std::vector<UICanticleBattle*> UICanticleActive::Entries() const
{
    std::vector<UICanticleBattle*> live;
    for (const auto& entry : entries) {
        if (UICanticleBattle* found = entry.Get()) live.push_back(found);
    }
    return live;
}

void UICanticleActive::Place() const
{
    float y = 0.0f;
    for (UICanticleBattle* entry : Entries()) {
        if (auto* rect = entry->GetGameObject()->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0.0f, y});
        // Each entry goes further down: with the default 32 and 6 the entries stand at 0, -38 and
        // -76. An entry without a RectTransform still takes up its step.
        y -= entryHeight + entrySpacing;
    }
}

void UICanticleActive::AddCanticle(const std::shared_ptr<Hub::Canticle>& canticle)
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundInsert);
    // Comes before the null check: an empty canticle still plays the sound and opens the column.
    GetGameObject()->SetActive(true);
    if (!canticle) return;
    GameObject* made = MakeRow(*GetGameObject(), prCanticleBattle, ChildPath::FindObject(*GetGameObject(), containerPath));
    if (!made) return;
    auto* entry = made->GetComponent<UICanticleBattle>();
    if (!entry) {
        Log::Warning("[UICanticleActive] '" + GetGameObject()->Name() + "': the prCanticleBattle \"" + prCanticleBattle +
                     "\" gives no UICanticleBattle");
        // The row has already been made by now, so it has to be destroyed or it would stay behind
        // as a stray object.
        GameObject::Destroy(made);
        return;
    }
    entries.emplace_back(entry);
    Place();
    entry->Show(canticle);
    entry->onPointerEnter = [this](UICanticleBattle* hovered) { PreviewCanticle(hovered); };
    entry->onPointerExit = [this] { UnPreviewCanticle(); };
}

void UICanticleActive::RemoveCanticle(const std::shared_ptr<Hub::Canticle>& canticle)
{
    if (!canticle) return;
    // Entries returns a copy, so destroying objects here does not disturb the loop. Canticles are
    // matched by pointer identity, not by content.
    for (UICanticleBattle* entry : Entries()) {
        if (entry->GetCanticle() != canticle) continue;
        entry->onPointerEnter = nullptr;
        entry->onPointerExit = nullptr;
        GameObject::Destroy(entry->GetGameObject());
    }
    // Drops references that are already null as well as those still alive with this canticle, so
    // the list ends up right whether or not Destroy takes effect at once.
    std::erase_if(entries, [&](const ObjectRef<UICanticleBattle>& entry) {
        return !entry.Get() || entry.Get()->GetCanticle() == canticle;
    });
    Place();
}

void UICanticleActive::PreviewCanticle(UICanticleBattle* entry)
{
    UICanticleCard* card = Preview();
    if (!card || !entry) return;
    card->Initialize(entry->GetCanticle());
    card->Show();
    Tweens::KillByTarget(&card->GetGameObject()->GetTransform());
    const auto* at = entry->GetGameObject()->GetComponent<RectTransform>();
    if (auto* rect = card->GetGameObject()->GetComponent<RectTransform>()) {
        // The card keeps a fixed x and follows the entry's height: for a second entry at -38, y
        // becomes -38 + 400 = 362.
        rect->SetAnchoredPosition({kPreviewX, (at ? at->AnchoredPosition().y : 0.0f) + kPreviewRise});
    }
}

void UICanticleActive::UnPreviewCanticle()
{
    if (UICanticleCard* card = Preview()) card->Hide();
}

} // namespace Cindral::Dungeon::UI
