// What a draw call asks of GL besides its vertices: enough to make the same draw again, in another context.
// A software driver compiles its code for each such combination when it is first drawn, which takes longer than a
// frame; a `DrawRecord` of what the game draws lets that happen ahead, in other programs.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/Blend.h"
#include "engine/gfx/Texture.h"

namespace engine {

// One for each bit of the stencil buffer.
inline constexpr std::size_t kMaxMasks = 8;

struct TextureTraits {
    bool wideByPowerOfTwo = false;
    bool highByPowerOfTwo = false;
    Filter filter = Filter::Linear;
    bool hasMipmaps = false;

    auto operator<=>(const TextureTraits&) const = default;
};

TextureTraits traitsOf(const Texture& texture);

struct PipelineState {
    std::size_t program = 0;  // Of the record's programs.
    Blend blend;
    bool onTarget = false;  // Into a texture, rather than onto the screen.
    std::uint8_t maskDepth = 0;
    bool shapesMask = false;  // Draws the innermost mask's shape, rather than through the masks.
    bool invertsMask = false;
    std::vector<TextureTraits> textures;  // Of unit 0, then of the program's own samplers in order.

    auto operator<=>(const PipelineState&) const = default;
};

struct ProgramSources {
    std::string vertex;
    std::string fragment;

    auto operator<=>(const ProgramSources&) const = default;
};

class DrawRecord {
public:
    // At least the width and height of a screen that `replay` is to draw on.
    static constexpr int kSurfaceSide = 160;

    // Empty, after one log line, for a file that is missing or malformed.
    static DrawRecord load(std::string_view name);
    std::string toJson() const;

    // Once for each different state, in the order of first use, with the number of the frame of that use.
    // The sources must stay where they are, as those of a program do.
    void note(const ProgramSources& program, PipelineState state, int frame);
    const std::vector<ProgramSources>& programs() const { return m_programs; }
    const std::vector<PipelineState>& states() const { return m_states; }
    bool contains(const ProgramSources& program, PipelineState state) const;
    // Takes out the states first used in that frame or later.
    DrawRecord splitAt(int frame);

    // The GL program to draw with for the sources, which stays its owner's; or 0.
    using ProgramSource = std::function<unsigned(const ProgramSources&)>;

    // Draws each state of one part into the context that is current, and leaves nothing of its own behind.
    // Part p of n has the states p, p + n, p + 2n and so on. Without a source of programs it links its own, and
    // makes no use of the engine's objects, so that a program with a context of its own may call it, and draws each
    // state twice, so that what the driver makes reaches the game's programs through its disk cache whatever they
    // drew before. The game's own programs get it for certain.
    void replay(std::size_t part = 0, std::size_t parts = 1, const ProgramSource& source = {}) const;

private:
    std::size_t indexOf(const ProgramSources& program) const;
    void add(PipelineState state, int frame);

    std::vector<ProgramSources> m_programs;
    std::vector<PipelineState> m_states;
    std::vector<int> m_frames;  // Of each state's first use.
    std::set<PipelineState> m_known;
    std::map<const ProgramSources*, std::size_t> m_programAt;
};

// How the renderer sets these up, shared with the replay.
void bindBlend(Blend blend);
// Each mask sets its own bit where it lets drawing through; a pixel is drawn where all the bits are set.
void bindMask(std::size_t depth, bool shapes, bool inverted);
// Starts the mask that is bound to be shaped, letting drawing through everywhere when it is inverted and nowhere
// otherwise. Only its bit is written, which the driver does by drawing, with code of its own.
void clearMask(bool inverted);

}  // namespace engine
