package com.tavro.iap;

import java.util.ArrayList;
import java.util.List;

/** Notes the game's calls. It lacks onShowLeaderboardRequested on purpose. */
public final class TavroGoogleJNI {
    public static final List<String> calls = new ArrayList<>();

    static void setAnalytics(String event, String label) {
        calls.add("setAnalytics " + event + "/" + label);
    }

    static void unlockAchievement(int id) {
        calls.add("unlockAchievement " + id);
    }

    static void onShowAchievementsRequested() {
        calls.add("onShowAchievementsRequested");
        throw new IllegalStateException("not signed in");
    }

    static void onShowWatch() {
        calls.add("onShowWatch");
    }

    static void submitScroe(int score) {
        calls.add("submitScroe " + score);
    }
}
