#pragma once
// One rewarded request at a time per button: while an ad is out a second press asks nothing, an ad
// that grants nothing frees the button again, and the reward runs only if the owner is still there.
#include <string>

#include "engine/core/Ref.h"
#include "packages/ads/IAdsManagerView.h"

namespace packages::screens {

template <typename Owner>
void ShowRewardedOnce(packages::ads::IAdsManagerView& ads, const std::string& placement, Owner& owner, bool Owner::*asked,
                      void (Owner::*granted)()) {
    owner.*asked = true;
    const engine::Ref<Owner> self(&owner);
    ads.ShowRewarded(
        placement,
        [self, granted] {
            if (Owner* o = self.Get()) (o->*granted)();
        },
        [self, asked] {
            if (Owner* o = self.Get()) o->*asked = false;
        });
}

}  // namespace packages::screens
