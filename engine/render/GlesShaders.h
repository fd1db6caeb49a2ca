#pragma once
// GLSL ES 3.00 sources of the device's programs and the helper that builds them.
#include <string>

#include <GLES3/gl3.h>

namespace engine::gles {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

// 0 with the compiler's or linker's message in error.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace engine::gles
