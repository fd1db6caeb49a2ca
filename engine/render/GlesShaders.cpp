/*
 * Holds the GLSL ES sources for the mesh, effect and overlay programs and turns a vertex and
 * fragment pair into a linked GL program. The two fragment shaders that fog are joined at compile
 * time from a head, the shared fog text and a main, so both use one fog formula. BuildProgram
 * compiles each stage through Compile, links them, and passes back either a program name or 0 with
 * the driver's log. The GL calls need a current context, and the attribute locations and uniform
 * names in the texts are the contract with the code that draws.
 */
#include "engine/render/GlesShaders.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine::gles {

namespace {

// The texts one after the other, as one constant string.
template <std::size_t... N>
constexpr auto Join(const char (&... parts)[N]) {
    // Each N counts its literal's terminating zero, so one is taken off per part and a single one
    // added back. Joining "ab" and "c" gives 3 + 2 - 2 + 1 = 4 chars: a, b, c and the zero.
    std::array<char, (N + ...) - sizeof...(N) + 1> joined{};
    std::size_t at = 0;
    const auto append = [&](const char* part, std::size_t size) {
        // Stops before the part's own terminator; a zero copied into the middle would end the
        // source there for glShaderSource.
        for (std::size_t i = 0; i + 1 < size; ++i) joined[at++] = part[i];
    };
    (append(parts, N), ...);
    // The last element is never written and keeps its zero from the initialiser, which ends the
    // string.
    return joined;
}

// Distance fog of the mesh and effect programs: full colour up to the range's start, fog colour from its end.
constexpr char kFog[] = R"(
uniform vec3 u_eye;
uniform int u_fog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
vec3 Fogged(vec3 c, vec3 world) {
    if (u_fog == 0) return c;
    float d = distance(u_eye, world);
    float span = max(u_fogRange.y - u_fogRange.x, 1e-4);
    return mix(u_fogColor, c, clamp((u_fogRange.y - d) / span, 0.0, 1.0));
}
)";

}  // namespace

// Shared lighting and fog; shader 0 unlit, 1 lit, 2 rim-lit tint, 3 sprite.
// Lighting is worked out per vertex: faces of blocks are flat, so it is the same as per pixel there, and
// it keeps the per-pixel cost to a multiply under software rasterisers.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
layout(location = 8) in vec4 a_tint;
uniform mat4 u_viewProjection;
uniform vec3 u_eye;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_light;
// Soft toy-like shading: the light wraps a little past the terminator, the ambient is brighter from
// above than from below, and edges facing away from the eye catch a little sky light.
vec3 Lighting(vec3 n, vec3 toEye) {
    float wrapped = clamp(dot(n, -u_lightDirection) * 0.8 + 0.2, 0.0, 1.0);
    vec3 sky = u_ambient * (0.85 + 0.3 * n.y);
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    return sky + u_lightColor * wrapped + (u_lightColor + u_ambient) * (edge * edge * edge * 0.2);
}
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_world = world.xyz;
    // For a translate-rotate-scale matrix M = R·S the inverse transpose is M·S⁻²: normals stay right
    // under the uneven scales of cut cubes without a matrix inverse per vertex.
    mat3 m = mat3(model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    v_normal = m * (a_normal / max(scale2, vec3(1e-12)));
    v_light = Lighting(normalize(v_normal), normalize(u_eye - world.xyz));
    v_uv = a_uv;
    v_color = a_color * a_tint;
    gl_Position = u_viewProjection * world;
}
)";

// The #version line has to come first, and kFog has to precede main, which calls Fogged and reads
// the u_eye declared there. The vertex stage declares u_eye too, at its default highp, so floats
// must be highp here as well or the program won't link. Shader 0 keeps the base colour and is only
// fogged. For shader 2 the rim grows towards grazing angles: with a dot product of 0.5 and a power
// of 3 it adds 0.5³ = 0.125 of the rim colour. Emission is added after the light, so it shows in
// the dark.
constexpr auto kMeshFragmentText = Join(R"(#version 300 es
precision highp float;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;
uniform int u_shader;
uniform vec4 u_color;
uniform vec4 u_colorTint;
uniform vec4 u_rimColor;
uniform vec4 u_emission;
uniform float u_rimPower;
uniform sampler2D u_texture;
uniform vec4 u_textureST;
out vec4 o_color;
)", kFog, R"(
void main() {
    vec4 base = u_color * v_color * texture(u_texture, v_uv * u_textureST.xy + u_textureST.zw);
    vec3 c = base.rgb;
    if (u_shader == 3) {  // sprites: the sky behind everything, never fogged
        o_color = base;
        return;
    }
    if (u_shader == 1) {
        c = base.rgb * v_light + u_emission.rgb;
    } else if (u_shader == 2) {
        vec3 n = normalize(v_normal);
        vec3 toEye = normalize(u_eye - v_world);
        float rim = pow(1.0 - max(dot(n, toEye), 0.0), u_rimPower);
        c = base.rgb * u_colorTint.rgb * v_light + u_rimColor.rgb * rim + u_emission.rgb;
    }
    o_color = vec4(Fogged(c, v_world), base.a);
}
)");
// Points into the constexpr array above, which has static storage, so the pointer is
// constant-initialised and stays valid for the whole run.
const char* const kMeshFragment = kMeshFragmentText.data();

// Positions are already in world space: there is no model matrix, and v_world takes them as they
// come for the fog. Location 1 is the uv here, whereas the mesh program has the normal there.
const char* const kEffectVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_world = a_position;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Fog changes the colour and leaves alpha alone, so a blended effect keeps its coverage at a
// distance. With a fog range of 10 to 30 and a point 15 away, (30 - 15) / 20 = 0.75 of its own
// colour remains.
constexpr auto kEffectFragmentText = Join(R"(#version 300 es
precision highp float;
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform sampler2D u_texture;
out vec4 o_color;
)", kFog, R"(
void main() {
    vec4 c = u_color * v_color * texture(u_texture, v_uv);
    o_color = vec4(Fogged(c.rgb, v_world), c.a);
}
)");
const char* const kEffectFragment = kEffectFragmentText.data();

// Maps positions from 0..u_screen to clip space -1..1: at a width of 800, x = 200 becomes -0.5. Y
// isn't flipped, so 0 is the bottom edge of the viewport.
const char* const kOverlayVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With u_alphaTexture set, only the texture's alpha counts, as coverage for the vertex colour;
// otherwise all four channels are multiplied.
const char* const kOverlayFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_alphaTexture;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    o_color = u_alphaTexture != 0 ? vec4(v_color.rgb, v_color.a * t.a) : v_color * t;
}
)";

namespace {
GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    // Starts at 0 so that a query which fails to write it counts as a failed compile.
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and can be 0. At least one zeroed char is kept,
    // so log.data() is a valid, possibly empty, string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}
}  // namespace

// The caller owns the returned program and frees it with glDeleteProgram. On success error is left
// as it was, so test the result and not the text.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return 0;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program that holds it is
    // gone. Doing it here covers both the success and the failure path.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("link: ") + log.data();
    glDeleteProgram(program);
    return 0;
}

}  // namespace engine::gles
