// Fuzz target for the binary object-graph reader: nothing may crash it, and whatever it accepts the
// writer must write back and the reader read again identically.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "tests/engine/storage/NrbfAgreement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto failure = nrbf_test::AgreementFailure(std::span<const std::uint8_t>(data, size))) {
        std::fprintf(stderr, "%s\n", failure->c_str());
        std::abort();
    }
    return 0;
}
