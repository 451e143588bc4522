/*
 * Turns the steps a recorder finds on the timeline into text that a test can compare. The recorder
 * hands a newly seen step to Add, which looks up a describer by the step's exact class, writes the
 * arguments at that moment and appends an Entry. The query methods then filter that one list and
 * keep its order. The constructor fills the describer table, and Describe or DescribeProjectiles
 * extends it; both have to be called before the steps concerned are recorded, because an entry's
 * text is not written again afterwards.
 */
#pragma once

// Reads the task manager's real timeline as it fills: every step once, with its lane, sub-lane,
// class and arguments, in the order the steps were first seen on their lanes (see
// TimelineRecorder). Arguments are written by a describer per step class; the common steps of the
// actions have one here and a test adds its own with Describe<S>. A step of a class without one
// reads with empty arguments.
//
//   LaneReader lanes;
//   Task::AddAction(...);  lanes.Record();       // or lanes.Tick(app) / lanes.Run(app, task, n)
//   EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), (std::vector<std::string>{"StepWait 1", ...}));

#include "support/MarkStepText.h"
#include "support/TimelineRecorder.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Step.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraShake.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/StepWait.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeGenerator.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Color.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"
#include "timelines/StepHUDINodeDestroyableHealthReveal.h"
#include "timelines/StepHUDINodeDestroyableHealthSet.h"
#include "timelines/StepHUDINodeDestroyableHealthSetRegeneratePercent.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeDestroyableHealthUnreveal.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"
#include "timelines/StepCameraCenterViewPointsStart.h"
#include "timelines/StepINodeAnimateParameter.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepINodeAnimatorPauseForSeconds.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepNodeAshbaradPillarDestroy.h"
#include "data/Buff.h"
#include "timelines/StepINodeBuffableAdd.h"
#include "timelines/StepINodeBuffableBuffListHide.h"
#include "timelines/StepINodeBuffableBuffListShow.h"
#include "timelines/StepINodeBuffableRaggantBleedingTargetHide.h"
#include "timelines/StepINodeBuffableRaggantBleedingTargetShow.h"
#include "timelines/StepINodeBuffableRefresh.h"
#include "timelines/StepINodeBuffableRemove.h"
#include "timelines/StepINodeBuffableRemoveAll.h"
#include "timelines/StepINodeHide.h"
#include "timelines/StepINodeObstacleDisable.h"
#include "timelines/StepINodeObstacleEnable.h"
#include "timelines/StepINodeShow.h"
#include "timelines/StepNodeHudDisable.h"
#include "timelines/StepNodeVexilDeathlessNerrowWeaponDisable.h"
#include "timelines/StepNodeVexilWarriorWeaponDisable.h"
#include "timelines/StepNodeMitesAnimateState.h"
#include "timelines/StepNodeTriggerEvent.h"
#include "timelines/StepNodeVexilRavagerHeavyWeaponLoad.h"
#include "timelines/StepNodeVexilRavagerHeavyWeaponUnload.h"
#include "timelines/StepNodeVexilRavagerWeaponLoad.h"
#include "timelines/StepNodeVexilRavagerWeaponUnload.h"
// The party row, statistics, exploration party bar and canticle panel steps.
#include "hub/Canticle.h"
#include "timelines/StepUICanticleActiveHide.h"
#include "timelines/StepUICanticleActiveShow.h"
#include "timelines/StepUICanticleShow.h"
#include "timelines/StepUICharacsShow.h"
#include "timelines/StepUICharactersDisable.h"
#include "timelines/StepUICharactersEnable.h"
#include "timelines/StepUICharactersExploEnable.h"
#include "timelines/StepUICharactersRefresh.h"
#include "timelines/StepUICharactersSelect.h"
#include "timelines/StepUICharactersSet.h"
#include "timelines/StepUICharactersUnSelect.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceHide.h"
#include "timelines/StepHUDINodeDestroyableReanimateHide.h"
#include "timelines/StepHUDINodeUnAimTarget.h"
#include "timelines/StepHudContainerHide.h"
#include "timelines/StepHudContainerShow.h"
#include "timelines/StepUIPostFXHurtVexil.h"
// The skill bar and tooltip steps.
#include "timelines/StepUISkillInfoShow.h"
#include "timelines/StepUISkillsBuffRefresh.h"
#include "timelines/StepUISkillsRefresh.h"
#include "timelines/StepUIPostFXShow.h"
#include "timelines/StepUIPostFXMatrix.h"
#include "timelines/StepUIResourceDataInitialize.h"
#include "timelines/StepUIResourceNoctrineAdd.h"
#include "timelines/StepExplorationShowMission.h"
#include "timelines/StepUIErrorMessageMiddleShow.h"
#include "timelines/StepUIErrorMessageShow.h"
#include "timelines/StepUIObjectivesShowBattle.h"
#include "timelines/StepUIObjectivesShowMission.h"
#include "timelines/StepUITurnVexilShow.h"
#include "timelines/StepNodeBarrierDisable.h"
#include "timelines/StepNodeBarrierEnable.h"
#include "timelines/StepNodeBarrierWallDisable.h"
#include "timelines/StepNodeBarrierWallEnable.h"
#include "timelines/StepNodeGeneratorDestroy.h"
#include "timelines/StepNodeGeneratorDisable.h"
#include "timelines/StepNodeGeneratorEnable.h"
#include "timelines/StepNodeVexilPropsDestroy.h"
#include "timelines/StepNodeVexilPropsDisable.h"
#include "timelines/StepNodeVexilPropsScan.h"
#include "timelines/StepNodeVexilPropsScanHide.h"
#include "timelines/StepNodeVexilPropsScanShow.h"
#include "timelines/StepNodeVexilTurretCrossDestroy.h"
#include "timelines/StepNodeVexilTurretCrossDisable.h"
#include "timelines/StepNodeVexilTurretCrossEnable.h"
#include "timelines/StepNodeVexilTurretCrossRefreshWeapons.h"
#include "timelines/StepNodeVexilTurretDestroy.h"
#include "timelines/StepNodeVexilTurretDisable.h"
#include "timelines/StepNodeVexilTurretEnable.h"
#include "timelines/StepNodeVexilTurretStartRotate.h"
#include "timelines/StepNodeVexilTurretStopRotate.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "vfx/VFX.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

// Recording and reading are separate: Record, Tick, Frames and Run make entries through the
// recorder, while the const methods only look at what is already there. A step that nobody
// recorded while it was on the timeline therefore cannot be asked for later.
class LaneReader {
public:
    using IStep = Cindral::Dungeon::Blackbox::Steps::IStep;
    using LAYER = TimelineRecorder::LAYER;
    using SUB_LAYER = TimelineRecorder::SUB_LAYER;

    // Add builds this with a braced list, by position, so a member added, removed or moved here
    // has to be matched there.
    struct Entry {
        // The lane is the one the recorder reported with the step; the sub-lane is asked of the
        // recorder separately, in Add.
        LAYER lane;
        SUB_LAYER subLane;
        // The bare class name ("StepWait").
        std::string kind;
        // The arguments as its describer writes them; empty without one.
        std::string arguments;
        // True when the step's base class says so or, for the two animation steps that Add checks,
        // when their own flag is set. It stays false for a step that does not derive from Step.
        bool instant = false;
        // Shared ownership keeps the step alive after the timeline has let go of it, so As and Of
        // can still look at its class and values once it has finished.
        std::shared_ptr<IStep> step;
        // How many stand-in notes had been made when the step was first seen: a note below that
        // index was made before the step was queued or in the same frame, one at or above it
        // after that frame.
        std::size_t notesBefore = 0;

        // "StepWait 1": the class, then its arguments when there are any.
        std::string Text() const { return arguments.empty() ? kind : kind + " " + arguments; }
        // Gives access to values the text leaves out. The cast also accepts a class derived from
        // S, unlike Of, which wants exactly S; any other step gives null. The pointer owns
        // nothing: it is good while some copy of the entry still holds the step.
        template <class S>
        S* As() const
        {
            // Since the step is held by a shared pointer, a const entry still gives a pointer
            // through which the step can be changed. The text in the entry would not follow such a
            // change.
            return dynamic_cast<S*>(step.get());
        }
    };

    // Every built-in description goes through Describe, so a test can replace any of them on its
    // own reader. The texts are compared as whole strings in tests, so a change of a word, a space
    // or the order of parts here changes what those tests have to expect.
    LaneReader()
    {
        using namespace Cindral::Dungeon;
        using Blackbox::Steps::StepCameraShake;
        using Blackbox::Steps::StepFmodEventPlayOneShot;
        using Blackbox::Steps::StepFmodEventPlayOneShotAttached;
        using Blackbox::Steps::StepWait;
        using Blackbox::Steps::StepWaitForNodeEvent;
        using Timelines::StepHUDINodeDestroyableHealthSet;
        using Timelines::StepHUDINodeDestroyableHealthShow;
        using Timelines::StepHUDINodeTextInfoShow;
        using Timelines::StepUIPostFXShow;

        // Goes through Number, so one second reads "StepWait 1" and half a second "StepWait 0.5",
        // without trailing zeros.
        Describe<StepWait>([](const StepWait& step) { return Number(step.GetSeconds()); });
        Describe<StepCameraShake>([](const StepCameraShake& step) { return Number(step.GetTrauma()); });
        Describe<StepFmodEventPlayOneShot>([](const StepFmodEventPlayOneShot& step) { return step.GetItem(); });
        // A step without a target still gets a full text, ending in "on none", so a test can tell
        // a missing target from a wrong one.
        Describe<StepFmodEventPlayOneShotAttached>([](const StepFmodEventPlayOneShotAttached& step) {
            const Brasswick::Engine::GameObject* target = step.GetTarget();
            return step.GetItem() + " on " + (target ? target->Name() : std::string("none"));
        });
        // The node is looked up when the step is first seen, not when it finishes waiting. If
        // there is none at that time, the text begins with "none" and the event name still
        // follows.
        Describe<StepWaitForNodeEvent>([](const StepWaitForNodeEvent& step) {
            return NameOf(step.GetItem().Get()) + " " + Entities::NodeConfig::ToString(step.GetEventName());
        });
        // The flag adds a word only when it is set: a duration of 0.5 reads "<material> 0.5"
        // without it and "<material> 0.5 impossible" with it.
        Describe<StepUIPostFXShow>([](const StepUIPostFXShow& step) {
            return step.GetMaterial() + " " + Number(step.GetDuration()) + (step.GetImpossibleSfx() ? " impossible" : "");
        });
        // The enemy banner's text.
        Describe<Timelines::StepUITurnVexilShow>([](const Timelines::StepUITurnVexilShow& step) { return step.GetText(); });
        Describe<StepHUDINodeDestroyableHealthShow>([](const StepHUDINodeDestroyableHealthShow& step) {
            return Cindral::Config::NodeName::Of(step.GetUnit()) + " " + Number(step.GetTime());
        });
        // The life-bar steps on one unit: the unit.
        DescribeLifeBar<Timelines::StepHUDINodeDestroyableHealthHide>();
        DescribeLifeBar<Timelines::StepHUDINodeDestroyableHealthReveal>();
        DescribeLifeBar<Timelines::StepHUDINodeDestroyableHealthUnreveal>();
        DescribeLifeBar<Timelines::StepHUDINodeDestroyableHealthRefresh>();
        DescribeLifeBar<Timelines::StepHUDINodeDestroyableHealthSetStateNormal>();
        DescribeLifeBar<Timelines::StepHUDINodeDestroyableHealthSetStateRegenerate>();
        // The pillar's model steps: the pillar.
        DescribeLifeBar<Timelines::StepNodeAshbaradPillarDestroy>();
        // The world objects' one-call steps: the object.
        DescribeLifeBar<Timelines::StepNodeBarrierEnable>();
        DescribeLifeBar<Timelines::StepNodeBarrierDisable>();
        DescribeLifeBar<Timelines::StepNodeBarrierWallEnable>();
        DescribeLifeBar<Timelines::StepNodeBarrierWallDisable>();
        DescribeLifeBar<Timelines::StepNodeGeneratorEnable>();
        DescribeLifeBar<Timelines::StepNodeGeneratorDisable>();
        DescribeLifeBar<Timelines::StepNodeGeneratorDestroy>();
        DescribeLifeBar<Timelines::StepNodeVexilTurretEnable>();
        DescribeLifeBar<Timelines::StepNodeVexilTurretDisable>();
        DescribeLifeBar<Timelines::StepNodeVexilTurretDestroy>();
        DescribeLifeBar<Timelines::StepNodeVexilTurretStartRotate>();
        DescribeLifeBar<Timelines::StepNodeVexilTurretStopRotate>();
        DescribeLifeBar<Timelines::StepNodeVexilTurretCrossEnable>();
        DescribeLifeBar<Timelines::StepNodeVexilTurretCrossDisable>();
        DescribeLifeBar<Timelines::StepNodeVexilTurretCrossDestroy>();
        DescribeLifeBar<Timelines::StepNodeVexilTurretCrossRefreshWeapons>();
        DescribeLifeBar<Timelines::StepNodeVexilPropsDestroy>();
        DescribeLifeBar<Timelines::StepNodeVexilPropsDisable>();
        DescribeLifeBar<Timelines::StepNodeVexilPropsScan>();
        DescribeLifeBar<Timelines::StepNodeVexilPropsScanHide>();
        // The state comes before the name here, unlike the other steps of these objects, and one
        // of the two words is always written.
        Describe<Timelines::StepNodeVexilPropsScanShow>([](const Timelines::StepNodeVexilPropsScanShow& step) {
            return std::string(step.GetEnabled() ? "enabled " : "disabled ") + Cindral::Config::NodeName::Of(step.GetProp());
        });
        // The HUD layers by their object's name, the unit marks' hides by their unit.
        Describe<Timelines::StepHudContainerShow>([](const Timelines::StepHudContainerShow& step) { return step.GetContainerName(); });
        Describe<Timelines::StepHudContainerHide>([](const Timelines::StepHudContainerHide& step) { return step.GetContainerName(); });
        // This step and the two after it give a name themselves, so nothing is looked up on the
        // unit when the text is written.
        Describe<Timelines::StepHUDINodeUnAimTarget>([](const Timelines::StepHUDINodeUnAimTarget& step) { return step.GetNodeName(); });
        Describe<Timelines::StepHUDINodeDestroyableFOVDistanceHide>(
            [](const Timelines::StepHUDINodeDestroyableFOVDistanceHide& step) { return step.GetNodeName(); });
        Describe<Timelines::StepHUDINodeDestroyableReanimateHide>(
            [](const Timelines::StepHUDINodeDestroyableReanimateHide& step) { return step.GetNodeName(); });
        // The values are a flat list read in pairs: 3, 10, 2, 5 for Aldren reads "Aldren 3/10
        // 2/5". The loop reads i + 1 whenever i is in range, so the count has to be even. An empty
        // list leaves the name alone.
        Describe<StepHUDINodeDestroyableHealthSet>([](const StepHUDINodeDestroyableHealthSet& step) {
            const auto values = step.GetValues();
            std::string text = step.GetUnitName();
            for (std::size_t i = 0; i < values.size(); i += 2) {
                text += " " + std::to_string(values[i]) + "/" + std::to_string(values[i + 1]);
            }
            return text;
        });
        // Both numbers are written as they stand, with no division: 1 of 4 reads "1/4", not a
        // percentage.
        Describe<Timelines::StepHUDINodeDestroyableHealthSetRegeneratePercent>(
            [](const Timelines::StepHUDINodeDestroyableHealthSetRegeneratePercent& step) {
                return step.GetUnitName() + " " + std::to_string(step.GetCurrent()) + "/" + std::to_string(step.GetTotal());
            });
        Describe<Timelines::StepUIPostFXHurtVexil>([](const Timelines::StepUIPostFXHurtVexil& step) {
            return step.GetMaterial() + " " + Number(step.GetDuration());
        });
        // The battle transition: material, duration, then its flags when set.
        Describe<Timelines::StepUIPostFXMatrix>([](const Timelines::StepUIPostFXMatrix& step) {
            // The flags keep a fixed order whatever was set first, so a step with reverse and
            // showVexil reads "<material> <duration> reverse showVexil". The word "instant" here
            // is the step's own GetInstant; the entry's instant field is filled separately in Add.
            return step.GetMaterial() + " " + Number(step.GetDuration()) + (step.GetReverse() ? " reverse" : "") +
                   (step.GetInstant() ? " instant" : "") + (step.GetShowVexil() ? " showVexil" : "");
        });
        Describe<Timelines::StepUIResourceDataInitialize>(
            [](const Timelines::StepUIResourceDataInitialize& step) { return std::to_string(step.GetValue()); });
        // Both states are spelled out, so 5 reads "5 vfx" or "5 novfx" and the flag can be checked
        // either way.
        Describe<Timelines::StepUIResourceNoctrineAdd>([](const Timelines::StepUIResourceNoctrineAdd& step) {
            return std::to_string(step.GetValue()) + (step.GetShowVfx() ? " vfx" : " novfx");
        });
        // The skill bar and tooltip steps: the unit as named when queued; the skill and how it
        // shows ("Strike aimed").
        DescribeUnitName<Timelines::StepUISkillsRefresh>();
        DescribeUnitName<Timelines::StepUISkillsBuffRefresh>();
        // One of the two words is always present: anything that is not a rollover reads as aimed.
        Describe<Timelines::StepUISkillInfoShow>([](const Timelines::StepUISkillInfoShow& step) {
            return step.GetSkillName() + (step.IsRollover() ? " rollover" : " aimed");
        });
        // Only the node and the trigger are in the text. Whether the step ends in its first frame
        // is in the entry's instant field, which Add takes from this class's own flag.
        Describe<Timelines::StepINodeAnimateState>([](const Timelines::StepINodeAnimateState& step) {
            return NameOf(step.GetNode()) + " " + Entities::NodeConfig::ToString(step.GetTrigger());
        });
        // "Aldren 2.5 | health: 4 | 2: HUD text (1, 0, 0, 1)": the unit, the duration, then each
        // line that is set.
        Describe<StepHUDINodeTextInfoShow>([](const StepHUDINodeTextInfoShow& step) {
            std::string text = step.GetNodeName() + " " + Number(step.GetDuration());
            // An empty value adds nothing at all, not even its colour, so the label is what tells
            // a reader which line was set. The colour is a pointer so that the lines without one
            // can pass null.
            const auto line = [&](const char* label, const std::string& value, const Brasswick::Engine::Color* color) {
                if (value.empty()) return;
                text += std::string(" | ") + label + ": " + value;
                if (color) text += " " + ColorText(*color);
            };
            line("1", step.GetLine1(), &step.GetColor1());
            line("health", step.GetLineHealth(), nullptr);
            line("energetic", step.GetLineEnergetic(), nullptr);
            line("physical", step.GetLinePhysical(), nullptr);
            line("2", step.GetLine2(), &step.GetColor2());
            line("3", step.GetLine3(), &step.GetColor3());
            return text;
        });
        Describe<Timelines::StepNodeTriggerEvent>([](const Timelines::StepNodeTriggerEvent& step) {
            return NameOf(step.GetNode()) + " " + Entities::NodeConfig::ToString(step.GetEventName());
        });
        // The unit state steps: the unit as named when queued; a buff icon step adds the buff.
        DescribeUnitName<Timelines::StepINodeBuffableRemoveAll>();
        DescribeUnitName<Timelines::StepINodeBuffableRefresh>();
        DescribeUnitName<Timelines::StepINodeBuffableBuffListShow>();
        DescribeUnitName<Timelines::StepINodeBuffableBuffListHide>();
        DescribeUnitName<Timelines::StepINodeBuffableRaggantBleedingTargetShow>();
        DescribeUnitName<Timelines::StepINodeBuffableRaggantBleedingTargetHide>();
        DescribeUnitName<Timelines::StepINodeShow>();
        DescribeUnitName<Timelines::StepINodeHide>();
        DescribeUnitName<Timelines::StepINodeObstacleEnable>();
        DescribeUnitName<Timelines::StepINodeObstacleDisable>();
        DescribeUnitName<Timelines::StepNodeHudDisable>();
        DescribeUnitName<Timelines::StepNodeVexilWarriorWeaponDisable>();
        DescribeUnitName<Timelines::StepNodeVexilDeathlessNerrowWeaponDisable>();
        DescribeBuffIcon<Timelines::StepINodeBuffableAdd>();
        DescribeBuffIcon<Timelines::StepINodeBuffableRemove>();
        // The gun platforms' weapon steps: the unit.
        DescribeGunWeapon<Timelines::StepNodeVexilRavagerWeaponLoad>();
        DescribeGunWeapon<Timelines::StepNodeVexilRavagerWeaponUnload>();
        DescribeGunWeapon<Timelines::StepNodeVexilRavagerHeavyWeaponLoad>();
        DescribeGunWeapon<Timelines::StepNodeVexilRavagerHeavyWeaponUnload>();
        // "Aldren (4, 0, 10) 500 InSine"
        Describe<Timelines::StepINodeLookAt>([](const Timelines::StepINodeLookAt& step) {
            // The easing goes through EaseText, which knows two easings by name; the rest read
            // "other" and cannot be told apart here.
            return step.GetNodeName() + " " + Vector(step.GetPoint()) + " " + Number(step.GetDegreesPerSecond()) + " " +
                   EaseText(step.GetEase());
        });
        Describe<Timelines::StepINodeAnimateParameter>([](const Timelines::StepINodeAnimateParameter& step) {
            return NameOf(step.GetNode()) + " " + step.GetParameter() + " " + Number(step.GetValue());
        });
        Describe<Timelines::StepINodeAnimatorPauseForSeconds>([](const Timelines::StepINodeAnimatorPauseForSeconds& step) {
            return NameOf(step.GetNode()) + " " + Number(step.GetSeconds());
        });
        // "(3, 0, 3) tolerance 0 speed 10 min 0.8"
        Describe<Blackbox::Steps::StepCameraCenter>([](const Blackbox::Steps::StepCameraCenter& step) {
            // The minimum time comes from the Step base class and is left out when it is not above
            // zero, so a plain centring ends after the speed.
            return Vector(step.GetPosition()) + " tolerance " + Number(step.GetTolerance()) + " speed " +
                   Number(step.GetSpeed()) + MinimumText(step);
        });
        // "(0, 0, 0) (0, 0, 10) speed 10 min 0.8"
        Describe<Blackbox::Steps::StepCameraCenterViewPointsStart>(
            [](const Blackbox::Steps::StepCameraCenterViewPointsStart& step) {
                std::string text;
                // Each point brings its own trailing space, which is why "speed" is added without
                // one. With no points the text is just "speed 10".
                for (const glm::vec3& point : step.GetPositions()) text += Vector(point) + " ";
                return text + "speed " + Number(step.GetSpeed()) + MinimumText(step);
            });
        // The effect is named by its game object, or "none" when there is no effect. The direction
        // is written only when it differs from the zero vector, so a step with none ends after its
        // origin: "<effect> at (1, 0, 2)".
        Describe<Blackbox::Steps::StepVFXPlay<Effects::VFX>>([](const Blackbox::Steps::StepVFXPlay<Effects::VFX>& step) {
            const Effects::VFX* effect = step.GetVfx();
            std::string text = effect ? effect->GetGameObject()->Name() : std::string("none");
            text += " at " + Vector(step.GetOrigin());
            if (step.GetDirection() != glm::vec3(0.0f)) text += " towards " + Vector(step.GetDirection());
            return text;
        });
        // The error lines by their time and text, the objective lists by their count, the
        // mission title by its name and deployment number.
        Describe<Timelines::StepUIErrorMessageShow>([](const Timelines::StepUIErrorMessageShow& step) {
            return Number(step.GetDuration()) + " " + step.GetText();
        });
        Describe<Timelines::StepUIErrorMessageMiddleShow>([](const Timelines::StepUIErrorMessageMiddleShow& step) {
            return Number(step.GetDuration()) + " " + step.GetText();
        });
        // Only the number of objectives is written, so two lists of equal length read the same. A
        // test that cares which objectives they are has to reach the step through As.
        Describe<Timelines::StepUIObjectivesShowBattle>([](const Timelines::StepUIObjectivesShowBattle& step) {
            return std::to_string(step.GetObjectives().size());
        });
        Describe<Timelines::StepUIObjectivesShowMission>([](const Timelines::StepUIObjectivesShowMission& step) {
            return std::to_string(step.GetObjectives().size());
        });
        // The title may contain spaces itself; the number is the last word.
        Describe<Timelines::StepExplorationShowMission>([](const Timelines::StepExplorationShowMission& step) {
            return step.GetTitle() + " " + std::to_string(step.GetMissionNumber());
        });
        // The party row and panels: how many units, the unit, the canticle's name.
        DescribeCount<Timelines::StepUICharactersSet>();
        DescribeCount<Timelines::StepUICharactersExploEnable>();
        // These two steps can come without a list of units, which the plain count cannot express,
        // hence the separate helper.
        DescribeOptionalCount<Timelines::StepUICharactersEnable>();
        DescribeOptionalCount<Timelines::StepUICharactersDisable>();
        DescribeLifeBar<Timelines::StepUICharactersSelect>();
        DescribeLifeBar<Timelines::StepUICharactersUnSelect>();
        DescribeLifeBar<Timelines::StepUICharacsShow>();
        DescribeUnitName<Timelines::StepUICharactersRefresh>();
        DescribeCanticle<Timelines::StepUICanticleActiveShow>();
        DescribeCanticle<Timelines::StepUICanticleActiveHide>();
        Describe<Timelines::StepUICanticleShow>([](const Timelines::StepUICanticleShow& step) {
            std::string text;
            // The space goes in front of a name only once there is some text, so there is none at
            // the start or the end. An empty list gives empty arguments, and the entry then reads
            // as the class name alone.
            for (const auto& canticle : step.GetCanticles()) text += (text.empty() ? "" : " ") + CanticleName(canticle);
            return text;
        });
    }

    // Writes the arguments of steps of exactly class S (replacing a describer it had).
    template <class S>
    LaneReader& Describe(std::function<std::string(const S&)> describe)
    {
        // The key is the class the step really has, found with typeid in Add. That match is what
        // makes the unchecked static_cast below valid, and it also means that a describer for a
        // base class is not used for the classes derived from it. Entries already recorded keep
        // the text they have.
        describers[std::type_index(typeid(S))] = [describe = std::move(describe)](const IStep& step) {
            return describe(static_cast<const S&>(step));
        };
        // Returning the reader lets a test chain several calls before it records.
        return *this;
    }

    // Describes the projectile steps of each container class listed: "zephelPistolAttack from
    // POINT_X to (0, 0, 10) source Warrior reach Attack_Hit complete Attack_Hit_End", with
    // " floor" for a shot marked as landing on the floor. A container missing reads "none"; an
    // origin given as a point reads as that point.
    template <class... T>
    LaneReader& DescribeProjectiles()
    {
        (DescribeProjectile<T>(), ...);
        // The constructor registers no projectile step, because each container class makes a step
        // class of its own. A test lists the containers it uses; with none listed, nothing is
        // registered.
        return *this;
    }

    // Takes in what the timeline holds now.
    void Record() { recorder.Record(); }
    // One frame of the application, recording before and after it.
    void Tick(Brasswick::Engine::Application& app) { recorder.Tick(app); }
    // Every frame is recorded, not only the last one, so a step that comes and goes between the
    // first and the last is still picked up. A count of zero or less runs nothing.
    void Frames(Brasswick::Engine::Application& app, int count)
    {
        // Goes straight to the recorder, which is also what Tick does, so Frames(app, 3) and three
        // calls of Tick give the same entries.
        for (int frame = 0; frame < count; ++frame) recorder.Tick(app);
    }
    // Runs the task to its end on the task manager (see TimelineRecorder::Run).
    bool Run(Brasswick::Engine::Application& app, std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task,
             int frames = 300)
    {
        // The task is handed on to the recorder rather than copied, and the recorder's answer is
        // returned unchanged, with `frames` as its limit.
        return recorder.Run(app, std::move(task), frames);
    }
    // Forgets what was read (a test reading a second phase on its own); a step read before is
    // not read again while it stays queued.
    void Clear() { entries.clear(); }

    // A reference to the live list: recording more can move the entries and Clear empties it, so a
    // test that goes on after reading should copy what it needs. The filtered queries below return
    // copies.
    const std::vector<Entry>& All() const { return entries; }
    // The entries of one lane, in order; with a sub-lane, of that sub-lane only.
    std::vector<Entry> Lane(LAYER lane) const
    {
        // The kept entries are copies that share their steps with the reader, so the result stays
        // usable after Clear or further recording.
        std::vector<Entry> kept;
        for (const Entry& entry : entries) {
            if (entry.lane == lane) kept.push_back(entry);
        }
        return kept;
    }
    // Both values have to match. The overload without a sub-lane mixes all sub-lanes of the lane,
    // in the order their steps were first seen.
    std::vector<Entry> Lane(LAYER lane, SUB_LAYER subLane) const
    {
        std::vector<Entry> kept;
        for (const Entry& entry : entries) {
            if (entry.lane == lane && entry.subLane == subLane) kept.push_back(entry);
        }
        return kept;
    }
    // The texts of every entry, or of one lane.
    std::vector<std::string> Texts() const { return TextsOf(entries); }
    // Sub-lanes are not told apart here, so steps running side by side on one lane appear in a
    // single list. For one sub-lane, use Lane with both arguments and read Text from its entries.
    std::vector<std::string> Texts(LAYER lane) const { return TextsOf(Lane(lane)); }
    // The entries of exactly class S, in order.
    template <class S>
    std::vector<Entry> Of() const
    {
        std::vector<Entry> kept;
        for (const Entry& entry : entries) {
            // Compares the real classes, so a step derived from S is left out, even though As<S>
            // would accept it.
            if (typeid(*entry.step) == typeid(S)) kept.push_back(entry);
        }
        return kept;
    }
    // The texts of the entries whose class is one of `kinds`, in order.
    std::vector<std::string> TextsOf(const std::vector<std::string>& kinds) const
    {
        // The result follows the order of the recording, not that of `kinds`: asking for
        // "StepVFXPlay" and "StepWait" when the wait was seen first gives the wait first. Kinds
        // are bare class names, without arguments.
        std::vector<std::string> kept;
        for (const Entry& entry : entries) {
            for (const std::string& kind : kinds) {
                if (entry.kind == kind) {
                    kept.push_back(entry.Text());
                    // One match is enough; without the break, a kind listed twice would add the
                    // same entry twice.
                    break;
                }
            }
        }
        return kept;
    }

    // The stream's default format gives up to six significant digits and drops trailing zeros: 0.8
    // reads "0.8" and 500 reads "500", where std::to_string would write "0.800000" and
    // "500.000000". Very large or small values switch to an exponent, such as "1.23457e+06" for
    // 1234567, and values that differ only beyond the sixth digit read the same.
    static std::string Number(float value)
    {
        std::ostringstream text;
        text << value;
        return text.str();
    }
    // The four channels in the order red, green, blue, alpha, as the colour stores them: opaque
    // red with channels from 0 to 1 reads "(1, 0, 0, 1)".
    static std::string ColorText(const Brasswick::Engine::Color& color)
    {
        return "(" + Number(color.r) + ", " + Number(color.g) + ", " + Number(color.b) + ", " + Number(color.a) + ")";
    }
    // Each part goes through Number, so a negative zero shows as "-0" and makes a text differ from
    // one with a plain 0.
    static std::string Vector(const glm::vec3& value)
    {
        return "(" + Number(value.x) + ", " + Number(value.y) + ", " + Number(value.z) + ")";
    }

private:
    // Makes the describer for the one step class that belongs to container T. T has to offer
    // GetGameObject; IsOnFloor is optional.
    template <class T>
    void DescribeProjectile()
    {
        using Shot = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<T>;
        Describe<Shot>([](const Shot& step) {
            const T* container = step.GetVfx();
            std::string text = container ? container->GetGameObject()->Name() : std::string("none");
            // The origin's transform wins when the step has one and is written as its object's
            // name; the stored point is used only without it.
            const Brasswick::Engine::Transform* origin = step.GetOriginTransform();
            text += " from " + (origin ? origin->GetGameObject()->Name() : Vector(step.GetOrigin()));
            text += " to " + Vector(step.GetDestination());
            text += " source " + NameOf(step.GetSource());
            // The two event names are optional, and an absent one is written as "none", so the
            // text always has the same parts in the same places.
            text += " reach " + step.GetEventNameDestinationReach().value_or("none");
            text += " complete " + step.GetEventNameComplete().value_or("none");
            // Checked when the template is compiled: a container class without IsOnFloor skips
            // this part instead of failing to build. For a class that has it, the pointer is still
            // tested first, because the container may be missing.
            if constexpr (requires { container->IsOnFloor(); }) {
                if (container && container->IsOnFloor()) text += " floor";
            }
            return text;
        });
    }
    // Despite its name, this serves any step that carries a single unit, prop or node: the world
    // objects and the party row use it too.
    template <class S>
    void DescribeLifeBar()
    {
        Describe<S>([](const S& step) {
            // Picks the getter at compile time, trying GetUnit, then GetProp, then GetNode. A
            // class with more than one is described by the first in that order, and a class with
            // none of them does not compile.
            if constexpr (requires { step.GetUnit(); }) {
                return Cindral::Config::NodeName::Of(step.GetUnit());
            } else if constexpr (requires { step.GetProp(); }) {
                return Cindral::Config::NodeName::Of(step.GetProp());
            } else {
                return Cindral::Config::NodeName::Of(step.GetNode());
            }
        });
    }
    template <class S>
    void DescribeCount()
    {
        Describe<S>([](const S& step) { return std::to_string(step.GetUnits().size()); });
    }
    template <class S>
    void DescribeOptionalCount()
    {
        // No list at all gives empty arguments, so the entry reads as the bare class name, while a
        // list that is present but empty reads "0".
        Describe<S>([](const S& step) { return step.GetUnits() ? std::to_string(step.GetUnits()->size()) : std::string(); });
    }
    template <class S>
    void DescribeCanticle()
    {
        Describe<S>([](const S& step) { return CanticleName(step.GetCanticle()); });
    }
    // The brackets keep a missing canticle apart from one that has a name, so a null pointer can
    // stand in a list of names and still be seen.
    static std::string CanticleName(const std::shared_ptr<Cindral::Hub::Canticle>& canticle)
    {
        return canticle ? canticle->name : std::string("(none)");
    }
    template <class S>
    void DescribeUnitName()
    {
        // Uses the name kept by the step, not one read from the unit, so the text does not depend
        // on the unit's state when the step is first seen.
        Describe<S>([](const S& step) { return step.GetUnitName(); });
    }
    template <class S>
    void DescribeBuffIcon()
    {
        Describe<S>([](const S& step) {
            // The buff may be missing; the unit's name is still written and "(none)" takes the
            // buff's place.
            return step.GetUnitName() + " " + (step.GetBuff() ? step.GetBuff()->name : std::string("(none)"));
        });
    }
    template <class S>
    void DescribeGunWeapon()
    {
        // The name comes from the unit's game object through NameOf, so a step without a unit
        // reads "none".
        Describe<S>([](const S& step) { return NameOf(step.GetUnit()); });
    }
    // Both the node and its game object are checked, so a describer can pass on whatever the step
    // holds. The two cases give the same "none" and cannot be told apart in the text.
    static std::string NameOf(const Cindral::Dungeon::Entities::Node* node)
    {
        return node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("none");
    }
    static std::string EaseText(Brasswick::Engine::Ease ease)
    {
        // Names only the easings that have a case here. A test that needs another one by name has
        // to add a case first, or it will read "other".
        switch (ease) {
        case Brasswick::Engine::Ease::Linear: return "Linear";
        case Brasswick::Engine::Ease::InSine: return "InSine";
        default: return "other";
        }
    }
    static std::string MinimumText(const Cindral::Dungeon::Blackbox::Steps::Step& step)
    {
        // Brings its own leading space, so callers append it directly: 0.8 gives " min 0.8", and
        // zero or less gives nothing.
        return step.GetWaitTime() > 0.0f ? " min " + Number(step.GetWaitTime()) : std::string();
    }
    // The private overload for entries, shared by the Texts methods; the public one with the same
    // name takes class names.
    static std::vector<std::string> TextsOf(const std::vector<Entry>& chosen)
    {
        std::vector<std::string> texts;
        for (const Entry& entry : chosen) texts.push_back(entry.Text());
        return texts;
    }

    // The recorder calls this for a step it has not reported before, so entries are not checked
    // for duplicates here. The step has to be non-null, as it is dereferenced at once.
    void Add(const TimelineRecorder::Step& step, LAYER lane)
    {
        Entry entry{lane, recorder.SubLayerOf(step), Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)), {},
                    false, step, Cindral::Dungeon::Blackbox::StandInCalls::Notes().size()};
        // Looks for a describer of exactly this class. Without one, MarkStepText is asked before
        // the arguments are left empty, so a describer added by a test takes precedence over the
        // mark texts.
        const auto found = describers.find(std::type_index(typeid(*step)));
        if (found != describers.end()) {
            entry.arguments = found->second(*step);
        } else if (std::optional<std::string> mark = MarkStepText::Arguments(*step)) {
            entry.arguments = *mark;
        }
        // The steps are held as IStep, while the instant flag read here belongs to Step, so the
        // cast may fail; such a step keeps the false it was built with.
        if (const auto* plain = dynamic_cast<const Cindral::Dungeon::Blackbox::Steps::Step*>(step.get())) {
            entry.instant = plain->IsInstant();
        }
        // The animation trigger steps keep a flag of their own: done in their first frame.
        if (const auto* animate = dynamic_cast<const Cindral::Dungeon::Timelines::StepINodeAnimateState*>(step.get())) {
            // Combined with "or", so a step already instant through its base class stays so when
            // its own flag is false.
            entry.instant = entry.instant || animate->GetInstant();
        }
        // The swarm's animation step is a class apart from the one above and keeps the same kind
        // of flag, so it needs a check of its own.
        if (const auto* swarm = dynamic_cast<const Cindral::Dungeon::Timelines::StepNodeMitesAnimateState*>(step.get())) {
            entry.instant = entry.instant || swarm->GetInstant();
        }
        // The entry is complete at this point and goes to the end of the list, which is what keeps
        // every query in first-seen order.
        entries.push_back(std::move(entry));
    }

    // Keyed by exact class, with at most one describer each; the functions take an IStep because
    // Describe hides the cast to the real class inside them.
    std::map<std::type_index, std::function<std::string(const IStep&)>> describers;
    // The single list behind all queries. Clear empties it without touching the recorder, which
    // goes on knowing the steps it has already reported.
    std::vector<Entry> entries;
    // Declared last so that the describers and entries its callback uses exist before it and
    // outlive it. The callback holds this reader's address, so a reader has to stay where it was
    // made: a copy's recorder would still add to the first reader.
    TimelineRecorder recorder{[this](const TimelineRecorder::Step& step, LAYER lane) { Add(step, lane); }};
};
