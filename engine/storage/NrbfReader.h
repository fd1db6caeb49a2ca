#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/storage/NrbfValue.h"

namespace engine::nrbf {

// Bounds on what one stream may make the reader build.
struct ReadLimits {
    std::size_t maxDepth = 200;             // nesting of records and of the resolved object graph
    std::size_t maxElements = 1u << 20;     // class members plus array items over the whole stream
};

// Reads one object graph: the header, records up to the end record (bytes after it are ignored),
// then the root with every reference resolved. Throws FormatError, with the byte offset, for unknown
// or misplaced records, lengths past the input or the limits, truncation, references to ids never
// defined, ids defined twice, cyclic references (the value model holds acyclic graphs only), invalid
// UTF-8 and values that do not fit their declaration.
Value Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

// As Read, but reports the failure through `error` (when given) instead of throwing.
std::optional<Value> TryRead(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                             const ReadLimits& limits = {});

}  // namespace engine::nrbf
