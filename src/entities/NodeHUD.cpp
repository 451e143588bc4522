/*
 * Keeps two lists of HUD elements for one grid entity: world elements under the entity, and
 * interface elements belonging to a screen-space HUD held in a separate container. Prepare
 * collects what already exists, Initialize anchors the interface HUD, makes the world elements and
 * moves screen labels across, and Update then shows or hides the interface HUD by whether its
 * anchor is in view. If no camera exists at Initialize, Update makes the anchor later. The element
 * references can go stale, so loops test each one before use. Clear takes both sides down when the
 * entity is destroyed.
 */
#include "entities/NodeHUD.h"

#include "entities/Node.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Entities {

namespace {

// Appends without clearing, so a caller that wants a fresh list empties it first.
void Collect(const Brasswick::Engine::GameObject& root, std::vector<Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDElement>>& into)
{
    for (Cindral::Dungeon::UI::HUDElement* element : root.GetComponentsInChildren<Cindral::Dungeon::UI::HUDElement>(true)) into.emplace_back(element);
}

} // namespace

NodeHUD::~NodeHUD() = default;

void NodeHUD::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    templateHudInUi = fields.GetString("templateHudInUi", templateHudInUi);
    if (!templateHudInUi.empty()) fields.RequireTemplate("templateHudInUi", templateHudInUi);
    // An absent field keeps the current list, while a present one replaces it whole, even with an
    // empty list.
    if (fields.Has("huds")) huds = fields.GetStringList("huds");
    for (const std::string& path : huds) fields.RequireTemplate("huds", path);
    uiPointPath = fields.GetString("uiPoint", uiPointPath);
}

void NodeHUD::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    if (!uiPointPath.empty() && !GetGameObject()->FindChild(uiPointPath)) {
        fields.Fail("uiPoint", "no child '" + uiPointPath + "'");
    }
}

void NodeHUD::Prepare()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    if (!object) return;
    if (!uiPointPath.empty() && !uiPoint) uiPoint = object->FindChild(uiPointPath);
    // Emptied first so that a second Prepare does not list the same elements twice.
    hudElements.clear();
    Collect(*object, hudElements);
    // This also drops elements given through AddUiHud, so those must be added after Prepare.
    uiHudElements.clear();
    Node = object->GetComponent<Entities::Node>();
}

void NodeHUD::Initialize()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    if (!object) return;
    // Comes first because the move of screen elements further down needs the interface HUD to
    // exist.
    AnchorInterfaceHud();

    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    const glm::vec3 centerOffset = Node ? Node->GetCenterOffset() : glm::vec3(0.0f);
    for (const std::string& path : huds) {
        // This text is logged as it stands when there is no application; otherwise Instantiate
        // receives the string to report its own reason.
        std::string error = "no application";
        Brasswick::Engine::GameObject* copy = app ? app->Scenes().Instantiate(path, object, &error) : nullptr;
        if (!copy) {
            Brasswick::Engine::Log::Error(object->Name() + ": cannot make HUD element '" + path + "': " + error);
            continue;
        }
        copy->GetTransform().SetLocalPosition(centerOffset);
        auto* element = copy->GetComponent<Cindral::Dungeon::UI::HUDElement>();
        if (!element) {
            // A world HUD template is one element; anything else is a content fault.
            Brasswick::Engine::Log::Error(object->Name() + ": HUD template '" + path + "' has no HUDElement on its root");
            // The unusable copy is removed and the loop goes on, so one bad template does not cost
            // the entity its other elements.
            Brasswick::Engine::GameObject::Destroy(copy);
            continue;
        }
        hudElements.emplace_back(element);
    }
    // Moving before the loop below keeps each element in one list when it is initialised. With
    // world elements A and B, B being a screen label, and C from the interface HUD, the order is
    // A, C, B.
    MoveScreenElementsOnScreen();

    for (const auto* list : {&hudElements, &uiHudElements}) {
        for (const auto& held : *list) {
            if (Cindral::Dungeon::UI::HUDElement* element = held.Get()) element->Initialize();
        }
    }
}

bool NodeHUD::AnchorInterfaceHud()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    Brasswick::Engine::Camera* camera = GetCamera();
    // Leaving here for want of a camera does not set the flag, so Update can try again on a later
    // frame. Once the flag is set, even a failed AddHud is not repeated.
    if (!object || templateHudInUi.empty() || !camera || anchorTried) return false;
    anchorTried = true;
    Brasswick::Engine::GameObject* anchor = uiPoint ? uiPoint.Get() : object;
    Cindral::Dungeon::UI::UIHud* hud = Cindral::Dungeon::UI::UIManager::AddHud(GetContainer(), templateHudInUi, anchor, camera);
    if (!hud) return false;
    uiHud = hud;
    // Stays hidden until Update has checked that the anchor is in view.
    hud->Hide();
    Collect(*hud->GetGameObject(), uiHudElements);
    return true;
}

void NodeHUD::MoveScreenElementsOnScreen()
{
    Cindral::Dungeon::UI::UIHud* hud = uiHud.Get();
    if (!hud) return;
    Brasswick::Engine::GameObject* into = hud->GetGameObject();
    // Survivors go to a second list and replace the first after the loop, so nothing is erased
    // while iterating. Stale references are kept too; other loops skip them.
    std::vector<Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDElement>> kept;
    for (const auto& held : hudElements) {
        Cindral::Dungeon::UI::HUDElement* element = held.Get();
        if (!element || !element->IsScreenElement()) {
            kept.push_back(held);
            continue;
        }
        // Placed as the interface HUD's own children are: at its centre, drawn on its canvas.
        Brasswick::Engine::GameObject* object = element->GetGameObject();
        object->SetParent(into, false);
        // Replaces the centre offset given in Initialize, which was meant for a place under the
        // entity.
        object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        uiHudElements.push_back(held);
    }
    hudElements = std::move(kept);
}

bool NodeHUD::IsInView(const glm::vec3& viewportPoint)
{
    // The edges count as outside, so x = 1.0 fails. The depth test is needed because a point
    // behind the camera can still have x and y in range: (0.5, 0.5, -2) is rejected.
    return viewportPoint.x > 0.0f && viewportPoint.x < 1.0f && viewportPoint.y > 0.0f && viewportPoint.y < 1.0f &&
           viewportPoint.z > 0.0f;
}

void NodeHUD::Update()
{
    // A unit made ready before there was a view to follow (a commander set up on the map before
    // its first battle) gets its interface HUD once the view is there.
    if (!anchorTried && !isDisable && AnchorInterfaceHud()) {
        // Must run before the move below, or the labels it brings over would be initialised a
        // second time.
        for (const auto& held : uiHudElements) {
            if (Cindral::Dungeon::UI::HUDElement* element = held.Get()) element->Initialize();
        }
        // The labels made before there was an anchor were initialised with the world ones.
        MoveScreenElementsOnScreen();
    }
    Cindral::Dungeon::UI::UIHud* hud = uiHud.Get();
    if (!hud || isDisable) return;
    const Brasswick::Engine::Camera* camera = GetCamera();
    if (!camera) return;
    const Brasswick::Engine::GameObject* anchor = uiPoint ? uiPoint.Get() : GetGameObject();
    if (IsInView(camera->WorldToViewportPoint(anchor->GetTransform().Position()))) {
        hud->Show();
    } else {
        hud->Hide();
    }
}

// Only records the element so that GetHud and GetHuds find it; its object is not moved under this
// HUD.
void NodeHUD::AddUiHud(Cindral::Dungeon::UI::HUDElement* element)
{
    if (element) uiHudElements.emplace_back(element);
}

void NodeHUD::Clear()
{
    // Labels moved to the interface HUD are no longer in this list; they were reparented under
    // that HUD's object, which is handed to RemoveHud below.
    for (const auto& held : hudElements) {
        if (Cindral::Dungeon::UI::HUDElement* element = held.Get()) Brasswick::Engine::GameObject::Destroy(element->GetGameObject());
    }
    hudElements.clear();
    if (Cindral::Dungeon::UI::UIHud* hud = uiHud.Get()) {
        Cindral::Dungeon::UI::UIManager::RemoveHud(GetContainer(), hud->GetGameObject());
        uiHudElements.clear();
    }
}

void NodeHUD::SetShown(const std::vector<Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDElement>>& elements, bool shown)
{
    for (const auto& held : elements) {
        if (Cindral::Dungeon::UI::HUDElement* element = held.Get()) element->GetGameObject()->SetActive(shown);
    }
}

// One-way: no method here resets the flag, and both Update and OnEnable test it before showing the
// interface HUD.
void NodeHUD::Disable()
{
    SetShown(hudElements, false);
    if (Cindral::Dungeon::UI::UIHud* hud = uiHud.Get()) hud->Hide();
    isDisable = true;
}

void NodeHUD::OnEnable()
{
    // A disabled HUD stays hidden until the entity goes.
    if (isDisable) return;
    // Shown without a view test; the next Update with a camera hides it again if the anchor is out
    // of view.
    if (Cindral::Dungeon::UI::UIHud* hud = uiHud.Get()) hud->Show();
}

void NodeHUD::OnDisable()
{
    // The interface HUD sits in its container, not under this entity, so it has to be hidden
    // explicitly.
    if (Cindral::Dungeon::UI::UIHud* hud = uiHud.Get()) hud->Hide();
}

void NodeHUD::OnDestroy()
{
    Clear();
}

void NodeHUD::WarnMissingHud(const std::string& typeName) const
{
    // The object may be null, and the warning must still have a name to print.
    const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string("(no object)");
    Brasswick::Engine::Log::Warning(name + " try to get " + typeName + " but the HUD doesn't exist");
}

} // namespace Cindral::Dungeon::Entities
