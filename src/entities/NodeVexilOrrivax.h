#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"
#include "platform/scene/ObjectRef.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class AreaTriggerAll;
class NodeVexilOrrivaxData;
class NodeVexilOrrivaxFireballSpawn;
class NodeVexilOrrivaxFireWaveDirection;
class NodeVexilOrrivaxLift;
class NodeVexilOrrivaxMoveNodePosition;
class VexilOrrivax;

// The star-god boss: a unit that yields cognition points, collects them as the enemy does, has a
// sound side that follows it and can only be destroyed once woken. It plays three times in every
// full turn (static summon at 1000, attack at 0, moving summon at -1000) and carries a looping
// presence sound from its initialisation to its destruction.
//
// Room wiring, scene fields naming objects by path (below the boss's object, or from the top of
// its hierarchy, or else of the battle's room, when the path starts with "/"), resolved at
// initialisation: "areaOutsideMap",
// "fireballStaticSpawns", "fireballMoveableSpawns", "movePositionTiles" (lists),
// "fireWaveDirectionX", "fireWaveDirectionMinusX", "fireWaveDirectionZ",
// "fireWaveDirectionMinusZ", "liftIntro", "lift1", "lift2", "lift3", "vfxContainer". A path that
// names nothing of the kind wanted is a warning naming the scene and the field, and stays empty.
class NodeVexilOrrivax : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                         public NodeHackerEnemy,
                         public INodeSetupable<VexilOrrivax> {
public:
    static constexpr const char* PRESENCE_EVENT = "event:/ANIMATIONS_PERSONNAGES/ORRIVAX/M_Anim_ORRIVAX_Loop_Presence";
    static constexpr float PRESENCE_START_FADE = 1.0f;
    static constexpr float PRESENCE_STOP_FADE = 2.0f;
    static constexpr int SPAWN_FIREBALL_STATIC_INITIATIVE = 1000;
    static constexpr int ATTACK_INITIATIVE = 0;
    static constexpr int SPAWN_FIREBALL_MOVEABLE_INITIATIVE = -1000;

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeVexilOrrivax();
    ~NodeVexilOrrivax() override;

    // The data setup: binds the entity, runs its one-time setup and copies its fight fields.
    void Setup(VexilOrrivax* entity) override;
    // Active and activated.
    bool IsDestroyable() const override;
    // Three new entries on every walk: static summon (1000), attack (0), moving summon (-1000).
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> GetTurnEntityControllables() override;

    // The record as the boss's; throws std::logic_error naming the unit otherwise.
    NodeVexilOrrivaxData& OrrivaxRecord() const;
    // The lift of a lift step: 0 the intro lift, 1 to 3 the others; none for any other step or
    // an unset lift.
    NodeVexilOrrivaxLift* GetLift(int step) const;
    // The lift field's name for a step ("liftIntro", "lift1" ...), "" outside 0..3.
    static const char* LiftField(int step);
    // The name of the scene the boss stands in, for messages.
    std::string SceneName() const;

    // Its looping presence sound: never null, opened on its event at preparation.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxPresenceEvent;
    // The object holding its surrounding effects, shrunk away at its death.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxContainer;
    // The room's wiring, resolved from the scene fields at initialisation.
    Brasswick::Engine::ObjectRef<AreaTriggerAll> areaOutsideMap;
    // The battlefield's update has said once that the room gives no area outside the map.
    bool outsideAreaMissingWarned = false;
    std::vector<Brasswick::Engine::ObjectRef<NodeVexilOrrivaxFireballSpawn>> fireballStaticSpawns;
    std::vector<Brasswick::Engine::ObjectRef<NodeVexilOrrivaxFireballSpawn>> fireballMoveableSpawns;
    // The markers of the only cells the boss may move to.
    std::vector<Brasswick::Engine::ObjectRef<NodeVexilOrrivaxMoveNodePosition>> movePositionTiles;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxFireWaveDirection> fireWaveDirectionX;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxFireWaveDirection> fireWaveDirectionMinusX;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxFireWaveDirection> fireWaveDirectionZ;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxFireWaveDirection> fireWaveDirectionMinusZ;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxLift> liftIntro;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxLift> lift1;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxLift> lift2;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxLift> lift3;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void PrepareKind() override;
    // Resolves the room's wiring, runs the record's initialisation, then starts the presence
    // sound (1 s).
    void InitializeKind() override;
    // Leaves the containers, then stops the presence sound (2 s).
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;

private:
    // Fills the wiring from the scene fields' paths.
    void ResolveSceneFields();
    Brasswick::Engine::GameObject* FindScenePath(const std::string& path, const char* field) const;
    template <class T>
    T* FindScenePart(const std::string& path, const char* field) const;
    template <class T>
    void ResolveSingle(int field, Brasswick::Engine::ObjectRef<T>& target) const;
    template <class T>
    void ResolveList(int field, std::vector<Brasswick::Engine::ObjectRef<T>>& target) const;

    // The scene's paths: the single fields, then the list fields.
    std::array<std::string, 10> singlePaths;
    std::array<std::vector<std::string>, 3> listPaths;
};

} // namespace Cindral::Dungeon::Entities
