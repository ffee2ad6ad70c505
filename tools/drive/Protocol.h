#pragma once

#include <string>
#include <string_view>

#include "tools/drive/Driver.h"

namespace drive {

/// The driver's language, as docs/driver.md describes it: a command a line, each answered by a line of JSON.
class Protocol {
public:
    explicit Protocol(Driver& driver) : driver_(driver) {}

    /// A command that cannot be carried out answers an error and changes nothing.
    std::string answer(std::string_view line);

    /// After "quit", or once the game itself has asked to.
    bool isOver() const { return quit_ || driver_.hasQuit(); }

private:
    Driver& driver_;
    bool quit_ = false;
};

}  // namespace drive
