#pragma once

#include "entities/ComponentFmodAttachable.h"
#include "entities/Platform.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class EmergePlatformData;

// A platform that lies sunk below the floor at the start of the battle, with what it carries out
// of play, and rises once when activated, bringing its units, objects and zones into play. Once
// risen it stays risen, also across a restore.
//
// Scene field, beside the shared ones: "isBigPlatform" (bool: it plays the big lift's sound).
class EmergePlatform : public Platform {
public:
    static constexpr const char* SFX_START = "event:/SFX/M_Plateforme_MOVE_START";
    static constexpr const char* SFX_START_BIG = "event:/SFX/Gros_ascenceur/M_Grosse_Plateforme_2d";
    static constexpr const char* SFX_STOP = "event:/SFX/M_Plateforme_MOVE_STOP";
    static constexpr float SFX_FADE = 0.5f;
    // How far below its place it waits.
    static constexpr float SUNK_HEIGHT = -20.0f;

    EmergePlatform();
    ~EmergePlatform() override;

    const std::shared_ptr<EmergePlatformData>& GetEmergePlatformData() const { return data; }
    PlatformData& GetPlatformData() const override;

    bool isBigPlatform = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The rise's sounds, from the steps that play it.
    void StartMove();
    void StopMove();
    Brasswick::Sound::IFmodAttachable& GetFmodAttachable() { return fmodAttachable; }

    // IPlatform
    std::shared_ptr<Blackbox::Tasks::Task> OnBattleInitialized() override;
    std::shared_ptr<Blackbox::Tasks::Task> Initialize() override;
    // Until it has risen (and only with cells to rise onto).
    bool CanBeActivated() const override;
    std::shared_ptr<Blackbox::Tasks::ITask> Activate() override;

    // INodeInteractive
    int GetAutoExecuteEveryXTurn() const override { return 0; }
    bool CenterOnNodeWhenExecuted() const override { return false; }
    bool CanBeTriggerSimultaneously() const override { return false; }

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

protected:
    void Update() override { fmodAttachable.RaiseOnUpdate(); }
    void PrepareKind() override;
    void DestroyKind() override;
    std::shared_ptr<PlatformData> GetRecord() const override;
    bool SetRecord(const std::shared_ptr<PlatformData>& record) override;

private:
    ComponentFmodAttachable fmodAttachable{this};
    std::shared_ptr<EmergePlatformData> data;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxStart;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxStartBig;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxStop;
};

} // namespace Cindral::Dungeon::Entities
