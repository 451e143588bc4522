/*
 * Answers whether an animator has a named parameter, testing the pointer before the call through
 * it.
 */
#include "framework/Utils/AnimatorExtensions.h"

#include "platform/animation/Animator.h"

namespace Brasswick::Utils {

bool AnimatorExtensions::HasParameter(const Engine::Animator* animator, std::string_view name)
{
    return animator && animator->HasParameter(name);
}

} // namespace Brasswick::Utils
