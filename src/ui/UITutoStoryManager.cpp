/*
 * Runs the tutorial popup on top of the story base class: opening pushes a layer with the tutorial
 * context, centres the popup and starts the messages, and the end of the story schedules that
 * layer's removal for one frame later. Two members carry the state of the removal: crtRemoveLayer
 * is valid while the delayed one is pending, and layerLeft marks a layer that could not go at its
 * time. Open cancels a pending removal before it pushes, and Update retries a marked one.
 */
#include "ui/UITutoStoryManager.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIStoryMessage.h"
#include "ui/contexts/GameContextDungeonTutorial.h"
#include "ui/input/ControllerManager.h"

#include <utility>

namespace Cindral::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::RectTransform;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using ControllerManager = Dungeon::UI::ControllerManager;

// Averages two opposite corners, so the rectangle's pivot plays no part: corners (0, 0) and (200,
// 100) give (100, 50).
glm::vec3 Centre(const RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

bool TutorialOnTop()
{
    auto* tutorial = Contexts::GameContextDungeonTutorial::Instance();
    return tutorial && GameContextSystem::HasContext(tutorial);
}

bool TutorialUnderTop()
{
    auto* tutorial = Contexts::GameContextDungeonTutorial::Instance();
    const GameContextSystem* system = GameContextSystem::Instance();
    if (!tutorial || !system) return false;
    // Stops short of the current layer, which TutorialOnTop answers for: with the current layer at
    // 2, only 0 and 1 are asked.
    for (int layer = 0; layer < system->layer; ++layer) {
        if (GameContextSystem::HasContext(tutorial, layer)) return true;
    }
    return false;
}

} // namespace

// Logs and still returns null when there is no popup, so the caller has to test the result.
UITutoStoryManager* UITutoStoryManager::Find(std::string_view caller)
{
    UITutoStoryManager* popup = Instance.Get();
    if (!popup) {
        Brasswick::Engine::Log::Error("[" + std::string(caller) + "] there is no tutorial popup in the scene");
    }
    return popup;
}

void UITutoStoryManager::Awake()
{
    Instance = this;
    // The popup never pushes the dialog context, so its end must not take one away either.
    disableGameContext = true;
    GetGameObject()->SetActive(true);
    StoryManager::Awake();
    // The anchors sit beside the popup, so that placing it does not move them.
    if (const auto* owner = GetGameObject()->Parent()) {
        if (!tMiddle) tMiddle = ChildPath::Find<RectTransform>(*owner, middlePath);
        if (!tLeft) tLeft = ChildPath::Find<RectTransform>(*owner, leftPath);
        if (!tRight) tRight = ChildPath::Find<RectTransform>(*owner, rightPath);
        if (!tTop) tTop = ChildPath::Find<RectTransform>(*owner, topPath);
        if (!tBottom) tBottom = ChildPath::Find<RectTransform>(*owner, bottomPath);
    }
    Hide();
}

void UITutoStoryManager::Open(POSITION, std::vector<StoryMessage> story, bool* ended, std::function<void()> onEnd)
{
    // Has to come before the push: a removal still pending would find the new tutorial layer on
    // top next frame and take it away from the popup being opened.
    CancelLayerRemoval();
    if (auto* tutorial = Contexts::GameContextDungeonTutorial::Instance()) {
        GameContextSystem::AddLayer(tutorial, GameContextIndex::MAIN);
    }
    // An active popup takes the gamepad focus one frame later; an inactive one takes it at once.
    // OnStoryEnd splits its layer removal in the same way.
    if (GetGameObject()->ActiveInHierarchy()) {
        StartRoutine(SelectLater());
    } else {
        ControllerManager::SetSelectedObject(gamepadButtonToSelect);
    }
    // Stored before BeginMessages, so that it is in place whenever the story ends, even within
    // that call.
    callbackEnd = std::move(onEnd);
    if (ended) *ended = true;
    // Whatever the caller asks, the popup sits at the middle anchor.
    PlaceAt(tMiddle);
    isDisplayed = true;
    BeginMessages(std::move(story));
    if (btnContinue && InProgress()) btnContinue->GetGameObject()->SetActive(true);
    OnOpened.Invoke(this);
}

// Moves the popup by the distance between the two centres, so the rectangles may differ in pivot
// and size. With the popup centred at (100, 50) and the anchor at (160, 90) in the parent's space,
// the anchored position grows by (60, 40). A null anchor leaves the popup where it is.
void UITutoStoryManager::PlaceAt(RectTransform* anchor)
{
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    if (!anchor || !rect || anchor == rect) return;
    const Brasswick::Engine::Transform* parent = GetTransform()->Parent();
    glm::vec3 from = Centre(*rect);
    glm::vec3 to = Centre(*anchor);
    // The offset is applied in the parent's space, so world points are converted first: under a
    // parent scaled by 2, a world distance of 100 is a move of 50.
    if (parent) {
        from = parent->InverseTransformPoint(from);
        to = parent->InverseTransformPoint(to);
    }
    rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(to - from));
}

Brasswick::Engine::Routine UITutoStoryManager::SelectLater()
{
    co_yield nullptr;
    ControllerManager::SetSelectedObject(gamepadButtonToSelect);
}

void UITutoStoryManager::CancelLayerRemoval()
{
    // With no removal pending there is no earlier layer to hand over, and layerLeft keeps its
    // value.
    if (!crtRemoveLayer.IsValid()) return;
    StopRoutine(crtRemoveLayer);
    crtRemoveLayer = {};
    // The new popup pushes a layer of its own: the earlier one's goes once the new one has.
    layerLeft = true;
}

// Removes the layer when the tutorial context is on top and marks it for Update when it is further
// down. When the context is in neither place, nothing is marked, so Update will not later remove a
// layer that belongs to another popup.
void UITutoStoryManager::RemoveLayerOnTop()
{
    if (TutorialOnTop()) {
        GameContextSystem::RemoveLayer(Contexts::GameContextDungeonTutorial::Instance(), true);
    } else if (TutorialUnderTop()) {
        // A window or a story opened from the popup's end sits over its layer.
        layerLeft = true;
    }
}

void UITutoStoryManager::OnStoryEnd()
{
    // The removal is scheduled before the callback runs, so a popup opened from the callback finds
    // a valid handle to cancel and turns the old layer into a marked one.
    if (GetGameObject()->ActiveInHierarchy()) {
        crtRemoveLayer = StartRoutine(RemoveLayerLater());
    } else {
        RemoveLayerOnTop();
    }
    // Kept after the end; a copy runs, so a popup the callback opens keeps its own.
    if (std::function<void()> callback = callbackEnd) callback();
    if (btnContinue) btnContinue->GetGameObject()->SetActive(false);
}

Brasswick::Engine::Routine UITutoStoryManager::RemoveLayerLater()
{
    co_yield nullptr;
    // Cleared as soon as the wait is over, because Update holds back the marked layer for as long
    // as this handle is valid.
    crtRemoveLayer = {};
    RemoveLayerOnTop();
}

void UITutoStoryManager::Hide()
{
    if (uiStoryMessage) uiStoryMessage->Validate();
}

void UITutoStoryManager::Update()
{
    StoryManager::Update();
    // If popup B opens in the frame after A ends, two tutorial layers are stacked and A's is
    // marked. B's own delayed removal takes the upper one, then this test passes and takes A's.
    if (layerLeft && !InProgress() && !crtRemoveLayer.IsValid() && TutorialOnTop()) {
        layerLeft = false;
        GameContextSystem::RemoveLayer(Contexts::GameContextDungeonTutorial::Instance(), true);
    }
    SkipByKey();
}

void UITutoStoryManager::OnDestroy()
{
    StoryManager::OnDestroy();
    // A popup created later may have replaced this one in Instance, and its reference must survive
    // this destruction.
    if (Instance.Get() == this) Instance.Reset();
}

void UITutoStoryManager::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    StoryManager::LoadFields(fields);
    middlePath = fields.GetString("tMiddle", middlePath);
    leftPath = fields.GetString("tLeft", leftPath);
    rightPath = fields.GetString("tRight", rightPath);
    topPath = fields.GetString("tTop", topPath);
    bottomPath = fields.GetString("tBottom", bottomPath);
}

void UITutoStoryManager::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    StoryManager::CheckFieldPaths(fields);
    const std::pair<const char*, const std::string*> anchors[] = {
        {"tMiddle", &middlePath}, {"tLeft", &leftPath}, {"tRight", &rightPath}, {"tTop", &topPath}, {"tBottom", &bottomPath}};
    // Awake resolves the anchors below the parent, so the check starts from there as well. Without
    // a parent only the paths that are filled in fail; empty ones pass.
    const auto* parent = GetGameObject()->Parent();
    for (const auto& [field, path] : anchors) {
        if (!parent) {
            if (!path->empty()) fields.Fail(field, "the popup has no parent to hold its anchors");
            continue;
        }
        ChildPath::Check<RectTransform>(fields, *parent, field, *path, "RectTransform");
    }
}

} // namespace Cindral::UI
