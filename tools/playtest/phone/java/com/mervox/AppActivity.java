package com.mervox;

import static com.mervox.StandIn.note;

/** Stands in for the phone's class of this name, with every method that the game calls. */
public final class AppActivity {
    public static void InitAvidlyAdConfigWithGameAccountId(
            String gameAccountId, boolean completeTask, int isPaid, String first, String second, int third) {
        note(gameAccountId, completeTask, isPaid, first, second, third);
    }

    public static String GetAvidlyAdConfigWithPlacementID(String placementId) { return note(placementId); }

    public static void JumpLeisureSubject() { note(); }
}
