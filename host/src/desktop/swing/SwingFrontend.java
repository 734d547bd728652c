package desktop.swing;

import desktop.Engine;
import desktop.Frontend;
import java.awt.AWTError;
import java.awt.EventQueue;
import java.awt.GraphicsEnvironment;
import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Map;
import java.util.Queue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.function.Supplier;

/** The frontend that players see: cards over the game's window, one at a time. It needs no network. */
public final class SwingFrontend implements Frontend {
    /** English for the game's Chinese texts, shown along with them. */
    private static final Map<String, String> ENGLISH = Map.of("确认退出游戏吗？", "Leave the game?", "取消", "Stay",
            "保存成功！", "Your photo is saved!", "保存失败！", "Sorry, your photo could not be saved.");

    private final Path assets;
    private final Executor starter = Executors.newSingleThreadExecutor();

    // Only Swing's thread touches these. The first card is the one that shows.
    private final Queue<Card> cards = new ArrayDeque<>();
    private CardWindow showing;
    private Theme theme;

    public SwingFrontend(Path assets) {
        this.assets = assets;
        // The engine measures its window in pixels, and the cards take their scale from it.
        System.setProperty("sun.java2d.uiScale", "1");
        // Escape in the game's window closes the card that covers it, as Escape on the card does. Not a lambda, whose
        // first use would load the JDK's machinery of method handles at every start, before any card is asked for.
        Engine.setBackWhileCovered(new Runnable() {
            @Override
            public void run() {
                EventQueue.invokeLater(SwingFrontend.this::dismissShowing);
            }
        });
    }

    @Override
    public void tell(String message) {
        show(() -> new MessageCard(theme, inBothLanguages(message, "\n"), new Choice("OK", Theme.GREEN, () -> {})));
    }

    @Override
    public void farewell(String message) {
        if (GraphicsEnvironment.isHeadless()) {
            return;
        }
        CountDownLatch closed = new CountDownLatch(1);
        EventQueue.invokeLater(() -> {
            try {
                if (theme == null) {
                    theme = new Theme(assets);
                }
                CardWindow.show(
                        new MessageCard(theme, message, new Choice("OK", Theme.GREEN, () -> {})), closed::countDown);
            } catch (RuntimeException | AWTError noDesktop) {
                System.err.println("Cannot show the notice: " + noDesktop);
                closed.countDown();
            }
        });
        try {
            closed.await();
        } catch (InterruptedException stopped) {
            Thread.currentThread().interrupt();
        }
    }

    @Override
    public void askToQuit(String question, String cancelText, Runnable onConfirmed) {
        show(() -> {
            Choice stay = new Choice(inBothLanguages(cancelText, " "), Theme.GREEN, () -> {});
            Choice quit = new Choice("Quit", Theme.PINK, onConfirmed);
            return new MessageCard(theme, inBothLanguages(question, "\n"), stay, quit);
        });
    }

    @Override
    public boolean isOnline() {
        return true;
    }

    @Override
    public boolean isVideoReady() {
        return true;
    }

    @Override
    public void playVideo(VideoListener listener) {
        show(() -> new VideoCard(theme, listener));
    }

    @Override
    public void open(Path picture) {
        String fallback = "Your photo is saved!\nYou can find it in " + picture.getParent();
        try {
            new ProcessBuilder("xdg-open", picture.toString()).inheritIO().start().onExit().thenAccept(opener -> {
                if (opener.exitValue() != 0) {
                    tell(fallback);
                }
            });
        } catch (IOException noOpener) {
            tell(fallback);
        }
    }

    private static String inBothLanguages(String text, String separator) {
        return ENGLISH.containsKey(text) ? ENGLISH.get(text) + separator + text : text;
    }

    /** Swing takes a moment to start: the frame loop must not wait for it, and a second tap must not get in first. */
    private void show(Supplier<Card> maker) {
        Engine.setCovered(true);
        starter.execute(() -> EventQueue.invokeLater(() -> enqueue(maker)));
    }

    private void enqueue(Supplier<Card> maker) {
        if (theme == null) {
            theme = new Theme(assets);
        }
        cards.add(maker.get());
        if (cards.size() == 1) {
            showFirst();
        }
    }

    private void dismissShowing() {
        if (showing != null) {
            showing.dismiss();
        }
    }

    private void showFirst() {
        Engine.setCovered(!cards.isEmpty());
        showing = null;
        if (!cards.isEmpty()) {
            showing = CardWindow.show(cards.element(), () -> {
                cards.remove();
                showFirst();
            });
        }
    }
}
