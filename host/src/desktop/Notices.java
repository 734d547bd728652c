package desktop;

/** What the host says where a phone would open a page, a store or a mail program, and when the game cannot start. */
public final class Notices {
    public static final String PRIVACY = "Nothing leaves this computer.\n"
            + "Sunpetal has no ads, no accounts and no tracking. Your garden and your photos stay right here with you.";
    public static final String NO_RATING = "This edition has no ratings.";
    public static final String NO_MAIL = "This edition has no mail.";
    public static final String NO_STORE = "This edition has no store.";
    public static final String NO_MORE_GAMES = "This edition has no other games.";
    public static final String ALREADY_RUNNING = "Sunpetal is already open!\n"
            + "It can be open only once at a time. Look for its window among the others.";

    private Notices() {}
}
