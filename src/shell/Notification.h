#pragma once

#include <cstdint>

// A numbered notification shown on top of the editor; lower priorities come first.
class Notification
{
public:
    virtual ~Notification() = default;
    virtual int32_t number() const = 0;
    virtual int32_t priority() const = 0;
};
