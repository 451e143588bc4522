/*
 * Shows and hides the data-net overlay by queuing timeline steps; the task's own routine does
 * nothing. Activate leads to ShowUi, which starts the look and the ambience and then adds bars,
 * names, lines, taunt loops and platform paths from the state of the units at that moment.
 * Deactivate leads to HideUi, which undoes this with matching steps. The lines and loops are the
 * exception: their handles are kept in three lists so that HideUi can destroy them directly. Those
 * lists are emptied by the next show, so a show should be followed by a hide before the view is
 * shown again.
 */
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"

#include "blackbox/StepCallback.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "data/AttributeModifierContainer.h"
#include "data/BuffAggro.h"
#include "data/BuffContainer.h"
#include "data/BuffDefensiveMatrix.h"
#include "entities/ColorConstant.h"
#include "entities/FlyingPlatform.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodePlayer.h"
#include "entities/NodeVexilRaggant.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/camera/CameraContainer.h"
#include "grid/AreaRangeCircle.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchFlyingPlatformFactory.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepFlyingPlatformHidePath.h"
#include "timelines/StepFlyingPlatformShowPath.h"
#include "timelines/StepHUDGridHighlightedNodeInLumivellHide.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepLumivellActivate.h"
#include "timelines/StepLumivellDeactivate.h"
#include "timelines/StepNodeVexilRaggantHideTarget.h"
#include "timelines/StepNodeVexilRaggantShowTarget.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFXLumivellSnapshotHold.h"
#include "vfx/VFX.h"
#include "vfx/VFXAttackLine.h"
#include "vfx/VFXDefensiveLine.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using Blackbox::Steps::StepVFXPlay;

// The ambience and the snapshot share these two fades, so that they rise and fall together.
constexpr float kSoundFadeIn = 2.0f;
constexpr float kSoundFadeOut = 1.0f;
// A taunt loop of scale 1 covers this many cells of reach.
constexpr float kTauntLoopReach = 4.0f;

// The effect template of the registry field, or empty with an error naming it.
std::string Template(const std::string Brasswick::Libraries::VFXLibrary::*field, const char* name)
{
    // The field is a pointer to member, so one function serves every template and the name is
    // needed only for the error. Callers test for an empty result and leave out just the effect
    // concerned.
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    if (library && !(library->*field).empty()) return library->*field;
    Brasswick::Engine::Log::Error(std::string("VFXLibrary.") + name + " is missing: the data-net overlay goes on without it");
    return {};
}

// Compares the exact dynamic type, so a class derived from NodeVexilRaggant does not match. The
// null test must come first: typeid on a dereferenced null pointer throws.
bool IsRaggant(const Entities::INodeControllable* unit)
{
    return unit && typeid(*unit) == typeid(Entities::NodeVexilRaggant);
}

} // namespace

TaskINodeSkillableLumivellVision::TaskINodeSkillableLumivellVision(Entities::INodeSkillable* unit)
    : TaskItem(unit), snapshotHold(std::make_shared<Effects::VFXLumivellSnapshotHold>())
{
}

TaskINodeSkillableLumivellVision::~TaskINodeSkillableLumivellVision() = default;

Brasswick::Engine::Routine TaskINodeSkillableLumivellVision::Execute()
{
    co_return;
}

void TaskINodeSkillableLumivellVision::Activate()
{
    // The start of the task activates it once: that one shows nothing.
    if (active) ShowUi();
    active = true;
}

// The active flag stays set here, so only the first activation in the life of the task is silent
// and each later one shows the view.
void TaskINodeSkillableLumivellVision::Deactivate()
{
    HideUi();
}

// Read while the steps are being queued, so a change made while the view is on takes effect at the
// next ShowUi.
TaskINodeSkillableLumivellVision& TaskINodeSkillableLumivellVision::SetDisplayName(bool value)
{
    displayName = value;
    return *this;
}

TaskINodeSkillableLumivellVision& TaskINodeSkillableLumivellVision::SetGroundTiles(bool value)
{
    displayGroundTile = value;
    return *this;
}

TaskINodeSkillableLumivellVision& TaskINodeSkillableLumivellVision::ResetDisplayValues()
{
    displayName = true;
    displayGroundTile = true;
    // Counts calls, not changes: it grows even when both values were already on.
    ++resetCount;
    return *this;
}

void TaskINodeSkillableLumivellVision::ShowUi()
{
    // Set at once, while the steps below still wait on the timeline; IsShown therefore tells what
    // was last asked for, not what has been played.
    shown = true;
    AppendStep(std::make_shared<Timelines::StepLumivellActivate>());
    const std::string trigger = Template(&Brasswick::Libraries::VFXLibrary::lumivellTrigger, "lumivellTrigger");
    if (!trigger.empty()) {
        // The trigger effect is played at the camera's position. Without a template or a camera
        // only this effect is left out, and the rest of the view is still queued.
        Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
        if (camera) {
            AppendStep(std::make_shared<StepVFXPlay<Effects::VFX>>(trigger, camera->GetGameObject()->GetTransform().Position()));
        } else {
            Brasswick::Engine::Log::Error("BattleManager.containerCamera is missing: the data-net trigger effect is not played");
        }
    }
    ShowSounds();

    // A living unit of this type gets its hunting line only while no aggro target is forced on it.
    // With a forced target, its aim is a matter for ShowAggroLines instead.
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActive()) {
        if (!IsRaggant(unit) || Config::SearchAllConstraints::Dead(unit)) continue;
        auto* hunter = dynamic_cast<Entities::INodeSkillable*>(unit);
        if (hunter && !Config::SearchINodeSkillableConstraints::GetAggroTarget(hunter)) {
            AppendStep(std::make_shared<Timelines::StepNodeVexilRaggantShowTarget>(unit));
        }
    }
    ShowLives();
    ShowAggroLines();
    ShowBuffLinks();
    for (Entities::FlyingPlatform* platform : Config::SearchFlyingPlatformFactory::GetAll()) {
        AppendStep(std::make_shared<Timelines::StepFlyingPlatformShowPath>(platform));
    }
}

// Without the sound library neither the ambience nor the snapshot hold is queued. HideUi makes the
// same test before it stops and releases them, which keeps the two sides paired.
void TaskINodeSkillableLumivellVision::ShowSounds()
{
    Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance();
    if (!sounds) {
        Brasswick::Engine::Log::Error("SoundLibrary is missing: the data-net ambience stays silent");
        return;
    }
    // The event is passed by address, and HideUi passes the same address to the stop step; both
    // must name the same field for the stop to reach this event.
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(&sounds->M_Amb_EnterLumivell, kSoundFadeIn));
    // The snapshot is shared with the effects that play under it: the view takes its own hold.
    auto hold = [snapshot = snapshotHold] { snapshot->Hold(kSoundFadeIn, kSoundFadeOut); };
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>(std::move(hold)));
}

void TaskINodeSkillableLumivellVision::ShowLives()
{
    for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllActive()) {
        // A unit down for good shows nothing; one that can rise again keeps its bar.
        if (Config::SearchINodeDestroyableConstraints::Dead(unit) && !unit->IsReviveable()) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(unit, -1.0f));
        if (displayName) {
            auto name = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, -1.0f);
            name->SetLine1(unit->GetName(), Entities::ColorConstant::msgActionStandard);
            AppendStep(name);
        }
    }
}

// Draws one line from each living enemy of Cindral's player to the target forced on it. The list
// is cleared before the early return, so with no Cindral in the dungeon it ends up empty rather
// than holding handles from an earlier show.
void TaskINodeSkillableLumivellVision::ShowAggroLines()
{
    vfxPreviewsAggroLine.clear();
    const Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
    if (!cindral) return;
    std::string line;
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(cindral->GetPlayer())) {
        auto* skillable = dynamic_cast<Entities::INodeSkillable*>(unit);
        Entities::INodeDestroyable* target = skillable ? Config::SearchINodeSkillableConstraints::GetAggroTarget(skillable) : nullptr;
        if (!target) continue;
        // Looked up when the first line is needed, so a missing template is reported once, and not
        // at all when no enemy has a forced target.
        if (line.empty()) line = Template(&Brasswick::Libraries::VFXLibrary::attackLine, "attackLine");
        if (line.empty()) return;
        const glm::vec3 from = unit->GetCenterPosition();
        const glm::vec3 to = target->GetCenterPosition();
        // The effect starts at the enemy's centre with the vector to the target as its direction.
        // The end point is set separately, since the effect needs the position itself as well as
        // the direction.
        auto play = std::make_shared<StepVFXPlay<Effects::VFXAttackLine>>(line, from, to - from);
        if (Effects::VFXAttackLine* effect = play->GetVfx()) effect->SetTarget(to);
        AppendStep(play);
        // The handle is stored here although the step has not played yet, so a hide that comes
        // early can still destroy the line.
        vfxPreviewsAggroLine.emplace_back(play->GetVfx());
    }
}

// Walks the buffs of every active unit twice, first for defensive links and then for taunt areas.
// The two passes are separate so that a missing link template does not keep the taunt loops from
// being drawn.
void TaskINodeSkillableLumivellVision::ShowBuffLinks()
{
    vfxTauntRangeLoops.clear();
    vfxPreviewsDefensiveMatrixLine.clear();
    std::string link;
    std::string loop;
    for (Entities::INodeBuffable* unit : Config::SearchINodeBuffableFactory::GetAllActive()) {
        const glm::vec3 centre = unit->GetCenterPosition();
        for (const auto& buff : unit->GetBuffs().GetList()) {
            const auto matrix = std::dynamic_pointer_cast<Data::BuffDefensiveMatrix>(buff);
            Entities::INodeSkillable* protectedUnit = matrix ? matrix->Target() : nullptr;
            // Skips other kinds of buff as well as a matrix that has no target at the moment.
            if (!protectedUnit) continue;
            if (link.empty()) link = Template(&Brasswick::Libraries::VFXLibrary::defensiveLine, "defensiveLine");
            // Leaves only this unit's links; the taunt pass below still runs for it.
            if (link.empty()) break;
            const glm::vec3 to = protectedUnit->GetCenterPosition();
            auto play = std::make_shared<StepVFXPlay<Effects::VFXDefensiveLine>>(link, centre, to - centre);
            if (Effects::VFXDefensiveLine* effect = play->GetVfx()) effect->SetTarget(to);
            AppendStep(play);
            vfxPreviewsDefensiveMatrixLine.emplace_back(play->GetVfx());
        }
        for (const auto& buff : unit->GetBuffs().GetList()) {
            const auto aggro = std::dynamic_pointer_cast<Data::BuffAggro>(buff);
            // Both a buff of another kind and a taunt without an area give null here, and neither
            // draws a loop.
            const auto& area = aggro ? aggro->GetArea() : nullptr;
            if (!area) continue;
            if (loop.empty()) loop = Template(&Brasswick::Libraries::VFXLibrary::tauntAreaLoop, "tauntAreaLoop");
            if (loop.empty()) break;
            // The loop grows in proportion to the reach: a maximum range of 6 gives 6 / 4 = 1.5,
            // and a range of 2 gives 0.5. The scale is applied evenly on all three axes.
            const float scale = area->GetRange().Max() / kTauntLoopReach;
            auto play = std::make_shared<StepVFXPlay<Effects::VFX>>(loop, centre);
            play->SetScale(glm::vec3(scale));
            AppendStep(play);
            vfxTauntRangeLoops.emplace_back(play->GetVfx());
        }
    }
}

// Units are searched afresh instead of being remembered from ShowUi, so the hide steps go to those
// active now. Deactivate calls this whether or not the view was shown, so every part has to cope
// with nothing being there, as the empty lists do.
void TaskINodeSkillableLumivellVision::HideUi()
{
    shown = false;
    AppendStep(std::make_shared<Timelines::StepLumivellDeactivate>());
    if (Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(&sounds->M_Amb_EnterLumivell, kSoundFadeOut));
        // The step's copy of the pointer keeps the hold alive until the release has run, even if
        // this task is gone by then.
        auto release = [snapshot = snapshotHold] { snapshot->Release(kSoundFadeOut); };
        AppendStep(std::make_shared<Blackbox::Steps::StepCallback>(std::move(release)));
    }
    // Unlike the show, this asks neither for life nor for a missing aggro target: a unit may have
    // died or been taunted while its line was visible.
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActive()) {
        if (IsRaggant(unit)) AppendStep(std::make_shared<Timelines::StepNodeVexilRaggantHideTarget>(unit));
    }
    // The cast gives the same pointer type as the search results, so the two can be compared. With
    // no item it is null, equals no unit, and every health bar is hidden. The name is hidden for
    // all units, including the item.
    const auto* own = dynamic_cast<const Entities::INodeDestroyable*>(item);
    for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllActive()) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
        if (unit != own) AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(unit));
    }
    AppendStep(std::make_shared<Timelines::StepHUDGridHighlightedNodeInLumivellHide>());
    // Now, not on the timeline; a line already gone is skipped, and so is its queued step.
    for (const auto& line : vfxPreviewsDefensiveMatrixLine) {
        if (Effects::VFX* effect = line.Get()) effect->Destroy();
    }
    for (const auto& line : vfxPreviewsAggroLine) {
        if (Effects::VFX* effect = line.Get()) effect->Destroy();
    }
    for (const auto& loop : vfxTauntRangeLoops) {
        if (Effects::VFX* effect = loop.Get()) effect->Destroy();
    }
    for (Entities::FlyingPlatform* platform : Config::SearchFlyingPlatformFactory::GetAll()) {
        AppendStep(std::make_shared<Timelines::StepFlyingPlatformHidePath>(platform));
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
