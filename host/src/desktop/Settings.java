package desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;

/**
 * Where a run keeps its files, and how it starts.
 *
 * @param size of the window, as in "640x1136"; null leaves it to the engine
 */
public record Settings(Path assets, Path data, Path album, String size, boolean verbose) {
    public static final String TITLE = "Sunpetal";

    private static final char UNDECODABLE = '\uFFFD';
    // A line of user-dirs.dirs: the folder follows in quotes. No regular expression reads it, since the one that the
    // JDK has would load its whole machinery of method handles with it, and the JVM would hold that all along.
    private static final String PICTURES_ENTRY = "XDG_PICTURES_DIR=\"";

    /** A run that keeps its saves and its photos in the one folder. */
    public static Settings inFolder(Path assets, Path data, String size, boolean verbose) {
        return new Settings(assets, data, data.resolve("photos"), size, verbose);
    }

    /** Throws IllegalArgumentException, with a message for the player, on a bad command line. */
    public static Settings parse(String... arguments) {
        Path assets = null;
        Path data = null;
        String size = null;
        boolean verbose = false;
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) {
            String option = rest.next();
            switch (option) {
                case "--assets" -> assets = folderOf(option, valueOf(option, rest));
                case "--data" -> data = folderOf(option, valueOf(option, rest));
                case "--size" -> size = valueOf(option, rest);
                case "--verbose" -> verbose = true;
                default -> throw new IllegalArgumentException("Unknown option " + option);
            }
        }
        if (assets == null) {
            throw new IllegalArgumentException("--assets must name the built content");
        }
        if (data != null) {
            return inFolder(assets, data, size, verbose);
        }
        Path saves = userFolder("XDG_DATA_HOME", ".local/share").resolve("sunpetal");
        return new Settings(assets, saves, picturesFolder().resolve(TITLE), size, verbose);
    }

    /**
     * Java reads the command line as UTF-8 text, in which a byte that is no part of a character becomes U+FFFD: the
     * folder that the name would give is not the one that was named.
     */
    private static Path folderOf(String option, String name) {
        if (name.indexOf(UNDECODABLE) >= 0) {
            throw new IllegalArgumentException(option + " names a folder whose name is not UTF-8 text: " + name
                    + "\nRename the folder, or choose another.");
        }
        return Path.of(name).toAbsolutePath();
    }

    private static String valueOf(String option, Iterator<String> rest) {
        String value = rest.hasNext() ? rest.next() :
                    "";
                    if (value.isEmpty()) {
                        throw new IllegalArgumentException(option + " needs a value");
                    }
                    return value;
            }

            private static Path home() {
                return Path.of(System.getenv().getOrDefault("HOME", System.getProperty("user.home")));
            }

            /** The XDG rule: a variable that is empty or relative does not count. */
            private static Path userFolder(String variable, String belowHome) {
                Path folder = Path.of(System.getenv().getOrDefault(variable, ""));
                return folder.isAbsolute() ? folder : home().resolve(belowHome);
            }

            private static Path picturesFolder() {
                Path usual = home().resolve("Pictures");
                try {
                    Path list = userFolder("XDG_CONFIG_HOME", ".config").resolve("user-dirs.dirs");
                    for (String line : Files.readAllLines(list)) {
                        int end = line.lastIndexOf('"');
                        if (line.startsWith(PICTURES_ENTRY) && end > PICTURES_ENTRY.length()) {
                            String folder = line.substring(PICTURES_ENTRY.length(), end);
                            return home().resolve(folder.replace("$HOME", home().toString()));
                        }
                    }
                    return usual;
                } catch (IOException noList) {
                    return usual;
                }
            }
        }
