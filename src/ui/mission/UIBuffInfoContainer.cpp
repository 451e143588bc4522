/*
 * Lists a unit's displayable buffs, then its listed passive skills, as pooled rows, and links
 * those rows for gamepad navigation. Populate gives the old rows back to the pool before AddRow
 * spawns new ones, wrapping each source in a short-lived IUIBuff adapter. Populate does not link
 * the rows: RefreshNavigation does, and it defers ApplyNavigation, which works from the positions
 * the controls have by then.
 */
#include "ui/mission/UIBuffInfoContainer.h"

#include "data/BuffContainer.h"
#include "data/IEquipable.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"
#include "entities/INodeBuffable.h"
#include "framework/Utils/CoroutineUtils.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIObjectPool.h"
#include "saves/ConfigLibrary.h"
#include "saves/GameStateConfig.h"
#include "ui/battle/UIWeapon.h"
#include "ui/mission/UIBuffBuff.h"
#include "ui/mission/UIBuffInfo.h"
#include "ui/mission/UIBuffSkill.h"

#include <glm/geometric.hpp>

#include <limits>
#include <vector>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Selectable;

namespace {

// Fetched anew at each use; null when there is no library or it holds no pool, so callers must
// test it.
Brasswick::Engine::UIObjectPool* Pool()
{
    auto* library = Brasswick::Libraries::ConfigLibrary::Instance();
    return library ? library->poolPrBuffInfo.get() : nullptr;
}

bool IsListedPassive(const Data::ISkill& skill)
{
    using TYPE = Data::SkillBehaviourType::TYPE;
    const Data::SkillBehaviourType* type = skill.GetBehaviourType();
    // PASSIVE is required and NOT_DISPLAYED overrides it; a skill without a behaviour type is left
    // out.
    if (!type || !type->Is(TYPE::PASSIVE) || type->Is(TYPE::NOT_DISPLAYED)) return false;
    // Some passives only explain themselves in the hub.
    return Boot::GameStateConfig::InMeta() || !type->Is(TYPE::NOT_DISPLAYED_IN_DUNGEON);
}

// A control the rows may lead to: a slot frame of the skill bar or another row's control.
bool IsNavigationCandidate(const Selectable& selectable)
{
    const GameObject* object = selectable.GetGameObject();
    const GameObject* parent = object ? object->Parent() : nullptr;
    if (!parent || !selectable.IsInteractable()) return false;
    return object->GetComponent<UIWeapon>() || parent->GetComponent<UIBuffInfo>();
}

} // namespace

void UIBuffInfoContainer::Awake()
{
    UIPrefabContainer::Awake();
    // Children already under the container go to the pool too, so the list starts without leftover
    // rows.
    Clear2();
}

void UIBuffInfoContainer::Initialize() { GetGameObject()->SetActive(false); }

void UIBuffInfoContainer::Hide()
{
    // Forgets the unit but leaves the rows in place; the next Populate clears them.
    unit = nullptr;
    GetGameObject()->SetActive(false);
}

void UIBuffInfoContainer::Clear2()
{
    Brasswick::Engine::UIObjectPool* pool = Pool();
    if (!pool) return;
    GameObject& owner = *GetGameObject();
    // Walks from the last child to the first, because a despawn may take the child out of its
    // parent and shift those behind it. With 3 children the indices are 2, 1, 0.
    for (std::size_t index = owner.ChildCount(); index > 0; --index) {
        if (GameObject* child = owner.GetChild(index - 1)) pool->Despawn(child);
    }
}

void UIBuffInfoContainer::Populate(Entities::INodeBuffable* buffable)
{
    unit = buffable;
    // Done before the null test below, so a null unit gives a visible but empty list.
    GetGameObject()->SetActive(true);
    Clear2();
    if (!unit) return;
    if (Data::BuffContainer* buffs = unit->FindBuffs()) {
        for (const std::shared_ptr<Data::Buff>& buff : buffs->Gets()) {
            if (!buff || !buff->ShowInUi()) continue;
            // Lives for this pass only; AddRow reads it at once and keeps no reference.
            UIBuffBuff item(buff);
            AddRow(item);
        }
    }
    // Skills come from a second interface, so a unit that is not IEquipable lists its buffs only.
    if (const auto* equipable = dynamic_cast<const Data::IEquipable*>(unit)) {
        for (const std::shared_ptr<Data::ISkill>& skill : equipable->GetEquipedSkills()) {
            if (!skill || !IsListedPassive(*skill)) continue;
            UIBuffSkill item(skill);
            AddRow(item);
        }
    }
}

void UIBuffInfoContainer::AddRow(IUIBuff& item)
{
    Brasswick::Engine::UIObjectPool* pool = Pool();
    if (!pool) {
        // One warning per container, as this branch is reached again for each item to list.
        if (!warnedNoPool) {
            Brasswick::Engine::Log::Warning("[UIBuffInfoContainer] '" + GetGameObject()->Name() +
                                            "': the configuration has no 'poolPrBuffInfo': no rows are listed");
        }
        warnedNoPool = true;
        return;
    }
    GameObject* made = pool->Spawn(GetGameObject());
    if (!made) return;
    auto* row = made->GetComponent<UIBuffInfo>();
    if (!row) {
        Brasswick::Engine::Log::Warning("[UIBuffInfoContainer] '" + GetGameObject()->Name() +
                                        "': the 'poolPrBuffInfo' template gives no UIBuffInfo");
        // Given back at once, so a template without the component leaves no stray child in the
        // list.
        pool->Despawn(made);
        return;
    }
    row->SetBuff(item);
    // Comes last, so an object rejected above is never handed to the base container.
    Push(made->GetTransform());
}

void UIBuffInfoContainer::RefreshNavigation()
{
    // Counts the requests, including those for a hidden list that schedule nothing.
    ++navigationRefreshes;
    // A hidden list has no row to lead anywhere.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // The routine runs on this component and stops with it.
    Brasswick::Utils::CoroutineUtils::InvokeFunction(this, [this] { ApplyNavigation(); }, 1);
}

void UIBuffInfoContainer::ApplyNavigation()
{
    // Gathered once for all rows; each row then skips its own control in the inner loop.
    std::vector<Selectable*> candidates;
    for (Selectable* selectable : Selectable::AllSelectables()) {
        if (selectable && IsNavigationCandidate(*selectable)) candidates.push_back(selectable);
    }
    OnEach<UIBuffInfo>([&candidates](UIBuffInfo& row) {
        if (!row.GetGameObject()->ActiveSelf()) return;
        Selectable* control = row.GamepadSelectable();
        if (!control) return;
        const glm::vec3 at = control->GetTransform()->Position();
        // Starts empty for each row, so links from an earlier pass are replaced and a direction
        // without a candidate stays unset.
        Brasswick::Engine::Navigation navigation;
        navigation.mode = Brasswick::Engine::Navigation::Mode::Explicit;
        constexpr float kFar = std::numeric_limits<float>::max();
        float up = kFar, down = kFar, left = kFar, right = kFar;
        for (Selectable* candidate : candidates) {
            if (candidate == control) continue;
            const glm::vec3 there = candidate->GetTransform()->Position();
            const float distance = glm::distance(at, there);
            // Distance is the full one between the two positions, not the vertical gap, and only
            // up and down are limited by NAVIGATION_REACH. From (0, 0), a candidate at (3, 4) is 5
            // away: it can become the up link only if 5 is under the reach, but the right link
            // whatever the reach. The strict comparison keeps the first of two equally near
            // candidates.
            if (there.y > at.y && distance < NAVIGATION_REACH && distance < up) {
                up = distance;
                navigation.selectOnUp = Brasswick::Engine::ObjectRef<Selectable>(candidate);
            }
            if (there.y < at.y && distance < NAVIGATION_REACH && distance < down) {
                down = distance;
                navigation.selectOnDown = Brasswick::Engine::ObjectRef<Selectable>(candidate);
            }
            if (there.x < at.x && distance < left) {
                left = distance;
                navigation.selectOnLeft = Brasswick::Engine::ObjectRef<Selectable>(candidate);
            }
            if (there.x > at.x && distance < right) {
                right = distance;
                navigation.selectOnRight = Brasswick::Engine::ObjectRef<Selectable>(candidate);
            }
        }
        control->SetNavigation(navigation);
    });
}

} // namespace Cindral::Dungeon::UI
