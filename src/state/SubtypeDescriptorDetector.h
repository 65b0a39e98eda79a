#pragma once

class SubtypeDescriptor;
class SubtypeDescriptorList;

// Picks the subtype of the object a pointer slot holds.
class SubtypeDescriptorDetector
{
public:
    virtual ~SubtypeDescriptorDetector() = default;

    // The first further subtype that matches a non-null object; otherwise the default subtype.
    virtual SubtypeDescriptor const& detect(void const* object, SubtypeDescriptorList const& subtypes) const;
};
