#pragma once

#include <optional>
#include <string>

// Where a symbolic link (kept in a dotfiles folder, say) leads, resolved as the system resolves the path: a
// ".." after a linked folder leaves the folder linked to, and one after a missing folder or a file is
// refused. A write through the link replaces the file at that path, which need not be there yet.
struct LinkEnd
{
    // The file the link leads to; when the system refused to resolve the link, the path it refused.
    std::string path;
    // Why the link could not be followed (errno), 0 when it was.
    int error = 0;

    // None for a path that is no symbolic link.
    static std::optional<LinkEnd> of(std::string const& linkPath);
};
