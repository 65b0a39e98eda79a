#pragma once

#include <juce_core/juce_core.h>

// The address of a child element of a composite control: a name (index -1), or an index of 0 or more for
// children added in sequence.
struct ElementId
{
    ElementId(juce::Identifier elementName) : index(-1), name(std::move(elementName)) {}
    ElementId(int elementIndex) : index(elementIndex) { jassert(elementIndex >= 0); }

    bool isNamed() const { return index < 0; }

    int index;
    juce::Identifier name;
};
