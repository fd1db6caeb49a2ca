/*
 * Copies a handle's token and pointer, then records it with any active CloneContext.
 */
#include "engine/core/Ref.h"

#include "engine/core/CloneContext.h"

namespace engine {

RefBase::RefBase(const RefBase& other) : token(other.token), ptr(other.ptr) {
    if (CloneContext* context = CloneContext::Active()) context->Record(this);
}

}  // namespace engine
