/*
 * Tells an offline player that there is no network, and takes down the banner together with the
 * room kept for it at the top.
 */
#include "core/utils/Ads.h"

#include "core/app/BaseApplication.h"
#include "core/progress/GameManager.h"
#include "core/services/EngineAdmob.h"
#include "core/services/TopAnchors.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"

namespace fw::ToolUtils {

void ShowAdReward() {
    constexpr int kNoNetworkText = 1095;
    constexpr float kSeconds = 3;
    if (!Services::Current().Ads->IsReachable()) GameManager::Instance().ShowDialog(kNoNetworkText, kSeconds);
}

void HideAds() {
    const BaseApplication* application = BaseApplication::AppInstance();
    EngineAdmob* bridge = application ? application->Admob() : nullptr;
    if (bridge) bridge->HideBanner();
    // The top bars are moved only when there is a bridge, as && stops at a null one.
    Log::Info("{}", bridge && OffsetTopAnchors(0) ? "show admob banner" : "admob 异常！");
}

}  // namespace fw::ToolUtils
