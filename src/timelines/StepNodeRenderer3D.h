#pragma once

#include "blackbox/StepItem.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/ObjectRef.h"

#include <optional>
#include <vector>

namespace Cindral::Dungeon::Timelines {

// Base of the steps that act on every renderer part of one type T. The parts are the ones the
// renderer has when the step is made; without a renderer there is no list, and the step then
// does nothing and is done in its first frame.
template <class T>
class StepNodeRenderer3D : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3D>> {
public:
    explicit StepNodeRenderer3D(Brasswick::Rendering::NodeRenderer3D* nodeRenderer)
        : Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3D>>(nodeRenderer)
    {
        if (nodeRenderer) nodeRenderersType = nodeRenderer->Gets<T>();
    }

protected:
    virtual void Start(const std::vector<T*>& parts) = 0;
    virtual bool Update(const std::vector<T*>& parts, float deltaTime) = 0;
    virtual void End(const std::vector<T*>& parts) = 0;

    void Start() override
    {
        if (nodeRenderersType) Start(*nodeRenderersType);
    }
    bool Update(float deltaTime) override { return nodeRenderersType ? Update(*nodeRenderersType, deltaTime) : true; }
    void End() override
    {
        if (nodeRenderersType) End(*nodeRenderersType);
    }

    std::optional<std::vector<T*>> nodeRenderersType;
};

} // namespace Cindral::Dungeon::Timelines
