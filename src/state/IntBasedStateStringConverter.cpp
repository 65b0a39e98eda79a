#include "state/IntBasedStateStringConverter.h"

#include "services/LeadingInteger.h"

#include <limits>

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
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        juce::jlimit<juce::int64>(Limits::min(), Limits::max(), parseLeadingInteger(text)));
}
