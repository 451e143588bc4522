/*
 * Keeps one report line for an enemy kind and updates it kill by kill. Each kill takes two calls
 * in order: Populate raises the count and writes the portrait and text while the container is
 * hidden, then Show reveals it, picks the animation from that count and retargets the currency
 * counter. Awake must have stored the label's resting colour before the first pulse turns it
 * green.
 */
#include "hub/UIStarholdEndMissionVexilItem.h"

#include "entities/EntityControllableDataBase.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/UIStarholdCostHandler.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/GameplayConfig.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::Ease;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LoopType;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Tweens;

namespace {
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
}

GameObject* UIStarholdEndMissionVexilItem::Container() const { return ChildPath::FindObject(*GetGameObject(), container); }

Brasswick::Engine::Image* UIStarholdEndMissionVexilItem::Portrait() const
{
    return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), portrait);
}

Brasswick::Engine::Label* UIStarholdEndMissionVexilItem::NbKilled() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), nbKilled);
}

UIStarholdCostHandler* UIStarholdEndMissionVexilItem::CostHandler() const
{
    return ChildPath::Find<UIStarholdCostHandler>(*GetGameObject(), costHandler);
}

void UIStarholdEndMissionVexilItem::Awake()
{
    // Read once, before any flash: taken during a pulse, the resting colour would be a shade of
    // green.
    if (auto* label = NbKilled()) nbKilledColor = label->GetColor();
}

int UIStarholdEndMissionVexilItem::Counter() const
{
    const auto* counter = CostHandler();
    // Reads the amount held by the counter instead of working it out again, so it is 0 when the
    // counter is not found.
    return counter ? counter->cost : 0;
}

void UIStarholdEndMissionVexilItem::Populate(const Dungeon::Entities::EntityControllableDataBase* definition, TYPE kind)
{
    type = kind;
    // Hidden on each call, also for later kills and before the definition is checked, so a Show
    // with a definition has to follow for the line to be seen again.
    if (GameObject* shown = Container()) shown->SetActive(false);
    if (!definition) return;
    // Raised before the text is formatted and before Show reads it, so the first kill is seen as 1
    // in both places.
    ++nbKilledValue;
    if (auto* image = Portrait()) {
        image->SetSpriteByName(definition->sprAvatar);
        image->SetMaterialName(definition->matAvatar);
    }
    if (auto* label = NbKilled()) label->SetText(Boot::I2LocalizationManager::TranslateAndFormat(kTermKilled, {nbKilledValue}));
}

void UIStarholdEndMissionVexilItem::Show(const Dungeon::Entities::EntityControllableDataBase* definition)
{
    // Guards against a Show with no counted kill before it, which would reveal an empty line.
    if (!definition || nbKilledValue < 1) return;
    if (GameObject* shown = Container()) shown->SetActive(true);
    // A count of 1 pops the whole container in; from 2 on only the label pulses, as the line is
    // already known to the player.
    if (nbKilledValue < 2) {
        Pop();
    } else {
        Pulse();
    }
    if (auto* counter = CostHandler()) {
        // The bonus is asked for with all kills so far, so the counter's target is the running
        // total of the kind and not the pay for the latest kill.
        counter->Initialize(Boot::GameplayConfig::GetVexilKilledBonus(definition->GetResourceEndMissionScore(), nbKilledValue),
                            false, true, false, true, kSoundCount);
    }
}

void UIStarholdEndMissionVexilItem::Pop() const
{
    GameObject* shown = Container();
    if (!shown) return;
    auto& transform = shown->GetTransform();
    // Starts enlarged and settles: the container goes from 1.25 to its normal scale of 1 in a
    // quarter of a second.
    transform.SetLocalScale({kPopScale, kPopScale, kPopScale});
    Tweens::KillByTarget(&transform);
    Tweens::Scale(transform, 1.0f, kSeconds);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundShow);
}

void UIStarholdEndMissionVexilItem::Pulse() const
{
    auto* label = NbKilled();
    if (!label) return;
    // A kill that comes before the last pulse has ended starts from rest, not from where that
    // pulse was cut: otherwise the count would stay enlarged and green.
    auto& transform = label->GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Two yoyo loops go out and back, from 1 to 1.5 and again to 1, a quarter of a second each
    // way. An odd number of loops would leave the label enlarged.
    Tweens::Scale(transform, kPulseScale, kSeconds)
        ->SetEase(Ease::OutExpo)
        .SetLoops(2, LoopType::Yoyo)
        .OnStart([object = ObjectRef<GameObject>(GetGameObject())] {
            // The callback runs from the tween and not from this call, so the item is checked for
            // being alive before the sound is played on it.
            if (GameObject* alive = object.Get()) Scene::FmodExtensions::SafePlayOneShot(alive, kSoundMore);
        });
    // The colour tween is keyed by the label and the scale tween by its transform, so each can be
    // stopped without touching the other.
    Tweens::KillByTarget(label);
    label->SetColor(nbKilledColor);
    const ObjectRef<Brasswick::Engine::Label> held(label);
    // Follows the same out and back timing as the scale, so the count is greenest when it is
    // largest.
    Tweens::To<Color>([held] { return held ? held.Get()->GetColor() : kGreen; },
                      [held](const Color& value) {
                          if (auto* alive = held.Get()) alive->SetColor(value);
                      },
                      kGreen, kSeconds)
        ->SetEase(Ease::OutExpo)
        .SetLoops(2, LoopType::Yoyo)
        .SetTarget(label);
}

void UIStarholdEndMissionVexilItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    container = fields.GetString("container", container);
    costHandler = fields.GetString("costHandler", costHandler);
    portrait = fields.GetString("portrait", portrait);
    nbKilled = fields.GetString("nbKilled", nbKilled);
    // The portrait and the count label may be left empty; the code above checks both before use.
    if (container.empty()) fields.Fail("container", "names no object; a report item needs its visible part");
    if (costHandler.empty()) fields.Fail("costHandler", "names no counter; a report item needs one");
}

void UIStarholdEndMissionVexilItem::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "container", container);
    ChildPath::Check<UIStarholdCostHandler>(fields, *GetGameObject(), "costHandler", costHandler, "UIStarholdCostHandler");
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "portrait", portrait, "Image");
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "nbKilled", nbKilled, "Label");
}

} // namespace Cindral::Hub
