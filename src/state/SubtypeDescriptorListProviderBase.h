#pragma once

#include "state/SubtypeDescriptorDetector.h"

#include <memory>

// What a type's subtype list is built from beyond the type itself: its own detector, none for every type
// here, so that the list falls back to the default detector.
template <class T>
class SubtypeDescriptorListProviderBase
{
public:
    static std::unique_ptr<SubtypeDescriptorDetector> createDetector() { return nullptr; }
};
