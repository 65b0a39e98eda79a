#include "document/FxpFileLocations.h"

#include "services/PreferenceKeys.h"
#include "services/Preferences.h"

#include <cstring>

namespace fxp_file_locations
{
namespace
{
// The longest start of the text that takes no more UTF-8 bytes than that, cut between characters.
juce::String cutToBytes(juce::String const& text, std::size_t most)
{
    auto const start = text.getCharPointer();
    auto end = start;
    for (auto next = start; !next.isEmpty();)
    {
        ++next;
        if (static_cast<std::size_t>(next.getAddress() - start.getAddress()) > most)
            break;
        end = next;
    }
    return juce::String(start, end);
}

// The text without its control characters (C0, DEL and C1), which a file dialog shows as line breaks or
// boxes, if at all.
juce::String withoutControlCharacters(juce::String const& text)
{
    juce::String kept;
    for (auto next = text.getCharPointer(); !next.isEmpty();)
    {
        auto const c = next.getAndAdvance();
        if (c >= 0x20 && (c < 0x7f || c > 0x9f))
            kept += c;
    }
    return kept;
}

// The text without the leading white space, "~" and "." it starts with, in any mix.
juce::String withoutLeadingMarks(juce::String const& text)
{
    auto start = text.getCharPointer();
    while (!start.isEmpty() && (start.isWhitespace() || *start == '~' || *start == '.'))
        ++start;
    return juce::String(start);
}
} // namespace
} // namespace fxp_file_locations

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

// The program name as it stands, but for what would leave the folder or make the name too long for the file
// system: a "/" (a juce::String holds no zero character), a leading "~", which the file dialogs read as a
// home folder, a leading ".", which hides the file from their lists, leading white space, which zenity drops
// (leaving such a "~" or "." first), control characters, which both dialogs' one-line name boxes break or
// hide (a space in their place could end the name or double one), and bytes beyond the longest file name. A
// name left empty is untitled, not the hidden file ".fxp".
juce::File FxpFileLocations::proposeFile(juce::File const& directory, juce::String const& programName)
{
    using namespace fxp_file_locations;
    auto const cleaned = withoutLeadingMarks(withoutControlCharacters(programName.removeCharacters("/")));
    auto const name = programName == "Init" || cleaned.isEmpty() ? juce::String(untitled) : cleaned;
    return directory.getChildFile(cutToBytes(name, maxFileNameBytes - std::strlen(extension)) + extension);
}

juce::File FxpFileLocations::withExtension(juce::File const& chosen)
{
    auto const path = chosen.getFullPathName();
    return path.toLowerCase().endsWith(extension) ? chosen : juce::File(path + extension);
}
