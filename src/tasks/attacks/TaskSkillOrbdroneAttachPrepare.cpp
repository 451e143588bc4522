/*
 * Finds the nodes the drone can attach to, lets the player choose one by touch or gamepad and
 * starts the flight there. Initialize floods the grid once from the drone, and GetPath traces a
 * path per node from that flood into cachedPaths. OnHovered moves the cached path into path and
 * the node into lastNodeHovered, the two values StartMove later hands to the execute task.
 * selectedTarget is the gamepad's choice and feeds the same hover code. Input handlers are
 * attached in Activate and removed in Deactivate, and the search runs over several frames, so
 * isDeactivated stops late display work.
 */
#include "tasks/attacks/TaskSkillOrbdroneAttachPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepGameContext.h"
#include "data/Attribute.h"
#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffContainer.h"
#include "data/BuffDisableScan.h"
#include "data/BuffOrbdroneAttack.h"
#include "data/BuffOrbdroneExtract.h"
#include "data/BuffOrbdroneForgewrightBuff.h"
#include "data/BuffOrbdroneRepair.h"
#include "data/BuffOrbdroneTroopBuff.h"
#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeExtension.h"
#include "entities/INodeMovable.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodePlayer.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilProps.h"
#include "entities/StoryLibrary.h"
#include "framework/Delegates/Delegate.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/camera/CameraContainer.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "helpers/SearchNodeOrbdroneConstraints.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/FloodPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarholdStory.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/attacks/TaskSkillOrbdroneAttachExecute.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIErrorMessageHide.h"
#include "timelines/StepUIErrorMessageShow.h"
#include "ui/contexts/GameContextBattleSkillOrbdrone.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterINodeOrbdroneFollowable.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using Abilities::Tasks::AbilityInput;
using TYPE = UI::ControllerManager::CONTROLLER_TYPE;
using MAPPING = UI::ControllerManager::CONTROLLER_MAPPING;

constexpr const char* kMoveSound = "event:/UI/M_UI_Move";
constexpr const char* kTermNoTarget = "UI/ErrorNoAvailableTarget";
// Given as the duration of texts and messages that stay up until a hide step removes them.
constexpr float kUntilHidden = -1.0f;
constexpr float kFullGaugeSeconds = 1.3f;
constexpr float kCentreSpeed = 20.0f;
const Brasswick::Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string Term(const char* term, std::initializer_list<Brasswick::Engine::FormatArgument> args = {})
{
    return Boot::I2LocalizationManager::TranslateAndFormat(term, args);
}

// The node's unit beside its Node: what the side rules read.
Entities::INodePlayer* Unit(Entities::INode* node)
{
    return dynamic_cast<Entities::INodePlayer*>(node);
}

// Sides are compared by owning player, so a node that is no unit, or a dungeon without a Cindral
// player, gives false.
bool IsPlayerSide(Entities::INode* node)
{
    const auto* unit = Unit(node);
    const Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
    return unit && cindral && unit->GetNodePlayer() == cindral;
}

// The pointer returned owns nothing and lasts only as long as the container keeps the buff;
// callers read it at once and do not store it. A null container reads as the buff not being held.
template <class T>
const T* Held(const Data::BuffContainer* buffs)
{
    return buffs ? buffs->Get<T>().get() : nullptr;
}

// A node still in the scene, beside the pointer taken before a frame passed.
struct Kept {
    // A raw pointer that says nothing about whether the node still exists; Alive must be asked
    // first once a frame has passed.
    Entities::INode* node;
    Brasswick::Engine::ObjectRef<Entities::Node> ref;
    bool Alive() const { return ref.Get() != nullptr; }
};

// Pairs each entry with a reference to its Node, so loops that yield can notice nodes destroyed in
// between. Null entries and entries that are no INode fail the cast and are left out.
template <class T>
std::vector<std::pair<T*, Kept>> KeepAll(const std::vector<T*>& found)
{
    std::vector<std::pair<T*, Kept>> kept;
    for (T* entry : found) {
        auto* node = dynamic_cast<Entities::INode*>(entry);
        if (node) kept.push_back({entry, Kept{node, Brasswick::Engine::ObjectRef<Entities::Node>(node->Get())}});
    }
    return kept;
}

} // namespace

TaskSkillOrbdroneAttachPrepare::TaskSkillOrbdroneAttachPrepare() = default;

TaskSkillOrbdroneAttachPrepare::TaskSkillOrbdroneAttachPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskSkillOrbdronePrepare(owner, skill)
{
}

TaskSkillOrbdroneAttachPrepare::~TaskSkillOrbdroneAttachPrepare()
{
    // The handlers are bound to this object's address, so they must be gone before it is. After a
    // normal Deactivate the call returns at once.
    Subscribe(false);
}

Brasswick::Engine::Routine TaskSkillOrbdroneAttachPrepare::Execute()
{
    // The class is named outright, so its version runs even if a class in between overrides
    // Execute. The tutorial follows only when that routine has finished.
    co_yield TaskINodeSkillableSkillPrepare::Execute();
    co_yield Task::Execute(Battle::Tasks::TaskTutorialPopup::FromStory(&Entities::StoryLibrary::tutoBattleSelectOrbdrone,
                                                                       &Saves::SaveDataStarholdStory::tutoBattleSelectOrbdrone,
                                                                       "tutoBattleSelectOrbdrone"));
}

// Builds the aim anew: old marks off, old results dropped, candidates searched, marks on, then a
// first gamepad target chosen. The order matters, since each step uses what the one before it
// left.
Brasswick::Engine::Routine TaskSkillOrbdroneAttachPrepare::Initialize()
{
    co_yield Refresh();
    path.reset();
    nodeMovable = nodeOrbdrone;
    selectedTarget = nullptr;
    // One flood from the drone serves every candidate; GetPath traces in it, so it has to exist
    // before the search starts.
    fpath = Flood(nodeMovable);
    // Must come before the lists are cleared, because it walks the old candidates to remove their
    // marks.
    HideHUD();
    // Old paths have to go: GetPath never overwrites an entry, so a path from an earlier drone
    // position would otherwise stay in use.
    cachedPaths.clear();
    nodeOrbdroneFollowables.clear();
    followableSet.clear();
    co_yield GetOrbdroneFollowableNodes();
    ShowHUD();

    // The candidate nearest the camera rig; the first of equally near ones stays.
    Brasswick::Camera::CameraContainer* rig = Battle::BattleManager::ContainerCamera();
    const glm::vec3 camera = rig ? rig->GetTransform()->Position() : glm::vec3(0.0f);
    float best = std::numeric_limits<float>::max();
    // With no candidates selectedTarget stays null, which OnControllerTypeChange reports on a
    // gamepad as having no target.
    for (Entities::INodeOrbdroneFollowable* candidate : nodeOrbdroneFollowables) {
        const float distance = glm::distance(candidate->GetCenterPosition(), camera);
        if (distance < best) {
            best = distance;
            selectedTarget = candidate;
        }
    }
    // Limits picking to the nodes just found. An empty list is passed on as well, as an empty set.
    if (auto* picks = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeOrbdroneFollowable>()) {
        picks->SetConstraints(std::unordered_set<Entities::INodeOrbdroneFollowable*>(nodeOrbdroneFollowables.begin(),
                                                                                     nodeOrbdroneFollowables.end()));
    }
}

// The vector keeps the order the shoulder buttons step through, while the set rejects duplicates.
// A node that is both a cognition source and a kept unit enters once, at its place among the
// sources.
bool TaskSkillOrbdroneAttachPrepare::Add(Entities::INodeOrbdroneFollowable* candidate)
{
    if (!candidate || !followableSet.insert(candidate).second) return false;
    nodeOrbdroneFollowables.push_back(candidate);
    return true;
}

Brasswick::Engine::Routine TaskSkillOrbdroneAttachPrepare::GetOrbdroneFollowableNodes()
{
    const auto record = nodeOrbdrone ? nodeOrbdrone->GetNodeOrbdroneData() : nullptr;
    // Held as a reference because the search lasts several frames. If the followed node disappears
    // meanwhile, Get gives null and the comparisons below are skipped.
    const Brasswick::Engine::ObjectRef<Entities::Node> followed(record ? record->Follow() : nullptr);

    // 1. The cognition sources the drone reaches.
    // Plain loops over locals: the routine keeps them across its frames.
    const auto sources = KeepAll(Config::SearchINodeTacticalPointCollectableFactory::GetAllCollectable());
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const Kept& kept = sources[index].second;
        // Alive is asked first because GetPath uses the node. GetPath also stores the path it
        // finds, which is where OnHovered later gets it.
        if (!kept.Alive() || !GetPath(kept.node)) continue;
        // The drone is already attached to this node, so it is no destination.
        if (followed.Get() && kept.node->Get() == followed.Get()) continue;
        // A frame passes only after a node was really added, which spreads the search without
        // waiting on rejected nodes.
        if (Add(dynamic_cast<Entities::INodeOrbdroneFollowable*>(kept.node))) co_yield Brasswick::Utils::CustomWaitForNextFrame();
    }

    // 2 and 3. The units kept by the destroyable pass, in its order.
    co_yield GetDestroyableNodes();
    const auto units = KeepAll(destroyableNodes);
    for (std::size_t index = 0; index < units.size(); ++index) {
        const Kept& kept = units[index].second;
        if (!kept.Alive()) continue;
        if (followed.Get() && kept.node->Get() == followed.Get()) continue;
        // Compares the exact type: a class derived from NodeVexilProps would not be left out here.
        if (typeid(*kept.node) == typeid(Entities::NodeVexilProps)) continue;
        if (Add(dynamic_cast<Entities::INodeOrbdroneFollowable*>(kept.node))) co_yield Brasswick::Utils::CustomWaitForNextFrame();
    }
}

// Collects the units worth flying to: those that can be scanned, and living units of the player's
// side that one of the skill owner's drone buffs would help. Units the drone cannot reach are
// dropped, whatever their side.
Brasswick::Engine::Routine TaskSkillOrbdroneAttachPrepare::GetDestroyableNodes()
{
    destroyableNodes.clear();
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(GetNodeSkillable());
    const Data::BuffContainer* buffs = owner ? owner->FindBuffs() : nullptr;
    const auto record = nodeOrbdrone ? nodeOrbdrone->GetNodeOrbdroneData() : nullptr;
    const Brasswick::Engine::ObjectRef<Entities::Node> followed(record ? record->Follow() : nullptr);

    // The list is copied with its references before the first yield, so units that appear or
    // vanish during the loop do not disturb it.
    const auto active = KeepAll(Config::SearchINodeDestroyableFactory::GetAllActive());
    for (std::size_t index = 0; index < active.size(); ++index) {
        Entities::INodeDestroyable* unit = active[index].first;
        const Kept& kept = active[index].second;
        if (!kept.Alive()) continue;
        if (followed.Get() && kept.node->Get() == followed.Get()) continue;
        const auto* buffable = dynamic_cast<Entities::INodeBuffable*>(unit);
        // This buff sits on the unit itself and rules it out before the costlier path search.
        if (buffable && Held<Data::BuffDisableScan>(const_cast<Entities::INodeBuffable*>(buffable)->FindBuffs())) continue;
        // Only the answer is kept here; the path itself stays in cachedPaths.
        const bool reached = GetPath(kept.node) != nullptr;
        // Every traced unit costs a frame, reached or not, so the unit has to be tested for life
        // again right after.
        co_yield Brasswick::Utils::CustomWaitForNextFrame();
        if (!reached || !kept.Alive()) continue;

        bool keep = Entities::INodePlayerExtensions::IsScannable(Unit(kept.node));
        if (!keep && buffs && IsPlayerSide(kept.node) && Config::SearchAllConstraints::NotDead(kept.node)) {
            const bool controllable = dynamic_cast<Entities::INodeControllable*>(kept.node) != nullptr;
            // Repair needs only a Forgewright, the troop buff a controllable troop, and the
            // Forgewright buff any controllable unit. So with the repair buff alone, a troop that
            // is no Forgewright is not kept.
            keep = (Held<Data::BuffOrbdroneRepair>(buffs) && Entities::INodeExtensions::IsForgewright(kept.node)) ||
                   (controllable && Held<Data::BuffOrbdroneTroopBuff>(buffs) && Entities::INodeExtensions::IsTroop(kept.node)) ||
                   (controllable && Held<Data::BuffOrbdroneForgewrightBuff>(buffs));
        }
        if (keep) destroyableNodes.push_back(unit);
    }
}

// Gives the shortest path from the drone to one of the node's outline cells, or null when none is
// reached. For a followable node the follow point is added to the end. The result is also stored
// in cachedPaths under the node.
std::shared_ptr<Grids::GridPath> TaskSkillOrbdroneAttachPrepare::GetPath(Entities::INode* node)
{
    if (!node) return nullptr;
    auto* followable = dynamic_cast<Entities::INodeOrbdroneFollowable*>(node);
    // A node without drone points has nowhere for the drone to hover: it cannot be followed.
    if (followable && !followable->GetContainer()) return nullptr;
    std::shared_ptr<Grids::GridPath> best;
    float bestLength = std::numeric_limits<float>::max();
    for (Grids::GridNode* cell : Entities::INodeExtension::GetOutlineGridNodes(node, true, nullptr)) {
        if (!cell) continue;
        std::shared_ptr<Grids::GridPath> traced = Trace(fpath.get(), cell->Position());
        // A trace without a last cell means the flood did not reach this cell.
        if (!traced->GetLast()) continue;
        const float length = traced->GetDistance();
        // Lengths are compared before the follow point is added, so all cells are measured alike.
        // For lengths 9, 6 and 6 the second cell wins, as an equal length does not replace it.
        if (length >= bestLength) continue;
        best = traced;
        bestLength = length;
        if (!followable) continue;
        // The flight ends at the follow point the drone will take, at the last cell's height. A
        // template without drone points cannot be followed: the node is no candidate.
        try {
            Brasswick::Engine::GameObject* container = followable->GetContainer();
            // The index is the next free place around the node, so the path ends where this drone
            // will hover beside others already there.
            const int index = Config::SearchNodeOrbdroneConstraints::GetNextIndexPosition(node->Get());
            const glm::vec3 point = (container ? container->GetTransform().Position() : glm::vec3(0.0f)) + followable->GetOffset(index);
            // Only x and z come from the follow point. With a follow point of (3, 2, 5) and a last
            // cell at height 4, the path ends at (3, 4, 5).
            best->AddPosition(glm::vec3(point.x, best->GetLast()->Position().y, point.z));
        } catch (const std::logic_error& error) {
            Brasswick::Engine::Log::Error(std::string("[TaskSkillOrbdroneAttachPrepare] ") + error.what());
            // Leaves the whole search, even if an earlier cell had already given a path.
            return nullptr;
        }
    }
    if (!best) return nullptr;
    // Done once, for the winner only, and after the follow point was added so that the modifiers
    // see the complete path.
    if (nodeMovable) best->ApplyModifiers(nodeMovable->GetSeeker());
    // Keeps an entry that is already there. For a node traced by both search passes, the path from
    // the first one is the one shown and flown.
    cachedPaths.try_emplace(node, best);
    return best;
}

// Lists what the drone would do at this candidate, read from the skill owner's buffs. It is no
// pure query: when no cognition can be gained it also queues a short notice, so it should be
// called once per hover.
std::vector<TaskSkillOrbdroneAttachPrepare::TextInfo> TaskSkillOrbdroneAttachPrepare::GetLines(Entities::INodeOrbdroneFollowable* candidate)
{
    std::vector<TextInfo> lines;
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(GetNodeSkillable());
    const Data::BuffContainer* buffs = owner ? owner->FindBuffs() : nullptr;
    const bool destroyable = dynamic_cast<Entities::INodeDestroyable*>(candidate) != nullptr;

    // Units outside the player's side always show the scan line; the damage line needs the attack
    // buff.
    if (destroyable && !Entities::INodePlayerExtensions::IsCindral(candidate)) {
        lines.emplace_back(Term("Effects/HUD_Scan"), kWhite);
        if (const auto* attack = Held<Data::BuffOrbdroneAttack>(buffs)) {
            lines.emplace_back(Term("Effects/HUD_Deal_Damage", {attack->GetNbDamage()}), Entities::ColorConstant::health);
        }
    }
    if (destroyable && buffs && IsPlayerSide(candidate) && dynamic_cast<Entities::INodeControllable*>(candidate)) {
        // Troops and other controllable units show different gains, so a troop shows no repair
        // line even when the owner holds that buff.
        if (Entities::INodeExtensions::IsTroop(candidate)) {
            if (const auto* troop = Held<Data::BuffOrbdroneTroopBuff>(buffs)) {
                lines.emplace_back(Term("Effects/HUD_Gain_Damage", {troop->GetAttributeDamage()->GetValue()}), Entities::ColorConstant::upData);
                lines.emplace_back(Term("Effects/HUD_Gain_Movement", {troop->GetAttributeMovement()->GetValue()}), Entities::ColorConstant::upData);
                lines.emplace_back(Term("Effects/HUD_Gain_Critical", {troop->GetAttributeCritical()->GetValue()}), Entities::ColorConstant::upData);
            }
        } else {
            if (const auto commander = buffs->Get<Data::BuffOrbdroneForgewrightBuff>()) {
                lines.emplace_back(Term("Effects/HUD_Gain_Damage", {commander->GetAttributeDamage()->GetValue()}), Entities::ColorConstant::upData);
            }
            if (const auto* repair = Held<Data::BuffOrbdroneRepair>(buffs)) {
                lines.emplace_back(Term("Effects/HUD_Gain_Armor_Physic", {repair->GetNbArmorPhys()}), Entities::ColorConstant::armorPhysical);
                lines.emplace_back(Term("Effects/HUD_Gain_Armor_Energ", {repair->GetNbArmorEner()}), Entities::ColorConstant::armorEnergetic);
            }
        }
    }
    auto* source = dynamic_cast<Entities::INodeTacticalPointCollectable*>(candidate);
    if (source && Config::SearchINodeTacticalPointCollectableConstraints::CanBeCollected(source)) {
        const int wanted = Held<Data::BuffOrbdroneExtract>(buffs) ? source->GetTacticalPoint() : 1;
        // The gain cannot exceed the free room. With 3 points at the source and room for 2, the
        // extract buff gives 2 and no buff gives 1; with no room both give 0. The inner max keeps
        // the upper bound from falling below 0, which std::clamp does not allow.
        const int amount = std::clamp(wanted, 0, std::max(0, Config::SearchNodePlayerConstraints::GetEmptyCognition()));
        if (amount != 0) {
            lines.emplace_back(Term("Effects/HUD_Gain_Cognition", {amount}), Entities::ColorConstant::cognitionUIColor);
        } else if (GetNodeSkillable()) {
            // The notice appears over the skill's owner, not the candidate, and goes away by
            // itself.
            auto full = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(GetNodeSkillable(), kFullGaugeSeconds);
            full->SetLine3(Term("Effects/HUD_Error_Cognition_Full"), Entities::ColorConstant::cognitionUIColor);
            AppendStep(full);
        }
    }
    return lines;
}

// Swaps the preview from the last node to this one. The old text and path are hidden first,
// because lastNodeHovered is the only record of what is on show.
void TaskSkillOrbdroneAttachPrepare::OnHovered(Entities::INodeOrbdroneFollowable* candidate, bool centre)
{
    if (lastNodeHovered) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastNodeHovered));
        HidePath();
    }
    // Null means that nothing is hovered any more, which is how touch input and cancelling clear
    // the preview.
    if (!candidate) {
        lastNodeHovered = nullptr;
        return;
    }
    if (centre) {
        auto step = std::make_shared<Blackbox::Steps::StepCameraCenter>(Battle::BattleManager::ContainerCamera(),
                                                                         candidate->GetCenterPosition(), 0.0f, kCentreSpeed,
                                                                         &UI::InputInterpreterGamepadCamera::ResetVirtualPosition);
        step->SetInstant();
        AppendStep(step);
    }
    if (!Contains(candidate)) return;
    // Set together with path below: StartMove takes the destination node from one and the route
    // from the other.
    lastNodeHovered = candidate;
    const auto cached = cachedPaths.find(candidate);
    // The same path object as in the cache, not a copy, and the one the drone will fly.
    path = cached == cachedPaths.end() ? nullptr : cached->second;
    if (!path) return;
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(candidate, kUntilHidden);
    for (TextInfo& line : GetLines(candidate)) text->SetLine(std::move(line.text), line.color);
    AppendStep(text);
    ShowPath();
}

void TaskSkillOrbdroneAttachPrepare::ShowHUD()
{
    // The search before this call takes many frames, and the task may be deactivated meanwhile.
    // Without the test, marks would appear after HideHUD had removed them.
    if (isDeactivated) return;
    for (Entities::INodeOrbdroneFollowable* candidate : nodeOrbdroneFollowables) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(candidate));
    }
}

void TaskSkillOrbdroneAttachPrepare::ShowPath()
{
    if (isDeactivated || !path) return;
    const std::vector<glm::vec3>* points = path->GetVectorPath();
    if (!points || points->empty()) return;
    // The end of the path serves as the look target unless the hovered node provides one.
    glm::vec3 lookAt = points->back();
    Entities::INode* node = dynamic_cast<Entities::INode*>(lastNodeHovered);
    try {
        Brasswick::Engine::GameObject* target =
            lastNodeHovered && node ? lastNodeHovered->GetLookAtTarget(Config::SearchNodeOrbdroneConstraints::GetNextIndexPosition(node->Get()))
                                    : nullptr;
        if (target) lookAt = target->GetTransform().Position();
    } catch (const std::logic_error&) {
        // No drone points: the cursor looks along the path's end, the error told at the search.
    }
    ShowFlight(*path, points->back(), lookAt);
}

void TaskSkillOrbdroneAttachPrepare::HidePath()
{
    HideFlight();
}

// Takes marks, texts and path off the screen but leaves the lists and the selection as they are.
// Hovered and selected node are handled apart, because a touch hover does not change
// selectedTarget.
void TaskSkillOrbdroneAttachPrepare::HideHUD()
{
    for (Entities::INodeOrbdroneFollowable* candidate : nodeOrbdroneFollowables) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(candidate));
    }
    if (lastNodeHovered) AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastNodeHovered));
    if (selectedTarget) AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(selectedTarget));
    HidePath();
}

void TaskSkillOrbdroneAttachPrepare::OnSelected(Entities::INodeOrbdroneFollowable* candidate)
{
    // Without its drone the skill can aim at nothing.
    if (!HasOrbdrone()) {
        AddStepError();
        return;
    }
    // On a gamepad the choice is made through selectedTarget and confirmed by OnSubmit, so picks
    // are ignored here.
    if (UI::ControllerManager::GetControllerType() == TYPE::GAMEPAD) return;
    OnHovered(candidate, false);
    // A pick only previews the flight and offers the validate button; the drone leaves when that
    // button calls Validate.
    Select(candidate);
}

void TaskSkillOrbdroneAttachPrepare::Select(Entities::INodeOrbdroneFollowable* candidate)
{
    if (candidate) AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
}

// Moves the display to the device now in use. A gamepad needs a target in view at all times, so
// the selected one is hovered and centred; on other devices the preview and the message are
// cleared. selectedTarget survives the change, so going back to the gamepad restores it.
void TaskSkillOrbdroneAttachPrepare::OnControllerTypeChange(UI::ControllerManager::CONTROLLER_TYPE type)
{
    if (type == TYPE::GAMEPAD) {
        OnHovered(selectedTarget, true);
        if (!selectedTarget) {
            AppendStep(std::make_shared<Timelines::StepUIErrorMessageShow>(Term(kTermNoTarget), kUntilHidden));
        }
        return;
    }
    if (selectedTarget) OnHovered(nullptr, false);
    AppendStep(std::make_shared<Timelines::StepUIErrorMessageHide>());
}

void TaskSkillOrbdroneAttachPrepare::OnDown(UI::ControllerManager::CONTROLLER_MAPPING button)
{
    // No selection on a gamepad means the search found nothing, so there is nothing to step
    // through.
    if (!selectedTarget) return;
    if (button == MAPPING::RIGHT_SHOULDER_1) NextTarget();
    if (button == MAPPING::LEFT_SHOULDER_1) PrevTarget();
}

void TaskSkillOrbdroneAttachPrepare::NextTarget()
{
    Step(1);
}

void TaskSkillOrbdroneAttachPrepare::PrevTarget()
{
    Step(-1);
}

// Moves the gamepad's selection through the candidates in list order and wraps at both ends.
void TaskSkillOrbdroneAttachPrepare::Step(int direction)
{
    const auto count = static_cast<int>(nodeOrbdroneFollowables.size());
    // With a single candidate a step would only hide and show the same text.
    if (count <= 1) return;
    const auto at = std::find(nodeOrbdroneFollowables.begin(), nodeOrbdroneFollowables.end(), selectedTarget);
    // Also the result when the selected node is not in the list: stepping then starts at the first
    // candidate.
    int index = 0;
    if (at != nodeOrbdroneFollowables.end()) {
        // Adding count keeps the remainder from going negative. With 3 candidates, a step back
        // from 0 gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives (2 + 1 + 3) % 3 = 0.
        index = (static_cast<int>(at - nodeOrbdroneFollowables.begin()) + direction + count) % count;
    }
    ChangeSelected(nodeOrbdroneFollowables[static_cast<std::size_t>(index)], true);
}

void TaskSkillOrbdroneAttachPrepare::ChangeSelected(Entities::INodeOrbdroneFollowable* candidate, bool centre)
{
    // Queued before selectedTarget is replaced, while the old node is still known.
    if (selectedTarget) AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(selectedTarget));
    selectedTarget = candidate;
    OnHovered(candidate, centre);
}

// Selects the candidate standing on the cell under the gamepad's cursor. Should several cover the
// cell, the first in the list is taken.
void TaskSkillOrbdroneAttachPrepare::OnGamepadGridNodeUpdate(Grids::GridNode* cell)
{
    if (!cell) return;
    for (Entities::INodeOrbdroneFollowable* candidate : nodeOrbdroneFollowables) {
        // Staying on the current target must not restart its preview with every new cell.
        if (candidate == selectedTarget) continue;
        const std::vector<Grids::GridNode*> cells = candidate->GetGridNodes();
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) continue;
        // The camera is not centred here: the player is steering it, and a jump to the node would
        // work against that.
        ChangeSelected(candidate, false);
        return;
    }
}

void TaskSkillOrbdroneAttachPrepare::OnSubmit()
{
    if (selectedTarget && HasOrbdrone()) {
        Select(selectedTarget);
    } else {
        AddStepError();
    }
}

void TaskSkillOrbdroneAttachPrepare::DoCancel()
{
    // On a gamepad the preview stays, since its target remains selected after cancelling; only the
    // button is hidden.
    if (UI::ControllerManager::GetControllerType() != TYPE::GAMEPAD) OnHovered(nullptr, false);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

void TaskSkillOrbdroneAttachPrepare::Validate()
{
    StartBlackboxRoutine(StartMove());
}

Brasswick::Engine::Routine TaskSkillOrbdroneAttachPrepare::StartMove()
{
    // Validate can arrive before any hover has set a path, or when the drone no longer exists;
    // then nothing starts.
    if (!path || !nodeOrbdrone || !nodeOrbdrone->Get()) co_return;
    auto* node = dynamic_cast<Entities::INode*>(lastNodeHovered);
    // May be null when nothing is hovered; the execute task ends at its first test in that case.
    Entities::Node* follow = node ? node->Get() : nullptr;
    co_yield Fly(std::make_shared<TaskSkillOrbdroneAttachExecute>(GetNodeSkillable(), GetSkill(), path, follow),
                 std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kMoveSound));
}

// Adds or removes all input handlers as one group, so the two branches must list the same events.
// A handler missing from the second would still call this object after it is gone.
void TaskSkillOrbdroneAttachPrepare::Subscribe(bool add)
{
    // Makes repeated calls harmless: a second add would run each handler twice per event, and the
    // destructor calls this again after Deactivate.
    if (add == subscribed) return;
    auto* gamepad = AbilityInput::SkillInterpreter<UI::InputInterpreterGamepad>();
    auto* camera = AbilityInput::SkillInterpreter<UI::InputInterpreterGamepadCamera>();
    auto* buttons = AbilityInput::SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
    auto* picks = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeOrbdroneFollowable>();
    using Self = TaskSkillOrbdroneAttachPrepare;
    // The delegates are built anew on each call, so removal relies on an equal object and method
    // pair, not on a stored handle.
    const UI::ControllerManager::ChangeHandler device{this, &Self::OnControllerTypeChange};
    const Brasswick::Delegates::Delegate<> submit{this, &Self::OnSubmit};
    const Brasswick::Delegates::Delegate<MAPPING> down{this, &Self::OnDown};
    const Brasswick::Delegates::Delegate<Grids::GridNode*> cell{this, &Self::OnGamepadGridNodeUpdate};
    const Brasswick::Delegates::Delegate<> validate{this, &Self::Validate};
    const Brasswick::Delegates::Delegate<Entities::INodeOrbdroneFollowable*> selected{this, &Self::OnSelected};
    if (add) {
        UI::ControllerManager::AddControllerTypeChangeEvent(device);
        if (gamepad) gamepad->OnSubmit.Add(submit);
        if (gamepad) gamepad->OnDown.Add(down);
        if (camera) camera->OnGridNodeUpdate.Add(cell);
        if (buttons) buttons->OnValidate.Add(validate);
        if (picks) picks->OnSelected.Add(selected);
    } else {
        UI::ControllerManager::RemoveControllerTypeChangeEvent(device);
        if (gamepad) gamepad->OnSubmit.Remove(submit);
        if (gamepad) gamepad->OnDown.Remove(down);
        if (camera) camera->OnGridNodeUpdate.Remove(cell);
        if (buttons) buttons->OnValidate.Remove(validate);
        if (picks) picks->OnSelected.Remove(selected);
    }
    subscribed = add;
}

void TaskSkillOrbdroneAttachPrepare::Activate()
{
    TaskSkillOrbdronePrepare::Activate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Cindral::Contexts::GameContextBattleSkillOrbdrone::Instance(),
                                                                  Brasswick::GameSystems::Contexts::GameContextIndex::SUB1));
    Subscribe(true);
    // The event reports only later changes, so the handler is called once by hand to set the
    // display up for the device already in use.
    OnControllerTypeChange(UI::ControllerManager::GetControllerType());
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillOrbdroneAttachPrepare::Deactivate()
{
    // Set first, so that a search still running cannot show marks or a path once the clean-up
    // below is done.
    isDeactivated = true;
    TaskSkillOrbdronePrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  Brasswick::GameSystems::Contexts::GameContextIndex::SUB1));
    // Input is cut before the display is cleared; a late hover could otherwise bring text back.
    Subscribe(false);
    HideHUD();
    AppendStep(std::make_shared<Timelines::StepUIErrorMessageHide>());
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

} // namespace Cindral::Dungeon::Attacks::Tasks
