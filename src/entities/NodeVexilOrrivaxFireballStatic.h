#pragma once

#include "entities/ComponentFmodAttachable.h"
#include "entities/InteractiveActiveAnswers.h"
#include "entities/NodeInteractiveDestroyable.h"

#include <functional>
#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

namespace Cindral::Dungeon::Entities {

class NodeVexilOrrivaxFireballStaticData;
class NodeVexilOrrivaxFireballStaticModel;
class VexilOrrivaxFireballStatic;

// The star-god's static fireball, beside its Node: not a unit but an object that stands on its
// cell, can be shot and destroyed, and as an interactive object burns its area at every full turn
// while awake. It is never revived and stays in the scene when it dies. Summoned, it is set up
// from a copy of the boss's fireball entity; one placed by hand was never set up, and at its
// initialisation it leaves only its model under its parent.
// Saved with the battle (its record, then the Node's). Scene field: "player" (the side asset).
class NodeVexilOrrivaxFireballStatic
    : public NodeInteractiveDestroyable<NodeVexilOrrivaxFireballStatic, NodeVexilOrrivaxFireballStaticData,
                                        VexilOrrivaxFireballStatic, NodeVexilOrrivaxFireballStaticModel>,
      public LumivellAlwaysSeenAnswer {
public:
    static constexpr const char* nodeName = "NodeVexilOrrivaxFireballStatic";
    static constexpr const char* kindName = "Static fireball";
    static constexpr const char* PRESENCE_EVENT =
        "event:/ANIMATIONS_PERSONNAGES/FIREBALL_STATIC/M_Anim_FireballStatic_Loop_presence";
    static constexpr float PRESENCE_START_FADE = 1.0f;
    static constexpr float PRESENCE_STOP_FADE = 0.3f;

    NodeVexilOrrivaxFireballStatic();
    ~NodeVexilOrrivaxFireballStatic() override;

    std::shared_ptr<NodeVexilOrrivaxFireballStaticData> GetNodeVexilOrrivaxFireballStaticData() const { return data; }

    // Its looping presence sound: made at preparation, started (1 s fade) at initialisation and
    // stopped (0.3 s) when it is destroyed; an empty wrapper, silent, before preparation.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxPresenceEvent;

    // What its sounds follow: the world position of its object.
    Brasswick::Sound::IFmodAttachable& GetFmodAttachable() { return fmodAttachable; }

    // Finds its model and drone points and makes its presence sound.
    void Prepare() override;

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    // ActionNodeVexilOrrivaxFireballStaticKilled and ActionNodeVexilOrrivaxFireballStaticDisintegrate.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override;
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override;

    // INodeInteractive: it burns at every full turn; no enable or disable steps.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override { return nullptr; }
    // One predicate made once and shared by every static fireball.
    std::function<bool(INodeInteractive*)> CanExecute() const override;

protected:
    // Its presence sound starts once its record is bound.
    void OnInitialized() override;
    void Update() override { fmodAttachable.RaiseOnUpdate(); }
    // Leaves the registry and stops the presence sound (0.3 s).
    void OnDestroy() override;

private:
    ComponentFmodAttachable fmodAttachable;
};

} // namespace Cindral::Dungeon::Entities
