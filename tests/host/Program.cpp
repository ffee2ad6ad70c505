/*
 * Starts a program as a child process and talks to it over three pipes. The constructor forks, the
 * child puts its pipe ends on the standard streams and becomes the program, and the parent keeps
 * the other ends. Reads block until a line or the end of the stream comes. finish() collects the
 * exit status, and the destructor kills and reaps a child that was not finished.
 */
#include "tests/host/Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <optional>

namespace {

struct Pipe {
    // The copies that dup2() makes do not carry O_CLOEXEC, so the program keeps its three streams
    // and no other pipe end. If it kept the writer of its own input, it would never see that input
    // end.
    Pipe() { EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0); }
    int reader() const { return ends[0]; }
    int writer() const { return ends[1]; }

    std::array<int, 2> ends{};
};

[[noreturn]] void become(const std::string& name, std::vector<std::string>& arguments,
                         const Program::Environment& environment, const std::function<void()>& prepare) {
    // Takes the program down if the test dies first. The setting survives execv().
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Comes after the two defaults, so a caller can replace or unset them.
    for (const auto& [variable, value] : environment)
        value ? setenv(variable.c_str(), value->c_str(), 1) : unsetenv(variable.c_str());
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    // Holds bare pointers into `path` and `arguments`, which must stay unchanged until execv().
    // The list has to end with a null.
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    if (prepare) prepare();
    execv(path.c_str(), words.data());
    // Reached only if execv() failed. The forked copy of the test must not run on, and finish()
    // reports minus SIGABRT.
    std::abort();
}

}  // namespace

std::optional<std::string> Program::Stream::readLine() {
    // As much as a pipe holds at once.
    constexpr std::size_t kPipeBytes = 65536;
    std::array<char, kPipeBytes> chunk{};
    for (std::size_t searched = 0;;) {
        // Looks at what is already read before it blocks for more, and skips the part searched in
        // earlier rounds.
        if (const std::size_t newline = read_.find('\n', searched); newline != std::string::npos) {
            std::string line = read_.substr(0, newline);
            read_.erase(0, newline + 1);
            return line;
        }
        searched = read_.size();
        const ssize_t count = read(file, chunk.data(), chunk.size());
        if (count <= 0) break;
        read_.append(chunk.data(), static_cast<std::size_t>(count));
    }
    if (read_.empty()) return std::nullopt;
    // An unfinished last line is given once: "a\nb" yields "a", then "b", then nothing.
    return std::exchange(read_, {});
}

std::string Program::Stream::readAll() {
    std::string text;
    while (const auto line = readLine()) text += *line + '\n';
    return text;
}

Program::Program(const std::string& name, std::vector<std::string> arguments, const Environment& environment,
                 const std::function<void()>& prepare) {
    const Pipe input;
    const Pipe output;
    const Pipe errors;
    process_ = fork();
    if (process_ == 0) {
        dup2(input.reader(), STDIN_FILENO);
        dup2(output.writer(), STDOUT_FILENO);
        dup2(errors.writer(), STDERR_FILENO);
        become(name, arguments, environment, prepare);
    }
    // A read from the program ends only when every writer is closed, so the parent must not keep
    // one.
    for (const int theirs : {input.reader(), output.writer(), errors.writer()}) close(theirs);
    input_ = input.writer();
    output_.file = output.reader();
    errors_.file = errors.reader();
}

Program::~Program() {
    if (process_ > 0) {
        signal(SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    for (const int stream : {input_, output_.file, errors_.file}) close(stream);
}

std::string Program::ask(const std::string& line) {
    const std::string bytes = line + '\n';
    EXPECT_EQ(write(input_, bytes.data(), bytes.size()), std::ssize(bytes));
    return output_.readLine().value_or("");
}

bool Program::awaitLog(const std::string& text) {
    while (const auto line = errors_.readLine()) {
        if (line->find(text) != std::string::npos) return true;
    }
    return false;
}

void Program::signal(int number) const {
    // Zero means already reaped. kill() with 0 would hit the test's own process group.
    if (process_ > 0) kill(process_, number);
}

void Program::closeInput() {
    // With -1 left behind, the destructor cannot close a descriptor that has since been given the
    // same number.
    close(std::exchange(input_, -1));
}

Program::Outcome Program::finish() {
    Outcome outcome;
    // Holds only what ask() and awaitLog() have not already taken.
    outcome.errors = errors_.readAll();
    outcome.output = output_.readAll();
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return outcome;
}
