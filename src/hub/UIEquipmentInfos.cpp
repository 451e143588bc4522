/*
 * Shows a tooltip for one equipment asset. Showing it activates the object, optionally places it,
 * rebuilds its contents from a run-time copy of the asset, then starts the display routine and
 * plays the opening sound. Child widgets are found by path at each use instead of being cached, so
 * each use checks for null and a missing widget just drops its part. The copy is held in a member
 * because the skill blocks depend on it after the fill has returned.
 */
#include "hub/UIEquipmentInfos.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourDescription.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentInstance.h"
#include "data/ISkill.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/EntityEmpty.h"
#include "hub/UIEquipmentInfosSkill.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/render/Material.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IUIInputSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"

#include <glm/gtc/quaternion.hpp>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::RectTransform;

// An empty term gives empty text without asking the localization manager, which lets callers test
// the result for emptiness.
std::string Translated(const std::string& term)
{
    return term.empty() ? std::string() : Boot::I2LocalizationManager::TranslateAndFormat(term);
}

// Resets an object relative to its parent. A RectTransform is positioned through its anchors, so
// its anchored position is zeroed; other objects get a zero local position.
void AtCentre(GameObject& object)
{
    Brasswick::Engine::Transform& transform = object.GetTransform();
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition3D(glm::vec3(0.0f));
    } else {
        transform.SetLocalPosition(glm::vec3(0.0f));
    }
}

} // namespace

Label* UIEquipmentInfos::TxtEquipmentName() const { return ChildPath::Find<Label>(*GetGameObject(), txtEquipmentName); }
Label* UIEquipmentInfos::TxtItemDescription() const { return ChildPath::Find<Label>(*GetGameObject(), txtItemDescription); }
GameObject* UIEquipmentInfos::Content() const { return ChildPath::FindObject(*GetGameObject(), content); }
Image* UIEquipmentInfos::ImgBg() const { return ChildPath::Find<Image>(*GetGameObject(), imgBg); }
UIStarholdForgewrightCustomizationGauge* UIEquipmentInfos::CustomizationGauge() const
{
    return ChildPath::Find<UIStarholdForgewrightCustomizationGauge>(*GetGameObject(), customizationGauge);
}

// Both sides need a RectTransform for the rect-to-rect parenting; otherwise the plain transforms
// are joined. The reset comes last because its values are relative to the new parent. A null
// parent skips the move but still resets.
void UIEquipmentInfos::Init(Brasswick::Engine::Transform* parent)
{
    if (parent) {
        auto* rect = GetGameObject()->GetComponent<RectTransform>();
        auto* parentRect = parent->GetGameObject()->GetComponent<RectTransform>();
        if (rect && parentRect) {
            rect->SetParent(parentRect, false);
        } else {
            GetGameObject()->GetTransform().SetParent(parent, false);
        }
    }
    AtCentre(*GetGameObject());
}

// Content is switched off along with the tooltip itself, so showing it again has to switch both
// back on, as Show does.
void UIEquipmentInfos::Hide()
{
    if (GameObject* blocks = Content()) blocks->SetActive(false);
    GetGameObject()->SetActive(false);
}

// Placement runs before the fill, so when Place works from the tooltip's own rectangle it reads
// the one from before the new contents.
void UIEquipmentInfos::Show(const std::shared_ptr<Dungeon::Data::Equipment>& equipment, bool autoPosition)
{
    GetGameObject()->SetActive(true);
    if (autoPosition) Place();
    if (GameObject* blocks = Content()) blocks->SetActive(true);
    SetEquipment(equipment);
    Display();
}

// Picks a reference point, finds the screen quarter it lies in, and sets anchors and pivot to
// match. On a 1920 by 1080 screen the point (1500, 200) gives right = 1 and top = 0, so the anchor
// is (0, 0) and the pivot (1, 0): the tooltip's lower right corner sits on its parent's lower left
// corner.
void UIEquipmentInfos::Place()
{
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    glm::vec2 point(0.0f);
    const Brasswick::Engine::Canvas* canvas = GetGameObject()->GetComponentInParent<Brasswick::Engine::Canvas>();
    const bool throughCamera = canvas && canvas->GetRenderMode() != Brasswick::Engine::Canvas::RenderMode::ScreenSpaceOverlay;
    // Under a canvas that is not a screen overlay, the tooltip's own centre on screen is the
    // reference. Without a canvas, or under an overlay, the pointer is used; with no input source
    // either, the point stays (0, 0) and counts as lower left.
    if (throughCamera) {
        point = rect->ScreenRect().Center();
    } else if (auto* events = Brasswick::Engine::EventSystem::Current()) {
        // The pointer the interface answers (the player's devices, or a script when headless).
        point = events->Input().PointerPosition();
    } else if (const auto* input = Brasswick::Engine::InputSystem::Current()) {
        point = input->GetMouse().Position();
    }
    // The comparison is strict, so a point exactly on the middle counts as left or lower.
    const float right = point.x > static_cast<float>(Brasswick::Engine::Screen::Width()) * 0.5f ? 1.0f : 0.0f;
    const float top = point.y > static_cast<float>(Brasswick::Engine::Screen::Height()) * 0.5f ? 1.0f : 0.0f;
    // On the right half it hangs to the left of its parent; in the upper half it hangs down.
    const float anchorX = right > 0.0f ? 0.0f : 1.0f;
    // The horizontal pivot is the opposite of the anchor. With the zero offset below, this puts
    // the tooltip's near edge on the parent's edge and keeps it from covering the parent.
    const float pivotX = right > 0.0f ? 1.0f : 0.0f;
    rect->SetAnchorMin({anchorX, top});
    rect->SetAnchorMax({anchorX, top});
    rect->SetPivot({pivotX, top});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void UIEquipmentInfos::Display()
{
    StartRoutine(DisplayDelayed());
    Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), openObjectEvent);
}

// Nothing here suspends, so once started the routine runs to its end in one go. The co_return is
// what makes the function a coroutine; without it, it would have to build and return a Routine
// itself.
Brasswick::Engine::Routine UIEquipmentInfos::DisplayDelayed()
{
    if (GameObject* blocks = Content()) blocks->SetActive(true);
    if (Image* background = ImgBg()) background->GetMaterial().SetFloat("_transition", 1.0f);
    co_return;
}

// Gives null when there is no application, no content object or no template name, or when
// instantiation fails, so callers test the result before filling it.
UIEquipmentInfosSkill* UIEquipmentInfos::NewBlock()
{
    auto* app = Brasswick::Engine::Application::Current();
    GameObject* parent = Content();
    if (!app || !parent || prEquipmentInfosSkill.empty()) return nullptr;
    GameObject* made = app->Scenes().Instantiate(prEquipmentInfosSkill, parent);
    if (!made) return nullptr;
    AtCentre(*made);
    return made->GetComponent<UIEquipmentInfosSkill>();
}

// Clears the old blocks and texts first, then fills from a new copy: name, description, one block
// for the joined description lines, the gauge, and one block per additional skill. The blocks are
// created in that order under the content object.
void UIEquipmentInfos::SetEquipment(const std::shared_ptr<Dungeon::Data::Equipment>& equipment)
{
    if (GameObject* blocks = Content()) {
        for (UIEquipmentInfosSkill* block : blocks->GetComponentsInChildren<UIEquipmentInfosSkill>(true)) {
            block->GetGameObject()->SetActive(false);
            // Destruction can stay pending for a while, so each old block is hidden and detached
            // first. It is then already out of the content object when the new blocks are added.
            block->GetGameObject()->SetParent(nullptr, false);
            GameObject::Destroy(block->GetGameObject());
        }
    }
    Label* name = TxtEquipmentName();
    Label* description = TxtItemDescription();
    // Both texts are emptied before any early exit, so a null asset or an item without a
    // description behaviour does not keep the previous item's words.
    if (name) name->SetLocalizedText("");
    if (description) description->SetLocalizedText("");
    if (!equipment) {
        shown.reset();
        return;
    }

    // A private copy: the blocks' skills point at it, and it lives until the next fill.
    auto made = std::make_shared<Dungeon::Data::EquipmentInstance>(equipment, false);
    // No real entity is passed in, so the copy and, further down, its skills are initialized with
    // the same EntityEmpty::blank. This comes before any behaviour is read from the copy.
    made->Initialize(&EntityEmpty::blank);
    shown = made;
    if (const auto about = shown->Get<Dungeon::Data::EquipmentBehaviourDescription>()) {
        if (name) name->SetLocalizedText(Translated(about->equipmentName));
        const std::string said = Translated(about->equipmentDescription);
        if (description) {
            description->SetLocalizedText(said);
            // An empty description hides the label's object, and a later item with text shows it
            // again.
            description->GetGameObject()->SetActive(!said.empty());
        }
        std::string lines;
        bool any = false;
        // The flag records that a line was seen, not that it had text, so a null line still keeps
        // its row: "A", null, "B" becomes "A", an empty row, "B". With no lines at all, no block
        // is made.
        for (const auto& line : about->GetDescription()) {
            if (any) lines += "\n";
            if (line) lines += Brasswick::Localization::ILocalizableExtensions::Translate(*line);
            any = true;
        }
        if (any) {
            if (UIEquipmentInfosSkill* block = NewBlock()) block->SetEquipment(lines);
        }
    }
    // The plug cost in energy cells, for a commander's part only.
    const auto model = shown->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>();
    if (UIStarholdForgewrightCustomizationGauge* gauge = CustomizationGauge()) {
        gauge->GetGameObject()->SetActive(model != nullptr);
        if (model) gauge->Populate(model->GetPlugCost());
    }
    // Each skill is initialized with the copy as its owner before its block reads it. The
    // initialization happens even when no block could be made.
    for (const auto& skill : shown->GetAdditionalSkills()) {
        if (!skill) continue;
        UIEquipmentInfosSkill* block = NewBlock();
        skill->Initialize(shown.get(), &EntityEmpty::blank);
        if (block) block->SetSkill(*skill);
    }
}

// Escape closes the tooltip. It is polled in each update, and without an input system nothing
// happens.
void UIEquipmentInfos::Update()
{
    const auto* input = Brasswick::Engine::InputSystem::Current();
    if (input && input->GetKeyboard().GetKeyDown(Brasswick::Engine::KeyCode::Escape)) Hide();
}

// Covers a tooltip switched off from outside: its content is switched off too, leaving the same
// state as a direct Hide.
void UIEquipmentInfos::OnDisable() { Hide(); }

void UIEquipmentInfos::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The current value goes in as the fallback for each field. Only the first pair spells out its
    // type; the other entries take theirs from it.
    for (auto [name, value] : {std::pair<const char*, std::string*>{"txtEquipmentName", &txtEquipmentName},
                               {"txtItemDescription", &txtItemDescription},
                               {"content", &content},
                               {"imgBg", &imgBg},
                               {"customizationGauge", &customizationGauge},
                               {"openObjectEvent", &openObjectEvent},
                               {"openWeaponEvent", &openWeaponEvent}}) {
        *value = fields.GetString(name, *value);
    }
    prEquipmentInfosSkill = fields.GetString("prEquipmentInfosSkill", prEquipmentInfosSkill);
    // The template is required only when one is named. An empty name is accepted, and NewBlock
    // then makes no blocks.
    if (!prEquipmentInfosSkill.empty()) fields.RequireTemplate("prEquipmentInfosSkill", prEquipmentInfosSkill);
}

// Each path is checked against the type its accessor looks up, so a change to an accessor's type
// has to be made here as well.
void UIEquipmentInfos::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Label>(fields, owner, "txtEquipmentName", txtEquipmentName, "Label");
    ChildPath::Check<Label>(fields, owner, "txtItemDescription", txtItemDescription, "Label");
    ChildPath::CheckObject(fields, owner, "content", content);
    ChildPath::Check<Image>(fields, owner, "imgBg", imgBg, "Image");
    ChildPath::Check<UIStarholdForgewrightCustomizationGauge>(fields, owner, "customizationGauge", customizationGauge,
                                                              "UIStarholdForgewrightCustomizationGauge");
}

} // namespace Cindral::Hub
