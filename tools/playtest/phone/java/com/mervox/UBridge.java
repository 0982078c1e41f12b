package com.mervox;

import static com.mervox.StandIn.note;

/** Stands in for the phone's class of this name, with every method that the game calls. */
public final class UBridge {
    /** The game implements it. Any thread may call it. */
    public static native void SendMessage(String node, String message, String argument);

    public static void ShowAdDebugger() { note(); }
    public static void ShowBanner(boolean isTop, String tag) { note(isTop, tag); }
    public static void HideBanner() { note(); }
    public static void ShowInterstitialAdForTag(String tag) {
        note(tag);
        StandIn.shown("interstitial");
    }
    public static boolean IsInterstitialAdAvailableForTag(String tag) { return StandIn.yes(note(tag)); }
    public static void ShowIncentivizedAdForTag(String tag) {
        note(tag);
        StandIn.shown("rewarded");
    }
    public static boolean IsIncentivizedAdAvailableForTag(String tag) { return StandIn.yes(note(tag)); }
    public static boolean IsNativeAdReady() { return StandIn.yes(note()); }
    public static void ShowNativeAd(int pixelY) { note(pixelY); }
    public static void HideNativeAd() { note(); }

    public static void AnalyticsCustom(String eventName, String parameters) {
        note(eventName, parameters);
        StandIn.reached(eventName, parameters);
    }
    public static void AnalyticsCustomSingleParam(String eventName, String parameter) { note(eventName, parameter); }
    public static void AnalyticsCustomWithEventToken(String eventName, String token) { note(eventName, token); }
    public static void SetKeyValue2NativeCode(String key, String value) { note(key, value); }

    public static String GetChannel() { return note(); }
    public static String GetTag() { return note(); }
    public static String GetUDID() { return note(); }
    public static void QuitApp() { note(); }
    public static void RateByUrl() { note(); }
    public static void SendEmail(String subject, String recipients, String body) { note(subject, recipients, body); }
    public static void WritePasteboard(String text) { note(text, text.codePointCount(0, text.length())); }
    public static void Share(String imagePath) { note(imagePath); }
    public static void TapticImpactLight() { note(); }
    public static void TapticImpactMedium() { note(); }
    public static void TapticImpactHeavy() { note(); }

    public static void Login() { note(); }
    public static boolean IsLeaderboardSupported() { return StandIn.yes(note()); }
    public static void ReportScoreToLeaderboard(long score, String boardId) { note(score, boardId); }
    public static void ShowLeaderboard() { note(); }
    public static void DealRealNameVerified() { note(); }
    public static void GetRealNameVerifiedInfo() { note(); }
    public static void RegisterAntiAddictionService() { note(); }
}
