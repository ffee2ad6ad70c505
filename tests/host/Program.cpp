#include "tests/host/Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>

namespace {

struct Pipe {
    Pipe() { EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0); }
    int reader() const { return ends[0]; }
    int writer() const { return ends[1]; }

    std::array<int, 2> ends{};
};

std::optional<std::string> readLine(int stream) {
    std::string line;
    for (char byte = 0; read(stream, &byte, 1) == 1; line += byte) {
        if (byte == '\n') return line;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

std::string readAll(int stream) {
    std::string text;
    while (const auto line = readLine(stream)) text += *line + '\n';
    return text;
}

[[noreturn]] void become(const std::string& name, std::vector<std::string>& arguments,
                         const Program::Environment& environment, const std::function<void()>& prepare) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    for (const auto& [variable, value] : environment)
        value ? setenv(variable.c_str(), value->c_str(), 1) : unsetenv(variable.c_str());
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    if (prepare) prepare();
    execv(path.c_str(), words.data());
    std::abort();
}

}  // namespace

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
    for (const int theirs : {input.reader(), output.writer(), errors.writer()}) close(theirs);
    input_ = input.writer();
    output_ = output.reader();
    errors_ = errors.reader();
}

Program::~Program() {
    if (process_ > 0) {
        signal(SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    for (const int stream : {input_, output_, errors_}) close(stream);
}

std::string Program::ask(const std::string& line) {
    const std::string bytes = line + '\n';
    EXPECT_EQ(write(input_, bytes.data(), bytes.size()), std::ssize(bytes));
    return readLine(output_).value_or("");
}

bool Program::awaitLog(const std::string& text) {
    while (const auto line = readLine(errors_)) {
        if (line->find(text) != std::string::npos) return true;
    }
    return false;
}

void Program::signal(int number) const {
    if (process_ > 0) kill(process_, number);
}

void Program::closeInput() {
    close(std::exchange(input_, -1));
}

Program::Outcome Program::finish() {
    Outcome outcome;
    outcome.errors = readAll(errors_);
    outcome.output = readAll(output_);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return outcome;
}
