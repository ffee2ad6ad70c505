#pragma once

#include <functional>

/// Runs `body` in a forked process and waits for it, so that what it does to process-wide state is gone
/// afterwards. A failed expectation, a crash or a sanitizer's report in there fails the running test.
void inChildProcess(const std::function<void()>& body);
