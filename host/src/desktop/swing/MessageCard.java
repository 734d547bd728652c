package desktop.swing;

import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics2D;
import java.awt.Shape;
import java.awt.font.LineBreakMeasurer;
import java.awt.font.TextLayout;
import java.util.ArrayList;
import java.util.List;

/** A card of words. Of several paragraphs, the first is the heading. */
final class MessageCard extends Card {
    private static final float TEXT_WIDTH = 450;
    private static final float HEADING_SIZE = 42;
    private static final float TEXT_SIZE = 28;
    private static final float LINE_PITCH = 1.3f;
    private static final float MARGIN = 10;

    private record Line(Shape letters, Color color) {}

    private final List<Line> lines = new ArrayList<>();
    private float bottom = MARGIN;

    MessageCard(Theme theme, String message, Choice... choices) {
        super(theme, choices);
        List<String> paragraphs = message.lines().filter(paragraph -> !paragraph.isBlank()).toList();
        for (int i = 0; i < paragraphs.size(); i++) {
            if (i == 0 && paragraphs.size() > 1) {
                addParagraph(paragraphs.get(i), theme.titleFont, HEADING_SIZE, Theme.HEADING);
            } else {
                addParagraph(paragraphs.get(i), theme.textFont, TEXT_SIZE, Theme.INK);
            }
        }
    }

    private void addParagraph(String text, Font font, float size, Color color) {
        LineBreakMeasurer breaker = new LineBreakMeasurer(theme.styled(text, font, size), SMOOTH_TEXT);
        for (TextLayout line; (line = breaker.nextLayout(TEXT_WIDTH)) != null;) {
            lines.add(new Line(centred(line, 0, bottom + size), color));
            bottom += size * LINE_PITCH;
        }
        bottom += MARGIN;
    }

    @Override
    float bodyHeight() {
        return bottom;
    }

    @Override
    void paintBody(Graphics2D graphics, double seconds) {
        lines.forEach(line -> fill(graphics, line.letters(), line.color()));
    }
}
