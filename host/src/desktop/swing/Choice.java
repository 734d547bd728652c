package desktop.swing;

/** One way to close a card, shown as a button. */
record Choice(String label, Theme.Shades shades, Runnable action) {}
