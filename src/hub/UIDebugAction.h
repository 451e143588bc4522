#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Cindral::Hub {

// Takes editor-only objects out of a scene as it starts: every object listed, by child path
// from this object; a path that names nothing is skipped.
class UIDebugAction : public Brasswick::Engine::Component {
public:
    std::vector<std::string> gameObjectsToDestroy;
    bool test = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
};

} // namespace Cindral::Hub
