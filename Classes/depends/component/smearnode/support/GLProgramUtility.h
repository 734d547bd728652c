// Builds the smear canvases' programs, and sets uniforms on a node's program.
// A node that draws with the standard program has no uniforms, and the binders then do nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/Program.h"
#include "engine/scene/Node.h"

class GLProgramUtility {
public:
    static std::string generatedUniqueGLProgramKey(const std::string& name, const void* object);
    // A new program, kept in the program cache under the key. Null when the sources do not build.
    static engine::Program* loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                          const std::string& key);
    // The node's own program, which holds its uniforms, or null.
    static engine::Program* getGLProgramState(const engine::Node* node);

    static void bindUniformInt(const engine::Node* node, std::string_view name, int value) { bind(node, name, value); }
    static void bindUniformFloat(const engine::Node* node, std::string_view name, float value) {
        bind(node, name, value);
    }
    static void bindUniformVec2(const engine::Node* node, std::string_view name, engine::Vec2 value) {
        bind(node, name, value);
    }
    static void bindUniformVec4(const engine::Node* node, std::string_view name, glm::vec4 value) {
        bind(node, name, value);
    }
    static void bindUniformTexture(const engine::Node* node, std::string_view name, engine::Texture* texture) {
        bind(node, name, engine::Ref(texture));
    }

private:
    static void bind(const engine::Node* node, std::string_view name, engine::Program::Value value);
};
