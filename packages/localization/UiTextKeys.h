#pragma once
// The screen texts every language table holds, in table order. Kept as one list so the interface,
// the table classes and the file reader cannot drift apart.
#define LUNAVEX_UI_TEXT_KEYS(X)                                                                            \
    X(Fonts) X(Loading) X(Level) X(Score) X(Skip) X(Settings) X(Sound) X(Vibration) X(Get) X(Next)         \
    X(Complete) X(ComingSoon) X(NotNow) X(RateUs) X(WantToExitQ) X(LevelCompleted) X(LevelFailed)          \
    X(TapToContinue) X(Shop) X(LoveThisGameQ) X(MoreInformation) X(Yes) X(No) X(RestartQ) X(NoThanks)     \
    X(Pause) X(MainMenu) X(Play) X(ThanksForInstalling) X(GDPR_1) X(GDPR_2) X(DataProtection)             \
    X(AcceptTerms) X(Accept) X(Welcome) X(ChestRoom) X(SpecialPrize) X(GetThreeKey) X(UnlockRandom)       \
    X(FreeGift) X(Open) X(PickUp) X(Continue) X(PrivacyNotice) X(DailyMissions)                           \
    X(CompleteDailyMissionsToGetItems) X(DailyBonus) X(Day) X(YourReward) X(Claim) X(SomethingWrong)      \
    X(PrivacyPolicy) X(TapToStart) X(Restart) X(Terms)
