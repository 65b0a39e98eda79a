/*
 * Constructs the list by taking ownership of the default subtype, the further subtypes in their
 * order, and the detector.
 */
#include "state/SubtypeDescriptorList.h"

SubtypeDescriptorList::SubtypeDescriptorList(std::unique_ptr<SubtypeDescriptor> defaultSubtypeToUse,
                                             std::vector<std::unique_ptr<SubtypeDescriptor>> further,
                                             std::unique_ptr<SubtypeDescriptorDetector> detectorToUse)
    : defaultSubtype(std::move(defaultSubtypeToUse)), furtherSubtypes(std::move(further)),
      detector(std::move(detectorToUse))
{
}
