#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {

class EntityData;

// A pop-up list of records to pick one from: hidden it is flattened to height 0 and inactive;
// popped it lists one item per record. A pick answers the caller and flattens it away. Without
// a save it shows nothing (and stays up).
// Scene fields: "container" (path below), "prefabEntityItem" (UIStarholdDeployEntitySelectorItem
// template).
class UIStarholdDeployEntitySelector : public Brasswick::Engine::Component {
public:
    using Answer = std::function<void(const std::shared_ptr<EntityData>&)>;
    static constexpr float kPopDuration = 0.15f;

    void Pop(const std::vector<std::shared_ptr<EntityData>>& records, Answer answer);
    void OnSelected(const std::shared_ptr<EntityData>& record);
    Brasswick::Engine::GameObject* Container() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Answer onSelected;
    std::string containerPath;
    std::string prefabEntityItem;
};

} // namespace Cindral::Hub
