#pragma once

#include "grid/BFS.h"
#include "grid/BFSGridNode.h"

#include <vector>

namespace Cindral::FOV {

// The flood of a field-of-view source: every node's own flood neighbours, no footprints, no
// further check.
template <class T>
class BFSFOVNode : public Dungeon::Grids::BFS<T> {
public:
    using Base = Dungeon::Grids::BFS<T>;

    explicit BFSFOVNode(T* start) : Base(start) { Setup(); }

protected:
    void Setup() override {}
    void GetAdditionnalNodes(const typename Base::Data& /*data*/, std::vector<T*>& /*cells*/) override {}
    bool HasFootprints() const override { return false; }
    typename Base::StepCheck GetStepCheck() const override { return Base::StepCheck::None; }
};

} // namespace Cindral::FOV
