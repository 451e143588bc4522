#pragma once

namespace Brasswick::Engine {

class EventSystem;
class GameObject;

// What every UI event carries: the event system and a "used" flag a handler may set.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem;
    bool used = false;
    void Use() { used = true; }
    GameObject* SelectedObject() const;
};

} // namespace Brasswick::Engine
