/*
 * Compiles a program, files it in the program cache under a key tied to its owner, and routes
 * uniform values to the program of a sprite.
 */
#include "depends/component/smearnode/support/GLProgramUtility.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// The object's address keeps the keys of two living canvases apart, so that removing one canvas's
// program leaves the other's in the cache.
std::string GLProgramUtility::generatedUniqueGLProgramKey(const std::string& name, const void* object) {
    return formatText("%s%p", name.c_str(), object);
}

Program* GLProgramUtility::loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                         const std::string& key) {
    const Ref<Program> program = Program::build(vertexSource, fragmentSource);
    // A GL error is only logged; whether the program is cached depends on the build result alone.
    if (const unsigned error = takeGlError())
        logError("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, __func__, __LINE__);
    if (program) ProgramCache::instance().add(key, program);
    return program;
}

Program* GLProgramUtility::getGLProgramState(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite ? sprite->program() : nullptr;
}

// A null node, a node that is not a sprite and a sprite without a program all end here without
// effect.
void GLProgramUtility::bind(const Node* node, std::string_view name, Program::Value value) {
    if (Program* program = getGLProgramState(node)) program->setUniform(name, std::move(value));
}
