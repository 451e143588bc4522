/*
 * Stores the outcome before calling Complete, so code that reacts to completion reads the final
 * values.
 */
#include "platform/http/HttpRequest.h"

namespace Brasswick::Engine {

void HttpRequest::Finish(long code, std::string body, std::string failure)
{
    responseCode = code;
    text = std::move(body);
    error = std::move(failure);
    SetProgress(1.0f);
    Complete();
}

} // namespace Brasswick::Engine
