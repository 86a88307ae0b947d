#pragma once
// Thrown when a stored save string is missing its verify file or fails it.

#include <exception>
#include <string>

class LoadUserKeyError : public std::exception {
public:
    explicit LoadUserKeyError(std::string message) : _message(std::move(message)) {}
    [[nodiscard]] const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};
