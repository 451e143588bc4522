#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The mission's registry of interface assets; one instance, set while its object lives.
class UIDungeonLibrary : public Brasswick::Engine::Component {
public:
    ~UIDungeonLibrary() override;

    static UIDungeonLibrary* Instance() { return instance; }

    // The screen-effect material of a forbidden action.
    std::string matPostFXForbidden = "matPostFXForbidden";

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    static inline UIDungeonLibrary* instance = nullptr;
};

} // namespace Cindral::Dungeon::UI
