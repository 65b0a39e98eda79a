#include "document/FxpFileFailure.h"

#include "services/RegularFileReader.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace fxp_file_failure
{
namespace
{
// JUCE's streams and the file reader report a failure in the words of strerror, so the words tell the cause.
bool saysOneOf(juce::Result const& failed, std::initializer_list<int> codes)
{
    for (auto const code : codes)
        if (failed.getErrorMessage() == std::strerror(code))
            return true;
    return false;
}
} // namespace
} // namespace fxp_file_failure

using namespace fxp_file_failure;

FxpFileFailure::Cause FxpFileFailure::causeOfSave(juce::File const& target, juce::Result const& written)
{
    // Not for a folder in whose place a file stands ("Not a directory"): only the system's words name that.
    if (saysOneOf(written, {ENOENT}) && !target.getParentDirectory().isDirectory())
        return Cause::folderMissing;
    if (written.getErrorMessage() == RegularFileReader::notRegularFile)
        return Cause::notRegularFileToReplace;
    if (saysOneOf(written, {EACCES, EPERM}))
        return Cause::noWritePermission;
    if (saysOneOf(written, {EROFS}))
        return Cause::readOnlyFileSystem;
    if (saysOneOf(written, {ENOSPC, EDQUOT}))
        return Cause::diskFull;
    return Cause::other;
}

FxpFileFailure::Cause FxpFileFailure::causeOfLoad(juce::Result const& read)
{
    if (saysOneOf(read, {ENOENT}))
        return Cause::fileMissing;
    if (saysOneOf(read, {EACCES, EPERM}))
        return Cause::noReadPermission;
    if (saysOneOf(read, {EISDIR}))
        return Cause::folder;
    if (read.getErrorMessage() == RegularFileReader::notRegularFile)
        return Cause::notRegularFile;
    return Cause::other;
}
