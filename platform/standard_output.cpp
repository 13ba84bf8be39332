// SPDX-License-Identifier: GPL-3.0-or-later
// The std::cout half of the process set-up, in a file of its own: a program
// that writes without iostreams links none of it and is spared their set-up
// at every start.
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string_view>
#include <system_error>

#include "platform/process.h"

namespace kelvo::process {

namespace {

// std::cout over C's stdio loses the reason of a failed write: stdio only
// keeps an error flag, and errno has been overwritten by the time anyone
// asks. This buffer writes to descriptor 1 itself and keeps the first
// reason. It writes out at every line end, so that the lines of a program
// come before what a program it starts next writes to the same place.
class StandardOutputBuffer final : public std::streambuf {
public:
    const std::optional<std::string>& FirstError() const { return firstError_; }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
        const char ch = traits_type::to_char_type(c);
        pending_.push_back(ch);
        if (ch == '\n' || pending_.size() >= Capacity) {
            if (!WritePending()) return traits_type::eof();
        }
        return c;
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        const std::string_view added(text, static_cast<std::size_t>(count));
        pending_.append(added);
        if (added.find('\n') != std::string_view::npos || pending_.size() >= Capacity) {
            if (!WritePending()) return 0;
        }
        return count;
    }

    int sync() override { return WritePending() ? 0 : -1; }

private:
    static constexpr std::size_t Capacity = 4096;

    bool WritePending() {
        std::optional<std::string> error = WriteStandardOutput(pending_);
        pending_.clear();
        if (!error) return true;
        if (!firstError_) firstError_ = std::move(error);
        return false;
    }

    std::string pending_;
    std::optional<std::string> firstError_;
};

// Never destroyed: std::cout is flushed once more after main returns, when
// objects with static storage may already be gone.
StandardOutputBuffer& StandardOutput() {
    static auto* const buffer = new StandardOutputBuffer;
    return *buffer;
}

}  // namespace

void PrepareProcess() {
    PrepareDescriptors();
    std::cout.rdbuf(&StandardOutput());
}

std::optional<std::string> FlushStandardOutput() {
    std::cout.flush();
    if (const auto& error = StandardOutput().FirstError()) return error;
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && std::cout.good() && std::ferror(stdout) == 0) return std::nullopt;
    // Written through C's stdio, a write that failed earlier has left no
    // reason behind.
    return std::generic_category().message(error != 0 ? error : EIO);
}

}  // namespace kelvo::process
