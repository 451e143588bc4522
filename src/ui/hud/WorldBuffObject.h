#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}
namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Cindral::Dungeon::UI {

// What a buff shows in the world around its unit (a bubble, a glow, an effect). Its end is
// its own Hide: at once here, tweened or delayed in the kinds that need it.
class WorldBuffObject : public Brasswick::Engine::Component {
public:
    Entities::INodeBuffable* owner = nullptr;
    std::shared_ptr<Data::Buff> buff;

    void Initialize(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> held);
    // Refresh, then the object on.
    virtual void Show();
    // Destroys the object.
    virtual void Hide();
    virtual void Refresh() = 0;
};

} // namespace Cindral::Dungeon::UI
