#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Dungeon::Effects {
class VFX;
class VFXAttackLine;
}

namespace Cindral::Dungeon::Entities {

class INodeBuffable;
class VexilRaggant;

// The enemy's skin-wearer melee unit: a unit that yields cognition points, under the kind's own
// class, with a sound side that follows it. Every living skin-wearer follows the one target its
// side hunts (the player side's record): a direction marker at its pivot plays from the frame the
// target is set, and from the next frame on its attack line is kept aimed at the target (shown
// only between the data-net overlay's show and hide). It prepares the four spawn sounds and their
// reverbs the spawn points start.
class NodeVexilRaggant : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                         public INodeSetupable<VexilRaggant> {
public:
    static constexpr const char* SPAWN_EVENTS[4] = {
        "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_1",
        "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_2",
        "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_3",
        "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_4",
    };
    static constexpr const char* SPAWN_REVERB_EVENTS[4] = {
        "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_Reverb_2d_1",
        "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_Reverb_2d_2",
        "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_Reverb_2d_3",
        "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_Reverb_2d_4",
    };
    // How long the effects of a despawned skin-wearer linger before they destroy themselves.
    static constexpr float DESPAWN_EFFECT_DELAY = 2.0f;

    NodeVexilRaggant();
    ~NodeVexilRaggant() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilRaggant* entity) override;

    // The frame's following of the side's target, after the sound side's update: nothing when not
    // tracking, without a player side or when dead; a new target (or none) is taken and the marker
    // played (or the line hidden and the marker stopped); the same target aims line and marker.
    void FollowTarget();
    // Shows the attack line when there is one and a target.
    void ShowVfxTarget();
    // Fades the attack line out when there is one.
    void HideVfxTarget();
    // Line hidden, marker stopped (kept), no longer tracking, no target.
    void Die() override;
    // The standard revive, then tracking again: the next frame takes the target up as new.
    void Revive() override;
    // Leaves its containers; the line lives 2 s more and fades out, the marker stops and is
    // destroyed 2 s later; no longer tracking.
    void Despawn() override;

    Effects::VFXAttackLine* GetVfxTarget() const { return vfxTarget.Get(); }
    Effects::VFX* GetVfxDirection() const { return vfxDirection.Get(); }
    INodeBuffable* GetTarget() const { return target; }
    bool IsVfxActivated() const { return vfxActivated; }

    // Made (not started) at preparation, attached to the unit; null before.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxSpawn1Event;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxSpawn2Event;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxSpawn3Event;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxSpawn4Event;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxSpawn1ReverbEvent;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxSpawn2ReverbEvent;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxSpawn3ReverbEvent;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxSpawn4ReverbEvent;

protected:
    // The eight spawn sounds, spawn 1 to 4 then reverb 1 to 4.
    void PrepareKind() override;
    // The record, then the line and the marker from the effect library; tracking from here.
    void InitializeKind() override;
    // Raises the sound side's update, then follows the side's target.
    void Update() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;

private:
    Brasswick::Engine::ObjectRef<Effects::VFXAttackLine> vfxTarget;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxDirection;
    // The side's target as this unit last saw it: compared, and read only in the frame the
    // registry handed it out.
    INodeBuffable* target = nullptr;
    bool vfxActivated = false;
};

} // namespace Cindral::Dungeon::Entities
