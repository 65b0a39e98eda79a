/*
 * Reads the same home bytes JUCE uses: HOME, or else the account's entry. A path is refused only
 * when those bytes are not well-formed UTF-8 and the path is the home JUCE names or lies beneath
 * it.
 */
#include "services/HomeFolder.h"

#include "shell/Utf8Decoder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace home_folder
{
namespace
{
// The bytes JUCE takes the home from; none where neither HOME nor the account names one.
std::optional<std::string> homeBytes()
{
    if (auto const* home = std::getenv("HOME"))
        return home;
    auto const size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it sets no limit, and a 16384-byte buffer is used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return std::nullopt;
    return found->pw_dir;
}
} // namespace
} // namespace home_folder

juce::Result HomeFolder::refusalOf(juce::File const& path)
{
    auto const bytes = home_folder::homeBytes();
    // When no home bytes can be found, every path passes.
    if (!bytes || Utf8Decoder::isWellFormed(*bytes))
        return juce::Result::ok();
    auto const named = juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    if (path != named && !path.isAChildOf(named))
        return juce::Result::ok();
    return juce::Result::fail("The home folder's name is not UTF-8");
}
