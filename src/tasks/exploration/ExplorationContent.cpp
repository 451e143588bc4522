/*
 * Hands the exploration's types to two platform registries: Register fills the content registry
 * with asset types and embedded record types, and RegisterComponents fills the component registry
 * with the pieces that sit on scene objects. Both collect their result the same way, running each
 * registration in turn and folding its answer into one flag, so the caller learns whether the
 * whole set went in but not which name failed. A new type needs its header included here and one
 * line in the method for its kind.
 */
#include "tasks/exploration/ExplorationContent.h"

#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/ColumnShape.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventConfig.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogActionChangeDialog.h"
#include "tasks/events/DungeonEventDialogActionDialog.h"
#include "tasks/events/DungeonEventDialogActionCancel.h"
#include "tasks/events/DungeonEventDialogActionDoor.h"
#include "tasks/events/DungeonEventDialogActionFight.h"
#include "tasks/events/DungeonEventDialogActionEnd.h"
#include "tasks/events/DungeonEventDialogActionEndCinematic.h"
#include "tasks/events/DungeonEventDialogActionFinishEventDlcSchismar.h"
#include "tasks/events/DungeonEventDialogDescription.h"
#include "tasks/events/DungeonEventDialogActionRewardFactory.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardBlueprint.h"
#include "tasks/events/DungeonEventDialogActionRewardCanticle.h"
#include "tasks/events/DungeonEventDialogActionRewardCartography.h"
#include "tasks/events/DungeonEventDialogActionRewardCognitionPoint.h"
#include "tasks/events/DungeonEventDialogActionRewardDamage.h"
#include "tasks/events/DungeonEventDialogActionRewardDamageGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangePosition.h"
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangeTemplate.h"
#include "tasks/events/DungeonEventDialogActionRewardHeal.h"
#include "tasks/events/DungeonEventDialogActionRewardHealGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardKillTarget.h"
#include "tasks/events/DungeonEventDialogActionRewardReduceAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardResetAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardVexilInitiative.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/DungeonModifierConfig.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "tasks/exploration/DungeonTest.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/NodeDungeonEventDoor.h"
#include "tasks/exploration/NodeDungeonEventEmpty.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/RoadTile.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomAutoDelete.h"
#include "tasks/exploration/RoomCameraBounds.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomDefaultEntityContainer.h"
#include "tasks/exploration/RoomMeshArea.h"
#include "tasks/exploration/RoomMeshBorders.h"
#include "tasks/exploration/RoomMeshWalls.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/RoomTest.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileIcon.h"
#include "tasks/exploration/RoomTilePreviewIcon.h"
#include "tasks/exploration/RoomTrigger.h"
#include "tasks/exploration/RoomCameraPosition.h"
#include "tasks/exploration/RoomNodeAnimatorTrigger.h"
#include "tasks/exploration/RoomNodeAnimatorTriggerInitialize.h"
#include "tasks/exploration/RoomWallObject.h"
#include "tasks/exploration/RoomWalls.h"
#include "ui/NodeDungeonPointerPreview.h"
#include "tasks/exploration/TeamTest.h"
#include "tasks/interactive/AnimationEventObjectBattleCameraShake.h"

namespace Cindral::Dungeon::Exploration {

// Returns true only if each registration below succeeded. The order of the operands matters: the
// registry call stands to the left of && ok, so it runs even when an earlier one failed. Written
// as ok && call, the first failure would skip the rest.
bool ExplorationContent::Register(Brasswick::Engine::ContentRegistry& registry)
{
    // The first call starts the flag, having no earlier result to combine with. If it fails and
    // the next one succeeds, the flag becomes true && false and stays false to the end.
    bool ok = registry.RegisterType<RoomData>("RoomData");
    ok = registry.RegisterType<RandomSpawnConfig>("RandomSpawnConfig") && ok;
    // The exploration map: room footprints and their columns
    ok = registry.RegisterType<RoomShape>("RoomShape") && ok;
    ok = registry.RegisterType<ColumnShape>("ColumnShape") && ok;
    // Glyph's own TypeName returns this same string, as do those of DungeonModifier,
    // DungeonTemplate and DungeonModifierConfig for their lines below, so a renamed type has to
    // change in both places.
    ok = registry.RegisterType<Glyph>("Glyph") && ok;
    // An event names the node object that Map::SpawnEvent instantiates, so placing one also relies
    // on the event node components that RegisterComponents adds.
    ok = registry.RegisterType<DungeonEvent>("DungeonEvent") && ok;
    ok = registry.RegisterType<DungeonModifier>("DungeonModifier") && ok;
    // Story and mission libraries: the tutorial map and the mission registry's configurations
    ok = registry.RegisterType<DungeonTemplate>("DungeonTemplate") && ok;
    ok = registry.RegisterType<DungeonEventConfig>("DungeonEventConfig") && ok;
    // Its seven lists hold shared references to DungeonModifier assets, so the two types are
    // needed together.
    ok = registry.RegisterType<DungeonModifierConfig>("DungeonModifierConfig") && ok;
    // Mission state: the squad of a developer start
    ok = registry.RegisterType<TeamTest>("TeamTest") && ok;
    // Animation events: the battle camera shake a unit's animation may carry
    ok = registry.RegisterType<Interactive::AnimationEventObjectBattleCameraShake>("AnimationEventObjectBattleCameraShake") && ok;
    // Event nodes and their tasks: the dialogs and dialog actions events and glyphs embed
    ok = registry.RegisterRecordType<DungeonEventDialog>("DungeonEventDialog") && ok;
    // The dialog types go through RegisterRecordType instead of RegisterType: they live inside an
    // event or glyph rather than standing as assets of their own, so a new dialog kind belongs in
    // this half of the method.
    ok = registry.RegisterRecordType<DungeonEventDialogChoice>("DungeonEventDialogChoice") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardFactory>("DungeonEventDialogActionRewardFactory") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardData>("DungeonEventDialogActionRewardData") && ok;
    // This reward kind is registered with the basic dialog types, while the ReduceAwakening and
    // ResetAwakening kinds stand at the end of the reward group below. Look in both places before
    // adding another.
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardIncreaseAwakening>(
             "DungeonEventDialogActionRewardIncreaseAwakening") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogDescription>("DungeonEventDialogDescription") && ok;
    // The kinds that steer an event rather than reward the squad
    ok = registry.RegisterRecordType<DungeonEventDialogActionChangeDialog>("DungeonEventDialogActionChangeDialog") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionDialog>("DungeonEventDialogActionDialog") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionCancel>("DungeonEventDialogActionCancel") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionDoor>("DungeonEventDialogActionDoor") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionFight>("DungeonEventDialogActionFight") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionEnd>("DungeonEventDialogActionEnd") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionEndCinematic>("DungeonEventDialogActionEndCinematic") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionFinishEventDlcSchismar>("DungeonEventDialogActionFinishEventDlcSchismar") && ok;
    // (event action kinds)
    // The reward kinds events and glyphs grant
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardBlueprint>(
             "DungeonEventDialogActionRewardBlueprint") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardCanticle>(
             "DungeonEventDialogActionRewardCanticle") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardCartography>(
             "DungeonEventDialogActionRewardCartography") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardCognitionPoint>(
             "DungeonEventDialogActionRewardCognitionPoint") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardDamage>(
             "DungeonEventDialogActionRewardDamage") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardDamageGroup>(
             "DungeonEventDialogActionRewardDamageGroup") && ok;
    // The name is given twice, once as a template argument the compiler checks and once as a
    // string it does not, so a misspelt string would still build.
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardDlcSchismarChangePosition>(
             "DungeonEventDialogActionRewardDlcSchismarChangePosition") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardDlcSchismarChangeTemplate>(
             "DungeonEventDialogActionRewardDlcSchismarChangeTemplate") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardHeal>("DungeonEventDialogActionRewardHeal") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardHealGroup>(
             "DungeonEventDialogActionRewardHealGroup") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardKillTarget>(
             "DungeonEventDialogActionRewardKillTarget") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardVexilInitiative>(
             "DungeonEventDialogActionRewardVexilInitiative") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardReduceAwakening>(
             "DungeonEventDialogActionRewardReduceAwakening") && ok;
    ok = registry.RegisterRecordType<DungeonEventDialogActionRewardResetAwakening>(
             "DungeonEventDialogActionRewardResetAwakening") && ok;
    // False means at least one registration was refused. Nothing is rolled back here, so the
    // accepted ones stay in the registry.
    return ok;
}

// Uses the same call-first folding as Register, so one refused component does not keep the later
// ones out.
bool ExplorationContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    // Map::SetupRoom instantiates the map library's room object and requires a RoomTile on it; an
    // object without one is destroyed and no room is placed.
    bool ok = components.Register<RoomTile>("RoomTile");
    // Map::GenerateConnection lays one of these for each point of a road's path and takes the
    // whole road back when one cannot be had.
    ok = components.Register<RoadTile>("RoadTile") && ok;
    ok = components.Register<Room>("Room") && ok;
    ok = components.Register<RoomTemplate>("RoomTemplate") && ok;
    ok = components.Register<RoomTest>("RoomTest") && ok;
    // Map::SpawnNode asks an instantiated object for an event node interface rather than for a
    // concrete class, so it does not depend on which node kind the event's object carries.
    ok = components.Register<NodeDungeonEventDefault>("NodeDungeonEventDefault") && ok;
    ok = components.Register<NodeDungeonPointer>("NodeDungeonPointer") && ok;
    // The class lives in the library namespace, yet it is registered under its bare name; the same
    // goes for BattleManager and NodeDungeonPointerPreview below. Two classes with the same short
    // name in different namespaces would therefore ask for the same entry.
    ok = components.Register<Brasswick::Libraries::DungeonLibrary>("DungeonLibrary") && ok;
    // Mission state: the exploration scene's manager
    ok = components.Register<DungeonManager>("DungeonManager") && ok;
    // Its template field names a DungeonTemplate asset, whose type is added in Register, so a
    // developer start from a template relies on both methods.
    ok = components.Register<DungeonTest>("DungeonTest") && ok;
    // Battle state: the battle configuration scene's manager
    ok = components.Register<Battle::BattleManager>("BattleManager") && ok;
    // Map grid and room meshes: a room tile's floor, borders and walls
    ok = components.Register<RoomMeshArea>("RoomMeshArea") && ok;
    ok = components.Register<RoomMeshBorders>("RoomMeshBorders") && ok;
    ok = components.Register<RoomMeshWalls>("RoomMeshWalls") && ok;
    // Room display and interaction: the room's pointer trigger, its event icons and figures
    ok = components.Register<RoomTrigger>("RoomTrigger") && ok;
    ok = components.Register<RoomTileIcon>("RoomTileIcon") && ok;
    ok = components.Register<RoomTilePreviewIcon>("RoomTilePreviewIcon") && ok;
    ok = components.Register<UI::NodeDungeonPointerPreview>("NodeDungeonPointerPreview") && ok;
    // Event nodes and their tasks: the door and empty kinds beside the default one
    ok = components.Register<NodeDungeonEventDoor>("NodeDungeonEventDoor") && ok;
    ok = components.Register<NodeDungeonEventEmpty>("NodeDungeonEventEmpty") && ok;
    // Battle rooms: the camera's floor area and the authoring markers of a room scene
    ok = components.Register<RoomCameraBounds>("RoomCameraBounds") && ok;
    ok = components.Register<RoomAutoDelete>("RoomAutoDelete") && ok;
    ok = components.Register<RoomDefaultEntityContainer>("RoomDefaultEntityContainer") && ok;
    // Battle rooms: the camera's jump point, fading walls and animator triggers of room scenes
    ok = components.Register<RoomCameraPosition>("RoomCameraPosition") && ok;
    ok = components.Register<RoomWalls>("RoomWalls") && ok;
    ok = components.Register<RoomWallObject>("RoomWallObject") && ok;
    ok = components.Register<RoomNodeAnimatorTrigger>("RoomNodeAnimatorTrigger") && ok;
    ok = components.Register<RoomNodeAnimatorTriggerInitialize>("RoomNodeAnimatorTriggerInitialize") && ok;
    // As in Register, a false result leaves the accepted components in place.
    return ok;
}

} // namespace Cindral::Dungeon::Exploration
