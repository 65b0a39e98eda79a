#pragma once

// Owner's handle on a listener made for it: deleting the handle deletes the listener, which
// unregisters it.
class StateListener
{
public:
    virtual ~StateListener() = default;
};
