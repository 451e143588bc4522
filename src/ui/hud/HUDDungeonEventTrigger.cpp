/*
 * Drives one clickable event mark from being shown to being clicked. Show stores the node and
 * starts the pop, and OnClick passes that same stored node to the input event, so a mark with no
 * node raises nothing. The node is held as a plain pointer and is dropped by Hide or by a Show
 * with null. Whether clicks count is kept here as well as on the button, so the setting outlasts
 * each new button lookup.
 */
#include "ui/hud/HUDDungeonEventTrigger.h"

#include "entities/INodeDungeonEvent.h"
#include "framework/sound/FmodExtensions.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Time.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tasks/events/DungeonEvent.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

void HUDDungeonEventTrigger::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtName = fields.GetString("txtName", txtName);
}

void HUDDungeonEventTrigger::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtName", txtName, "label");
}

Label* HUDDungeonEventTrigger::TxtName() const { return ChildPath::Find<Label>(*GetGameObject(), txtName); }

void HUDDungeonEventTrigger::Initialize()
{
    Hide();
    // Hide leaves this flag alone, so a mark hidden and shown again pops without a wait; resetting
    // it here brings the random wait back.
    displayed = false;
}

void HUDDungeonEventTrigger::Show(Entities::INodeDungeonEvent* node, float scale)
{
    nodeEvent = node;
    Brasswick::Engine::GameObject* object = GetGameObject();
    object->SetActive(node != nullptr);
    if (!node) return;
    button = object->GetComponentInChildren<Brasswick::Engine::Button>(true);
    // Interactable may have been called before the first Show, when no button was held yet, so the
    // stored value is applied now.
    if (Brasswick::Engine::Button* held = button.Get()) held->SetInteractable(interactable);
    if (Label* label = TxtName()) {
        const std::shared_ptr<Exploration::DungeonEvent> event = node->GetDungeonEvent();
        label->SetText(event ? Boot::I2LocalizationManager::TranslateAndFormat(event->infoboxName) : std::string());
    }
    Brasswick::Engine::Transform& transform = object->GetTransform();
    // An unfinished pop would go on writing the scale against the new one, so it ends before the
    // scale is zeroed.
    Brasswick::Engine::Tweens::KillByTarget(&transform);
    transform.SetLocalScale(glm::vec3(0.0f));
    const float delay = displayed ? 0.0f : Brasswick::Engine::PresentationRandom::Range(0.0f, kFirstDelayMax);
    auto pop = Brasswick::Engine::Tweens::Scale(transform, scale, kPopSeconds);
    pop->SetEase(Brasswick::Engine::Ease::OutBack).SetDelay(delay);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(node->GetSceneObject(), kSoundShow);
    displayed = true;
}

void HUDDungeonEventTrigger::Hide()
{
    nodeEvent = nullptr;
    GetGameObject()->SetActive(false);
}

void HUDDungeonEventTrigger::Interactable(bool value)
{
    interactable = value;
    if (Brasswick::Engine::Button* held = button.Get()) held->SetInteractable(value);
}

bool HUDDungeonEventTrigger::IsShown() const { return nodeEvent != nullptr && GetGameObject()->ActiveSelf(); }

void HUDDungeonEventTrigger::OnClick()
{
    if (!nodeEvent || !interactable) return;
    const std::int64_t frame = Brasswick::Engine::Time::FrameCount();
    if (frame == raisedFrame) return;
    // Set before the dispatch, so a handler that causes another click within the same frame is
    // already turned away.
    raisedFrame = frame;
    InputEvents::OnEventTriggered.Dispatch(nodeEvent);
}

} // namespace Cindral::Dungeon::UI
