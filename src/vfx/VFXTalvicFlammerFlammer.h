#pragma once

#include "platform/scene/ObjectRef.h"
#include "vfx/HeldShake.h"
#include "vfx/VFXProjectile.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class MeshRenderer;
class Tween;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {

// The Talvic flamer's jet: it never flies and never ends by itself. SetDestination stretches it
// along Z (a mesh 7.45 long at scale 1) keeping its width, puts the far cone at the target and
// the near cone at the muzzle. Play shows the far cone, grows the near cone from (1, 1, 0.1) to
// (1, 1, 1) and holds a camera shake of 0.3; every frame after, the jet bends with the turn it
// made since the last frame ("_Degrees" on the shared materials of its three meshes: the outer
// two get -bend, the middle one 2 x bend; the bend follows twice the turn, by at most 0.2 a frame,
// up to 3 either way). StopFlammer collapses the far cone to (1, 1, 0.1) over 0.9 s and hides it,
// stops emission, releases the shake and ends the jet 1.5 s later.
// Content fields: "rescaleConePivot", "conePivot" (paths of the cone objects), "flammer1" to
// "flammer3" (paths of the three mesh renderers), each required.
class VFXTalvicFlammerFlammer : public VFXProjectile {
public:
    static constexpr float LENGTH = 7.45f;
    static constexpr float MAX_BEND = 3.0f;
    static constexpr float BEND_STEP = 0.2f;

    VFXTalvicFlammerFlammer() : VFXTalvicFlammerFlammer(0.4f) {}

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> rescaleConePivot;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> conePivot;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::MeshRenderer> flammer1;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::MeshRenderer> flammer2;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::MeshRenderer> flammer3;
    std::optional<glm::quat> lastRotation;
    float velocityY = 0.0f;

    void ResetData() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;
    void LaunchProjectile() override {}
    void ProjectileEnd() override {}
    virtual void StopFlammer();

    float GetGrowTime() const { return growTime; }
    const HeldShake& GetShake() const { return shake; }
    bool IsStopping() const { return stopping; }

    // One frame of the bend: the turn `degrees` (already brought into (-180, 180]) against the
    // previous frame's bend; returns the new bend.
    static float Bend(float previous, float degrees);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXTalvicFlammerFlammer(float growTime);
    void Awake() override;
    void OnDestroy() override;
    void UpdatePlaying() override;

private:
    enum Path { FAR, NEAR, MESH_1, MESH_2, MESH_3, PATHS };

    void WriteBend();

    float growTime;
    std::string paths[PATHS];
    HeldShake shake;
    std::shared_ptr<Brasswick::Engine::Tween> grow;
    std::shared_ptr<Brasswick::Engine::Tween> collapse;
    bool stopping = false;
    bool warned = false;
};

} // namespace Cindral::Dungeon::Effects
