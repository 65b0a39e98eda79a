#pragma once

#include "shell/Service.h"

#include <memory>

class StateModel;
class StateModelUpdateFactory;
class UserModificationDispatcher;

// Lets a product dispatch the edits of the message-side document its own way; found in the shared
// domain when the message domain is built. This product registers none.
class UserModificationDispatcherFactory : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(UserModificationDispatcherFactory)

    // A dispatcher for `document` posting through `origin`, or null for the framework's own.
    virtual std::shared_ptr<UserModificationDispatcher> create(StateModel& document,
                                                               StateModelUpdateFactory& origin) = 0;
};
