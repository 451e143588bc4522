#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

// Writes the game's version, through the term "Game/AppVersion", into its label.
// Scene field: "txtVersion" (path of a Label below the object; the object's own label when empty).
class UIVersionNumber : public Brasswick::Engine::Component {
public:
    static constexpr const char* kTerm = "Game/AppVersion";

    Brasswick::Engine::Label* txtVersion = nullptr;

    void Awake() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string versionPath;
};

} // namespace Cindral::Hub
