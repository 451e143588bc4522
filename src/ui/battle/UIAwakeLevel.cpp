/*
 * Draws the mission's gauge as a level number and an animated radial fill, and assigns the
 * modifiers in force to a row of buttons. RefreshGauge picks the fill's target by comparing the
 * gauge's value with the one from the last refresh, then hands the motion to FillTo, whose tween
 * callbacks turn the rotator, drop marks and toggle the start effect. Those callbacks can outlive
 * the component, so they hold ObjectRefs and test them before use. Show clears the old marks
 * before it refreshes.
 */
#include "ui/battle/UIAwakeLevel.h"

#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"
#include "ui/battle/UIBtnAwakeEffect.h"

#include <cmath>
#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Tweens;

namespace {

// A threshold counts as reached a hair before it, so fifths summed in floats are not missed.
constexpr float kMarkTolerance = 1e-4f;
// In parts of a full turn: a fraction under 0.01 counts as empty, and a move must exceed 0.01 to
// show the start effect.
constexpr float kBoundary = 0.01f;

} // namespace

UIAwakeLevel::UIAwakeLevel() = default;
UIAwakeLevel::~UIAwakeLevel() = default;

void UIAwakeLevel::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    labelAwakeLevel = fields.GetString("labelAwakeLevel", labelAwakeLevel);
    imgGauge = fields.GetString("imgGauge", imgGauge);
    goRotator = fields.GetString("goRotator", goRotator);
    goFXStart = fields.GetString("goFXStart", goFXStart);
    goIncreasedContainer = fields.GetString("goIncreasedContainer", goIncreasedContainer);
    prefabFXIncreased = fields.GetString("prefabFXIncreased", prefabFXIncreased);
    // GetStringList takes no fallback here, so the test keeps the current list when the field is
    // absent.
    if (fields.Has("btnAwakeEffects")) btnAwakeEffects = fields.GetStringList("btnAwakeEffects");
}

// prefabFXIncreased is a template, not a child path, so it is not checked here; one that cannot be
// instantiated is reported by DropMark.
void UIAwakeLevel::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "labelAwakeLevel", labelAwakeLevel, "label");
    ChildPath::Check<Image>(fields, owner, "imgGauge", imgGauge, "image");
    ChildPath::CheckObject(fields, owner, "goRotator", goRotator);
    ChildPath::CheckObject(fields, owner, "goFXStart", goFXStart);
    ChildPath::CheckObject(fields, owner, "goIncreasedContainer", goIncreasedContainer);
    for (const std::string& path : btnAwakeEffects) {
        ChildPath::Check<UIBtnAwakeEffect>(fields, owner, "btnAwakeEffects", path, "UIBtnAwakeEffect");
    }
}

// This and the other part lookups search by path on every call and cache nothing, so callers must
// be ready for null.
Brasswick::Engine::Label* UIAwakeLevel::LevelLabel() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), labelAwakeLevel);
}

Image* UIAwakeLevel::Gauge() const { return ChildPath::Find<Image>(*GetGameObject(), imgGauge); }
GameObject* UIAwakeLevel::Rotator() const { return ChildPath::FindObject(*GetGameObject(), goRotator); }
GameObject* UIAwakeLevel::FXStart() const { return ChildPath::FindObject(*GetGameObject(), goFXStart); }
GameObject* UIAwakeLevel::IncreasedContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), goIncreasedContainer);
}

// Paths that find no button are dropped, so a position in the result can differ from the one in
// btnAwakeEffects.
std::vector<UIBtnAwakeEffect*> UIAwakeLevel::EffectButtons() const
{
    std::vector<UIBtnAwakeEffect*> found;
    for (const std::string& path : btnAwakeEffects) {
        if (auto* button = ChildPath::Find<UIBtnAwakeEffect>(*GetGameObject(), path)) found.push_back(button);
    }
    return found;
}

void UIAwakeLevel::Initialize()
{
    if (Brasswick::Engine::Label* label = LevelLabel()) label->SetText("");
    Hide();
}

void UIAwakeLevel::Hide() { GetGameObject()->SetActive(false); }

void UIAwakeLevel::Show()
{
    if (GameObject* marks = IncreasedContainer()) {
        // Backwards, so removing a child cannot shift the ones still to be visited.
        for (std::size_t i = marks->ChildCount(); i > 0; --i) GameObject::Destroy(marks->GetChild(i - 1));
    }
    GetGameObject()->SetActive(true);
    Refresh();
}

void UIAwakeLevel::Refresh()
{
    RefreshGauge();
    RefreshEffects();
}

void UIAwakeLevel::SetFill(float fill) const
{
    if (Image* image = Gauge()) image->SetFillAmount(fill);
}

void UIAwakeLevel::RefreshGauge()
{
    const Exploration::DungeonAwakeGauge* gauge = Exploration::DungeonManager::dungeonAwakeGauge.get();
    const std::int32_t value = gauge ? gauge->GetAwakeValue() : 0;
    const float fraction = gauge ? gauge->GetNormalizedAwakeValue() : 0.0f;
    shownLevel = gauge ? static_cast<int>(gauge->GetCurrentAlarmLevel()) : 0;
    // The goal, not the moving fill: on reaching a new level this is near 0 while the image still
    // runs up to 1.
    shownFill = fraction;
    if (Brasswick::Engine::Label* label = LevelLabel()) label->SetText(std::to_string(shownLevel));
    Image* image = Gauge();
    float target = fraction;
    if (std::fabs(fraction) < kBoundary) {
        if (valueBeforeChange < value) {
            // Onto a new level: the circle completes, then starts empty.
            const std::shared_ptr<Brasswick::Engine::Tween> full = FillTo(1.0f, kFillSeconds, Brasswick::Engine::Ease::InOutExpo);
            // FillTo already uses OnComplete to hide its effect, so the reset goes on OnKill. The
            // ObjectRef covers a component destroyed before then.
            ObjectRef<UIAwakeLevel> self(this);
            full->OnKill([self] {
                if (UIAwakeLevel* alive = self.Get()) alive->SetFill(0.0f);
            });
            // Stored before the early return; otherwise the next refresh at the same value would
            // play the full circle again.
            valueBeforeChange = value;
            return;
        }
        target = 0.0f;
    } else if (value < valueBeforeChange && image && image->FillAmount() < kBoundary) {
        // The fall crossed a boundary: the fill runs down from full.
        image->SetFillAmount(1.0f);
    }
    // After a fall that found the image empty, with the fraction now at 0.8, the fill has just
    // been set to 1 and runs down to 0.8.
    FillTo(target, kFillSeconds, Brasswick::Engine::Ease::InOutExpo);
    valueBeforeChange = value;
}

void UIAwakeLevel::DropMark(float threshold) const
{
    GameObject* container = IncreasedContainer();
    auto* app = Brasswick::Engine::Application::Current();
    if (!container || prefabFXIncreased.empty() || !app) return;
    std::string error;
    GameObject* mark = app->Scenes().Instantiate(prefabFXIncreased, container, &error);
    if (!mark) {
        Brasswick::Engine::Log::Warning("[UIAwakeLevel] '" + GetGameObject()->Name() + "': the prefabFXIncreased \"" +
                                        prefabFXIncreased + "\" gives nothing (" + error + ")");
        return;
    }
    // Turned to the start of the step just passed: the mark for 0.2 stands at 0 degrees, the one
    // for 0.6 at -144.
    mark->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, (threshold - kMarkStep) * -360.0f});
}

std::shared_ptr<Brasswick::Engine::Tween> UIAwakeLevel::FillTo(float target, float duration, Brasswick::Engine::Ease ease)
{
    Image* image = Gauge();
    // RefreshGauge calls OnKill on the result unchecked, so a missing image must still yield a
    // tween object.
    if (!image) return Tweens::Empty();
    // SetTarget below ties each tween to the image, which lets this stop a running fill; two at
    // once would fight over the same amount.
    Tweens::KillByTarget(image);
    // Shared by the start and update callbacks. Marks count from the fill at this moment: going
    // from 0.3 to 0.8 drops them at 0.5 and 0.7. A falling fill stays below its start plus 0.2 and
    // drops none.
    const auto threshold = std::make_shared<float>(image->FillAmount());
    ObjectRef<UIAwakeLevel> self(this);
    ObjectRef<Image> fill(image);
    auto tween = Tweens::To<float>([fill] { return fill ? fill->FillAmount() : 0.0f; },
                                   [fill](const float& value) {
                                       if (Image* alive = fill.Get()) alive->SetFillAmount(value);
                                   },
                                   target, duration);
    tween->SetEase(ease).SetTarget(image);
    // Until one step is added here, the threshold equals the starting fill and would count as
    // reached at once.
    tween->OnStart([self, fill, threshold, target] {
        UIAwakeLevel* alive = self.Get();
        if (!alive || !fill) return;
        if (GameObject* fx = alive->FXStart()) {
            if (std::fabs(target - fill->FillAmount()) > kBoundary) fx->SetActive(true);
        }
        *threshold += kMarkStep;
    });
    tween->OnUpdate([self, fill, threshold] {
        UIAwakeLevel* alive = self.Get();
        if (!alive || !fill) return;
        const float now = fill->FillAmount();
        if (GameObject* rotator = alive->Rotator()) rotator->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, now * -360.0f});
        // A long frame or a fast fill may pass several fifths at once: one mark for each.
        while (now >= *threshold - kMarkTolerance) {
            alive->DropMark(*threshold);
            *threshold += kMarkStep;
        }
    });
    tween->OnComplete([self] {
        UIAwakeLevel* alive = self.Get();
        if (GameObject* fx = alive ? alive->FXStart() : nullptr) fx->SetActive(false);
    });
    return tween;
}

void UIAwakeLevel::RefreshEffects()
{
    const auto& modifiers = Exploration::DungeonManager::GetModifiers();
    std::size_t index = 0;
    for (UIBtnAwakeEffect* button : EffectButtons()) {
        // Modifiers go to the found buttons in order: with two modifiers and four buttons the last
        // two are switched off, and modifiers beyond the last button are not shown.
        const auto* modifier = index < modifiers.size() ? modifiers[index].get() : nullptr;
        ++index;
        button->GetGameObject()->SetActive(modifier != nullptr);
        if (!modifier) continue;
        if (modifier->description.empty() || modifier->icon.empty()) {
            Brasswick::Engine::Log::Warning("[UIAwakeLevel] the modifier \"" + modifier->name + "\" has no " +
                                            (modifier->description.empty() ? "description" : "icon") +
                                            "; its button shows what it has");
        }
        // An empty list also clears the text of a modifier shown here earlier.
        button->SetDescription(modifier->description.empty()
                                   ? std::vector<std::string>{}
                                   : std::vector<std::string>{Boot::I2LocalizationManager::TranslateAndFormat(modifier->description)});
        Image* icon = button->icon.AtPathIfAny(*button);
        // Without an icon the button keeps its back and its description, not a blank square.
        if (icon) {
            if (!modifier->icon.empty()) icon->SetSpriteByName(modifier->icon);
            icon->GetGameObject()->SetActive(!modifier->icon.empty());
        }
    }
}

bool UIAwakeLevel::IsShown() const { return GetGameObject()->ActiveSelf(); }

} // namespace Cindral::Dungeon::UI
