/*
 * Gives attack aiming tasks their shared base: picks, validation and floor clicks arrive from the
 * skill-control input and are turned into calls on hooks that derived aims fill in. A pick goes to
 * OnHovered and then to Select, while validation starts the routine that Attack returns. The
 * display helpers walk the refusals of a target search and queue timeline steps through AppendStep
 * instead of drawing at once, so the order of those calls matters. Two flags remember which
 * handlers are subscribed, which makes a repeated call do nothing and lets the destructor withdraw
 * what is left.
 */
#include "tasks/attacks/TaskSkillAttackPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/Player.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputEnum.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "framework/sound/FmodExtensions.h"
#include "grid/TargetDestroyableSearch.h"
#include "grid/TargetUnavailableNoLineOfSight.h"
#include "grid/TargetUnavailableOutOfRange.h"
#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/util/Color.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceHide.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDObjectHide.h"
#include "timelines/StepHUDObjectShow.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "ui/HUDLibrary.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <cmath>
#include <exception>
#include <functional>
#include <limits>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using NoLineOfSight = Grids::TargetUnavailableNoLineOfSight<Entities::INodeSkillable, Entities::INodeDestroyable>;
using OutOfRange = Grids::TargetUnavailableOutOfRange<Entities::INodeSkillable, Entities::INodeDestroyable>;

constexpr const char* kSelectionSound = "event:/UI/M_UI_EnemySelection";
constexpr const char* kTermOutOfRange = "HUD/OutOfRange";

constexpr const char* kTermIgnoreArmor = "HUD/IgnoreArmor";
constexpr const char* kTermBreakArmors = "Effects/HUD_Break_Armors";
constexpr float kBlockedLineWidth = 4.0f;
// Passed to text steps that stay up until a StepHUDINodeTextInfoForceHide is queued for the same
// node, so whoever shows such a text must also see to its removal.
constexpr float kUntilHidden = -1.0f;
const Brasswick::Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Brasswick::Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Brasswick::Engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Looks up one interpreter of the skill-control context by its type. The result may be null, and
// callers have to test it before they add or remove a handler.
template <class T>
T* SkillInterpreter()
{
    // Tested before Get, so a task destroyed when the input manager is not initialized gets null
    // here instead of reaching the lookup from its destructor.
    if (!Brasswick::Input::InputManager::IsInitialized()) return nullptr;
    try {
        return Brasswick::Input::InputManager::Get<UI::InputContextControlSkill, T>();
    } catch (const std::exception&) {
        // A configuration without the skill-control context: nothing to listen to.
        return nullptr;
    }
}

// The identifiers of a blocked-line display: one per refusal record, as long as it lives.
std::string BlockedId(const void* record, const char* suffix)
{
    return std::to_string(std::hash<const void*>{}(record)) + suffix;
}

// Gives null for a null node, for a node that is not an INodePlayer and for one without a player.
// The damage preview relies on this to treat units without a faction as no friendly fire.
const Entities::Faction* FactionOf(const Entities::INode* node)
{
    const auto* member = dynamic_cast<const Entities::INodePlayer*>(node);
    const auto side = member ? member->GetPlayer() : nullptr;
    return side ? side->faction.get() : nullptr;
}

} // namespace

TaskSkillAttackPrepare::TaskSkillAttackPrepare() = default;

TaskSkillAttackPrepare::TaskSkillAttackPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}

// A task dropped without its last Deactivate must not leave its handlers on the interpreters.
TaskSkillAttackPrepare::~TaskSkillAttackPrepare()
{
    // Both calls return at once when their flag is already false, so a task that was never
    // subscribed, or was already unsubscribed, does not look up an interpreter here.
    SubscribeInput(false);
    SubscribeFloorClick(false);
}

// Keeps at most one click handler registered for this task: a call that asks for the current state
// changes nothing. It has its own flag, apart from SubscribeInput, so an aim that needs no floor
// point can leave clicks alone.
void TaskSkillAttackPrepare::SubscribeFloorClick(bool add)
{
    if (add == clickSubscribed) return;
    auto* mouse = SkillInterpreter<UI::InputInterpreterMouse>();
    // Built anew on each call from the same object and method, so Remove has to recognise it by
    // that pair and not by identity.
    const Brasswick::Delegates::Delegate<glm::vec2> clicked{this, &TaskSkillAttackPrepare::OnLeftClickUpAsButton};
    if (mouse) {
        if (add) {
            mouse->OnLeftClickUpAsButton.Add(clicked);
        } else {
            mouse->OnLeftClickUpAsButton.Remove(clicked);
        }
    }
    // Records the request even when no mouse interpreter was found, so a later call with the same
    // value returns early.
    clickSubscribed = add;
}

// Returns false and leaves the point untouched when there is no camera container, so the caller
// must check the result before using the point.
bool TaskSkillAttackPrepare::FloorPoint(glm::vec2 screenPosition, glm::vec3& point)
{
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    if (!camera) return false;
    point = camera->ScreenToWorldPointFloor(screenPosition, true);
    return true;
}

void TaskSkillAttackPrepare::RaiseCancelTouch()
{
    Brasswick::Input::InputProvider::TriggerInputAction(Brasswick::Input::InputEnum::RAW::CANCEL_TOUCH, true);
}

// Adds or removes the pick and validate handlers as a pair under one flag. Each interpreter is
// tested alone, so one of them being absent does not stop the other from being connected.
void TaskSkillAttackPrepare::SubscribeInput(bool add)
{
    if (add == inputSubscribed) return;
    auto* units = SkillInterpreter<UI::InputInterpreterINodeDestroyable>();
    auto* buttons = SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
    const Brasswick::Delegates::Delegate<Entities::INodeDestroyable*> selected{this, &TaskSkillAttackPrepare::OnSelected};
    const Brasswick::Delegates::Delegate<> validate{this, &TaskSkillAttackPrepare::Validate};
    if (add) {
        if (buttons) buttons->OnValidate.Add(validate);
        if (units) units->OnSelected.Add(selected);
    } else {
        if (buttons) buttons->OnValidate.Remove(validate);
        if (units) units->OnSelected.Remove(selected);
    }
    inputSubscribed = add;
}

// The order is part of the contract with derived aims: Select can count on OnHovered having
// already run for the same node.
void TaskSkillAttackPrepare::OnSelected(Entities::INodeDestroyable* node)
{
    OnHovered(node);
    Select(node);
}

void TaskSkillAttackPrepare::Validate()
{
    // Attack only creates the routine; handing it to StartBlackboxRoutine is what gets it run, so
    // the handler does not wait for the attack to finish.
    StartBlackboxRoutine(Attack());
}

void TaskSkillAttackPrepare::DoCancel()
{
    // A null node is how OnHovered is told that nothing is hovered any more, so implementations
    // have to accept null.
    OnHovered(nullptr);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

void TaskSkillAttackPrepare::PlaySelectionSound()
{
    Brasswick::Engine::Camera* camera = Brasswick::Engine::Camera::Main();
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(camera ? camera->GetGameObject() : nullptr, kSelectionSound);
}

// Only refusals of the out-of-range kind get a distance; a unit refused for its line of sight
// alone is passed over, as are empty records and records without a target.
void TaskSkillAttackPrepare::ShowOutOfRangeDistances(const Grids::TargetDestroyableSearch& search)
{
    Entities::INodeSkillable* owner = GetNodeSkillable();
    for (const auto& unavailable : search.GetUnavailableTargets()) {
        Entities::INodeDestroyable* target = unavailable ? unavailable->Target() : nullptr;
        if (!target || !dynamic_cast<const OutOfRange*>(unavailable.get())) continue;
        // Measured between centres with the battle configuration's own distance function. Without
        // an owner the shown distance is zero.
        const float distance =
            owner ? Exploration::BattleGameplayConfig::GetDistance(owner->GetCenterPosition(), target->GetCenterPosition()) : 0.0f;
        // Multiplying by ten, flooring and dividing again cuts to one decimal without rounding up:
        // 7.96 becomes 79.6, then 79, then 7.9, where rounding would show 8.0.
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableFOVDistanceShow>(
            target, std::floor(distance * 10.0f) / 10.0f, false, std::vector<Data::ISkill*>()));
    }
}

// Clears what ShowOutOfRangeDistances and ShowReasons may have put up, for every refused unit at
// once, so the caller need not know which unit was hovered. It walks the same search's refusal
// records, so it should run before that search is replaced.
void TaskSkillAttackPrepare::HideUnavailable(const Grids::TargetDestroyableSearch& search)
{
    for (const auto& unavailable : search.GetUnavailableTargets()) {
        Entities::INodeDestroyable* target = unavailable ? unavailable->Target() : nullptr;
        if (!target) continue;
        const bool outOfRange = dynamic_cast<const OutOfRange*>(unavailable.get()) != nullptr;
        if (outOfRange) AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableFOVDistanceHide>(target));
        if (dynamic_cast<const NoLineOfSight*>(unavailable.get())) HideBlocked(*unavailable);
        if (outOfRange) AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(target));
    }
}

// A unit can have more than one record in the list, and the loop does not stop at the first match,
// so the blocked line and the out-of-range text can both appear. A unit that was not refused shows
// nothing.
void TaskSkillAttackPrepare::ShowReasons(const Grids::TargetDestroyableSearch& search, Entities::INodeDestroyable* node)
{
    for (const auto& unavailable : search.GetUnavailableTargets()) {
        if (!unavailable || unavailable->Target() != node) continue;
        if (dynamic_cast<const NoLineOfSight*>(unavailable.get())) ShowBlocked(*unavailable);
        if (dynamic_cast<const OutOfRange*>(unavailable.get())) {
            auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, kUntilHidden);
            text->SetLine1(Term(kTermOutOfRange), kWhite);
            AppendStep(text);
        }
    }
}

// Mirrors ShowReasons record by record for a single unit. The distance labels of out-of-range
// units stay up, since only HideUnavailable withdraws those.
void TaskSkillAttackPrepare::HideReasons(const Grids::TargetDestroyableSearch& search, Entities::INodeDestroyable* node)
{
    for (const auto& unavailable : search.GetUnavailableTargets()) {
        if (!unavailable || unavailable->Target() != node) continue;
        if (dynamic_cast<const NoLineOfSight*>(unavailable.get())) HideBlocked(*unavailable);
        if (dynamic_cast<const OutOfRange*>(unavailable.get())) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(node));
        }
    }
}

// The path is split at the hit point: red from the start to the obstacle, blue from there to the
// end, with the marker where they meet. For a start at x = 0, a hit at x = 3 and an end at x = 5,
// the red line covers 3 units and the blue one 2.
void TaskSkillAttackPrepare::ShowBlocked(const Unavailable& unavailable)
{
    const auto* blocked = dynamic_cast<const NoLineOfSight*>(&unavailable);
    if (!blocked) return;
    const auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    const std::string material = library ? library->matAreaLine : std::string();
    const std::string prefab = library ? library->prefabHUDBlocked : std::string();
    const glm::vec3& hit = blocked->hit.point;
    AppendStep(std::make_shared<Timelines::StepHUDLineDraw>(BlockedId(blocked, "StartBlocked"),
                                                            std::vector<glm::vec3>{blocked->startPosition, hit}, kRed,
                                                            kBlockedLineWidth, glm::vec3(0.0f), material, nullptr));
    AppendStep(std::make_shared<Timelines::StepHUDObjectShow>(BlockedId(blocked, "Blocked"), prefab, hit, hit, glm::vec3(1.0f)));
    AppendStep(std::make_shared<Timelines::StepHUDLineDraw>(BlockedId(blocked, "EndBlocked"),
                                                            std::vector<glm::vec3>{hit, blocked->endPosition}, kBlue,
                                                            kBlockedLineWidth, glm::vec3(0.0f), material, nullptr));
}

void TaskSkillAttackPrepare::HideBlocked(const Unavailable& unavailable)
{
    AppendStep(std::make_shared<Timelines::StepHUDLineHide>(BlockedId(&unavailable, "StartBlocked")));
    AppendStep(std::make_shared<Timelines::StepHUDObjectHide>(BlockedId(&unavailable, "Blocked")));
    AppendStep(std::make_shared<Timelines::StepHUDLineHide>(BlockedId(&unavailable, "EndBlocked")));
}

// Collects everything known about the coming hit into one text step and queues it last, when all
// its lines and flags are set. The node must not be null when the caller asks for a preview.
void TaskSkillAttackPrepare::ShowDamagePreview(Entities::INodeDestroyable* node, Grids::DamageConstant::DAMAGE_TYPE damageType,
                                               const Data::SkillBehaviourTargetInfoValue* value)
{
    using Extensions = Entities::INodeDestroyableExtensions;
    // Computed once and used for both the damage text and the death flag, so the two cannot
    // disagree about the predicted range.
    const auto range = Extensions::GetPredictedDamages(node, damageType, value);
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, kUntilHidden);
    text->SetLineDamage(Extensions::GetPredictedDamagesText(node, range), damageType);
    text->SetDead(Extensions::GetPredictedDeath(node, range));
    Entities::INodeSkillable* owner = GetNodeSkillable();
    const Entities::Faction* mine = FactionOf(owner);
    const Entities::Faction* theirs = FactionOf(node);
    // Set only when both sides have a faction and the two compare as the same; a missing faction
    // on either side leaves the flag false.
    text->SetFriendlyFire(mine && theirs && mine->Compare(theirs) == Entities::Faction::RELATION_TYPE::SAME);
    Data::ISkill* skill = GetSkill();
    if (Entities::INodeSkillableExtension::IsIgnoringArmor(owner, skill, damageType)) {
        text->SetLine(Term(kTermIgnoreArmor), kWhite);
    }
    // Filled in by GetBreakingArmor and read only when it returns true. The term receives them in
    // this order, physical first, so its placeholders depend on it.
    int physical = 0;
    int energetic = 0;
    if (Entities::INodeSkillableExtension::GetBreakingArmor(owner, skill, physical, energetic)) {
        text->SetLine(Term(kTermBreakArmors, {physical, energetic}), kWhite);
    }
    AppendStep(text);
}

// Scans once and skips null entries; an empty list, or one with nothing but nulls, gives null.
Entities::INodeDestroyable* TaskSkillAttackPrepare::NearestToCamera(const std::vector<Entities::INodeDestroyable*>& candidates)
{
    const Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    const Brasswick::Engine::GameObject* object = camera ? camera->GetGameObject() : nullptr;
    // Without a camera object the distances are measured from the world origin, so a candidate is
    // still chosen.
    const glm::vec3 from = object ? object->GetTransform().Position() : glm::vec3(0.0f);
    Entities::INodeDestroyable* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Entities::INodeDestroyable* node : candidates) {
        if (!node) continue;
        const glm::vec3 offset = node->GetCenterPosition() - from;
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        // Only a strictly nearer one replaces the choice: the first of equals stays.
        if (!nearest || distance < best) {
            // The first non-null node is taken whatever its distance. With distances 5, 3 and 3
            // the second node replaces the first and the third is left, because 3 is not less than
            // 3.
            nearest = node;
            best = distance;
        }
    }
    return nearest;
}

// Static, so the coroutine's frame holds no pointer to the aim. It keeps copies of the two
// pointers only; the owner and the skill themselves must still exist when it runs.
Brasswick::Engine::Routine TaskSkillAttackPrepare::SkillEnd(Entities::INodeSkillable* owner, Data::ISkill* skill)
{
    co_yield Blackbox::BlackboxManager::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

// Falls back to a fixed text when the skill or its asset is null, so an error message can be built
// without testing either first.
std::string TaskSkillAttackPrepare::SkillName(const Data::ISkill* skill)
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    return asset ? asset->name : std::string("(no skill)");
}

// Translates first and formats afterwards, so the placeholders are those of the translated text
// and can stand in a different order in each language.
std::string TaskSkillAttackPrepare::Term(const char* term, std::initializer_list<Brasswick::Engine::FormatArgument> args)
{
    return Boot::I2LocalizationManager::Format(Brasswick::Engine::LocalizationManager::Translate(term), args);
}

} // namespace Cindral::Dungeon::Attacks::Tasks
