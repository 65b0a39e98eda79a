#pragma once

class TypeDescriptor;

// Reads a described value back from its stored form S.
template <class S>
class Decoder
{
public:
    virtual ~Decoder() = default;

    // Brings a stored form of an older version up to date first, then overwrites what it holds in the
    // value. Reports problems instead of failing, and goes on after each.
    virtual void decodeVersioned(S stored, TypeDescriptor const& type, void* value) = 0;
};
