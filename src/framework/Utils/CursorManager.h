#pragma once

#include "platform/framework_support/GuiTexture.h"
#include "platform/scene/Component.h"

namespace Brasswick::Utils {

// Swaps the cursor while the left button is held: down first, then up, each frame.
class CursorManager : public Engine::Component {
public:
    Engine::GuiTexture cursorDefault;
    Engine::GuiTexture cursorDown;

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Update() override;
};

} // namespace Brasswick::Utils
