#pragma once

namespace fw::GameConst {

inline constexpr const char* ArtName = "Art";
inline constexpr const char* ManagerName = "Manager";
inline constexpr const char* UIRootName = "UI Root";
inline constexpr const char* AppLogo = "Logo_En";
inline constexpr const char* APP_NAME = "Fernwhistle";

inline constexpr const char* STORE_APP_URL = "";
inline constexpr const char* TWITTER_URL = "";
inline constexpr const char* MAINPAGE_URL = "";
inline constexpr const char* ADMOB_REWARD_INTERSTITIAL_ID = "";

// Empty unless set when building; see cmake/BuildSettings.cmake.

extern const char* const STORE_APP_MORE_URL;
extern const char* const FOR_PARENTS_URL;
extern const char* const FACEBOOK_URL;
extern const char* const ADMOB_APP_ID;
extern const char* const ADMOB_BANNER_ID;
extern const char* const ADMOB_INTERSTITIAL_ID;
extern const char* const ADMOB_REWARD_ID;
extern const char* const ADMOB_NATIVE_BANNER_ID;

/// Whether the keys that grant coins and wipe progress work. Off unless set when building.
extern const bool DEVELOPER_KEYS;

}  // namespace fw::GameConst
