#pragma once

// Root interface: lets any object be deleted through a pointer to it.
class Deletable
{
public:
    virtual ~Deletable() = default;
};
