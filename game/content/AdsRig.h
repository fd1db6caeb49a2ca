#pragma once
namespace game::content {

// The ad policy's scene parts: the pacing schedule "InterstitialSkipController" (made once per run
// and kept across loads, so its cycle spans levels), the disable switch, and "Canvas" with the
// banner's background panel "AdsBackground" (hidden until the banner shows).
void AdsRig();

}  // namespace game::content
