/*
 * Visits change nothing; a key not in the table gives an empty path.
 */
#include "document/FilePathManager.h"

void FilePathManager::visit(StateModel&, juce::String const&, Context const&) {}

juce::String FilePathManager::getPath(juce::String const& key) const
{
    return paths[key];
}
