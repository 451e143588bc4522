#pragma once

#include "hub/IStarholdWindow.h"
#include "platform/scene/Component.h"

namespace Cindral::Hub {

// What every hub screen shares: it is showing while its object is active in the hierarchy. Each
// screen does its own set-up, selection and leaving.
class UIStarholdScreen : public Brasswick::Engine::Component, public IStarholdWindow {
public:
    void Init() override {}
    bool IsEnable() override;
    void BeforeOpen() override {}
    void Select() override {}
    void Leave() override {}
    Brasswick::Engine::GameObject* GetGameObject() const override { return Component::GetGameObject(); }
};

} // namespace Cindral::Hub
