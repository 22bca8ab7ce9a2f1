#pragma once

#include <stdexcept>
#include <string>

// A file whose content does not fit what it is read as; the text says why, in words
// for the user, without a closing full stop.
class FileFormatError : public std::runtime_error {
public:
    explicit FileFormatError(const std::string& text) : std::runtime_error(text) {}
};
