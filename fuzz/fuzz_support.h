// Shared by the fuzz targets: splitting the fuzzer's bytes into the parts of an
// input, and a failure that stops the run with the offending input kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tolvex::fuzz {

// Reads the fuzzer's bytes front to back.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t take()
    {
        if (pos_ >= size_) return 0;
        return data_[pos_++];
    }
    // Whatever is left, as text.
    std::string_view rest() const
    {
        return {reinterpret_cast<const char*>(data_) + pos_, size_ - pos_};
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Prints what went wrong and aborts, so that libFuzzer saves the input.
[[noreturn]] inline void fail(const std::string& what)
{
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::abort();
}

inline std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace tolvex::fuzz
