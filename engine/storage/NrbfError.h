#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine::nrbf {

// Thrown by the reader for a stream it cannot accept and by the writer for a value it cannot write.
// `offset` is the byte position in the stream where the reader gave up (0 for writer errors).
class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& message, std::size_t offset) : std::runtime_error(message), _offset(offset) {}
    std::size_t offset() const { return _offset; }

private:
    std::size_t _offset;
};

}  // namespace engine::nrbf
