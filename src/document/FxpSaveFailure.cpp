#include "document/FxpSaveFailure.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace fxp_save_failure
{
namespace
{
// JUCE's streams report a failure in the words of strerror, so the words tell the cause.
bool saysOneOf(juce::Result const& written, std::initializer_list<int> codes)
{
    for (auto const code : codes)
        if (written.getErrorMessage() == std::strerror(code))
            return true;
    return false;
}
} // namespace
} // namespace fxp_save_failure

using namespace fxp_save_failure;

FxpSaveFailure::Cause FxpSaveFailure::causeOf(juce::File const& target, juce::Result const& written)
{
    if (!target.getParentDirectory().isDirectory())
        return Cause::folderMissing;
    if (saysOneOf(written, {EACCES, EPERM, EROFS}))
        return Cause::noPermission;
    if (saysOneOf(written, {ENOSPC, EDQUOT}))
        return Cause::diskFull;
    return Cause::other;
}
