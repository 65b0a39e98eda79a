#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

// For its lifetime, a small file system of its own (tmpfs) on a folder, which fill() takes up to the last
// byte: the next write into it fails with "No space left on device" (ENOSPC), as on a full disk. Mounting
// takes root, as the CI has; where the system refuses, isMounted() is false and the folder stays as it was.
class ScopedFullFileSystem
{
public:
    explicit ScopedFullFileSystem(std::string folderToUse) : folder(std::move(folderToUse))
    {
        mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }

    ~ScopedFullFileSystem()
    {
        if (mounted)
            ::umount2(folder.c_str(), MNT_DETACH);
    }

    ScopedFullFileSystem(ScopedFullFileSystem const&) = delete;
    ScopedFullFileSystem& operator=(ScopedFullFileSystem const&) = delete;

    bool isMounted() const { return mounted; }

    // Writes a file of that name in the folder until no byte more fits.
    void fill(std::string const& name) const
    {
        std::ofstream filler(folder + "/" + name, std::ios::binary);
        std::vector<char> const block(4096);
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
        filler.clear();
    }

private:
    std::string const folder;
    bool mounted = false;
};
