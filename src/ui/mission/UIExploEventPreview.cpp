/*
 * Drives one event tile: Show binds it to a node, sets its label and restarts its pop-in, after
 * which clicks and hovering go through the tile's button. The button's interactable state gates
 * click, enter and exit alike, so Interactable switches all three together. Hide keeps the node
 * pointer, which lets the owner of the tiles find a hidden tile again and reuse it.
 */
#include "ui/mission/UIExploEventPreview.h"

#include "entities/INodeDungeonEvent.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tasks/events/DungeonEvent.h"
#include "ui/input/InputEvents.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

void UIExploEventPreview::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtEventName = fields.GetString("txtEventName", txtEventName);
    vfxRollover = fields.GetString("vfxRollover", vfxRollover);
}

void UIExploEventPreview::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "txtEventName", txtEventName, "label");
    ChildPath::CheckObject(fields, *GetGameObject(), "vfxRollover", vfxRollover);
}

Brasswick::Engine::Button* UIExploEventPreview::Clickable() const
{
    return GetGameObject()->GetComponent<Brasswick::Engine::Button>();
}

GameObject* UIExploEventPreview::Rollover() const
{
    return ChildPath::FindObject(*GetGameObject(), vfxRollover);
}

void UIExploEventPreview::Show(Entities::INodeDungeonEvent* node)
{
    nodeEvent = node;
    GameObject& owner = *GetGameObject();
    owner.SetActive(true);
    if (auto* name = ChildPath::Find<Brasswick::Engine::Label>(owner, txtEventName)) {
        const auto event = node ? node->GetDungeonEvent() : nullptr;
        // The infobox name only decides whether the label is shown. The text is the kNameTerm
        // translation whatever the event, and a null node or event hides the label.
        const bool named = event && !event->infoboxName.empty();
        name->GetGameObject()->SetActive(named);
        if (named) name->SetText(Brasswick::Engine::LocalizationManager::Translate(std::string(kNameTerm)));
    }
    Brasswick::Engine::Transform& transform = owner.GetTransform();
    // Showing a tile again during its pop would leave two tweens working on one scale, so the old
    // one is killed first. The scale then restarts at 0.75 and reaches 1 after 0.25 seconds.
    Brasswick::Engine::Tweens::KillByTarget(&transform);
    transform.SetLocalScale(glm::vec3(kPopFrom));
    Brasswick::Engine::Tweens::Scale(transform, 1.0f, kPopSeconds);
    // A tile hidden while hovered can still have its rollover on, so each Show starts with it off.
    if (GameObject* rollover = Rollover()) rollover->SetActive(false);
}

void UIExploEventPreview::Hide()
{
    GetGameObject()->SetActive(false);
}

void UIExploEventPreview::Interactable(bool interactable)
{
    if (Brasswick::Engine::Button* button = Clickable()) button->SetInteractable(interactable);
}

bool UIExploEventPreview::IsShown() const
{
    return GetGameObject()->ActiveInHierarchy();
}

bool UIExploEventPreview::IsInteractable() const
{
    const Brasswick::Engine::Button* button = Clickable();
    // A tile without a button counts as not interactable, so it ignores clicks and hovering.
    return button && button->Interactable();
}

void UIExploEventPreview::OnClick()
{
    if (!nodeEvent || !IsInteractable()) return;
    InputEvents::OnEventTriggered.Dispatch(nodeEvent);
}

void UIExploEventPreview::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (!IsInteractable()) return;
    if (GameObject* rollover = Rollover()) rollover->SetActive(true);
}

void UIExploEventPreview::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (!IsInteractable()) return;
    if (GameObject* rollover = Rollover()) rollover->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
