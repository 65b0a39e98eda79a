#pragma once

// Mix-in of pooled elements.
class Recyclable
{
public:
    virtual ~Recyclable() = default;

    // Returns the element to the pool it was taken from; does nothing when it is not out of a pool.
    virtual void recycle() = 0;
};
