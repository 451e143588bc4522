#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Dungeon::UI {
class UIStarholdProgressiveTextMeshPro;
}

namespace Cindral::Scene {

// A one-line cutscene message: one frame after it is enabled it types its term's translation,
// and it hides itself once the line is typed out.
// Scene fields: "message" (term), "txtMessage" (path of the label with its typewriter).
class CutsceneMessage : public Brasswick::Engine::Component {
public:
    std::string message;
    Dungeon::UI::UIStarholdProgressiveTextMeshPro* txtMessage = nullptr;

    void OnEnd();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Brasswick::Engine::Routine Delay();

    std::string textPath;
};

} // namespace Cindral::Scene
