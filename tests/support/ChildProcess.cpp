#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Sanitizers.h"

#ifdef KELVARA_ADDRESSES_CHECKED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

int failuresSoFar() {
    const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int i = 0; i < result.total_part_count(); ++i) failures += result.GetTestPartResult(i).failed();
    return failures;
}

/// An exception must not unwind into the child's copy of the test runner.
[[noreturn]] void runAndExit(const std::function<void()>& body) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int inherited = failuresSoFar();
    body();
    std::exit(failuresSoFar() == inherited ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// At a child's end the leak checker matches each block that fontconfig holds against its suppression, and
/// for that reads the debugging information of the checker's own allocator: anew in every child, a sixth of
/// a short game's time. Read once before the first fork, every child has it.
void readTheCheckersSymbols() {
#ifdef KELVARA_ADDRESSES_CHECKED
    [[maybe_unused]] static const bool read = [] {
        std::array<char, 256> name{};
        __sanitizer_symbolize_pc(reinterpret_cast<void*>(&std::malloc), "%f", name.data(), name.size());
        return true;
    }();
#endif
}

}  // namespace

void inChildProcess(const std::function<void()>& body) {
    readTheCheckersSymbols();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) runAndExit(body);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the child process died: " << strsignal(WTERMSIG(status));
    ASSERT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the child process failed; its report is above";
}
