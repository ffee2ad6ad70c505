#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

}  // namespace

void inChildProcess(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) runAndExit(body);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the child process died: " << strsignal(WTERMSIG(status));
    ASSERT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the child process failed; its report is above";
}
