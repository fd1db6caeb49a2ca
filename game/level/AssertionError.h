#pragma once
// A broken assumption about authored data (a level object without its holder, a missing tagged object).
#include <stdexcept>

namespace game::level {

class AssertionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace game::level
