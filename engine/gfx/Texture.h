// A picture on the GPU, with premultiplied alpha and its top row at v = 0. One pixel is one point.
// It is filtered linearly and clamped at its edges unless told otherwise. A large picture loaded from a file may be
// stored without its transparent margins; it still has the picture's size, and is drawn in the picture's pixels.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/gfx/Coverage.h"
#include "engine/gfx/GlName.h"

namespace engine {

enum class Filter { Nearest, Linear };

class Texture : public Object {
public:
    // Pixels made ready for the GPU. Any thread may prepare them, and for a picture that will be drawn small, its
    // halved copies too, which the GPU would otherwise make in the middle of a frame.
    struct Pixels {
        // Whether a large picture leaves out its transparent margins, for a texture that stores only the rest.
        enum class Margins { Kept, LeftOutOfLarge };

        explicit Pixels(Image image, int halvings = 0, Margins margins = Margins::Kept);

        Size size;    // The picture's.
        Rect stored;  // The part of it that `premultiplied` holds.
        Image premultiplied;
        Coverage coverage;          // Of the whole picture.
        std::vector<Image> halved;  // Of the stored part, each half the size of the one before.
    };

    // Each is null, with a log line, for a size that is empty or more than the GPU takes.
    [[nodiscard]] static Ref<Texture> fromImage(Image image, std::string name = {});
    [[nodiscard]] static Ref<Texture> fromPixels(Pixels pixels, std::string name);
    [[nodiscard]] static Ref<Texture> transparent(int width, int height);
    ~Texture() override;

    // The path or key that it was first asked for by; empty when it has none.
    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {m_width, m_height}; }
    Rect rect() const { return {{}, size()}; }
    const Coverage& coverage() const { return m_coverage; }
    // The part of the picture that the GPU holds, clamped at its edges. Beyond it the picture is transparent, which
    // is what the part's rim is, so that the picture draws the same. Whole but for pictures that left out margins.
    const Rect& stored() const { return m_stored; }
    bool isCropped() const { return m_stored != rect(); }
    // What the GPU samples for a pixel of the picture.
    Vec2 texCoordOf(Vec2 pixel) const { return (pixel - m_stored.origin()) / m_stored.size().vec(); }
    // Neither its pixels nor its filtering have changed, so a copy of it draws the same.
    bool isAsLoaded() const { return m_isAsLoaded; }

    void setFilter(Filter filter);
    Filter filter() const { return m_filter; }
    bool hasMipmaps() const { return m_hasMipmaps; }
    // Builds the smaller levels from what the texture holds now, and filters between them. Both sides must be
    // powers of two. The whole picture is stored from then on.
    void generateMipmaps();
    // A smooth copy of half the size, for a picture of any size that is drawn small. It is made on first use, unless
    // it came with the pixels.
    Texture* halved();
    // Replaces the block of pixels whose top-left corner is given. Beyond the stored part, the whole picture is
    // stored from then on.
    void write(int x, int y, Image block);
    // From now on stores only the part of a large picture that holds what it shows, as a picture loaded from a file
    // does; it draws the same. For a picture that is drawn into no more, such as a finished copy. A picture with
    // mipmaps, a small one and one that shows all of itself stay as they are.
    void leaveOutMargins();

    unsigned glName() const { return m_texture.get(); }

    // All textures that exist, cached or not.
    static std::size_t liveCount();
    static std::size_t liveBytes();

private:
    friend class RenderTarget;

    // Of a picture of the given size, of which it stores the part at `origin`.
    Texture(const Image& premultiplied, Vec2 origin, Size size);
    explicit Texture(const Image& premultiplied)
        : Texture(premultiplied, {}, {premultiplied.width(), premultiplied.height()}) {}
    // Transparent, and storing a single pixel until its pixels are stored whole. Null as `transparent` is.
    static Ref<Texture> storingNothing(int width, int height);
    Image readPixels() const;
    // Where pixels can be written without storing the whole picture.
    Rect innerPart() const;
    // For pixels beyond the stored part.
    void storeWhole();
    // For a picture that is transparent, which clamping finds everywhere beyond a single transparent pixel.
    void storeNothing();
    void upload(const Image& premultiplied);
    void bindForChange();
    void cover(const Rect& area);
    std::size_t bytes() const;

    GlName m_texture;
    int m_width;
    int m_height;
    Rect m_stored;
    bool m_hasMipmaps = false;
    Filter m_filter = Filter::Linear;
    bool m_isAsLoaded = false;
    Coverage m_coverage;
    Ref<Texture> m_halved;  // Dropped when the pixels change.
    std::string m_name;
};

}  // namespace engine
