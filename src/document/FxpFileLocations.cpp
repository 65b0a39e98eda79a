#include "document/FxpFileLocations.h"

#include "services/PreferenceKeys.h"
#include "services/Preferences.h"

juce::File FxpFileLocations::getFxpDirectory(Preferences const& preferences)
{
    auto const stored = preferences.read(PreferenceKeys::FxpDirectory);
    if (stored.isNotEmpty() && juce::File::isAbsolutePath(stored) && juce::File(stored).isDirectory())
        return juce::File(stored);
    // A fresh home often has no documents folder, and a chooser cannot save into a folder that is not there.
    auto const documents = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    return documents.isDirectory() ? documents
                                   : juce::File::getSpecialLocation(juce::File::userHomeDirectory);
}

void FxpFileLocations::rememberFxpDirectory(Preferences const& preferences, juce::File const& chosen)
{
    auto const directory = chosen.getParentDirectory();
    if (directory.isDirectory())
        preferences.write(PreferenceKeys::FxpDirectory, directory.getFullPathName());
}

juce::File FxpFileLocations::proposeFile(juce::File const& directory, juce::String const& programName)
{
    auto const name = programName == "Init" ? juce::String(untitled) : programName;
    auto legalName = juce::File::createLegalFileName(name);
    if (legalName.isEmpty())
        legalName = untitled;
    return directory.getChildFile(legalName + extension);
}

juce::File FxpFileLocations::withExtension(juce::File const& chosen)
{
    auto const path = chosen.getFullPathName();
    return path.toLowerCase().endsWith(extension) ? chosen : juce::File(path + extension);
}
