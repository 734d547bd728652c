package desktop.swing;

import desktop.Engine;
import desktop.Settings;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.geom.AffineTransform;
import java.awt.geom.Point2D;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.KeyStroke;
import javax.swing.Timer;

/**
 * Shows a card in a borderless dialog, which stays centred over the game's window and scales with it. While the game
 * has no window, it stands where one would open.
 */
final class CardWindow extends JComponent {
    private static final float DESIGN_WIDTH = 640;
    private static final float DESIGN_HEIGHT = 1136;
    private static final int FRAME_MILLIS = 33;
    private static final float DESKTOP_SHARE = 0.9f;

    private final Card card;
    private final Runnable onClosed;
    private final JDialog dialog = new JDialog((JDialog) null, Settings.TITLE);
    private final Timer timer = new Timer(FRAME_MILLIS, event -> advance());
    private final long startNanos = System.nanoTime();
    private Rectangle placement;
    private float scale = 1;
    private Choice pressed;

    private CardWindow(Card card, Runnable onClosed) {
        this.card = card;
        this.onClosed = onClosed;
    }

    /** Answers the window, which closes itself. */
    static CardWindow show(Card card, Runnable onClosed) {
        CardWindow window = new CardWindow(card, onClosed);
        window.open();
        return window;
    }

    /** Closes it by its first choice, the harmless one, as Escape does. Does nothing once it has closed. */
    void dismiss() {
        close(card.choices.get(0).action());
    }

    private void open() {
        setOpaque(true);
        listenToMouse();
        listenForDismissal();
        dialog.setUndecorated(true);
        dialog.setAlwaysOnTop(true);
        dialog.setBackground(Theme.PAPER.base());
        dialog.setContentPane(this);
        followGame();
        dialog.setVisible(true);
        timer.start();
    }

    private void close(Runnable action) {
        if (!timer.isRunning()) {
            return;
        }
        timer.stop();
        dialog.dispose();
        action.run();
        onClosed.run();
    }

    private double seconds() {
        return (System.nanoTime() - startNanos) / 1e9;
    }

    private void advance() {
        followGame();
        repaint();
        card.endingAt(seconds()).ifPresent(this::close);
    }

    /** The game's window, or where one of the default size would be while it has none. */
    private static Rectangle.Float gameBounds() {
        float[] bounds = Engine.windowBounds();
        if (bounds[2] > 0 && bounds[3] > 0) {
            return new Rectangle.Float(bounds[0], bounds[1], bounds[2], bounds[3]);
        }
        Rectangle desktop = GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
        float scale = DESKTOP_SHARE * Math.min(desktop.width / DESIGN_WIDTH, desktop.height / DESIGN_HEIGHT);
        float width = DESIGN_WIDTH * scale;
        float height = DESIGN_HEIGHT * scale;
        return new Rectangle.Float(
                (float) desktop.getCenterX() - width / 2, (float) desktop.getCenterY() - height / 2, width, height);
    }

    private void followGame() {
        Rectangle.Float game = gameBounds();
        scale = Math.min(game.width / DESIGN_WIDTH, game.height / DESIGN_HEIGHT);
        int width = Math.round(Card.WIDTH * scale);
        int height = Math.round(card.height() * scale);
        Rectangle wanted =
                new Rectangle((int) game.getCenterX() - width / 2, (int) game.getCenterY() - height / 2, width, height);
        if (!wanted.equals(placement)) {
            placement = wanted;
            dialog.setBounds(wanted);
            dialog.setShape(AffineTransform.getScaleInstance(scale, scale).createTransformedShape(card.outline(0)));
        }
    }

    private Choice choiceUnder(MouseEvent event) {
        return card.choiceAt(new Point2D.Float(event.getX() / scale, event.getY() / scale));
    }

    private void listenToMouse() {
        addMouseListener(new MouseAdapter() {
            @Override
            public void mousePressed(MouseEvent event) {
                pressed = choiceUnder(event);
            }

            @Override
            public void mouseReleased(MouseEvent event) {
                if (pressed != null && pressed == choiceUnder(event)) {
                    close(pressed.action());
                }
                pressed = null;
            }
        });
    }

    private void listenForDismissal() {
        for (int key : new int[] {KeyEvent.VK_ESCAPE, KeyEvent.VK_ENTER}) {
            // Closing on the press would hand the release to the game, where Escape is the back key.
            KeyStroke onRelease = KeyStroke.getKeyStroke(key, 0, true);
            registerKeyboardAction(event -> dismiss(), onRelease, WHEN_IN_FOCUSED_WINDOW);
        }
        dialog.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                dismiss();
            }
        });
    }

    @Override
    protected void paintComponent(Graphics target) {
        Graphics2D graphics = (Graphics2D) target.create();
        graphics.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        graphics.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
        graphics.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        graphics.scale(scale, scale);
        card.paint(graphics, seconds(), pressed);
        graphics.dispose();
    }
}
