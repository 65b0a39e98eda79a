/*
 * Converts int-based states to and from decimal text through one shared converter instance.
 */
#include "state/IntBasedStateStringConverter.h"

#include "services/LeadingInteger.h"
#include "state/SaturatingCast.h"

std::shared_ptr<IntBasedStateStringConverter const> IntBasedStateStringConverter::getShared()
{
    static auto const shared = std::make_shared<IntBasedStateStringConverter const>();
    return shared;
}

juce::String IntBasedStateStringConverter::toString(int const& value) const
{
    return juce::String(value);
}

int IntBasedStateStringConverter::fromString(juce::String const& text) const
{
    // The parsed integer is narrowed with saturatingCast, so a text of 5000000000 reads as
    // 2147483647, the largest int.
    return saturatingCast<int>(parseLeadingInteger(text));
}
