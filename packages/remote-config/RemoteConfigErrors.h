#pragma once
// A configuration fault found by an assertion: the message for the log, the user message for people.
#include <stdexcept>
#include <string>

namespace packages::remoteconfig {

class AssertionError : public std::logic_error {
public:
    AssertionError(const std::string& message, std::string userMessage)
        : std::logic_error(message), _userMessage(std::move(userMessage)) {}
    const std::string& UserMessage() const { return _userMessage; }

private:
    std::string _userMessage;
};

}  // namespace packages::remoteconfig
