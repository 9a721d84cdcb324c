/*
 * Gives the build-time settings their values from macros of the build, so that users of GameConst
 * see typed constants.
 */
#include "core/basics/GameConst.h"

#include "BuildSettings.h"

namespace fw::GameConst {

const char* const STORE_APP_MORE_URL = FERNWHISTLE_MORE_URL;
const char* const FOR_PARENTS_URL = FERNWHISTLE_PARENTS_URL;
const char* const FACEBOOK_URL = FERNWHISTLE_SOCIAL_URL;
const char* const ADMOB_APP_ID = FERNWHISTLE_AD_APP_ID;
const char* const ADMOB_BANNER_ID = FERNWHISTLE_AD_BANNER_ID;
const char* const ADMOB_INTERSTITIAL_ID = FERNWHISTLE_AD_INTERSTITIAL_ID;
const char* const ADMOB_REWARD_ID = FERNWHISTLE_AD_REWARD_ID;
// Takes the same setting as ADMOB_BANNER_ID, so a change to that setting affects both.
const char* const ADMOB_NATIVE_BANNER_ID = FERNWHISTLE_AD_BANNER_ID;
const bool DEVELOPER_KEYS = FERNWHISTLE_DEVELOPER_KEYS;

}  // namespace fw::GameConst
