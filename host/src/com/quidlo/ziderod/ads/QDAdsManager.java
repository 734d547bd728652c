package com.quidlo.ziderod.ads;

import desktop.DesktopAds;
import desktop.Frontend;

/** The ads service under one of the two names that the library exports natives for. */
public final class QDAdsManager extends DesktopAds {
    public QDAdsManager(Frontend frontend) {
        super(frontend);
    }

    @Override public native void navtiveInit();

    @Override public native void onAdsLoaded(int adsType);

    @Override public native void onAdsFailed(int adsType, String error);

    @Override public native void onAdsClicked(int adsType);

    @Override public native void onAdsExpanded(int adsType);

    @Override public native void onAdsCollapsed(int adsType);

    @Override public native void onAdsRewarded(String key, int amount, boolean skipped);
}
