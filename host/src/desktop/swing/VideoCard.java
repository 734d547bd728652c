package desktop.swing;

import desktop.Frontend;
import java.awt.Graphics2D;
import java.awt.font.TextLayout;
import java.util.Optional;

/** What stands in for a rewarded video: a countdown, during which a flower opens every second. */
final class VideoCard extends Card {
    private static final int SECONDS = 5;
    private static final double OPENING_TIME = 0.45;
    private static final float FLOWER_PITCH = 90;
    private static final float FLOWER_Y = 222;

    private final Frontend.VideoListener listener;

    VideoCard(Theme theme, Frontend.VideoListener listener) {
        super(theme, new Choice("Skip", Theme.LILAC, () -> listener.onEnded(true)));
        this.listener = listener;
    }

    @Override
    Optional<Runnable> endingAt(double seconds) {
        return seconds < SECONDS ? Optional.empty() : Optional.of(() -> listener.onEnded(false));
    }

    @Override
    float bodyHeight() {
        return 276;
    }

    @Override
    void paintBody(Graphics2D graphics, double seconds) {
        fill(graphics, centred(title("Your gift is growing!", 42), 0, 52), Theme.HEADING);
        String left = Integer.toString(Math.max(1, SECONDS - (int) seconds));
        fill(graphics, centred(title(left, 104), 0, 160), Theme.LILAC.base());
        for (int i = 0; i < SECONDS; i++) {
            paintFlower(graphics, (i - (SECONDS - 1) / 2.0) * FLOWER_PITCH, (seconds - i) / OPENING_TIME);
        }
    }

    private TextLayout title(String text, float size) {
        return new TextLayout(theme.styled(text, theme.titleFont, size), SMOOTH_TEXT);
    }

    /** It is a bud until the progress is 0, and open from 1 on; on the way it swells a little beyond its size. */
    private void paintFlower(Graphics2D graphics, double x, double progress) {
        if (progress < 1) {
            Theme.draw(graphics, theme.bud, x, FLOWER_Y, 1, 0);
        }
        if (progress > 0) {
            double open = Math.min(progress, 1);
            Theme.draw(graphics, theme.bloom, x, FLOWER_Y, open + 0.55 * Math.sin(open * Math.PI), open - 1);
        }
    }
}
