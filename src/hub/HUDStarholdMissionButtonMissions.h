#pragma once

#include "framework/Delegates/Event.h"
#include "platform/physics/IMouseHandler.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Hub {

// The map table's 3D button: hovering it lights the table ("_transition" of its material to 0.5
// in 0.5 s, back to 0.1 when left); its click (the mouse released over it after a press on it)
// raises OnBtnMissionsClick, shared by every instance, when it has listeners. Nothing while the
// hub is locked. Scene field: "tableMr" (child path of the table's mesh renderer).
class HUDStarholdMissionButtonMissions : public Brasswick::Engine::Component, public Brasswick::Engine::IMouseHandler {
public:
    static constexpr const char* kTransition = "_transition";
    static constexpr float kHoverValue = 0.5f;
    static constexpr float kRestValue = 0.1f;
    static constexpr float kHoverSeconds = 0.5f;

    static inline Brasswick::Delegates::Event<> OnBtnMissionsClick;

    static void Subscribe(Brasswick::Delegates::Delegate<> callback) { OnBtnMissionsClick.Add(std::move(callback)); }
    static void Unsubscribe(const Brasswick::Delegates::Delegate<>& callback) { OnBtnMissionsClick.Remove(callback); }

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseUpAsButton() override;

    // The table's own material; null without its renderer.
    std::shared_ptr<Brasswick::Engine::Material> TableMaterial() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void TweenTable(float end) const;

    std::string tableMr;
};

} // namespace Cindral::Hub
