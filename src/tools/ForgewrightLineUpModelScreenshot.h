#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <filesystem>
#include <string>

namespace Cindral::Tools {

// Photographs the children of `container` one at a time: each is shown alone for 0.5 s and
// the screen is written to <data folder>/ForgewrightWeapons/forgewright<label>.png, the label
// being the trimmed text of the child's first 3D text. Field: container (scene path).
class ForgewrightLineUpModelScreenshot : public Brasswick::Engine::Component {
public:
    static constexpr const char* kFolder = "ForgewrightWeapons";
    static constexpr float kSettle = 0.5f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> container;

    // Where a shot of that label goes; empty without a data folder.
    static std::filesystem::path ShotPath(const std::string& label);
    static std::string Trim(const std::string& text);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override { StartRoutine(ShootAll()); }

private:
    Brasswick::Engine::Routine ShootAll();
    std::string containerPath;
};

} // namespace Cindral::Tools
