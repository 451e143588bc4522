#pragma once

#include "platform/framework_support/ICursorControl.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// The headless cursor: records each change as "<texture name or null> <x>,<y> <Auto|ForceSoftware>".
// Keeps the newest kMaxChanges.
class RecordingCursorControl : public ICursorControl {
public:
    static constexpr std::size_t kMaxChanges = 1024;
    std::vector<std::string> changes;

    void SetCursor(const GuiTexture* texture, glm::vec2 hotspot, CursorMode mode) override;
};

} // namespace Brasswick::Engine
