#pragma once

#include "blackbox/ITaskSaveData.h"

namespace Cindral::Saves {

// The save step of one object of type T: Save runs Setup when an item is held, nothing
// otherwise. Runs at once, inside the save's frame.
template <class T>
class TaskSaveData : public Dungeon::Blackbox::Tasks::ITaskSaveData {
public:
    TaskSaveData() = default;
    explicit TaskSaveData(T* value) : item(value) {}

    T* item = nullptr;

    TaskSaveData& SetItem(T* value)
    {
        item = value;
        return *this;
    }

    void Save() override
    {
        if (item) Setup();
    }

protected:
    virtual void Setup() = 0;
};

} // namespace Cindral::Saves
