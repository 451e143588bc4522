#pragma once

#include "entities/ComponentFmodAttachable.h"
#include "entities/Platform.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Dungeon::Effects {
class VFXPlatformPath;
}

namespace Cindral::Dungeon::Entities {

class FlyingPlatformData;

// A platform that flies one of its routes at each activation, cycling through them, and carries
// what stands on it; the route it flies next is drawn on the floor. It cannot fly in the battle's
// first turn nor without a route; it may fly at every full turn.
class FlyingPlatform : public Platform {
public:
    static constexpr const char* SFX_START = "event:/SFX/M_Plateforme_MOVE_START";
    static constexpr const char* SFX_STOP = "event:/SFX/M_Plateforme_MOVE_STOP";
    static constexpr float SFX_FADE = 0.5f;

    FlyingPlatform();
    ~FlyingPlatform() override;

    const std::shared_ptr<FlyingPlatformData>& GetFlyingPlatformData() const { return data; }
    PlatformData& GetPlatformData() const override;

    // Set up from the placement: the object holding the route points, and whether it flies at
    // every full turn.
    Brasswick::Engine::Transform* pathContainer = nullptr;
    bool activateEveryFullTurn = false;

    // The path display: the current route laid anew (one segment per pair of points, at the
    // later point plus the bounds' offset, facing the earlier one; none without a route), shown
    // and hidden.
    void UpdatePath();
    void ShowPath();
    void HidePath();
    const std::vector<Brasswick::Engine::ObjectRef<Effects::VFXPlatformPath>>& GetVfxPaths() const { return vfxPaths; }

    // The move's sounds, from the steps that play it.
    void StartMove();
    void StopMove();
    Brasswick::Sound::IFmodAttachable& GetFmodAttachable() { return fmodAttachable; }

    // IPlatform
    std::shared_ptr<Blackbox::Tasks::Task> OnBattleInitialized() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::Task> Initialize() override;
    bool CanBeActivated() const override;
    std::shared_ptr<Blackbox::Tasks::ITask> Activate() override;

    // INodeInteractive
    int GetAutoExecuteEveryXTurn() const override;
    bool CenterOnNodeWhenExecuted() const override { return true; }
    bool CanBeTriggerSimultaneously() const override { return true; }

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

protected:
    void Update() override { fmodAttachable.RaiseOnUpdate(); }
    void PrepareKind() override;
    void DestroyKind() override;
    std::shared_ptr<PlatformData> GetRecord() const override;
    bool SetRecord(const std::shared_ptr<PlatformData>& record) override;

private:
    void ClearPath();

    ComponentFmodAttachable fmodAttachable{this};
    std::shared_ptr<FlyingPlatformData> data;
    std::vector<Brasswick::Engine::ObjectRef<Effects::VFXPlatformPath>> vfxPaths;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxStart;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxStop;
};

} // namespace Cindral::Dungeon::Entities
