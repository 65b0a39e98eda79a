#pragma once

class TypeDescriptor;

// Writes a described value into its stored form S.
template <class S>
class Encoder
{
public:
    virtual ~Encoder() = default;

    // The stored form of the value, whose root carries the type's newest version when it has versions.
    virtual S setRootName(void* value, TypeDescriptor const& type) = 0;
};
