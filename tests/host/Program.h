#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// One of the built programs, running with no display or sound card and with pipes on its standard streams.
class Program {
public:
    /// Variables to set, or with no value to unset, over those that keep the program off the devices.
    using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

    struct Outcome {
        int status = 0;  ///< The exit status, or minus the signal that killed it.
        std::string output;
        std::string errors;
    };

    /// `prepare` runs in the new process just before the program takes it over, to set limits or drop rights.
    Program(const std::string& name, std::vector<std::string> arguments, const Environment& environment = {},
            const std::function<void()>& prepare = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Sends a line and reads one back.
    std::string ask(const std::string& line);

    /// Reads standard error up to a line that holds `text`. False if it ends first.
    bool awaitLog(const std::string& text);

    void signal(int number) const;
    void closeInput();

    /// Waits for the program to end by itself.
    Outcome finish();

private:
    /// The end of a pipe that the program writes to, read a line at a time.
    struct Stream {
        int file = -1;

        /// Up to the next end of line, or what is left once the program has closed it.
        std::optional<std::string> readLine();
        std::string readAll();

    private:
        /// What was read past the last line given.
        std::string read_;
    };

    pid_t process_ = 0;
    int input_ = -1;
    Stream output_;
    Stream errors_;
};
