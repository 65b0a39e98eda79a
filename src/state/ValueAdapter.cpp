/*
 * Adapts plain callbacks to the context-taking listener factory by discarding the update context.
 */
#include "state/ValueAdapter.h"

std::unique_ptr<StateListener> ValueAdapter::createAdapterListener(bool callNow, Callback callback)
{
    // Release builds skip the assertion and return no listener.
    jassert(callback != nullptr);
    if (callback == nullptr)
        return nullptr;
    return createValueAdapterListener(
        callNow,
        [callback = std::move(callback)](ValueAdapter& adapter, StateUpdateContext) { callback(adapter); });
}
