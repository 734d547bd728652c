package desktop;

/**
 * The ads service without an ad network: a rewarded video is whatever the frontend plays, and the other kinds show
 * nothing. Its subclasses declare the natives, whose exported names carry their packages.
 */
public abstract class DesktopAds {
    private static final int REWARDED_VIDEO = 3571;
    private static final String REWARD_KEY = "video";
    private static final int REWARD_AMOUNT = 1;

    private final Frontend frontend;
    private volatile boolean playing;

    protected DesktopAds(Frontend frontend) {
        this.frontend = frontend;
    }

    public abstract void navtiveInit();

    public abstract void onAdsLoaded(int adsType);

    public abstract void onAdsFailed(int adsType, String error);

    public abstract void onAdsClicked(int adsType);

    public abstract void onAdsExpanded(int adsType);

    public abstract void onAdsCollapsed(int adsType);

    public abstract void onAdsRewarded(String key, int amount, boolean skipped);

    /** Not while one plays: a second request would take the first one's reward. */
    public boolean isRewardAdsAvailable() {
        return !playing && frontend.isVideoReady();
    }

    public boolean showRewardedAds() {
        if (!isRewardAdsAvailable()) {
            return false;
        }
        playing = true;
        onAdsExpanded(REWARDED_VIDEO);
        // Not a method reference, whose first use would load the JDK's machinery of method handles, which the JVM
        // would then hold.
        frontend.playVideo(new Frontend.VideoListener() {
            @Override
            public void onEnded(boolean skipped) {
                finishVideo(skipped);
            }
        });
        return true;
    }

    private void finishVideo(boolean skipped) {
        playing = false;
        onAdsRewarded(REWARD_KEY, REWARD_AMOUNT, skipped);
        onAdsCollapsed(REWARDED_VIDEO);
        onAdsLoaded(REWARDED_VIDEO);
    }

    public void show(int adsType) {
        if (adsType == REWARDED_VIDEO) {
            showRewardedAds();
        }
    }

    public void preloadAllAds() {}

    public void showBannerAds() {}

    public void showInterstitialAds() {}

    public void showCrosspromoAds() {}

    public void showNative(int x, int y, int width, int height) {}

    public void hideNative() {}

    public void setBannerAdsVisibility(boolean visible) {}

    public void removeBannerAds() {}

    public void setLayout(int layout) {}

    public void setDebugMode(boolean debug) {}

    public void setAdsActive(boolean active) {}
}
