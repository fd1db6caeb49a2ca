#pragma once
// What the reader and the writer promise each other: a stream the reader accepts is written back
// without error, and that copy reads back to a graph that writes the very same bytes again.
// No test framework here: the fuzz target checks the same property.
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace nrbf_test {

// Empty when the property holds or the reader refuses the input; otherwise what broke.
inline std::optional<std::string> AgreementFailure(std::span<const std::uint8_t> input) {
    using namespace engine::nrbf;
    const std::optional<Value> first = TryRead(input);
    if (!first) return std::nullopt;
    engine::Bytes written;
    try {
        written = Write(*first);
    } catch (const std::exception& error) {
        return std::string("the writer refuses a graph the reader accepted: ") + error.what();
    }
    std::string error;
    const std::optional<Value> second = TryRead(written, &error);
    if (!second) return "the reader refuses the writer's copy: " + error;
    try {
        if (Write(*second) != written) return std::string("the copy reads back as another graph");
    } catch (const std::exception& failure) {
        return std::string("the writer refuses its own copy: ") + failure.what();
    }
    return std::nullopt;
}

}  // namespace nrbf_test
