#pragma once

#include "state/DescribedValue.h"
#include "state/SubtypeDescriptor.h"

#include <type_traits>

// The subtype T of slots holding a B*. Only B equal to T is in use: every non-null object matches.
template <class B, class T>
class ActualSubtypeDescriptor final : public SubtypeDescriptor
{
    static_assert(std::is_same_v<B, T>, "subtypes are matched by non-null pointer only");

    using Described = typename DescribedValue<T>::Type;

public:
    using SubtypeDescriptor::SubtypeDescriptor;

    bool matches(void const* object) const override { return object != nullptr; }

    // T's descriptor may describe T as a base (a state described as its simple model); an instance
    // it creates is then no T and cannot be stored, so it is released and nothing is stored.
    void* toPointer(void* subtypeObject) const override
    {
        if constexpr (std::is_same_v<Described, T>)
        {
            return subtypeObject;
        }
        else
        {
            delete static_cast<Described*>(subtypeObject);
            return nullptr;
        }
    }

    void* fromPointer(void* storedPointer) const override
    {
        return storedPointer == nullptr ? nullptr : describedPointerTo(*static_cast<T*>(storedPointer));
    }
};
