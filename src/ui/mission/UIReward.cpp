/*
 * Fills a reward item: it switches on the container for a kind of reward, writes its label or
 * picture, and stores the description shown on hover. Setup maps a mission reward to the matching
 * SetReward methods, which can also be called directly. They reach the template's parts through
 * Part, which is silent when a part is missing, or Need, which logs a warning. Show and Hide work
 * on the outer container and the fx part. The SetReward methods don't switch off a container shown
 * earlier, and the last one that finds its data decides the description.
 */
#include "ui/mission/UIReward.h"

#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/ForgewrightInfo.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardData.h"
#include "hub/MissionRewardForgewright.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIBlueprint.h"
#include "hub/UILibrary.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Touchscreen.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIParticleAttractor.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UIParticleReceiver.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::Log;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::RectTransform;
using Brasswick::Engine::Transform;
using Brasswick::Engine::Tweens;
using Boot::I2LocalizationManager;
using Field = UIReward::Field;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Show starts its parts 50 units to the right of their resting place, which is (0, 0).
constexpr glm::vec2 kSlideFrom{50.0f, 0.0f};
constexpr glm::vec2 kLifeBarPosition{0.0f, 6.0f};

// What each field names, for the load checks.
using FieldInfo = ChildPath::Field;

// Indexed by UIReward::Field, so the entries must stay in the order of that enum. Those made with
// Holding also name the component that the part carries.
constexpr FieldInfo kFields[] = {
    {"fx"},
    {"fxAttractor"},
    ChildPath::Holding<Brasswick::Engine::UIParticleAttractor>("particleAttractor", "UIParticleAttractor"),
    {"container"},
    {"rwdNoctrineContainer"},
    ChildPath::Holding<Label>("rwdNoctrineLabel", "Label"),
    {"rwdHealContainer"},
    ChildPath::Holding<Image>("rwdHealPortrait", "Image"),
    ChildPath::Holding<Label>("rwdHealLabel", "Label"),
    {"rwdHealAllContainer"},
    ChildPath::Holding<Label>("rwdHealAllLabel", "Label"),
    {"rwdDamageContainer"},
    ChildPath::Holding<Image>("rwdDamagePortrait", "Image"),
    ChildPath::Holding<Label>("rwdDamageLabel", "Label"),
    {"rwdDamageAllContainer"},
    ChildPath::Holding<Label>("rwdDamageAllLabel", "Label"),
    {"rwdCognitionContainer"},
    ChildPath::Holding<Label>("rwdCognitionLabel", "Label"),
    {"rwdAwakeningContainer"},
    ChildPath::Holding<Label>("rwdAwakeningRiseLabel", "Label"),
    ChildPath::Holding<Label>("rwdAwakeningDownLabel", "Label"),
    {"rwdAwakeningResetContainer"},
    ChildPath::Holding<Label>("rwdAwakeningResetLabel", "Label"),
    {"rwdInitiativeContainer"},
    ChildPath::Holding<Label>("rwdInitiativeLabel", "Label"),
    {"rwdBlueprintContainer"},
    ChildPath::Holding<Hub::UIBlueprint>("rwdBlueprint", "UIBlueprint"),
    ChildPath::Holding<Label>("rwdBlueprintLabel", "Label"),
    {"rwdCartographyContainer"},
    ChildPath::Holding<Label>("rwdCartographyLabel", "Label"),
    {"rwdCanticleContainer"},
    ChildPath::Holding<Image>("rwdCanticleIcon", "Image"),
    ChildPath::Holding<Label>("rwdCanticleLabel", "Label"),
    {"rwdTargetKillContainer"},
    ChildPath::Holding<Label>("rwdTargetKillLabel", "Label"),
    ChildPath::Holding<Image>("rwdTargetKillImage", "Image"),
    {"rwdForgewrightContainer"},
    ChildPath::Holding<Image>("rwdForgewrightPortrait", "Image"),
    {"rwdTroopContainer"},
    ChildPath::Holding<Image>("rwdTroopPortrait", "Image"),
    {"rwdShipSkillContainer"},
    ChildPath::Holding<Image>("rwdShipSkillIcon", "Image"),
    {"rwdObjectiveUpdateContainer"},
    {"rwdPositionUpdateContainer"},
    ChildPath::Holding<HUDTextInfo>("hudTextInfo", "HUDTextInfo"),
    {"gamepadButton"},
};
// A field added to the enum but not to the table, or the reverse, stops the build; two entries in
// swapped order don't.
static_assert(std::size(kFields) == static_cast<std::size_t>(Field::COUNT));

const FieldInfo& Info(Field field)
{
    return kFields[static_cast<std::size_t>(field)];
}

std::string Translate(std::string_view term)
{
    return I2LocalizationManager::TranslateAndFormat(term);
}

// Accepts null, so that callers can pass on the result of Part or Need directly.
void SetActive(GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// A portrait from content names: the sprite and the material it is drawn with.
void SetPicture(Image* image, const std::string& sprite, const std::string& material)
{
    if (!image) return;
    image->SetSpriteByName(sprite);
    image->SetMaterialName(material);
}

} // namespace

// Uses Part, so a template without these parts is hidden without a warning. The containers of the
// separate reward kinds keep their state.
void UIReward::Hide()
{
    SetActive(Part(Field::container), false);
    SetActive(Part(Field::fx), false);
}

void UIReward::Show()
{
    if (GameObject* container = Need(Field::container)) {
        container->SetActive(true);
        Slide(Field::container);
    }
    if (GameObject* fx = Need(Field::fx)) {
        fx->SetActive(true);
        Slide(Field::fx);
    }
    auto* attractor = Part<Brasswick::Engine::UIParticleAttractor>(Field::particleAttractor);
    // Within this class it is SetRewardNoctrine that gives the attractor a target. An item without
    // one is done after the slides, with no particles and no sound.
    Transform* target = attractor ? attractor->GetTarget() : nullptr;
    if (!target) return;
    SetActive(Need(Field::fxAttractor), true);
    // The target's object may carry no receiver; the emitter and the sound still start in that
    // case.
    if (auto* receiver = target->GetGameObject()->GetComponent<UIParticleReceiver>()) receiver->StartEffect();
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundData);
}

void UIReward::Slide(Field field) const
{
    auto* rect = Part<RectTransform>(field);
    if (!rect) return;
    Transform* key = &rect->GetGameObject()->GetTransform();
    // A slide still running from an earlier Show is ended first, or two tweens would write the
    // same position. The transform is the key for this because it is also the target set on the
    // tween below.
    Tweens::KillByTarget(key);
    rect->SetAnchoredPosition(kSlideFrom);
    // The callbacks run in later frames, when the object may be gone, so they hold a checked
    // reference instead of the raw pointer.
    const ObjectRef<RectTransform> held(rect);
    Tweens::To<glm::vec2>([held] { return held ? held.Get()->AnchoredPosition() : glm::vec2(0.0f); },
                          [held](const glm::vec2& value) {
                              if (RectTransform* alive = held.Get()) alive->SetAnchoredPosition(value);
                          },
                          glm::vec2(0.0f), SLIDE_SECONDS)
        ->SetTarget(key);
}

void UIReward::SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* context)
{
    if (auto* constraint = Part<Brasswick::UI::UiButtonConstraintContext>(Field::gamepadButton)) {
        constraint->SetGameContext(context);
    }
}

// Null is ignored and leaves the item as it was. The display flag matters to the currency kind,
// where it decides whether the particles start right away.
void UIReward::Setup(const Hub::MissionReward* reward, bool display)
{
    if (!reward) return;
    // Each kind is tested on its own, as a reward could be more than one.
    if (const auto* blueprint = dynamic_cast<const Hub::MissionRewardBlueprint*>(reward)) {
        SetRewardBlueprint(blueprint->GetBlueprint());
    }
    if (const auto* data = dynamic_cast<const Hub::MissionRewardData*>(reward)) {
        SetRewardNoctrine(data->GetQuantity(true), display);
    }
    if (const auto* shipSkill = dynamic_cast<const Hub::MissionRewardShipSkill*>(reward)) {
        SetRewardShipSkill(shipSkill->GetShipSkill());
    }
    if (const auto* commander = dynamic_cast<const Hub::MissionRewardForgewright*>(reward)) {
        SetRewardForgewright(commander->forgewrightDataBase);
    }
    if (const auto* troop = dynamic_cast<const Hub::MissionRewardTroop*>(reward)) {
        SetRewardTroop(troop->GetTroopBlueprint());
    }
    // Filling the item leaves the fx off, so a caller that wants it visible calls Show after
    // Setup.
    SetActive(Part(Field::fx), false);
}

void UIReward::SetRewardNoctrine(int value, bool display)
{
    ShowContainer(Field::rwdNoctrineContainer);
    // A negative amount is written in red: -5 comes out red, 0 and 5 white.
    SetLabel(Field::rwdNoctrineLabel, I2LocalizationManager::TranslateAndFormat("UI/RwdDataLabel", {value}), value < 0);
    hoverText = Translate("UI/RwdDataDescription");
    UIParticleReceiver* receiver = UIParticleReceiver::Find();
    // The label and the description are complete by now. The rest is the particle flight, which is
    // skipped when it isn't asked for or when there is no receiver.
    if (!display || !receiver) return;
    auto* attractor = Need<Brasswick::Engine::UIParticleAttractor>(Field::particleAttractor);
    if (!attractor) return;
    attractor->SetTarget(&receiver->GetGameObject()->GetTransform());
    // Reading the target back makes sure there is something to fly to before the emitter is
    // switched on.
    if (!attractor->GetTarget()) return;
    SetActive(Need(Field::fxAttractor), true);
    receiver->StartEffect();
    Scene::FmodExtensions::SafePlayOneShot(receiver->GetGameObject(), kSoundData);
}

// A null unit still gives the label and the description; SetUnit then leaves the portrait as it is
// and puts no values in the life bar.
void UIReward::SetRewardHeal(int value, Entities::INodeControllable* unit)
{
    ShowContainer(Field::rwdHealContainer);
    SetLabel(Field::rwdHealLabel, I2LocalizationManager::TranslateAndFormat("UI/RwdHealLabel", {value}));
    hoverText = I2LocalizationManager::TranslateAndFormat("UI/RwdHealDescription", {std::string(), value});
    SetUnit(Field::rwdHealContainer, Field::rwdHealPortrait, healLife, unit);
}

void UIReward::SetRewardHealAll(int value)
{
    ShowContainer(Field::rwdHealAllContainer);
    SetLabel(Field::rwdHealAllLabel, I2LocalizationManager::TranslateAndFormat("UI/RwdHealAllLabel", {value}));
    hoverText = I2LocalizationManager::TranslateAndFormat("UI/RwdHealAllDescription", {value});
}

// Takes the same path as SetRewardHeal with a container, portrait and life bar of its own; the
// label is red whatever the sign of the value.
void UIReward::SetRewardDamage(int value, Entities::INodeControllable* unit)
{
    ShowContainer(Field::rwdDamageContainer);
    SetLabel(Field::rwdDamageLabel, I2LocalizationManager::TranslateAndFormat("UI/RwdDamageLabel", {value}), true);
    hoverText = I2LocalizationManager::TranslateAndFormat("UI/RwdDamageDescription", {std::string(), value});
    SetUnit(Field::rwdDamageContainer, Field::rwdDamagePortrait, damageLife, unit);
}

void UIReward::SetRewardDamageAll(int value)
{
    ShowContainer(Field::rwdDamageAllContainer);
    SetLabel(Field::rwdDamageAllLabel, I2LocalizationManager::TranslateAndFormat("UI/RwdDamageAllLabel", {value}), true);
    hoverText = I2LocalizationManager::TranslateAndFormat("UI/RwdDamageAllDescription", {value});
}

// The malus flag picks the lose texts and the red label. The value is passed on as given, so 3
// with malus stays 3 and isn't negated.
void UIReward::SetRewardCognition(int value, bool malus)
{
    ShowContainer(Field::rwdCognitionContainer);
    SetLabel(Field::rwdCognitionLabel,
             I2LocalizationManager::TranslateAndFormat(malus ? "UI/RwdCognitionLoseLabel" : "UI/RwdCognitionGainLabel", {value}),
             malus);
    hoverText = Translate(malus ? "UI/RwdCognitionLoseDescription" : "UI/RwdCognitionGainDescription");
}

void UIReward::SetRewardAwakening(int value, bool malus)
{
    ShowContainer(Field::rwdAwakeningContainer);
    // Two labels share this container. With malus the rise label is shown and the down label is
    // switched off, so an item filled twice doesn't show both. The call below passes no colour
    // flag, so each label keeps the colour it has.
    const Field shown = malus ? Field::rwdAwakeningRiseLabel : Field::rwdAwakeningDownLabel;
    const Field other = malus ? Field::rwdAwakeningDownLabel : Field::rwdAwakeningRiseLabel;
    SetActive(Part(other), false);
    SetActive(Need(shown), true);
    SetLabel(shown, I2LocalizationManager::TranslateAndFormat(
                        malus ? "UI/RwdAwakeningIncreaseLabel" : "UI/RwdAwakeningDecreaseLabel", {value}));
    hoverText = I2LocalizationManager::TranslateAndFormat(
        malus ? "UI/RwdAwakeningIncreaseDescription" : "UI/RwdAwakeningDecreaseDescription", {value});
}

void UIReward::SetRewardAwakeningReset()
{
    ShowContainer(Field::rwdAwakeningResetContainer);
    SetLabel(Field::rwdAwakeningResetLabel, Translate("UI/RwdAwakeningResetLabel"));
    hoverText = Translate("UI/RwdAwakeningResetDescription");
}

// The amount isn't used: the texts tell the direction, and malus means an increase.
void UIReward::SetRewardInitiative(int /*value*/, bool malus)
{
    ShowContainer(Field::rwdInitiativeContainer);
    SetLabel(Field::rwdInitiativeLabel, Translate(malus ? "UI/RwdInitiativeIncreaseLabel" : "UI/RwdInitiativeDecreaseLabel"),
             malus);
    hoverText = Translate(malus ? "UI/RwdInitiativeIncreaseDescription" : "UI/RwdInitiativeDecreaseDescription");
}

void UIReward::SetRewardBlueprint(const std::shared_ptr<Hub::Blueprint>& blueprint)
{
    if (!blueprint) return;
    ShowContainer(Field::rwdBlueprintContainer);
    if (auto* tile = Need<Hub::UIBlueprint>(Field::rwdBlueprint)) {
        // Set before Initialize, so that the tile's setup can take it into account.
        tile->forceUnlock = true;
        tile->Initialize(blueprint);
    }
    SetLabel(Field::rwdBlueprintLabel, Translate("UI/RwdBlueprintLabel"));
    hoverText = Translate("UI/RwdBlueprintDescription");
}

// NEIGHBORS has a description of its own; any other reveal value takes the general one, and the
// label is the same for both.
void UIReward::SetRewardCartography(REVEAL reveal)
{
    ShowContainer(Field::rwdCartographyContainer);
    SetLabel(Field::rwdCartographyLabel, Translate("UI/RwdCartographyLabel"));
    hoverText = Translate(reveal == REVEAL::NEIGHBORS ? "UI/RwdCartographyNeighborsDescription" : "UI/RwdCartographyDescription");
}

void UIReward::SetRewardCanticle(const std::shared_ptr<Hub::Canticle>& canticle)
{
    if (!canticle) return;
    ShowContainer(Field::rwdCanticleContainer);
    // A canticle without an icon of its own keeps the template's picture.
    if (Image* icon = Need<Image>(Field::rwdCanticleIcon); icon && !canticle->icon.empty()) icon->SetSpriteByName(canticle->icon);
    SetLabel(Field::rwdCanticleLabel, Translate("UI/RwdCanticleLabel"));
    hoverText = Translate("UI/RwdCanticleDescription");
}

void UIReward::SetRewardTroop(const std::shared_ptr<Hub::TroopBlueprint>& troop)
{
    if (!troop) return;
    ShowContainer(Field::rwdTroopContainer);
    const Entities::EntityControllableDataBase* unit = troop->troop.get();
    // Without a unit the portrait is left alone and the name stays empty, but the description
    // still gives the tier as the level.
    if (unit) SetPicture(Need<Image>(Field::rwdTroopPortrait), unit->sprAvatar, unit->matAvatar);
    const std::string name = unit ? Brasswick::Engine::LocalizationManager::Translate(unit->unitName) : std::string();
    hoverText = name + " " + I2LocalizationManager::TranslateAndFormat("Canticle/CanticleLevel", {troop->tier});
}

void UIReward::SetRewardForgewright(const std::shared_ptr<Entities::ForgewrightDataBase>& forgewright)
{
    if (!forgewright) return;
    ShowContainer(Field::rwdForgewrightContainer);
    // The argument decides whether anything is shown at all. The portrait comes from the library's
    // preview of the next commander, not from the database passed in.
    const Entities::CindralLibrary* library = Entities::CindralLibrary::Instance();
    const std::shared_ptr<Hub::ForgewrightInfo> info = library ? library->GetNextForgewrightInfoPreview() : nullptr;
    if (info) {
        SetPicture(Need<Image>(Field::rwdForgewrightPortrait), info->avatarEnabled, info->matAvatar);
    } else {
        Log::Warning("[UIReward] '" + GetGameObject()->Name() + "': no commander identity to show; the portrait is left as it is");
    }
    hoverText = Translate("UI/TechShipAdditionalForgewright");
}

void UIReward::SetRewardShipSkill(const std::shared_ptr<Hub::ShipSkill>& shipSkill)
{
    if (!shipSkill) return;
    ShowContainer(Field::rwdShipSkillContainer);
    if (Image* icon = Need<Image>(Field::rwdShipSkillIcon)) icon->SetSpriteByName(shipSkill->icon);
    // The skill supplies its own description, so no fixed term is translated here.
    hoverText = shipSkill->GetDescription();
}

void UIReward::SetRewardTargetKilled(UNIT_TYPE kind, int value)
{
    ShowContainer(Field::rwdTargetKillContainer);
    SetLabel(Field::rwdTargetKillLabel, I2LocalizationManager::TranslateAndFormat("HUB/Mission_End_VexilKilled", {value}));
    hoverText = I2LocalizationManager::TranslateAndFormat("DlcSchismar/RwdTargetKilled", {value});
    // Two kinds have a picture of their own. For the others the label and the description are
    // already set, and the image stays as it is.
    if (kind != UNIT_TYPE::KYRATHI_FORGEWRIGHT && kind != UNIT_TYPE::KYRATHI_DRUDGE) return;
    const Hub::UILibrary* library = Hub::UILibrary::Instance();
    if (!library) {
        Log::Warning("[UIReward] '" + GetGameObject()->Name() + "': no UILibrary; the kill image is left as it is");
        return;
    }
    if (Image* image = Need<Image>(Field::rwdTargetKillImage)) {
        image->SetSpriteByName(kind == UNIT_TYPE::KYRATHI_FORGEWRIGHT ? library->sprKyrathiRewardIcon
                                                                     : library->sprKyrathiDrudgeRewardIcon);
    }
}

void UIReward::SetRewardObjectiveUpdate()
{
    ShowContainer(Field::rwdObjectiveUpdateContainer);
    hoverText = Translate("DlcSchismar/RwdObjectiveUpdated");
}

void UIReward::SetRewardPositionUpdate()
{
    ShowContainer(Field::rwdPositionUpdateContainer);
    hoverText = Translate("DlcSchismar/RwdPositionUpdated");
}

// The life argument is healLife or damageLife, taken by reference so that the bar made here is
// kept for the next call. A bar that still exists is reused; a reference that has gone empty leads
// to a new one.
void UIReward::SetUnit(Field container, Field portrait, ObjectRef<HUDEntityLife>& life, Entities::INodeControllable* unit)
{
    if (!life) {
        const Hub::UILibrary* library = Hub::UILibrary::Instance();
        GameObject* parent = Need(container);
        if (!library) {
            Log::Warning("[UIReward] '" + GetGameObject()->Name() + "': no UILibrary; no life bar is shown");
        } else if (parent) {
            GameObject* made = library->Instantiate(library->PrefabHudEntityLife(), parent);
            if (auto* bar = made ? made->GetComponent<HUDEntityLife>() : nullptr) {
                bar->Initialize();
                if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition(kLifeBarPosition);
                // Stored once the bar is set up and placed. A template without the component
                // leaves the reference empty, so the next call tries again.
                life = ObjectRef<HUDEntityLife>(bar);
            } else if (made) {
                Log::Warning("[UIReward] '" + GetGameObject()->Name() + "': the life bar template has no HUDEntityLife");
            }
        }
    }
    // The bar is made even without a unit; it is filled and revealed from here on, which needs
    // one.
    if (!unit) return;
    if (Image* image = Need<Image>(portrait)) {
        Brasswick::Engine::Sprite* sprite = unit->GetAvatarNormal();
        // The image takes a shared pointer while the unit hands out a plain one, so the image gets
        // a copy of its own. A unit without a sprite clears the picture.
        image->SetSprite(sprite ? std::make_shared<Brasswick::Engine::Sprite>(*sprite) : nullptr);
        Brasswick::Engine::Material* material = unit->GetAvatarMaterial();
        image->SetMaterialName(material ? material->name : std::string());
    }
    HUDEntityLife* bar = life.Get();
    if (!bar) return;
    bar->Reveal();
    // Tweening is switched off around this one Refresh, so that the bar shows the unit's life at
    // once. The earlier setting is put back afterwards, which keeps a choice made elsewhere.
    const bool tweened = bar->disableTween;
    bar->disableTween = true;
    bar->Refresh(dynamic_cast<Entities::INodeDestroyable*>(unit), false);
    bar->disableTween = tweened;
    bar->Show();
}

void UIReward::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    // An item that has no description yet doesn't open the info panel.
    if (hoverText.empty()) return;
    HUDTextInfo* info = Part<HUDTextInfo>(Field::hudTextInfo);
    if (!info) return;
    info->SetLine1(hoverText, kWhite);
    info->ShowLine1(-1.0f);
}

void UIReward::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (HUDTextInfo* info = Part<HUDTextInfo>(Field::hudTextInfo)) info->ForceHide();
}

// Lifting the finger closes the description just as leaving the item does, since a touch can end
// while it is still over the item.
void UIReward::OnPointerUp(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (HUDTextInfo* info = Part<HUDTextInfo>(Field::hudTextInfo)) info->ForceHide();
}

// Looks the path up below this object at each call, with nothing cached. The paths array is
// indexed by Field, in the same order as kFields.
GameObject* UIReward::Part(Field field) const
{
    return ChildPath::FindObject(*GetGameObject(), paths[static_cast<std::size_t>(field)]);
}

// Meant for parts that the calling step can't do without: the warning names the item and the
// field, and the null result lets the caller skip that step. Part alone suits the ones that may be
// absent.
GameObject* UIReward::Need(Field field) const
{
    GameObject* found = Part(field);
    if (!found) {
        Log::Warning("[UIReward] '" + GetGameObject()->Name() + "' has no '" + Info(field).name + "'; that part is skipped");
    }
    return found;
}

void UIReward::ShowContainer(Field field) const
{
    SetActive(Need(field), true);
}

// Leaves the label's colour alone, whereas the overload with a flag writes white for false and so
// replaces the template's colour.
void UIReward::SetLabel(Field field, const std::string& text) const
{
    if (Label* label = Need<Label>(field)) label->SetText(text);
}

void UIReward::SetLabel(Field field, const std::string& text, bool red) const
{
    if (Label* label = Need<Label>(field)) {
        label->SetText(text);
        label->SetColor(red ? kRed : kWhite);
    }
}

void UIReward::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ChildPath::Load(fields, kFields, paths.data());
}

void UIReward::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths.data());
}

// The fx stays off until Show, and the emitter until Show or a currency reward has a target for
// it.
void UIReward::Awake()
{
    SetActive(Part(Field::fx), false);
    SetActive(Part(Field::fxAttractor), false);
}

void UIReward::Start()
{
    if (HUDTextInfo* info = Part<HUDTextInfo>(Field::hudTextInfo)) info->ForceHide();
}

void UIReward::Update()
{
    // Descriptions live only while a finger holds the item: with a mouse they never stay.
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // With at least one touch the method returns and leaves the panel open. With none, the panel
    // is hidden again each frame, even if OnPointerEnter has just opened it. The same happens when
    // there is no current application.
    if (app && app->Input().GetTouchscreen().TouchCount() > 0) return;
    if (HUDTextInfo* info = Part<HUDTextInfo>(Field::hudTextInfo)) info->ForceHide();
}

} // namespace Cindral::Dungeon::UI
