/*
 * Builds detached nodes in the stored form the encoder writes, and holds the document tree and
 * settings that version translators are handed.
 */
#include "state/ValueTreeAccessor.h"

#include "state/ValueTreeProperties.h"

namespace
{
juce::ValueTree makeMemberNode(juce::Identifier const& nodeType, juce::String const& key)
{
    juce::ValueTree node{nodeType};
    // An empty key gives a node without "id", as sequence elements have.
    if (key.isNotEmpty())
        node.setProperty(ValueTreeProperties::id(), key, nullptr);
    return node;
}
} // namespace

ValueTreeAccessor::ValueTreeAccessor(juce::ValueTree documentTree, ValueTreeTranscoderSettings& settingsToUse)
    : tree(std::move(documentTree)), settings(settingsToUse)
{
}

juce::ValueTree ValueTreeAccessor::accessMember(juce::Identifier const& nodeType, juce::String const& key,
                                                juce::var const& value)
{
    auto node = makeMemberNode(nodeType, key);
    node.setProperty(ValueTreeProperties::value(), value, nullptr);
    return node;
}

juce::ValueTree ValueTreeAccessor::addMemberNode(juce::Identifier const& nodeType, juce::String const& key,
                                                 std::vector<juce::ValueTree> const& children)
{
    auto node = makeMemberNode(nodeType, key);
    // The children keep the vector's order, which the decoder relies on when it reads sequence
    // elements by position.
    for (auto const& child : children)
        node.appendChild(child, nullptr);
    return node;
}
