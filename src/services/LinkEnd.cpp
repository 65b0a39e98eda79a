#include "services/LinkEnd.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace link_end
{
namespace
{
// As many links in a row as the system follows.
constexpr int maxLinkHops = 40;

bool hasDotComponent(std::string const& path)
{
    return path.find("/./") != std::string::npos || path.find("/../") != std::string::npos ||
           path.ends_with("/.") || path.ends_with("/..");
}

// The path with every link, "." and ".." resolved by the system; empty, with the system's error, when it
// cannot be.
std::string realPath(std::string const& path, int& error)
{
    std::unique_ptr<char, decltype(&std::free)> const resolved(::realpath(path.c_str(), nullptr), &std::free);
    error = resolved == nullptr ? errno : 0;
    return resolved == nullptr ? std::string() : std::string(resolved.get());
}

// Nothing is at the end of the path: the file will be made in the folder the path names. A missing folder may
// be made later when its path holds no "." or "..", which the system resolves only once the folder is there.
LinkEnd missingFileAt(std::string const& path)
{
    auto const slash = path.rfind('/');
    auto error = 0;
    auto const folder = realPath(path.substr(0, std::max<std::size_t>(slash, 1)), error);
    if (error == ENOENT && !hasDotComponent(path))
        return {path, 0};
    if (error != 0)
        return {path, error};
    return {(folder == "/" ? std::string() : folder) + path.substr(slash), 0};
}
} // namespace
} // namespace link_end

using namespace link_end;

std::optional<LinkEnd> LinkEnd::of(std::string const& linkPath)
{
    struct stat status
    {
    };
    if (::lstat(linkPath.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return std::nullopt;

    auto path = linkPath;
    for (auto hops = 0; hops <= maxLinkHops; ++hops)
    {
        if (::lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? missingFileAt(path) : LinkEnd{path, errno};
        if (!S_ISLNK(status.st_mode))
        {
            auto error = 0;
            auto resolved = realPath(path, error);
            return error != 0 ? LinkEnd{path, error} : LinkEnd{std::move(resolved), 0};
        }
        std::error_code error;
        auto const linked = std::filesystem::read_symlink(path, error).string();
        if (error)
            return LinkEnd{path, error.value()};
        path = linked.starts_with('/') ? linked : path.substr(0, path.rfind('/') + 1) + linked;
    }
    return LinkEnd{path, ELOOP};
}
