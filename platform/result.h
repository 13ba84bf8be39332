// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the core's operations return when they can fail: a value, or an
// Error holding its text and its kind. Nothing here is shown to anyone; a
// front end turns an Error into its own fixed message through the one
// Reporter (platform/report.h), or prints it.
//
// The text is the reason as the system or the reader gives it ("Permission
// denied", "Is a named pipe, not a regular file"), for messages that quote
// it. The kind is for callers that must tell failures apart; most look at
// Ok() alone.

#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace kelvo {

enum class ErrorKind {
    Failed,          // could not be done; the text says why
    Missing,         // nothing there under that name
    TooLarge,        // larger than the reader takes
    Damaged,         // there, but not whole: too short, a checksum that does not match
    NotRecognised,   // not a file of the kind wanted
    WrongExtension,  // a name whose extension chooses no format
};

struct Error {
    ErrorKind Kind = ErrorKind::Failed;
    std::string Text;
};

// A failure the system reported by an errno value, in the system's words.
inline Error SystemError(int error, ErrorKind kind = ErrorKind::Failed) {
    return {kind, std::generic_category().message(error)};
}

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(::kelvo::Error error) : outcome_(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return outcome_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    // True only for a failure of that kind.
    bool Is(ErrorKind kind) const { return !Ok() && Error().Kind == kind; }

    // The value; asking a failure for it throws std::bad_variant_access.
    T& Value() & { return std::get<0>(outcome_); }
    const T& Value() const& { return std::get<0>(outcome_); }
    T&& Value() && { return std::get<0>(std::move(outcome_)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // The failure; asking a success for it throws std::bad_variant_access.
    const ::kelvo::Error& Error() const { return std::get<1>(outcome_); }

private:
    std::variant<T, ::kelvo::Error> outcome_;
};

// Done, or an Error; a default-made one is done.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(::kelvo::Error error) : error_(std::move(error)) {}

    bool Ok() const { return !error_.has_value(); }
    explicit operator bool() const { return Ok(); }
    bool Is(ErrorKind kind) const { return !Ok() && error_->Kind == kind; }

    // The failure; asking a success for it throws std::bad_optional_access.
    const ::kelvo::Error& Error() const { return error_.value(); }

private:
    std::optional<::kelvo::Error> error_;
};

}  // namespace kelvo
