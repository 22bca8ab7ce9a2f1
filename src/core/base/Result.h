#pragma once

#include <string>
#include <utility>
#include <variant>

// A value, or the sentence that tells the user why there is none (or a reason that says
// more than a sentence, as `Error`). Readers of outside bytes return one, so no input
// ends anywhere but in a message.
template <typename T, typename Error = std::string>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    static Result Failure(Error reason) { return Result(Reason{std::move(reason)}); }

    explicit operator bool() const { return std::holds_alternative<T>(state_); }
    const T& operator*() const { return std::get<T>(state_); }
    T& operator*() { return std::get<T>(state_); }
    const T* operator->() const { return &std::get<T>(state_); }
    const Error& error() const { return std::get<Reason>(state_).text; }

private:
    struct Reason {
        Error text;
    };
    explicit Result(Reason reason) : state_(std::move(reason)) {}

    std::variant<T, Reason> state_;
};
