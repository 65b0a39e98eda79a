/*
 * Default subtype detection scans the further subtypes in list order and falls back to the default
 * subtype.
 */
#include "state/SubtypeDescriptorDetector.h"

#include "state/SubtypeDescriptorList.h"

SubtypeDescriptor const& SubtypeDescriptorDetector::detect(void const* object,
                                                           SubtypeDescriptorList const& subtypes) const
{
    // A null object is never offered to any further subtype.
    if (object != nullptr)
        for (auto& subtype : subtypes.getFurtherSubtypes())
            if (subtype->matches(object))
                return *subtype;
    return subtypes.getDefaultSubtype();
}
