#pragma once

#include <juce_core/juce_core.h>

// The property names of the nodes that hold stored values.
struct ValueTreeProperties
{
    // The member key, on the node of a class member.
    static juce::Identifier const& id();
    // The newest version, on the root node of a versioned type.
    static juce::Identifier const& version();
    // The primitive, on primitive nodes.
    static juce::Identifier const& value();
    // Marks the node of a pointer slot that holds no object.
    static juce::Identifier const& empty();
};
