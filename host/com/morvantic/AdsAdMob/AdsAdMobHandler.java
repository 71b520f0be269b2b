package com.morvantic.AdsAdMob;

import com.morvantic.host.PlatformThread;

/**
 * There is no ad service on the desktop. An ad is ready as soon as it is asked for, and playing it walks through its
 * states without showing anything, so the reward button earns its hint. There is no banner.
 */
public final class AdsAdMobHandler {
  private static final String READY = "1";
  private static final String SHOWN = "3";
  private static final String CLOSED = "4";
  private static final String REWARDED = "5";

  /** Holds at most one loaded ad of its type, however often the game asks. */
  private static final class Slot {
    private final String type;
    private boolean loaded;

    Slot(String type) {
      this.type = type;
    }

    void load() {
      if (!loaded) {
        loaded = true;
        report(READY);
      }
    }

    void play(String... states) {
      if (loaded) {
        loaded = false;
        report(states);
      }
    }

    private void report(String... states) {
      for (String state : states) {
        PlatformThread.post(() -> OnAdChangeEvent(type, state));
      }
    }
  }

  private final Slot rewardVideo = new Slot("RewardVideo");
  private final Slot interstitial = new Slot("Interstit");

  public boolean Init() {
    rewardVideo.load();
    interstitial.load();
    return true;
  }

  public void RequestRewardAds() {
    rewardVideo.load();
  }

  public void RequestInterstitialAds() {
    interstitial.load();
  }

  public void PlayRewardAd() {
    rewardVideo.play(SHOWN, REWARDED, CLOSED);
  }

  public void PlayInterstitial() {
    interstitial.play(SHOWN, CLOSED);
  }

  public void RequestBannerAds() {}

  public void showBanner() {}

  public void hideBanner() {}

  public boolean isAvailableBanner() {
    return false;
  }

  private static native void OnAdChangeEvent(String adType, String state);
}
