/*
 * Owns a pointer slot's possible subtypes and the detector that chooses among them. detect hands
 * the list itself to the detector, which reads the default and further subtypes back through the
 * two getters.
 */
#pragma once

#include "state/SubtypeDescriptor.h"
#include "state/SubtypeDescriptorDetector.h"

#include <memory>
#include <vector>

// The subtypes a pointer slot may hold: the default one first, then the further ones in order.
class SubtypeDescriptorList
{
public:
    SubtypeDescriptorList(std::unique_ptr<SubtypeDescriptor> defaultSubtype,
                          std::vector<std::unique_ptr<SubtypeDescriptor>> furtherSubtypes,
                          std::unique_ptr<SubtypeDescriptorDetector> detector);

    SubtypeDescriptor const& getDefaultSubtype() const { return *defaultSubtype; }
    std::vector<std::unique_ptr<SubtypeDescriptor>> const& getFurtherSubtypes() const
    {
        return furtherSubtypes;
    }
    // Requires a non-null detector. SubtypeDescriptorListProvider always supplies one, falling
    // back to SubtypeDescriptorDetector when the base creates none.
    SubtypeDescriptor const& detect(void const* object) const { return detector->detect(object, *this); }

private:
    std::unique_ptr<SubtypeDescriptor> defaultSubtype;
    std::vector<std::unique_ptr<SubtypeDescriptor>> furtherSubtypes;
    std::unique_ptr<SubtypeDescriptorDetector> detector;
};
