package desktop.swing;

import java.awt.Color;
import java.awt.Font;
import java.awt.FontFormatException;
import java.awt.Graphics2D;
import java.awt.font.TextAttribute;
import java.awt.geom.AffineTransform;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Path;
import java.text.AttributedCharacterIterator;
import java.text.AttributedString;
import javax.imageio.ImageIO;

/** The game's colours, fonts and pictures, for the cards. A file that is missing only makes them plainer. */
final class Theme {
    record Shades(Color light, Color base, Color line) {
        Shades(int light, int base, int line) {
            this(new Color(light), new Color(base), new Color(line));
        }
    }

    static final Shades PINK = new Shades(0xffb3cf, 0xf0649c, 0xc2447a);
    static final Shades GREEN = new Shades(0xb4ea88, 0x48b874, 0x2f8a5e);
    static final Shades LILAC = new Shades(0xd8c4fb, 0x9a76e0, 0x7450bc);
    static final Shades PAPER = new Shades(0xfffdf8, 0xffe9f1, 0xffc2d8);
    static final Color HEADING = new Color(0xd8487f);
    static final Color INK = new Color(0x8a3a6a);
    static final Color SHADOW = new Color(0x4d8a3a6a, true);

    /** The pictures have this many pixels to a point. */
    private static final double PICTURE_DENSITY = 2;

    final Font titleFont;
    final Font textFont;
    final BufferedImage meadow;
    final BufferedImage sun;
    final BufferedImage bud;
    final BufferedImage bloom;
    private final Font chineseFont;

    Theme(Path assets) {
        titleFont = loadFont(assets.resolve("fonts/POETSENONE-REGULAR.OTF"));
        textFont = loadFont(assets.resolve("assets_ld/SF_Wonder_Comic_Bold.ttf"));
        chineseFont = loadFont(assets.resolve("fonts/minijiantikatong.TTF"));
        meadow = loadPicture(assets.resolve("host/meadow.png"));
        sun = loadPicture(assets.resolve("host/sun.png"));
        bud = loadPicture(assets.resolve("host/bud.png"));
        bloom = loadPicture(assets.resolve("host/bloom.png"));
    }

    /** The text, which must not be empty, in the font; what that lacks is in the Chinese one. */
    AttributedCharacterIterator styled(String text, Font font, float size) {
        AttributedString styled = new AttributedString(text);
        styled.addAttribute(TextAttribute.FONT, font.deriveFont(size));
        for (int i = 0; i < text.length(); i++) {
            if (!font.canDisplay(text.charAt(i))) {
                styled.addAttribute(TextAttribute.FONT, chineseFont.deriveFont(Font.BOLD, size), i, i + 1);
            }
        }
        return styled.getIterator();
    }

    /** Draws a picture centred on a point, scaled, and turned by radians. */
    static void draw(Graphics2D graphics, BufferedImage picture, double x, double y, double scale, double turn) {
        AffineTransform placement = AffineTransform.getTranslateInstance(x, y);
        placement.rotate(turn);
        placement.scale(scale / PICTURE_DENSITY, scale / PICTURE_DENSITY);
        placement.translate(-picture.getWidth() / 2.0, -picture.getHeight() / 2.0);
        graphics.drawImage(picture, placement, null);
    }

    private static Font loadFont(Path file) {
        try {
            return Font.createFont(Font.TRUETYPE_FONT, file.toFile());
        } catch (IOException | FontFormatException failure) {
            System.err.println("Cannot read the font " + file);
            return new Font(Font.DIALOG, Font.BOLD, 1);
        }
    }

    private static BufferedImage loadPicture(Path file) {
        try {
            BufferedImage picture = ImageIO.read(file.toFile());
            if (picture == null) {
                throw new IOException("not a picture");
            }
            return picture;
        } catch (IOException failure) {
            System.err.println("Cannot read the picture " + file);
            return new BufferedImage(1, 1, BufferedImage.TYPE_INT_ARGB);
        }
    }
}
