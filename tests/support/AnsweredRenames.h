#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// A rename the system was asked for: whether it may take the place of an entry (rename, renameat, renameat2
// without RENAME_NOREPLACE).
struct AskedRename
{
    bool mayReplace;
};

// Runs a call on a thread of its own whose renames are answered one by one, in order, by `answer`, on the
// calling thread: 0 lets the rename go through, another value is the error the system gives instead, as a
// failing disk or a file system without RENAME_NOREPLACE would. What the answer does to the files happens
// before the rename runs, as if another program did it meanwhile. Only that thread is bound. Empty, or why
// the system refused the filter (the call then not run).
inline std::string withRenamesAnswered(std::function<int(AskedRename const&)> const& answer,
                                       std::function<void()> const& call)
{
#if defined(__x86_64__)
    constexpr __u32 arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr __u32 arch = AUDIT_ARCH_AARCH64;
#else
    constexpr __u32 arch = 0;
#endif
    if constexpr (arch == 0)
        return "the filter does not know this machine's calls";
    constexpr auto ask = SECCOMP_RET_USER_NOTIF;
    sock_filter program[]{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_rename
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, ask),
#endif
#ifdef __NR_renameat
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, ask),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, ask),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};

    seccomp_notif_sizes sizes{};
    if (::syscall(SYS_seccomp, SECCOMP_GET_NOTIF_SIZES, 0, &sizes) != 0)
        return std::strerror(errno);
    auto const done = ::eventfd(0, EFD_CLOEXEC);
    if (done < 0)
        return std::strerror(errno);
    std::promise<int> listening;
    std::thread thread(
        [&]
        {
            auto const listener = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                                      ? static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                                                                   SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter))
                                      : -1;
            listening.set_value(listener >= 0 ? listener : -errno);
            if (listener >= 0)
                call();
            std::uint64_t const one = 1;
            [[maybe_unused]] auto const signalled = ::write(done, &one, sizeof one);
        });
    auto const listener = listening.get_future().get();
    std::string refused;
    if (listener < 0)
        refused = std::strerror(-listener);
    // The kernel's structures may be larger than the ones these headers declare.
    std::vector<unsigned char> asked(std::max<std::size_t>(sizes.seccomp_notif, sizeof(seccomp_notif)));
    std::vector<unsigned char> answered(
        std::max<std::size_t>(sizes.seccomp_notif_resp, sizeof(seccomp_notif_resp)));
    for (auto running = refused.empty(); running;)
    {
        pollfd waits[]{{listener, POLLIN, 0}, {done, POLLIN, 0}};
        if (::poll(waits, std::size(waits), -1) < 0)
            continue;
        if ((waits[0].revents & POLLIN) != 0)
        {
            std::fill(asked.begin(), asked.end(), 0);
            auto& request = *reinterpret_cast<seccomp_notif*>(asked.data());
            if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0)
                continue;
            auto const& arguments = request.data.args;
            AskedRename const rename{request.data.nr != __NR_renameat2 ||
                                     (arguments[4] & RENAME_NOREPLACE) == 0};
            auto const error = answer(rename);
            std::fill(answered.begin(), answered.end(), 0);
            auto& response = *reinterpret_cast<seccomp_notif_resp*>(answered.data());
            response.id = request.id;
            response.error = -error;
            response.flags = error == 0 ? SECCOMP_USER_NOTIF_FLAG_CONTINUE : 0;
            ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
        }
        running = (waits[1].revents & POLLIN) == 0;
    }
    thread.join();
    if (listener >= 0)
        ::close(listener);
    ::close(done);
    return refused;
}

// The renames that may take the place of an entry fail with "Input/output error", as on a failing disk; a
// move to a free name (RENAME_NOREPLACE) goes through.
inline std::string withReplacingRenamesRefused(std::function<void()> const& call)
{
    return withRenamesAnswered([](AskedRename const& rename) { return rename.mayReplace ? EIO : 0; }, call);
}
