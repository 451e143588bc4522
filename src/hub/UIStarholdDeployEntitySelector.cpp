/*
 * Runs a pick list from opening to answer. Pop rebuilds the items, gives each one a callback into
 * this selector and stores the caller's answer function; a picked item comes back through
 * OnSelected, which passes the record to that function and then folds the list away. Opening and
 * closing both tween the scale of the same transform, so each kills the running tween before
 * starting its own.
 */
#include "hub/UIStarholdDeployEntitySelector.h"

#include "hub/EntityData.h"
#include "hub/UIStarholdDeployEntitySelectorItem.h"
#include "hub/UIStarholdDeployWidgets.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Tweens;

namespace {

constexpr glm::vec3 kFlat{1.0f, 0.0f, 1.0f};

} // namespace

GameObject* UIStarholdDeployEntitySelector::Container() const
{
    return Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), containerPath);
}

void UIStarholdDeployEntitySelector::Pop(const std::vector<std::shared_ptr<EntityData>>& records, Answer answer)
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    // A closing tween from an earlier pick would go on flattening the list and then deactivate it,
    // so it is stopped before the list is shown again.
    Tweens::KillByTarget(&transform);
    transform.SetLocalScale(kFlat);
    GetGameObject()->SetActive(true);
    GameObject* container = Container();
    UIStarholdDeployWidgets::DestroyChildren(container);
    Saves::SaveState* save = Saves::SaveManager::Get();
    // Leaves before any item is made or the answer is stored; the list is active by now but still
    // at height 0.
    if (!save || !save->dataStarhold) return;

    Brasswick::Engine::Log::Info("Opening selector");
    // Items hold a reference that is checked on use, not a bare this, so a pick arriving after the
    // selector is gone does nothing.
    Brasswick::Engine::ObjectRef<UIStarholdDeployEntitySelector> self(this);
    for (const std::shared_ptr<EntityData>& record : records) {
        GameObject* made = UIStarholdDeployWidgets::Make(prefabEntityItem, container ? container : GetGameObject(),
                                                         "UIStarholdDeployEntitySelector", "prefabEntityItem");
        auto* item = made ? made->GetComponent<UIStarholdDeployEntitySelectorItem>() : nullptr;
        // Stops listing at the first item that fails, yet the answer is still stored and the list
        // still opens with the items made so far.
        if (!item) break;
        item->Populate(record);
        item->onSelected = [self](const std::shared_ptr<EntityData>& picked) {
            if (UIStarholdDeployEntitySelector* alive = self.Get()) alive->OnSelected(picked);
        };
    }
    onSelected = std::move(answer);
    Tweens::Scale(transform, 1.0f, kPopDuration);
}

void UIStarholdDeployEntitySelector::OnSelected(const std::shared_ptr<EntityData>& record)
{
    if (onSelected) onSelected(record);
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    // The object is deactivated only once the fold has ended, and it may be destroyed within that
    // time, hence the checked reference.
    Brasswick::Engine::ObjectRef<GameObject> owner(GetGameObject());
    Tweens::Scale(transform, kFlat, kPopDuration)->OnComplete([owner] {
        if (GameObject* alive = owner.Get()) alive->SetActive(false);
    });
}

void UIStarholdDeployEntitySelector::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerPath = fields.GetString("container", containerPath);
    prefabEntityItem = fields.GetString("prefabEntityItem", prefabEntityItem);
}

void UIStarholdDeployEntitySelector::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "container", containerPath);
}

} // namespace Cindral::Hub
