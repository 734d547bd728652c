package desktop.swing;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.Shape;
import java.awt.font.FontRenderContext;
import java.awt.font.TextLayout;
import java.awt.geom.AffineTransform;
import java.awt.geom.Point2D;
import java.awt.geom.RoundRectangle2D;
import java.util.List;
import java.util.Optional;

/**
 * The look of a dialog, in the game's points with y down: a framed meadow with the sun, a body, and a row of buttons.
 * The first choice is the harmless one, which the keyboard takes.
 */
abstract class Card {
    static final float WIDTH = 540;
    static final FontRenderContext SMOOTH_TEXT = new FontRenderContext(null, true, true);

    private static final float CORNER = 96;
    private static final float FRAME = 13;
    private static final float MEADOW_HEIGHT = 220;
    private static final float SUN_Y = 100;
    private static final double SUN_SWAY = 0.09;
    private static final float FOOT_HEIGHT = 134;
    private static final float BUTTON_WIDTH = 214;
    private static final float BUTTON_HEIGHT = 76;
    private static final float BUTTON_PITCH = 236;
    private static final float BUTTON_DEPTH = 5;
    private static final float LABEL_SIZE = 32;

    protected final Theme theme;
    final List<Choice> choices;

    Card(Theme theme, Choice... choices) {
        this.theme = theme;
        this.choices = List.of(choices);
    }

    abstract float bodyHeight();

    /** The origin is the top centre of the body. */
    abstract void paintBody(Graphics2D graphics, double seconds);

    /** What the card does by itself once it has shown for that long; it then closes. */
    Optional<Runnable> endingAt(double seconds) {
        return Optional.empty();
    }

    final float height() {
        return MEADOW_HEIGHT + bodyHeight() + FOOT_HEIGHT;
    }

    final Shape outline(float inset) {
        float corner = CORNER - 2 * inset;
        return new RoundRectangle2D.Float(inset, inset, WIDTH - 2 * inset, height() - 2 * inset, corner, corner);
    }

    /** Null when no button is there. */
    final Choice choiceAt(Point2D point) {
        return choices.stream().filter(choice -> buttonOf(choice).contains(point)).findFirst().orElse(null);
    }

    final void paint(Graphics2D graphics, double seconds, Choice pressed) {
        paintPaper(graphics);
        Theme.draw(graphics, theme.sun, WIDTH / 2, SUN_Y, 1, SUN_SWAY * Math.sin(2 * seconds));
        for (Choice choice : choices) {
            paintButton(graphics, choice, choice == pressed);
        }
        graphics.translate(WIDTH / 2, MEADOW_HEIGHT);
        paintBody(graphics, seconds);
    }

    static Shape centred(TextLayout line, double x, double baseline) {
        return line.getOutline(AffineTransform.getTranslateInstance(x - line.getVisibleAdvance() / 2, baseline));
    }

    static void stroke(Graphics2D graphics, Shape shape, Color color, float width) {
        graphics.setColor(color);
        graphics.setStroke(new BasicStroke(width, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        graphics.draw(shape);
    }

    static void fill(Graphics2D graphics, Shape shape, Color color) {
        graphics.setColor(color);
        graphics.fill(shape);
    }

    private static void fill(Graphics2D graphics, Shape shape, Theme.Shades shades) {
        float top = (float) shape.getBounds2D().getMinY();
        float bottom = (float) shape.getBounds2D().getMaxY();
        graphics.setPaint(new GradientPaint(0, top, shades.light(), 0, bottom, shades.base()));
        graphics.fill(shape);
    }

    private void paintPaper(Graphics2D graphics) {
        graphics.setColor(Theme.PINK.line());
        graphics.fill(outline(-1).getBounds2D());
        fill(graphics, outline(3), Theme.PINK);
        fill(graphics, outline(FRAME), Theme.PAPER);
        Graphics2D inside = (Graphics2D) graphics.create();
        inside.clip(outline(FRAME));
        Theme.draw(inside, theme.meadow, WIDTH / 2, MEADOW_HEIGHT / 2, 1, 0);
        inside.dispose();
        stroke(graphics, outline(FRAME), Color.WHITE, 4);
    }

    private RoundRectangle2D.Float buttonOf(Choice choice) {
        float centre = WIDTH / 2 + (choices.indexOf(choice) - (choices.size() - 1) / 2f) * BUTTON_PITCH;
        float top = height() - FOOT_HEIGHT + FRAME;
        return pill(centre - BUTTON_WIDTH / 2, top, BUTTON_WIDTH, BUTTON_HEIGHT);
    }

    private static RoundRectangle2D.Float pill(float x, float y, float width, float height) {
        return new RoundRectangle2D.Float(x, y, width, height, height, height);
    }

    private void paintButton(Graphics2D graphics, Choice choice, boolean pressed) {
        RoundRectangle2D.Float face = buttonOf(choice);
        fill(graphics, pill(face.x, face.y + BUTTON_DEPTH + 1, face.width, face.height), Theme.SHADOW);
        face.y += pressed ? BUTTON_DEPTH : 0;
        fill(graphics, face, choice.shades());
        Shape gloss = pill(face.x + 18, face.y + 6, face.width - 36, face.height * 0.36f);
        fill(graphics, gloss, new Color(0x55ffffff, true));
        stroke(graphics, face, choice.shades().line(), 3);

        TextLayout label = new TextLayout(theme.styled(choice.label(), theme.textFont, LABEL_SIZE), SMOOTH_TEXT);
        Shape letters = centred(label, face.getCenterX(), face.getCenterY() + LABEL_SIZE / 3);
        stroke(graphics, letters, choice.shades().line(), 6);
        fill(graphics, letters, Color.WHITE);
    }
}
