#include "engine/gfx/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

// How far the levels in use spread a pixel, down to an eighth of the size.
constexpr float kMipmapMargin = 16;
// A picture of this many pixels or fewer is stored whole: leaving out its margins would save little. The sheet of
// small pictures takes only whole ones.
constexpr float kMostPixelsKeptWhole = 256 * 256;
// Deeper halvings than this keep a picture whole: each would widen the stored part.
constexpr int kMostHalvingsOfAPart = 6;

std::size_t liveTextures = 0;
std::size_t liveTextureBytes = 0;

bool fitsGpu(int width, int height, const std::string& name) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (width > 0 && height > 0 && width <= limit && height <= limit) return true;
    logError("Cannot make a texture of %d by %d pixels (the limit is %d): %s", width, height, limit, name.c_str());
    return false;
}

// Each pixel is the mean of a square of four, as a linear filter at half the size gives. An odd last row or column
// is counted twice.
Image halve(const Image& premultiplied) {
    Image half((premultiplied.width() + 1) / 2, (premultiplied.height() + 1) / 2);
    const int right = premultiplied.width() - 1;
    const int bottom = premultiplied.height() - 1;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const int left = 2 * x;
            const int top = 2 * y;
            const std::array square{premultiplied.at(left, top), premultiplied.at(std::min(left + 1, right), top),
                                    premultiplied.at(left, std::min(top + 1, bottom)),
                                    premultiplied.at(std::min(left + 1, right), std::min(top + 1, bottom))};
            const auto mean = [&square](std::uint8_t Color::*channel) {
                int sum = 2;
                for (const Color& pixel : square) sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

Size halvedSize(Size size) {
    return {std::ceil(size.width / 2), std::ceil(size.height / 2)};
}

// The part of a picture that holds all that it shows (`bounds`, which have a transparent pixel around it), halved as
// often as `step` says. Its corners lie on multiples of `step` or on the picture's edges, so that the part, halved,
// gives the same pixels as the whole picture halved. Its rim is transparent also when halved, with `step` transparent
// pixels between it and what it shows, since what lies beyond a texture is what its rim holds.
Rect partToStore(const Rect& bounds, Size size, int step) {
    const auto side = static_cast<float>(step);
    if (bounds.isEmpty()) return {0, 0, std::min(side, size.width), std::min(side, size.height)};
    const float margin = side - 1;
    const auto down = [side, margin](float value) { return std::max(std::floor((value - margin) / side) * side, 0.f); };
    const auto up = [side, margin](float value, float edge) {
        return std::min(std::ceil((value + margin) / side) * side, edge);
    };
    const Vec2 low(down(bounds.x), down(bounds.y));
    const Vec2 high(up(bounds.right(), size.width), up(bounds.top(), size.height));
    return {low, Size(high - low)};
}

// Of premultiplied pixels, with a transparent pixel around them. What was drawn may add light without covering,
// with no alpha, so any channel counts.
Rect shownBounds(const Image& image) {
    int left = image.width();
    int right = 0;
    int bottom = image.height();
    int top = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color pixel = image.at(x, y);
            if (pixel.r == 0 && pixel.g == 0 && pixel.b == 0 && pixel.a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            bottom = std::min(bottom, y);
            top = std::max(top, y + 1);
        }
    }
    if (left >= right) return {};
    return Rect(left - 1, bottom - 1, right - left + 2, top - bottom + 2)
        .intersection({0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())});
}

Image cut(const Image& image, const Rect& part) {
    Image piece(static_cast<int>(part.width), static_cast<int>(part.height));
    for (int y = 0; y < piece.height(); ++y) {
        const auto row = image.pixels().subspan(
            static_cast<std::size_t>(y + static_cast<int>(part.y)) * image.width() + static_cast<int>(part.x),
            piece.width());
        std::ranges::copy(row, piece.pixels().begin() + static_cast<std::ptrdiff_t>(y) * piece.width());
    }
    return piece;
}

void paste(const Image& piece, Vec2 at, Image& image) {
    for (int y = 0; y < piece.height(); ++y) {
        const auto row = piece.pixels().subspan(static_cast<std::size_t>(y) * piece.width(), piece.width());
        std::ranges::copy(row, image.pixels().begin() +
                                   (static_cast<std::ptrdiff_t>(y) + static_cast<int>(at.y)) * image.width() +
                                   static_cast<int>(at.x));
    }
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

}  // namespace

Texture::Pixels::Pixels(Image image, int halvings, Margins margins)
    : size(image.width(), image.height()), stored({}, size), premultiplied(std::move(image)), coverage(premultiplied) {
    halvings = std::max(halvings, 0);
    if (margins == Margins::LeftOutOfLarge && size.width * size.height > kMostPixelsKeptWhole &&
        halvings <= kMostHalvingsOfAPart) {
        stored = partToStore(coverage.bounds(), size, 1 << halvings);
        if (stored != Rect({}, size)) premultiplied = cut(premultiplied, stored);
    }
    if (!coverage.isSolid()) premultiplied.premultiply();
    halved.reserve(halvings);
    Size level = size;
    for (const Image* larger = &premultiplied; std::ssize(halved) < halvings; larger = &halved.back()) {
        if (level.width < 2 && level.height < 2) break;
        halved.push_back(halve(*larger));
        level = halvedSize(level);
    }
}

Ref<Texture> Texture::fromImage(Image image, std::string name) {
    return fromPixels(Pixels(std::move(image)), std::move(name));
}

Ref<Texture> Texture::fromPixels(Pixels pixels, std::string name) {
    if (!fitsGpu(pixels.premultiplied.width(), pixels.premultiplied.height(), name)) return nullptr;
    Ref<Texture> texture = new Texture(pixels.premultiplied, pixels.stored.origin(), pixels.size);
    texture->m_coverage = std::move(pixels.coverage);
    texture->m_name = std::move(name);
    texture->m_isAsLoaded = true;
    Texture* larger = texture.get();
    for (Image& half : pixels.halved) {
        if (!fitsGpu(half.width(), half.height(), texture->m_name)) break;
        const Vec2 origin = larger->m_stored.origin() / 2.0f;
        const Size size = halvedSize(larger->size());
        larger->m_halved = new Texture(half, origin, size);
        larger = larger->m_halved.get();
        larger->m_coverage = Coverage(half, origin, size);
        larger->m_isAsLoaded = true;
    }
    return texture;
}

Ref<Texture> Texture::transparent(int width, int height) {
    return fitsGpu(width, height, "a blank one") ? new Texture(Image(width, height)) : nullptr;
}

Ref<Texture> Texture::storingNothing(int width, int height) {
    return fitsGpu(width, height, "a blank one") ? new Texture(Image(1, 1), {}, {width, height}) : nullptr;
}

Texture::Texture(const Image& premultiplied, Vec2 origin, Size size)
    : m_texture(GlName::generate(GlName::Kind::Texture)),
      m_width(static_cast<int>(size.width)),
      m_height(static_cast<int>(size.height)),
      m_stored(origin, Size(premultiplied.width(), premultiplied.height())) {
    glBindTexture(GL_TEXTURE_2D, glName());
    upload(premultiplied);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ++liveTextures;
    liveTextureBytes += bytes();
}

Texture::~Texture() {
    --liveTextures;
    liveTextureBytes -= bytes();
}

void Texture::setFilter(Filter filter) {
    m_filter = filter;
    const bool linear = filter == Filter::Linear;
    const GLint betweenLevels = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    const GLint withinLevel = linear ? GL_LINEAR : GL_NEAREST;
    bindForChange();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_hasMipmaps ? betweenLevels : withinLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, withinLevel);
}

// The driver's own way compiles code of its own in every context on first use, which takes over 100 ms without a GPU.
// The levels are halved here instead, from the pixels read back.
void Texture::generateMipmaps() {
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    if (!expect(isPowerOfTwo(m_width) && isPowerOfTwo(m_height), "Mipmaps need sides that are powers of two")) return;
    storeWhole();
    Image level = readPixels();
    bindForChange();
    for (int number = 1; level.width() > 1 || level.height() > 1; ++number) {
        level = halve(level);
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA, level.width(), level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels().data());
    }
    liveTextureBytes -= bytes();
    m_hasMipmaps = true;
    liveTextureBytes += bytes();
    setFilter(Filter::Linear);
    if (!m_coverage.isSolid() && !m_coverage.bounds().isEmpty()) cover(m_coverage.bounds());
}

Texture* Texture::halved() {
    if (m_halved) return m_halved;
    const Ref<RenderTarget> target = RenderTarget::create((m_width + 1) / 2, (m_height + 1) / 2);
    Renderer& renderer = Renderer::instance();
    renderer.pushTarget(*target, size());
    // A target's first row is the bottom of what is drawn into it.
    renderer.drawPicture({this}, {.source = rect(), .destination = rect(), .flippedY = true}, {}, kWhite);
    renderer.popTarget();
    m_halved = target->texture();
    m_halved->m_isAsLoaded = true;
    return m_halved;
}

void Texture::write(int x, int y, Image block) {
    const Rect area(x, y, block.width(), block.height());
    if (!encloses(innerPart(), area)) storeWhole();
    block.premultiply();
    bindForChange();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - static_cast<int>(m_stored.x), y - static_cast<int>(m_stored.y), block.width(),
                    block.height(), GL_RGBA, GL_UNSIGNED_BYTE, block.pixels().data());
    cover(area);
}

void Texture::leaveOutMargins() {
    if (m_hasMipmaps || isCropped() || m_stored.width * m_stored.height <= kMostPixelsKeptWhole) return;
    const Image pixels = readPixels();
    const Rect part = partToStore(shownBounds(pixels), size(), 1);
    if (part == m_stored) return;
    liveTextureBytes -= bytes();
    m_stored = part;
    liveTextureBytes += bytes();
    bindForChange();
    upload(cut(pixels, part));
}

// Of the stored part. Row 0 is the one at v = 0, as it was given.
Image Texture::readPixels() const {
    Renderer::instance().flush();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const GlName framebuffer = GlName::generate(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName(), 0);
    Image image(static_cast<int>(m_stored.width), static_cast<int>(m_stored.height));
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return image;
}

// Within the picture's edges the stored part's rim stays transparent, since it is what shows beyond the part.
Rect Texture::innerPart() const {
    const Vec2 low(m_stored.x > 0 ? m_stored.x + 1 : 0, m_stored.y > 0 ? m_stored.y + 1 : 0);
    const Vec2 high(m_stored.right() < m_width ? m_stored.right() - 1 : m_stored.right(),
                    m_stored.top() < m_height ? m_stored.top() - 1 : m_stored.top());
    return {low, Size(high - low)};
}

void Texture::storeWhole() {
    if (!isCropped()) return;
    Image whole(m_width, m_height);
    if (!m_coverage.bounds().isEmpty()) paste(readPixels(), m_stored.origin(), whole);
    liveTextureBytes -= bytes();
    m_stored = rect();
    liveTextureBytes += bytes();
    glBindTexture(GL_TEXTURE_2D, glName());
    upload(whole);
}

void Texture::storeNothing() {
    const Rect pixel(0, 0, 1, 1);
    if (m_stored == pixel || m_hasMipmaps || !m_coverage.bounds().isEmpty()) return;
    liveTextureBytes -= bytes();
    m_stored = pixel;
    liveTextureBytes += bytes();
    m_halved = nullptr;
    bindForChange();
    upload(Image(1, 1));
}

// Into the texture that is bound.
void Texture::upload(const Image& premultiplied) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, premultiplied.width(), premultiplied.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.pixels().data());
}

std::size_t Texture::liveCount() {
    return liveTextures;
}

std::size_t Texture::liveBytes() {
    return liveTextureBytes;
}

// What is batched was drawn before the change, and must not see it.
void Texture::bindForChange() {
    Renderer::instance().flush();
    m_isAsLoaded = false;
    glBindTexture(GL_TEXTURE_2D, glName());
}

void Texture::cover(const Rect& area) {
    m_halved = nullptr;
    const float margin = m_hasMipmaps ? kMipmapMargin : 1;
    Vec2 low = area.origin() - margin;
    Vec2 high = Vec2(area.right(), area.top()) + margin;
    if (const Rect& old = m_coverage.bounds(); !old.isEmpty()) {
        low = {std::min(low.x, old.x), std::min(low.y, old.y)};
        high = {std::max(high.x, old.right()), std::max(high.y, old.top())};
    }
    m_coverage = Coverage(rect().intersection({low.x, low.y, high.x - low.x, high.y - low.y}));
}

std::size_t Texture::bytes() const {
    const std::size_t topLevel = sizeof(Color) * static_cast<std::size_t>(m_stored.width * m_stored.height);
    return m_hasMipmaps ? topLevel * 4 / 3 : topLevel;
}

}  // namespace engine
