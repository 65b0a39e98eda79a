#include "services/ChosenFile.h"

namespace juce
{
// Defined with the listing (the patched juce_core); JUCE's headers stay as they are.
bool isListedNameNotUtf8(File const&);
} // namespace juce

bool ChosenFile::standsForNameNotUtf8(juce::URL const& chosen, juce::File const& used)
{
    return chosen.getParameterNames().contains(nameNotUtf8Mark) || juce::isListedNameNotUtf8(used);
}
