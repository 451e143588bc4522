#pragma once

#include "data/IBuffConstraint.h"
#include "entities/INodeBuffable.h"

namespace Cindral::Dungeon::Data {

// True when the node is a T (a node class). A named kind that headers only forward-declare
// keeps this body out of them: its header says `extern template class BuffConstraintType<T>;`
// and its source file, which sees T, instantiates it.
template <class T>
class BuffConstraintType : public IBuffConstraint {
public:
    bool CanTarget(Entities::INodeBuffable* node) const override;
};

template <class T>
bool BuffConstraintType<T>::CanTarget(Entities::INodeBuffable* node) const
{
    return dynamic_cast<const T*>(node) != nullptr;
}

} // namespace Cindral::Dungeon::Data
