/*
 * Ties the scene classes to the names they are registered under, in three registries: one for
 * content types, one for components and one for animation state behaviours. Each function hands
 * its types to the registry it is given and reports through one bool, so a caller has to check all
 * three results to know that every name was accepted. The functions do not call one another. The
 * includes supply the classes, so a new component needs both its include and a Register line in
 * the function for its kind.
 */
#include "scene/SceneContent.h"

#include "platform/animation/StateBehaviourRegistry.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "scene/AnimateMaterialProperty.h"
#include "scene/AnimationTrigger.h"
#include "scene/CutsceneMessage.h"
#include "scene/FmodEventLoop.h"
#include "scene/FmodEventPlay.h"
#include "scene/FmodForgewrightSoundObject.h"
#include "scene/InitCutscene.h"
#include "scene/LeavingWarp.h"
#include "scene/MessageStory.h"
#include "scene/NodeHalvanniVanguardVanthornSwitch.h"
#include "scene/StateMachineAnimationEnd.h"
#include "scene/StateMachineEvent.h"
#include "scene/StateMachineForgewrightSfx.h"
#include "scene/TimelineActiveObject.h"
#include "scene/TimelineDeactiveObject.h"
#include "scene/TimelineAnimatorParameterTrigger.h"
#include "scene/TimelineFmodEvent.h"
#include "scene/TimelinePositionObject.h"
#include "scene/TimelineRotationObject.h"
#include "scene/TimelinePathObject.h"
#include "scene/TimelineStory.h"
#include "scene/TutoAwakeVexils.h"
#include "scene/LightIntensity.h"
#include "scene/LightRotator.h"
#include "scene/LightVariation.h"
#include "scene/LightVariationInvert.h"
#include "scene/LightYoyo.h"
#include "scene/LensCameraAnimation.h"
#include "scene/ShadowQualityEdit.h"
#include "scene/LightProbesVolumeSettings.h"
#include "scene/Flag.h"
#include "scene/RandomMaterialValue.h"
#include "scene/RandomMaterialValueLineRenderer.h"
#include "scene/RandomMaterialValue2.h"
#include "scene/ReplacementShader.h"
#include "scene/LiquidShader.h"
#include "scene/QuickMetalEnergy.h"
#include "scene/CleanArea.h"
#include "scene/ParticleManager.h"
#include "scene/ParticleRandomBurst.h"
#include "scene/SmokeBurst.h"
#include "scene/OrbdroneRepairFX.h"
#include "scene/TransformShaker.h"
#include "scene/PlanetRotator.h"
#include "scene/SimpleRotation.h"
#include "scene/PropsAnimateSethnar.h"
#include "scene/CameraFloating.h"
#include "scene/CameraShakeTimeline.h"
#include "scene/ProcMeshCreator.h"
#include "scene/MapCube.h"
#include "scene/CameraContainerController.h"
#include "scene/BoidController.h"
#include "scene/BoidBehaviour.h"
#include "scene/SchoolOfMites.h"
#include "scene/intro/IntroDialogIntroduiceCharacters.h"
#include "scene/intro/IntroDialogTollemarVashten.h"
#include "scene/intro/IntroGrimvaleText1.h"
#include "scene/intro/IntroLeaveWarp.h"
#include "scene/intro/IntroSequence.h"
#include "scene/intro/IntroTimePassing.h"
#include "scene/intro/IntroTimePassingFirstTime.h"
#include "scene/intro/IntroTravelWarp.h"
#include "scene/intro/IntroTravelWarpLog.h"
#include "scene/intro/IntroductionText.h"
#include "scene/StateMachineVexilMiteDeathFall.h"
#include "scene/StateMachineVexilMiteHurtBeginFly.h"
#include "scene/StateMachineVexilMiteHurtEndFly.h"
#include "scene/StateMachineVexilMiteIdleFly.h"
#include "scene/StateMachineVexilMiteRandom.h"
#include "scene/StateMachineVexilMiteWalkFly.h"
#include "scene/StateMachineVexilRaggantIdle.h"
#include "scene/StateMachineVexilSentinelJetpack.h"

namespace Cindral::Scene {

// Only one content type is registered, so the registry's answer is returned directly. A second
// type would need the accumulating form used in the other two functions, or one of the results
// would be lost.
bool SceneContent::Register(Brasswick::Engine::ContentRegistry& registry)
{
    return registry.RegisterType<FmodForgewrightSoundObject>("FmodForgewrightSoundObject");
}

// Goes through the components in turn without stopping at a failure, and returns false if at least
// one name was refused. The result does not say which one, and nothing is taken back, so on false
// the registry still holds the components that were accepted. A second call on the same registry
// would offer names that are already taken.
bool SceneContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& registry)
{
    bool ok = registry.Register<FmodEventPlay>("FmodEventPlay");
    // The call stands to the left of && because && skips its right side when the left is false:
    // written as ok && Register, nothing more would be registered after the first failure.
    // Example: if "FmodEventPlay" is refused, ok is false, this line still registers
    // "FmodEventLoop", and true && false keeps ok false to the end.
    ok = registry.Register<FmodEventLoop>("FmodEventLoop") && ok;
    ok = registry.Register<NodeHalvanniVanguardVanthornSwitch>("NodeHalvanniVanguardVanthornSwitch") && ok;
    // The swarm's trigger relay and the one-shot material fades.
    ok = registry.Register<AnimationTrigger>("AnimationTrigger") && ok;
    ok = registry.Register<AnimateMaterialProperty>("AnimateMaterialProperty") && ok;
    // What cinematic timelines switch on: each acts when its object is enabled.
    ok = registry.Register<TimelineActiveObject>("TimelineActiveObject") && ok;
    ok = registry.Register<TimelineDeactiveObject>("TimelineDeactiveObject") && ok;
    ok = registry.Register<TimelineAnimatorParameterTrigger>("TimelineAnimatorParameterTrigger") && ok;
    ok = registry.Register<TimelineFmodEvent>("TimelineFmodEvent") && ok;
    ok = registry.Register<TimelinePositionObject>("TimelinePositionObject") && ok;
    ok = registry.Register<TimelineRotationObject>("TimelineRotationObject") && ok;
    ok = registry.Register<TimelinePathObject>("TimelinePathObject") && ok;
    ok = registry.Register<TimelineStory>("TimelineStory") && ok;
    // Cutscene messages.
    ok = registry.Register<CutsceneMessage>("CutsceneMessage") && ok;
    ok = registry.Register<MessageStory>("MessageStory") && ok;
    ok = registry.Register<InitCutscene>("InitCutscene") && ok;
    ok = registry.Register<LeavingWarp>("LeavingWarp") && ok;
    // The tutorial tomb's awakening.
    ok = registry.Register<TutoAwakeVexils>("TutoAwakeVexils") && ok;
    // Runs whatever the registration above returned, and adds nothing to ok: the result of this
    // function speaks for the component names alone.
    TutoAwakeVexils::RegisterSceneCalls();
    // The introduction and its clips.
    ok = registry.Register<IntroSequence>("IntroSequence") && ok;
    ok = registry.Register<IntroductionText>("IntroductionText") && ok;
    ok = registry.Register<IntroGrimvaleText1>("IntroGrimvaleText1") && ok;
    ok = registry.Register<IntroDialogTollemarVashten>("IntroDialogTollemarVashten") && ok;
    ok = registry.Register<IntroTimePassing>("IntroTimePassing") && ok;
    ok = registry.Register<IntroTimePassingFirstTime>("IntroTimePassingFirstTime") && ok;
    // The string is the registered name and the template argument is the class; nothing ties the
    // two together. Renaming the class leaves the name as it is, while changing the string, even
    // by one letter, registers the component under another name, which data using the old one
    // would no longer match.
    ok = registry.Register<IntroDialogIntroduiceCharacters>("IntroDialogIntroduiceCharacters") && ok;
    ok = registry.Register<IntroTravelWarp>("IntroTravelWarp") && ok;
    ok = registry.Register<IntroTravelWarpLog>("IntroTravelWarpLog") && ok;
    ok = registry.Register<IntroLeaveWarp>("IntroLeaveWarp") && ok;
    // Light decorations.
    ok = registry.Register<LightIntensity>("LightIntensity") && ok;
    ok = registry.Register<LightRotator>("LightRotator") && ok;
    ok = registry.Register<LightVariation>("LightVariation") && ok;
    ok = registry.Register<LightVariationInvert>("LightVariationInvert") && ok;
    ok = registry.Register<LightYoyo>("LightYoyo") && ok;
    ok = registry.Register<LensCameraAnimation>("LensCameraAnimation") && ok;
    ok = registry.Register<ShadowQualityEdit>("ShadowQualityEdit") && ok;
    ok = registry.Register<LightProbesVolumeSettings>("LightProbesVolumeSettings") && ok;
    // Material and particle decorations; the camera shader swap by tag goes under a dotted
    // name, beside the framework's whole-scene "ReplacementShader".
    ok = registry.Register<Flag>("Flag") && ok;
    // Three components write the "_random" property. This one and the line renderer's go through a
    // property block, so each object has its own value; RandomMaterialValue2 writes to the
    // materials themselves, so everything drawn with them shares one.
    ok = registry.Register<RandomMaterialValue>("RandomMaterialValue") && ok;
    ok = registry.Register<RandomMaterialValueLineRenderer>("RandomMaterialValueLineRenderer") && ok;
    ok = registry.Register<RandomMaterialValue2>("RandomMaterialValue2") && ok;
    // The one component here whose name differs from its class. ReplacementShader::OnEnable spells
    // the same dotted name in its missing-camera warning, so the two strings have to change
    // together.
    ok = registry.Register<ReplacementShader>("Scene.ReplacementShader") && ok;
    ok = registry.Register<LiquidShader>("LiquidShader") && ok;
    ok = registry.Register<QuickMetalEnergy>("QuickMetalEnergy") && ok;
    ok = registry.Register<CleanArea>("CleanArea") && ok;
    ok = registry.Register<ParticleManager>("ParticleManager") && ok;
    ok = registry.Register<ParticleRandomBurst>("ParticleRandomBurst") && ok;
    ok = registry.Register<SmokeBurst>("SmokeBurst") && ok;
    ok = registry.Register<OrbdroneRepairFX>("OrbdroneRepairFX") && ok;
    // Motion decorations and the free camera.
    ok = registry.Register<TransformShaker>("TransformShaker") && ok;
    ok = registry.Register<PlanetRotator>("PlanetRotator") && ok;
    ok = registry.Register<SimpleRotation>("SimpleRotation") && ok;
    ok = registry.Register<PropsAnimateSethnar>("PropsAnimateSethnar") && ok;
    ok = registry.Register<CameraFloating>("CameraFloating") && ok;
    ok = registry.Register<CameraShakeTimeline>("CameraShakeTimeline") && ok;
    // This component only passes its cells on to the RoomMeshArea, RoomMeshWalls and
    // RoomMeshBorders components on its children, and those types are not among the ones
    // registered here.
    ok = registry.Register<ProcMeshCreator>("ProcMeshCreator") && ok;
    ok = registry.Register<MapCube>("MapCube") && ok;
    ok = registry.Register<CameraContainerController>("CameraContainerController") && ok;
    // The mite flock.
    ok = registry.Register<BoidController>("BoidController") && ok;
    ok = registry.Register<BoidBehaviour>("BoidBehaviour") && ok;
    ok = registry.Register<SchoolOfMites>("SchoolOfMites") && ok;
    return ok;
}

// Follows the pattern of RegisterComponents on its own registry: the first result starts ok, and
// later ones can turn it to false but never back to true.
bool SceneContent::RegisterStateBehaviours(Brasswick::Engine::StateBehaviourRegistry& registry)
{
    // The end hook the unit animation steps wait on.
    bool ok = registry.Register<StateMachineEvent>("StateMachineEvent");
    // The swarm members' flights.
    ok = registry.Register<StateMachineVexilMiteIdleFly>("StateMachineVexilMiteIdleFly") && ok;
    ok = registry.Register<StateMachineVexilMiteWalkFly>("StateMachineVexilMiteWalkFly") && ok;
    ok = registry.Register<StateMachineVexilMiteHurtBeginFly>("StateMachineVexilMiteHurtBeginFly") && ok;
    ok = registry.Register<StateMachineVexilMiteHurtEndFly>("StateMachineVexilMiteHurtEndFly") && ok;
    ok = registry.Register<StateMachineVexilMiteDeathFall>("StateMachineVexilMiteDeathFall") && ok;
    ok = registry.Register<StateMachineVexilMiteRandom>("StateMachineVexilMiteRandom") && ok;
    // The end of a first loop, the skin-wearer's idles, the jump pack's flame, the commanders' sounds.
    ok = registry.Register<StateMachineAnimationEnd>("StateMachineAnimationEnd") && ok;
    ok = registry.Register<StateMachineVexilRaggantIdle>("StateMachineVexilRaggantIdle") && ok;
    ok = registry.Register<StateMachineVexilSentinelJetpack>("StateMachineVexilSentinelJetpack") && ok;
    // A line added after this one must keep the && ok; a plain assignment would let one success
    // hide every earlier refusal.
    ok = registry.Register<StateMachineForgewrightSfx>("StateMachineForgewrightSfx") && ok;
    return ok;
}

} // namespace Cindral::Scene
