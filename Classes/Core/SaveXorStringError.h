#pragma once
// Thrown when a save string cannot be written; the earlier file pair stays.

#include <exception>
#include <string>

class SaveXorStringError : public std::exception {
public:
    explicit SaveXorStringError(std::string message) : _message(std::move(message)) {}
    [[nodiscard]] const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};
