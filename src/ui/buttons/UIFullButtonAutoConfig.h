#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::UI {

class UIFullButton;
class UIFullButtonConfig;

// Dresses the full button on its object from a shared look at start-up.
class UIFullButtonAutoConfig : public Brasswick::Engine::Component {
public:
    std::shared_ptr<UIFullButtonConfig> config;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    Brasswick::UI::UiButtonReference<UIFullButton> button;
};

} // namespace Cindral::Dungeon::UI
