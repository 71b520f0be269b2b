/*
 * Carries ad requests to a Java handler and its state changes back, all through one JavaBridge.
 * Init binds the bridge, after which calls go out by method name. Reports return through a native
 * callback, which moves them to the main thread before the game reacts.
 */
#include "android/AdsAdMobManager.h"

#include <cstdlib>

#include "android/JavaBridge.h"
#include "engine/system/MainThread.h"

using engine::jni::toText;

namespace {

// Both Java strings are converted here, since their references are valid only during this call.
// The state arrives as decimal text: "4" becomes kClosed, while text without a number becomes 0,
// which is no State.
void OnAdChangeEvent_jni(JNIEnv* env, jobject, jstring type, jstring state) {
  const AdsAdMobManager::ADInfo change{toText(env, type), std::strtol(toText(env, state).c_str(), nullptr, 10)};
  // Captured by value, because the task may outlive this function.
  engine::mainThread::run([change] { AdsAdMobManager::OnAdChangeEvent(change); });
}

JavaBridge bridge({
    .classPath = "com/morvantic/AdsAdMob/AdsAdMobHandler",
    .methods = {{"RequestRewardAds", "()V"},
                {"RequestInterstitialAds", "()V"},
                {"RequestBannerAds", "()V"},
                {"PlayRewardAd", "()V"},
                {"PlayInterstitial", "()V"},
                {"showBanner", "()V"},
                {"hideBanner", "()V"},
                {"isAvailableBanner", "()Z"}},
    .callbacks = {{"OnAdChangeEvent", "(Ljava/lang/String;Ljava/lang/String;)V", OnAdChangeEvent_jni}},
});

}  // namespace

bool AdsAdMobManager::Init(const std::string&) { return bridge.bindAndInit(); }

void AdsAdMobManager::RequestRewardAds() { bridge.call("RequestRewardAds"); }
void AdsAdMobManager::RequestInterstitialAds() { bridge.call("RequestInterstitialAds"); }
void AdsAdMobManager::RequestBannerAds() { bridge.call("RequestBannerAds"); }

void AdsAdMobManager::PlayRewardAd() { bridge.call("PlayRewardAd"); }
void AdsAdMobManager::PlayInterstitial() { bridge.call("PlayInterstitial"); }

bool AdsAdMobManager::IsAvailable() { return bridge.call<bool>("isAvailableBanner"); }
void AdsAdMobManager::Show() { bridge.call("showBanner"); }
void AdsAdMobManager::Hide() { bridge.call("hideBanner"); }
