#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <vector>

class ValueTreeTranscoderSettings;

// What a version translator is handed: the document tree, edited in place, and the settings of the
// decoding. The node helpers make nodes in the stored form without adding them anywhere.
class ValueTreeAccessor
{
public:
    ValueTreeAccessor(juce::ValueTree documentTree, ValueTreeTranscoderSettings& settingsToUse);

    // A handle on the caller's tree: changes made through it change the document.
    juce::ValueTree& getTree() { return tree; }
    ValueTreeTranscoderSettings& getSettings() const { return settings; }

    // A primitive node: "id" (left out for an empty key), then "value".
    static juce::ValueTree accessMember(juce::Identifier const& nodeType, juce::String const& key,
                                        juce::var const& value);
    // A node with the children in the given order, and "id" unless the key is empty.
    static juce::ValueTree addMemberNode(juce::Identifier const& nodeType, juce::String const& key,
                                         std::vector<juce::ValueTree> const& children);

private:
    juce::ValueTree tree;
    ValueTreeTranscoderSettings& settings;
};
