/*
 * Draws the scene and its UI with OpenGL: lit instanced meshes first, then blended effects and
 * world-space canvases for each camera, and screen canvases last. DrawFrameInto is the shared path
 * for the window, a part of it and screen captures, while RenderCameraToTexture runs a single
 * camera and copies its pixels back. Effects and UI fill one vertex list cut into batches:
 * BeginBatch must come before the Add methods, and FlushBatches uploads and draws the lot. GL
 * copies of textures, meshes and targets are cached by object address, with a weak owner and a
 * revision or size to tell when they are stale. A current GL context is needed from constructor to
 * destructor.
 */
#include "engine/window/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRegistry.h"
#include "engine/render/LightningBeam.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"
#include "engine/window/TrueTypeFont.h"

#include <GL/glew.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The mat4 attribute takes four locations, 3 to 6, one per column, which is why MeshFor and
// DrawMeshes set up attributes 3 + column.
constexpr const char* LitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec4 uUvSt;
out vec3 vNormal;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv * uUvSt.xy + uUvSt.zw;
})";

// uLightDir is the way the light travels, hence the minus sign, and must arrive at unit length
// because it is not normalised here. Light straight down (0, -1, 0) on an upward normal gives
// lambert 1; a surface facing away gets only the ambient part.
constexpr const char* LitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLight;
uniform vec3 uAmbient;
out vec4 oColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor;
    float lambert = max(dot(normalize(vNormal), -uLightDir), 0.0);  // scale leaves the direction
    oColor = vec4(base.rgb * (uAmbient + uLight * lambert), base.a);
})";

// There is no model matrix: the Add methods put vertices in world or canvas space on the CPU, so
// quads of many objects can share one draw. The attribute order matches the pointers set in the
// constructor.
constexpr const char* FlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
})";

// Untextured shapes use this shader too: with the 1x1 white texture bound, the product is just the
// vertex colour.
constexpr const char* FlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; })";

// A failed compile is logged and the shader name is still returned, so Link goes on and logs its
// own error as well.
GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // GL cuts a longer message to fit this buffer and ends it with a null.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(fmt::format("GL shader did not compile: {}", log));
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The shaders are still attached, so this only marks them: GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(fmt::format("GL program did not link: {}", log));
    }
    return program;
}

// The extra alpha multiplies the colour's own, which is how fading works for particles and canvas
// items: 0.8 with a fade of 0.5 packs as 0.4.
Color32 Pack(const Color& color, float alpha = 1.0f) {
    return Color32::From(Color(color.r, color.g, color.b, color.a * alpha));
}

// t is not clamped; AddRibbon passes values from 0 (all a) to 1 (all b).
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Render mode and camera are read from the topmost canvas, so nested ones follow it. Null goes in
// and comes out as null, which DrawUI skips.
const Canvas* RootOf(const Canvas* canvas) {
    while (canvas && canvas->ParentCanvas()) canvas = canvas->ParentCanvas();
    return canvas;
}

// Matrices act on column vectors, so the camera's view applies first and the projection second.
glm::mat4 ViewProjection(const Camera& camera) { return camera.ProjectionMatrix() * camera.WorldToCameraMatrix(); }

// A well spread direction for particle `index` (a golden-angle spiral over the sphere).
glm::vec3 SpreadDirection(int index, int count) {
    // At least 1, so that an empty system cannot divide by zero. The heights are evenly spaced
    // slices of the sphere: with a count of 2, y is 0.5 and then -0.5.
    const float n = static_cast<float>(std::max(count, 1));
    const float y = 1.0f - 2.0f * (static_cast<float>(index) + 0.5f) / n;
    // The radius of the sphere's circle at height y, which keeps the result at unit length; the
    // max guards the root against a slightly negative rounding result.
    const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    const float phi = static_cast<float>(index) * 2.39996323f;
    return {r * std::cos(phi), y, r * std::sin(phi)};
}

// The angles a radial fill sweeps: from `start` by `sweep` degrees (negative is clockwise), about `centre`.
void RadialSweep(const Rect& r, Image::FillMethod method, int origin, bool clockwise, float amount, glm::vec2& centre,
                 float& start, float& sweep) {
    // lo and hi bound the full range counterclockwise, in degrees with 0 to the right and 90 up.
    // Masking the origin with 3 keeps the table index within 0 to 3.
    float lo = 0, hi = 0;
    switch (method) {
    case Image::FillMethod::Radial90: {
        // Corners run bottom left, top left, top right, bottom right, and each angle starts the
        // quarter turn that faces into the rectangle. From the bottom left that is 0 to 90, from
        // the top left -90 to 0.
        static constexpr float corners[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        const glm::vec2 at[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        centre = at[origin & 3];
        lo = corners[origin & 3];
        hi = lo + 90.0f;
        break;
    }
    case Image::FillMethod::Radial180: {
        // Origins are the middles of the bottom, left, top and right edges, each with the half
        // turn that covers the rectangle: 0 to 180 from the bottom, -90 to 90 from the left.
        static constexpr float edges[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        const glm::vec2 c = r.center();
        const glm::vec2 at[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
        centre = at[origin & 3];
        lo = edges[origin & 3];
        hi = lo + 180.0f;
        break;
    }
    default: {
        // A full turn about the centre, starting down, left, up or right for origins 0 to 3.
        // Horizontal and vertical fills do not get here, as AddImage handles them before calling.
        static constexpr float starts[4] = {-90.0f, 180.0f, 90.0f, 0.0f};
        centre = r.center();
        lo = starts[origin & 3];
        hi = lo + 360.0f;
        break;
    }
    }
    // A clockwise fill starts at the far end and runs back. A quarter filled Radial90 at origin 0
    // gives start 0 and sweep 22.5, or start 90 and sweep -22.5 when clockwise.
    sweep = (hi - lo) * amount;
    start = clockwise ? hi : lo;
    if (clockwise) sweep = -sweep;
}

// Where a ray from `centre` at `degrees` leaves the rectangle.
glm::vec2 RayToEdge(const Rect& r, glm::vec2 centre, float degrees) {
    // Takes the nearer of the two sides ahead of the ray. In a 100 by 50 rectangle from its centre
    // (50, 25), 45 degrees meets the top after 35.4 and the right side after 70.7, so the result
    // is (75, 50).
    const float a = degrees * 3.14159265f / 180.0f;
    const glm::vec2 d(std::cos(a), std::sin(a));
    float t = 1e9f;
    // A component near zero is skipped, since that side is never reached and the division would
    // blow up. A unit direction cannot have both near zero, so t does get set.
    if (std::abs(d.x) > 1e-5f) t = std::min(t, ((d.x > 0 ? r.xMax() : r.xMin()) - centre.x) / d.x);
    if (std::abs(d.y) > 1e-5f) t = std::min(t, ((d.y > 0 ? r.yMax() : r.yMin()) - centre.y) / d.y);
    // The centre may lie on an edge or corner, where rounding could make t slightly negative; the
    // clamp then leaves the point at the centre.
    return centre + d * std::max(t, 0.0f);
}

} // namespace

// Needs a current context with the GL functions loaded, because programs, buffers and the first
// textures are created right here.
GlRenderer::GlRenderer(Scene& scene, std::shared_ptr<TrueTypeFont> font, std::shared_ptr<TrueTypeFont> boldFont)
    : _scene(scene), _font(std::move(font)), _boldFont(std::move(boldFont)) {
    CreatePrograms();
    glGenVertexArrays(1, &_dynamicVao);
    glGenBuffers(1, &_dynamicVbo);
    glGenBuffers(1, &_instanceVbo);
    // The vertex array records which buffer is bound when each pointer is set, so the buffer is
    // bound first. FlushBatches later resizes that same buffer, keeping its name, and these
    // pointers stay good.
    glBindVertexArray(_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Four bytes, normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    _whiteTexture = std::make_shared<Texture2D>(1, 1, "White");
    _whiteTexture->SetPixel32(0, 0, Color32(255, 255, 255, 255));
    _whiteTexture->Apply();
    // TextureFor falls back on this id for missing textures, so it is set before anything else is
    // drawn. The member pointer keeps the texture alive, and with it the cache entry that Purge
    // would otherwise delete.
    _white = TextureFor(_whiteTexture);
    constexpr int dot = 32;
    _dotTexture = std::make_shared<Texture2D>(dot, dot, "Particle");
    for (int y = 0; y < dot; ++y)
        for (int x = 0; x < dot; ++x) {
            // Pixel centres mapped to -1 to 1: column 0 lands at -0.96875 and column 16 at
            // 0.03125.
            const float dx = (static_cast<float>(x) + 0.5f) / dot * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / dot * 2.0f - 1.0f;
            // Opacity falls in a straight line from the centre to nothing at radius 1. The corners
            // lie beyond that, at about 1.37, and clamp to 0, so the square quad shows a round
            // dot.
            const float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            _dotTexture->SetPixel32(x, y, Color32(255, 255, 255, static_cast<uint8_t>(255.0f * fall)));
        }
    _dotTexture->Apply();

    // Registered last, once the programs, buffers and fallback textures exist.
    _scene.Service<RenderService>().SetBackend(this);
    if (_font) _scene.Service<UISystem>().SetDefaultFont(_font);
}

// The context must still be current, or the GL names below cannot be freed.
GlRenderer::~GlRenderer() {
    for (void*& fence : _inFlight)
        if (fence) glDeleteSync(static_cast<GLsync>(fence));
    // The service may already be gone, and another renderer may have taken over as backend; only
    // this renderer's own registration is cleared.
    if (auto* service = _scene.FindService<RenderService>(); service && service->Backend() == this)
        service->SetBackend(nullptr);
    // This includes the white and dot textures, which live in the same cache.
    for (auto& [key, entry] : _textures) glDeleteTextures(1, &entry.id);
    for (auto& [key, entry] : _meshes) {
        glDeleteVertexArrays(1, &entry.vao);
        glDeleteBuffers(1, &entry.vbo);
        glDeleteBuffers(1, &entry.ebo);
    }
    for (auto& [key, entry] : _targets) {
        glDeleteFramebuffers(1, &entry.fbo);
        glDeleteTextures(1, &entry.color);
        glDeleteRenderbuffers(1, &entry.depth);
    }
    glDeleteVertexArrays(1, &_dynamicVao);
    glDeleteBuffers(1, &_dynamicVbo);
    glDeleteBuffers(1, &_instanceVbo);
    glDeleteProgram(_litProgram);
    glDeleteProgram(_flatProgram);
}

// Locations belong to a linked program, so they are read again if it is ever relinked. A uniform
// the program does not use gives -1, which glUniform calls ignore.
void GlRenderer::CreatePrograms() {
    _litProgram = Link(LitVertex, LitFragment);
    _litViewProjection = glGetUniformLocation(_litProgram, "uViewProjection");
    _litColor = glGetUniformLocation(_litProgram, "uColor");
    _litUvSt = glGetUniformLocation(_litProgram, "uUvSt");
    _litLightDir = glGetUniformLocation(_litProgram, "uLightDir");
    _litLight = glGetUniformLocation(_litProgram, "uLight");
    _litAmbient = glGetUniformLocation(_litProgram, "uAmbient");
    _litTex = glGetUniformLocation(_litProgram, "uTex");
    _flatProgram = Link(FlatVertex, FlatFragment);
    _flatMvp = glGetUniformLocation(_flatProgram, "uMvp");
    _flatTex = glGetUniformLocation(_flatProgram, "uTex");
}

// ---- caches ----

uint32_t GlRenderer::TextureFor(const std::shared_ptr<Texture2D>& texture) {
    // A missing or empty texture becomes plain white, so whatever is drawn with it shows its tint
    // alone.
    if (!texture || texture->Width() <= 0) return _white;
    // The raw address is only a key; the weak owner in the entry proves that it still means the
    // same texture. An id of 0 marks an entry with no GL texture yet.
    TextureEntry& entry = _textures[texture.get()];
    if (entry.id != 0 && entry.owner.lock() != texture) {
        // The address of a texture since freed: start again.
        glDeleteTextures(1, &entry.id);
        entry = {};
    }
    if (entry.id == 0) {
        glGenTextures(1, &entry.id);
        glBindTexture(GL_TEXTURE_2D, entry.id);
        // Mipmapped, so text baked large and pictures drawn small stay smooth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        entry.owner = texture;
        entry.revision = texture->Revision() + 1;  // forces the first upload
    }
    // Pixels go up only when the revision has moved on. An unchanged size overwrites the existing
    // storage, while the first upload or a new size allocates it.
    if (entry.revision != texture->Revision()) {
        glBindTexture(GL_TEXTURE_2D, entry.id);
        // Rows are tightly packed, with no padding between them.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Row 0 of a texture is its bottom row, which is what GL takes first.
        if (entry.width == texture->Width() && entry.height == texture->Height())
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->Width(), texture->Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            texture->RawBytes().data());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture->RawBytes().data());
        // The smaller levels do not follow the base level by themselves; without this a shrunken
        // picture would sample old or missing levels.
        glGenerateMipmap(GL_TEXTURE_2D);
        entry.width = texture->Width();
        entry.height = texture->Height();
        entry.revision = texture->Revision();
    }
    return entry.id;
}

// Null means there is nothing to draw. Otherwise the pointer refers into _meshes and should be
// used at once, since Purge can erase the entry later.
const GlRenderer::MeshEntry* GlRenderer::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->Triangles().empty()) return nullptr;
    MeshEntry& entry = _meshes[mesh.get()];
    // A new mesh at a freed address keeps the GL names but must refill them. The complement of a
    // number never equals it, so the revision test below is bound to fail.
    if (entry.vao != 0 && entry.owner.lock() != mesh) entry.revision = ~mesh->Revision();
    if (entry.vao == 0) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ebo);
        entry.revision = ~mesh->Revision();
    }
    if (entry.revision != mesh->Revision()) {
        entry.owner = mesh;
        const size_t n = mesh->Vertices().size();
        // Interleaved position, normal, uv; a mesh changes rarely, so this build may allocate.
        std::vector<float> data(n * 8, 0.0f);
        for (size_t i = 0; i < n; ++i) {
            const glm::vec3& p = mesh->Vertices()[i];
            // Missing normals become straight up and missing texture coordinates zero, so short
            // arrays are never read past their end.
            const glm::vec3 nrm = i < mesh->Normals().size() ? mesh->Normals()[i] : glm::vec3(0, 1, 0);
            const glm::vec2 uv = i < mesh->Uv().size() ? mesh->Uv()[i] : glm::vec2(0);
            float* v = &data[i * 8];
            v[0] = p.x, v[1] = p.y, v[2] = p.z, v[3] = nrm.x, v[4] = nrm.y, v[5] = nrm.z, v[6] = uv.x, v[7] = uv.y;
        }
        // The index buffer binding is part of the vertex array's state, so the array is bound
        // before it and released before other code binds anything else.
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Triangles().size() * sizeof(uint32_t)),
                     mesh->Triangles().data(), GL_STATIC_DRAW);
        for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
        // A vertex is 8 floats, 32 bytes: position at byte 0, normal at 12, uv at 24. These
        // offsets must match the packing loop above.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(6 * sizeof(float)));
        // Each instance's model matrix, four columns from the instance buffer (pointed per run).
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(3 + column);
            // A divisor of 1 steps the matrix once per instance instead of once per vertex.
            glVertexAttribDivisor(3 + column, 1);
        }
        glBindVertexArray(0);
        entry.indexCount = static_cast<int>(mesh->Triangles().size());
        entry.revision = mesh->Revision();
    }
    return &entry;
}

// The target must not be null. Building an entry ends with framebuffer 0 bound, so callers bind
// the returned fbo after this call, not before.
GlRenderer::TargetEntry& GlRenderer::TargetFor(const std::shared_ptr<RenderTexture>& target) {
    TargetEntry& entry = _targets[target.get()];
    if (entry.fbo != 0 && (entry.owner.lock() != target || entry.width != target->Width() ||
                           entry.height != target->Height())) {
        // GL storage here has a fixed size, so a resize, like a reused address, throws away all
        // three objects and builds them again.
        glDeleteFramebuffers(1, &entry.fbo);
        glDeleteTextures(1, &entry.color);
        glDeleteRenderbuffers(1, &entry.depth);
        entry = {};
    }
    if (entry.fbo == 0) {
        entry.owner = target;
        entry.width = target->Width();
        entry.height = target->Height();
        glGenFramebuffers(1, &entry.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, entry.fbo);
        glGenTextures(1, &entry.color);
        glBindTexture(GL_TEXTURE_2D, entry.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.width, entry.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default filter expects mipmaps, and this texture has only its base level; without
        // this line it could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.color, 0);
        glGenRenderbuffers(1, &entry.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
        // Depth is only tested while drawing and not sampled afterwards, so a renderbuffer does
        // instead of a texture.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, entry.width, entry.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error(fmt::format("Render texture {}: the GL framebuffer is incomplete", target->Name()));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    return entry;
}

// Frees GL objects whose engine object is gone. The caches hold weak owners and so never keep an
// object alive; its GL memory stays until this runs or its address is reused.
void GlRenderer::Purge() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the next entry, so only the other branch advances.
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (it->second.owner.expired()) {
            glDeleteFramebuffers(1, &it->second.fbo);
            glDeleteTextures(1, &it->second.color);
            glDeleteRenderbuffers(1, &it->second.depth);
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- frames ----

void GlRenderer::CamerasByDepth(bool withTarget) {
    // Picks the enabled cameras that do, or do not, have a target texture, lowest depth first, so
    // higher ones draw over lower ones. Equal depths keep the registry's order: depths 1, 0, 1
    // come out as 0, then the two 1s in their first order.
    _cameras.clear();
    for (Camera* camera : _scene.Service<CameraRegistry>().Cameras())
        if (camera->IsActiveAndEnabled() && (camera->TargetTexture() != nullptr) == withTarget) _cameras.push_back(camera);
    // Stable by depth; an insertion sort, since stable_sort takes a buffer from the heap every time.
    for (size_t i = 1; i < _cameras.size(); ++i)
        for (size_t j = i; j > 0 && _cameras[j]->Depth() < _cameras[j - 1]->Depth(); --j) std::swap(_cameras[j], _cameras[j - 1]);
}

// Draws everything for one image, at the origin of the given framebuffer, which it leaves bound. A
// size of width by height pixels is assumed for both the cameras and the UI.
void GlRenderer::DrawFrameInto(uint32_t framebuffer, int width, int height) {
    // Counters cover one call, so a screen capture restarts them too.
    _stats = {};
    // The caches are swept every 300 calls, before any entry is looked up for this image.
    if (++_frame % 300 == 0) Purge();
    // Built before the cameras run, because each of them draws its world-space canvases from this
    // same list.
    _drawList.clear();
    if (auto* ui = _scene.FindService<UISystem>()) ui->BuildDrawList(_drawList);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear obeys the scissor box and the depth mask, so both are reset first; a leftover box
    // would clear only part of the image.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Cameras with a target texture are left out; RenderCameraToTexture serves those.
    CamerasByDepth(false);
    for (size_t i = 0; i < _cameras.size(); ++i) DrawCamera(*_cameras[i]);
    // Each camera set the viewport to its own rectangle, while screen canvases cover the whole
    // image.
    glViewport(0, 0, width, height);
    DrawUI(false, nullptr, glm::mat4(1.0f), width, height);
}

// Shows the frame in one area of the window. Cameras and UI draw from the origin of their
// framebuffer, so a partial area is drawn offscreen first and then copied to its place; the full
// window needs no such detour.
void GlRenderer::DrawFrame(int drawableWidth, int drawableHeight, int x, int y, int width, int height) {
    if (x == 0 && y == 0 && width == drawableWidth && height == drawableHeight) {
        DrawFrameInto(0, width, height);
        return;
    }
    if (width <= 0 || height <= 0) return;
    // Kept between frames and resized only when the area changes; TargetFor notices the new size
    // and rebuilds the GL side.
    if (!_part) {
        _part = std::make_shared<RenderTexture>(width, height, 24, "Screen area");
    } else if (_part->Width() != width || _part->Height() != height) {
        _part->Resize(width, height);
    }
    const TargetEntry& entry = TargetFor(_part);
    DrawFrameInto(entry.fbo, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // Clears the whole window, so the space around the area is black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Only the read side switches to the offscreen image; the draw side is still the window, bound
    // above.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, entry.fbo);
    // Source and destination have equal size, so nearest filtering copies pixels one to one. With
    // x = 160 and width 960 the picture fills columns 160 to 1119.
    glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Keeps the CPU from running far ahead of the GPU with a ring of fences, one per call. The slot
// about to be reused holds the oldest fence: with two slots, the third call waits for the work of
// the first.
void GlRenderer::LimitFramesInFlight() {
    void*& oldest = _inFlight[_inFlightSlot];
    // Slots are empty during the first round, so there is nothing to wait for.
    if (oldest) {
        constexpr GLuint64 OneSecond = 1'000'000'000;
        // The flush flag makes sure the fence itself has been sent, or the wait could run its full
        // length. The limit is in nanoseconds, so a stuck GPU holds a call for a second at most
        // before the loop goes on.
        glClientWaitSync(static_cast<GLsync>(oldest), GL_SYNC_FLUSH_COMMANDS_BIT, OneSecond);
        glDeleteSync(static_cast<GLsync>(oldest));
    }
    oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    _inFlightSlot = (_inFlightSlot + 1) % _inFlight.size();
}

// Draws one camera into its target texture and reads the pixels back to the CPU, which waits for
// the GPU to finish. It replaces the shared draw list and batches, so it must not run in the
// middle of another draw.
void GlRenderer::RenderCameraToTexture(Camera& camera) {
    const std::shared_ptr<RenderTexture>& target = camera.TargetTexture();
    if (!target) return;
    // Looked up before binding, because creating the target leaves framebuffer 0 bound.
    TargetEntry& entry = TargetFor(target);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.fbo);
    // Built afresh: graphics of the last frame's list may be gone since.
    _drawList.clear();
    if (auto* ui = _scene.FindService<UISystem>()) ui->BuildDrawList(_drawList);
    DrawCamera(camera);
    glDisable(GL_SCISSOR_TEST);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The pixel store must hold width times height pixels of four bytes, as GL writes that much
    // without checking.
    glReadPixels(0, 0, entry.width, entry.height, GL_RGBA, GL_UNSIGNED_BYTE, target->Pixels().RawPixels().data());
    target->Pixels().Apply();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the frame again into a framebuffer of its own instead of reading the window, so the
// picture takes the size of the given texture, whatever the window's.
bool GlRenderer::ReadScreen(Texture2D& screen) {
    if (!_capture) {
        _capture = std::make_shared<RenderTexture>(screen.Width(), screen.Height(), 24, "Screen capture");
    } else if (_capture->Width() != screen.Width() || _capture->Height() != screen.Height()) {
        _capture->Resize(screen.Width(), screen.Height());
    }
    const TargetEntry& entry = TargetFor(_capture);
    DrawFrameInto(entry.fbo, screen.Width(), screen.Height());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL's first row is the bottom one, as the engine's is: no flip.
    glReadPixels(0, 0, screen.Width(), screen.Height(), GL_RGBA, GL_UNSIGNED_BYTE, screen.RawPixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Decides which pass a mesh goes to. A queue of 2500 or more is transparent whatever its colour;
// below that, a main colour alpha under 0.999 is enough. The texture's own alpha is not looked at,
// and a mesh without a material counts as opaque.
bool GlRenderer::IsTransparent(const Material* material) const {
    if (!material) return false;
    if (material->RenderQueue() >= 2500) return true;
    return material->HasProperty(Material::MAIN_COLOR) && material->GetColor(Material::MAIN_COLOR).a < 0.999f;
}

// Draws into whichever framebuffer is bound and expects _drawList to be built. Opaque meshes write
// depth first, and everything blended is then tested against it without writing any.
void GlRenderer::DrawCamera(Camera& camera) {
    const Rect rect = camera.PixelRect();
    const int x = static_cast<int>(std::lround(rect.x)), y = static_cast<int>(std::lround(rect.y));
    const int w = static_cast<int>(std::lround(rect.width)), h = static_cast<int>(std::lround(rect.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box, so this keeps one camera's clear
    // from wiping the area of another.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // With depth writes off, the clears below would leave the old depth in place.
    glDepthMask(GL_TRUE);
    const Color bg = _scene.Service<RenderService>().ClearColor(camera);
    switch (camera.ClearFlags()) {
    // A skybox camera clears to a plain colour as well, the one the service gives for it.
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);

    const glm::mat4 view = camera.WorldToCameraMatrix();
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * view;
    const glm::vec3 eye = camera.GetTransform().Position();

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn later over the same place still shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // The blended passes of an earlier camera leave blending on.
    glDisable(GL_BLEND);
    // glUniform calls act on the program in use, so this comes before the values below. An earlier
    // camera's FlushBatches has switched to the flat program.
    glUseProgram(_litProgram);
    // The shader relies on a unit vector; a zero lightDirection has no direction to normalise.
    const glm::vec3 light = glm::normalize(lightDirection);
    glUniform3f(_litLightDir, light.x, light.y, light.z);
    glUniform3f(_litLight, lightColor.r, lightColor.g, lightColor.b);
    glUniform1i(_litTex, 0);
    glActiveTexture(GL_TEXTURE0);

    glUniformMatrix4fv(_litViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // These lists are members, so their storage is reused from frame to frame.
    _meshRenderers.clear();
    _opaque.clear();
    _transparent.clear();
    _scene.FindObjectsOfType(_meshRenderers);
    for (MeshRenderer* renderer : _meshRenderers) {
        if (!renderer->SharedMesh() || !renderer->IsVisibleTo(camera)) continue;
        if (IsTransparent(renderer->GetSharedMaterial().get())) {
            // Sorted by the distance from the eye to the centre of the bounds, one value for the
            // whole mesh.
            _transparent.push_back({renderer, glm::length(renderer->WorldBounds().center - eye)});
            continue;
        }
        _opaque.push_back(renderer);
    }
    // Opaque meshes in runs of one material and mesh, each run one instanced draw; transparent
    // ones back to front, one by one.
    std::sort(_opaque.begin(), _opaque.end(), [](const MeshRenderer* a, const MeshRenderer* b) {
        // The order itself means nothing; it only brings equal materials and meshes together.
        // std::less is used because plain < on unrelated pointers has no guaranteed order.
        const void* ma = a->GetSharedMaterial().get();
        const void* mb = b->GetSharedMaterial().get();
        if (ma != mb) return std::less<const void*>()(ma, mb);
        return std::less<const void*>()(a->SharedMesh().get(), b->SharedMesh().get());
    });
    // Blending mixes with what is already there, so the farthest comes first: distances 3, 9, 5
    // draw as 9, 5, 3.
    std::sort(_transparent.begin(), _transparent.end(),
              [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
    // Filled after both sorts, since DrawMeshes finds its matrices by position: opaque ones first,
    // transparent ones after them. With 4 opaque meshes, the second transparent one uses matrix 5.
    _instances.clear();
    for (const MeshRenderer* renderer : _opaque) _instances.push_back(renderer->GetTransform().LocalToWorldMatrix());
    for (const Transparent& t : _transparent) _instances.push_back(t.renderer->GetTransform().LocalToWorldMatrix());
    if (!_instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
        const size_t bytes = _instances.size() * sizeof(glm::mat4);
        if (bytes > _instanceCapacity) {
            // At least doubles, so a slowly growing scene seldom reallocates. From room for 10
            // matrices (640 bytes), needing 11 (704) gives 1280.
            _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instances.data());
    }
    // Each pass takes the longest stretch with the same material and mesh: A, A, B becomes one
    // draw of two instances from 0 and one of one instance from 2.
    for (size_t first = 0; first < _opaque.size();) {
        size_t end = first + 1;
        while (end < _opaque.size() && _opaque[end]->GetSharedMaterial() == _opaque[first]->GetSharedMaterial() &&
               _opaque[end]->SharedMesh() == _opaque[first]->SharedMesh())
            ++end;
        DrawMeshes(*_opaque[first], static_cast<int>(first), static_cast<int>(end - first), false);
        first = end;
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 drawn over an empty pixel
    // stores 0.5, where the colour factors would store 0.25. This matters when the image is used
    // as a texture.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces still hide behind opaque ones, but do not block blended things drawn
    // after them.
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < _transparent.size(); ++i)
        DrawMeshes(*_transparent[i].renderer, static_cast<int>(_opaque.size() + i), 1, true);

    // Effects and world-space canvases: blended over the scene, depth tested, not depth written.
    _vertices.clear();
    _batches.clear();
    _batchMatrices.clear();
    // Index 0 is the camera's own matrix, the one CollectEffects names in its batches.
    _batchMatrices.push_back(viewProjection);
    CollectEffects(camera, view);
    // Must come before DrawUI, which empties the vertex and batch lists before it starts.
    FlushBatches();
    DrawUI(true, &camera, viewProjection, w, h);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Draws count instances of one mesh with one material, taking their matrices from firstInstance
// on. DrawCamera must have the lit program in use and the instance buffer filled; the renderer
// passed stands for its whole run.
void GlRenderer::DrawMeshes(const MeshRenderer& renderer, int firstInstance, int count, bool transparent) {
    const MeshEntry* mesh = MeshFor(renderer.SharedMesh());
    if (!mesh) return;
    const Material* material = renderer.GetSharedMaterial().get();
    // What a mesh without a material gets: opaque white, untextured and lit.
    Color color = Color::White();
    glm::vec4 uvSt(1, 1, 0, 0);
    uint32_t texture = _white;
    bool unlit = false;
    if (material) {
        if (material->HasProperty(Material::MAIN_COLOR)) color = material->GetColor(Material::MAIN_COLOR);
        if (material->HasProperty(Material::MAIN_TEXTURE)) {
            texture = TextureFor(material->MainTexture());
            const glm::vec2 scale = material->GetTextureScale(Material::MAIN_TEXTURE);
            const glm::vec2 offset = material->GetTextureOffset(Material::MAIN_TEXTURE);
            uvSt = {scale.x, scale.y, offset.x, offset.y};
        }
        // Any shader whose name contains "Unlit" counts, wherever the word stands.
        unlit = material->Shader().find("Unlit") != std::string::npos;
    }
    if (transparent && color.a <= 0.0f) return;
    glUniform4f(_litColor, color.r, color.g, color.b, color.a);
    glUniform4f(_litUvSt, uvSt.x, uvSt.y, uvSt.z, uvSt.w);
    // Full ambient and no light make the lighting factor exactly 1, so one program serves both
    // kinds. Uniforms keep their values between draws, so each branch sets both.
    if (unlit) {
        glUniform3f(_litAmbient, 1, 1, 1);
        glUniform3f(_litLight, 0, 0, 0);
    } else {
        glUniform3f(_litAmbient, ambientColor.r, ambientColor.g, ambientColor.b);
        glUniform3f(_litLight, lightColor.r, lightColor.g, lightColor.b);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(mesh->vao);
    // Attribute pointers take the buffer bound at the time, and MeshFor may have bound another
    // one.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    // The first instance is chosen by moving the pointers instead of by an argument to the draw
    // call. Instance 5 starts at byte 320, with its columns at 320, 336, 352 and 368.
    const size_t offset = static_cast<size_t>(firstInstance) * sizeof(glm::mat4);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(offset + column * sizeof(glm::vec4)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++_stats.drawCalls;
    _stats.meshes += count;
}

// ---- effects ----

void GlRenderer::CollectEffects(const Camera& camera, const glm::mat4& view) {
    // glm indexes by column first, so these are the first two rows of the view rotation: the
    // camera's right and up axes in world space.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    const glm::vec3 eye = camera.GetTransform().Position();
    const auto sees = [&](const Component& c) { return c.IsActiveAndEnabled() && camera.SeesLayer(c.GetSceneObject().Layer()); };

    _sprites.clear();
    _scene.FindObjectsOfType(_sprites);
    for (const SpriteRenderer* sprite : _sprites) {
        const auto& picture = sprite->GetSprite();
        if (!picture || !sprite->IsVisibleTo(camera)) continue;
        // Sprites draw in the order they were found, and neighbours with the same texture share a
        // batch.
        BeginBatch(TextureFor(picture->Texture()), nullptr, 0);
        const glm::vec2 size = picture->BoundsSize();
        // The pivot is a fraction of the size and sits at the local origin: a 2 by 4 sprite with
        // pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 4.
        AddQuad(sprite->GetTransform().LocalToWorldMatrix(), Rect(-picture->Pivot().x * size.x, -picture->Pivot().y * size.y, size.x, size.y),
                picture->UvRect(), Pack(sprite->GetColor()));
    }
    // Lines, trails and beams carry only vertex colours, so all of them share this one white
    // batch. If none is drawn, it stays empty and is skipped later.
    BeginBatch(_white, nullptr, 0);
    _lines.clear();
    _scene.FindObjectsOfType(_lines);
    for (const LineRenderer* line : _lines) {
        if (!sees(*line) || line->PositionCount() < 2) continue;
        // Copied, because local points are moved to world space in place.
        _points.assign(line->Positions().begin(), line->Positions().end());
        if (!line->UseWorldSpace()) {
            const glm::mat4 m = line->GetTransform().LocalToWorldMatrix();
            for (glm::vec3& p : _points) p = glm::vec3(m * glm::vec4(p, 1.0f));
        }
        AddRibbon(_points.data(), _points.size(), 1, line->startWidth, line->endWidth, line->startColor, line->endColor, eye);
    }
    _trails.clear();
    _scene.FindObjectsOfType(_trails);
    for (const TrailRenderer* trail : _trails) {
        if (!sees(*trail) || trail->IsHidden() || trail->PositionCount() < 2) continue;
        _points.clear();
        // Newest first: the trail's start is at its object.
        for (auto it = trail->Points().rbegin(); it != trail->Points().rend(); ++it) _points.push_back(it->position);
        AddRibbon(_points.data(), _points.size(), 1, trail->startWidth, trail->endWidth, trail->startColor, trail->endColor, eye);
    }
    _beams.clear();
    _scene.FindObjectsOfType(_beams);
    for (const LightningBeam* beam : _beams) {
        if (!sees(*beam)) continue;
        Color core = beam->color;
        AddRibbon(beam->Points().data(), beam->Points().size(), 1, beam->width, beam->width, core, core, eye);
        Color glow = core;
        // Each beam is drawn twice: a core at its own width, then a ribbon three times as wide at
        // 35% of its alpha. Depth is not written, so the two overlap freely.
        glow.a *= 0.35f;
        AddRibbon(beam->Points().data(), beam->Points().size(), 1, beam->width * 3.0f, beam->width * 3.0f, glow, glow, eye);
    }

    _particleSystems.clear();
    _scene.FindObjectsOfType(_particleSystems);
    bool any = false;
    for (const ParticleSystem* system : _particleSystems) {
        if (!sees(*system) || system->ParticleCount() <= 0) continue;
        // Opened at the first visible system only; the systems after it add to the same batch.
        if (!any) BeginBatch(TextureFor(_dotTexture), nullptr, 0);
        any = true;
        AddParticles(*system, right, up);
    }
}

// Builds the particles from the system's few numbers, with no random values, so the same state
// gives the same picture. The caller must have a batch open.
void GlRenderer::AddParticles(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up) {
    const int count = system.ParticleCount();
    const float scale = system.uniformScale;
    const glm::vec3 origin = system.GetTransform().Position();
    // Kept above zero because ages are divided by it below.
    const float lifetime = std::max(system.startLifetime, 1e-3f);
    // The state keeps how many are alive, not each one: they are spread evenly over the ages the
    // emission has reached, and over the directions of a sphere, each flying at the start speed.
    const float span = std::clamp(system.Time(), 1.0f / 60.0f, lifetime);
    const float half = system.startSize * scale * 0.5f;
    const glm::vec3 r = right * half, u = up * half;
    for (int i = 0; i < count; ++i) {
        // Ages run from oldest to youngest, each in the middle of its share: 4 particles over a
        // span of 2 seconds get 1.75, 1.25, 0.75 and 0.25.
        const float age = span * (1.0f - (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        const glm::vec3 dir = SpreadDirection(i, count);
        // The fractional parts of multiples of 0.618 scatter the starting distances over the
        // emitter's radius: 0, 0.618, 0.236, 0.854 and so on.
        const float start = system.shapeRadius * scale * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        const glm::vec3 c = origin + dir * (start + system.startSpeed * scale * age);
        // Fades evenly with age: at 1.5 seconds of a 2 second life, a quarter of the alpha is
        // left.
        const Color32 color = Pack(system.startColor, std::clamp(1.0f - age / lifetime, 0.0f, 1.0f));
        // The corners are offset along the camera's axes, so each quad faces the camera.
        const Vertex a{c - r - u, {0, 0}, color}, b{c + r - u, {1, 0}, color}, d{c + r + u, {1, 1}, color},
            e{c - r + u, {0, 1}, color};
        _vertices.insert(_vertices.end(), {a, b, d, a, d, e});
        _batches.back().count += 6;
    }
    _stats.particles += count;
}

// No code line here starts the strip's batch, so one must be open. The strip turns its flat side
// towards the eye, and width and colour run evenly from the first point to the last.
void GlRenderer::AddRibbon(const glm::vec3* points, size_t count, size_t stride, float startWidth, float endWidth,
                           const Color& startColor, const Color& endColor, const glm::vec3& eye) {
    if (count < 2) return;
    const auto at = [&](size_t i) { return points[i * stride]; };
    Vertex previous[2]{};
    for (size_t i = 0; i < count; ++i) {
        // Goes from 0 to 1 along the points by their number, not their distance: five points give
        // 0, 0.25, 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const glm::vec3 p = at(i);
        // The direction comes from the points on both sides, or from one side at the ends.
        // Neighbouring pieces share the resulting edge, so bends have no gaps.
        const glm::vec3 dir = at(std::min(i + 1, count - 1)) - at(i == 0 ? 0 : i - 1);
        glm::vec3 side = glm::cross(dir, eye - p);
        const float length = glm::length(side);
        // The cross product vanishes when points coincide or the strip runs straight at the eye; a
        // fixed up vector then avoids dividing by zero.
        side = length > 1e-6f ? side / length : glm::vec3(0, 1, 0);
        const float width = startWidth + (endWidth - startWidth) * t;
        const Color32 color = Pack(Lerp(startColor, endColor, t));
        const Vertex left{p - side * (width * 0.5f), {0, t}, color}, right{p + side * (width * 0.5f), {1, t}, color};
        if (i > 0) {
            // Two triangles join the previous pair of edge points to this one, so n points give n
            // - 1 pieces.
            _vertices.insert(_vertices.end(), {previous[0], previous[1], right, previous[0], right, left});
            _batches.back().count += 6;
        }
        previous[0] = left;
        previous[1] = right;
    }
}

// ---- UI ----

void GlRenderer::BeginBatch(uint32_t texture, const UIDrawItem* item, int matrix) {
    // Makes sure the last batch fits the given texture, matrix and clip, opening a new one only if
    // something differs. The Add methods count their vertices on that last batch. A null item
    // means no clipping.
    int clip[4] = {0, 0, 0, 0};
    const bool clipped = item && item->clipped;
    if (clipped) {
        // The scissor box takes whole pixels: the corner rounds down and the size up, so x 10.6
        // and width 20.2 become 10 and 21. Negative sizes become 0, as glScissor rejects them.
        clip[0] = static_cast<int>(std::floor(item->clipRect.x));
        clip[1] = static_cast<int>(std::floor(item->clipRect.y));
        clip[2] = std::max(0, static_cast<int>(std::ceil(item->clipRect.width)));
        clip[3] = std::max(0, static_cast<int>(std::ceil(item->clipRect.height)));
    }
    if (!_batches.empty()) {
        // Only the last batch is compared, never an earlier one, because merging further back
        // would change the drawing order that blending depends on.
        const Batch& last = _batches.back();
        if (last.texture == texture && last.matrix == matrix && last.clipped == clipped &&
            (!clipped || std::equal(clip, clip + 4, last.clip)))
            return;
    }
    Batch batch;
    batch.texture = texture;
    // A batch is one unbroken range of the vertex list, starting at its present end.
    batch.first = static_cast<int>(_vertices.size());
    batch.clipped = clipped;
    std::copy(clip, clip + 4, batch.clip);
    batch.matrix = matrix;
    _batches.push_back(batch);
}

void GlRenderer::FlushBatches() {
    // Batches may have been opened without anything being added to them.
    if (_vertices.empty()) {
        _batches.clear();
        return;
    }
    glBindVertexArray(_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicVbo);
    const size_t bytes = _vertices.size() * sizeof(Vertex);
    if (bytes > _dynamicCapacity) {
        // Grows like the instance buffer. The buffer keeps its name, so the vertex array set up in
        // the constructor still points at it.
        _dynamicCapacity = std::max(bytes, _dynamicCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_dynamicCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    glUseProgram(_flatProgram);
    glUniform1i(_flatTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // No batch has matrix -1, so the first one drawn always uploads its own.
    int matrix = -1;
    for (const Batch& batch : _batches) {
        if (batch.count == 0) continue;
        if (batch.matrix != matrix) {
            matrix = batch.matrix;
            glUniformMatrix4fv(_flatMvp, 1, GL_FALSE, glm::value_ptr(_batchMatrices[static_cast<size_t>(matrix)]));
        }
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.clip[0], batch.clip[1], batch.clip[2], batch.clip[3]);
        } else {
            // An earlier clipped batch may have left the scissor on.
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++_stats.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // The matrices stay; whoever starts the next set of batches resets them.
    _vertices.clear();
    _batches.clear();
}

// Draws one of two sets from the same list: world-space canvases as seen by a camera, which must
// then not be null, or all screen canvases over the whole image. In the second case the camera
// matrix passed in is not used.
void GlRenderer::DrawUI(bool worldPass, const Camera* camera, const glm::mat4& cameraViewProjection, int width, int height) {
    _vertices.clear();
    _batches.clear();
    _batchMatrices.clear();
    if (worldPass) {
        _batchMatrices.push_back(cameraViewProjection);
    } else {
        // One unit is one pixel, with the origin at the bottom left. The wide depth range keeps
        // canvases moved or turned in z from being cut off.
        _batchMatrices.push_back(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -10000.0f, 10000.0f));
        // Screen canvases stack purely in list order; the world pass keeps the depth test
        // DrawCamera switched on.
        glDisable(GL_DEPTH_TEST);
    }
    const Camera* lastCamera = nullptr;
    for (const UIDrawItem& item : _drawList) {
        const Canvas* root = RootOf(item.canvas);
        if (!root) continue;
        const bool world = root->GetRenderMode() == RenderMode::WorldSpace;
        if (world != worldPass) continue;
        int matrix = 0;
        if (worldPass) {
            if (!camera->SeesLayer(item.graphic->GetSceneObject().Layer())) continue;
        } else if (root->GetRenderMode() == RenderMode::ScreenSpaceCamera && root->WorldCamera()) {
            // The canvas is drawn through its own camera's matrix, added once while that camera
            // stays the same: items of cameras A, A, B use matrices 1, 1, 2. Without a camera, the
            // canvas keeps the pixel matrix 0.
            const Camera* cam = root->WorldCamera();
            if (cam != lastCamera) {
                _batchMatrices.push_back(ViewProjection(*cam));
                lastCamera = cam;
            }
            matrix = static_cast<int>(_batchMatrices.size()) - 1;
        }
        const glm::mat4 toWorld = item.graphic->GetTransform().LocalToWorldMatrix();
        // Masks clip by scissor where canvas units are screen pixels (overlays); elsewhere not yet.
        const bool scissored = root->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        ++_stats.uiItems;
        // A drop shadow first: the same graphic, offset and in the shadow's colour.
        const Shadow* shadow = item.graphic->GetSceneObject().GetComponent<Shadow>();
        if (shadow && shadow->IsActiveAndEnabled()) {
            // The shift is applied before the graphic's own transform, so it is in local units and
            // turns and scales with the graphic.
            const glm::vec2 offset = shadow->EffectDistance();
            _shadowColor = shadow->ColorFor(item.graphic->DrawColor().a);
            // While this is set, the Add methods take _shadowColor in place of the graphic's
            // colour. It must be cleared before the graphic itself is added.
            _shadowing = true;
            AddGraphic(item, glm::translate(toWorld, glm::vec3(offset, 0.0f)), scissored, matrix);
            _shadowing = false;
        }
        AddGraphic(item, toWorld, scissored, matrix);
    }
    FlushBatches();
}

// Opens the batch the graphic needs and passes it on by type; other kinds of graphic draw nothing.
void GlRenderer::AddGraphic(const UIDrawItem& item, const glm::mat4& toWorld, bool scissored, int matrix) {
    const UIDrawItem* clip = item.clipped && scissored ? &item : nullptr;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
        const auto& sprite = image->ActiveSprite();
        // An image without a sprite becomes a plain rectangle in its own colour.
        BeginBatch(sprite ? TextureFor(sprite->Texture()) : _white, clip, matrix);
        AddImage(*image, item, toWorld);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
        BeginBatch(TextureFor(raw->GetTexture()), clip, matrix);
        AddRawImage(*raw, item, toWorld);
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
        if (_font) {
            // AddText takes its clip and matrix from this batch, so it has to be open even if
            // another font's atlas replaces it at once.
            BeginBatch(TextureFor(_font->Atlas()), clip, matrix);
            AddText(*text, item, toWorld);
        }
    }
}

void GlRenderer::AddQuad(const glm::mat4& toWorld, const Rect& r, const Rect& uv, Color32 color) {
    // Corners are transformed here on the CPU, which lets quads with different transforms share a
    // batch.
    const auto at = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    const Vertex a{at(r.xMin(), r.yMin()), {uv.xMin(), uv.yMin()}, color};
    const Vertex b{at(r.xMax(), r.yMin()), {uv.xMax(), uv.yMin()}, color};
    const Vertex c{at(r.xMax(), r.yMax()), {uv.xMax(), uv.yMax()}, color};
    const Vertex d{at(r.xMin(), r.yMax()), {uv.xMin(), uv.yMax()}, color};
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
    _batches.back().count += 6;
}

void GlRenderer::AddImage(const Image& image, const UIDrawItem& item, const glm::mat4& toWorld) {
    // Chooses among four shapes: nine slices, a whole quad, a straight fill or a radial fill.
    // Nothing is added if the packed alpha is 0.
    const Color32 color = Pack(_shadowing ? _shadowColor : image.DrawColor(), item.alpha);
    if (color.a == 0) return;
    const auto& sprite = image.ActiveSprite();
    const Rect uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
    const Rect rect = image.DrawRect();
    if (Image::SliceGrid grid; image.Slices(grid)) {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                // Four grid lines each way bound the nine pieces. With x at 0, 10, 90, 100 and u
                // at 0, 0.25, 0.75, 1, the side columns stay 10 wide while the middle half of the
                // picture stretches over 80.
                const Rect part(grid.x[column], grid.y[row], grid.x[column + 1] - grid.x[column], grid.y[row + 1] - grid.y[row]);
                // A border of zero, or one squeezed out, leaves pieces with no area.
                if (part.width <= 0.0f || part.height <= 0.0f) continue;
                const Rect partUv(grid.u[column], grid.v[row], grid.u[column + 1] - grid.u[column], grid.v[row + 1] - grid.v[row]);
                AddQuad(toWorld, part, partUv, color);
            }
        return;
    }
    if (image.GetType() != Image::Type::Filled) {
        AddQuad(toWorld, rect, uv, color);
        return;
    }
    if (image.GetFillMethod() == Image::FillMethod::Horizontal || image.GetFillMethod() == Image::FillMethod::Vertical) {
        const Rect filled = image.FilledRect();
        if (filled.width <= 0 || filled.height <= 0 || rect.width <= 0 || rect.height <= 0) return;
        // The texture is cropped along with the rectangle, so a fill uncovers the picture instead
        // of squeezing it: 50 filled out of 200 from the left gives u from 0 to 0.25.
        const float u0 = (filled.xMin() - rect.xMin()) / rect.width, u1 = (filled.xMax() - rect.xMin()) / rect.width;
        const float v0 = (filled.yMin() - rect.yMin()) / rect.height, v1 = (filled.yMax() - rect.yMin()) / rect.height;
        const Rect part(uv.x + uv.width * u0, uv.y + uv.height * v0, uv.width * (u1 - u0), uv.height * (v1 - v0));
        AddQuad(toWorld, filled, part, color);
        return;
    }
    if (image.FillAmount() <= 0.0f || rect.width <= 0 || rect.height <= 0) return;
    glm::vec2 centre;
    float start = 0, sweep = 0;
    RadialSweep(rect, image.GetFillMethod(), image.GetFillOrigin(), image.FillClockwise(), image.FillAmount(), centre, start, sweep);
    _polygon.clear();
    // One step for every 5 degrees, at least 2: a sweep of 90 gives 18 triangles, one of 22.5
    // gives 5.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / 5.0f)));
    for (int s = 0; s <= steps; ++s) _polygon.push_back(RayToEdge(rect, centre, start + sweep * static_cast<float>(s) / steps));
    const auto vertex = [&](glm::vec2 p) {
        // Texture coordinates follow the position in the full rectangle, so the picture stays in
        // place while the fill grows.
        const glm::vec2 t((p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height);
        return Vertex{glm::vec3(toWorld * glm::vec4(p, 0.0f, 1.0f)), {uv.x + uv.width * t.x, uv.y + uv.height * t.y}, color};
    };
    const Vertex middle = vertex(centre);
    // A fan: each triangle joins the centre to two neighbouring points on the border.
    for (size_t i = 1; i < _polygon.size(); ++i) {
        _vertices.insert(_vertices.end(), {middle, vertex(_polygon[i - 1]), vertex(_polygon[i])});
        _batches.back().count += 3;
    }
}

void GlRenderer::AddRawImage(const RawImage& image, const UIDrawItem& item, const glm::mat4& toWorld) {
    const Color32 color = Pack(_shadowing ? _shadowColor : image.DrawColor(), item.alpha);
    if (color.a == 0) return;
    // Texture coordinates beyond 0 to 1 tile the picture, as textures are set to repeat.
    AddQuad(toWorld, image.DrawRect(), image.UvRect(), color);
}

// Lays out and adds one quad per visible glyph. It needs the batch opened by AddGraphic and a
// default font for texts without one of their own.
void GlRenderer::AddText(const Text& text, const UIDrawItem& item, const glm::mat4& toWorld) {
    if (text.PlainText().empty()) return;
    const Color base = _shadowing ? _shadowColor : text.DrawColor();
    if (base.a * item.alpha <= 0.0f) return;
    const Rect rect = text.DrawRect();
    // Null when the text has no font or one of another kind; the renderer's fonts are then used.
    const auto* own = dynamic_cast<const TrueTypeFont*>(text.GetFont().get());
    const bool styleBold = text.GetFontStyle() == Text::FontStyle::Bold || text.GetFontStyle() == Text::FontStyle::BoldItalic;
    text.ComputeLines(rect.width, _lineScratch);
    const float lineHeight = text.LineHeight();
    const float fontSize = static_cast<float>(text.FontSize());
    const float total = lineHeight * static_cast<float>(_lineScratch.size());
    // The fraction says how much of the spare height goes above the text: 40 high in a rectangle
    // of 100, a fraction of 0.5 starts 30 below the top. Text too tall gives a negative spare and
    // spreads out past the edges.
    const float top = rect.yMax() - (rect.height - total) * VerticalFractionFromTop(text.Alignment());
    const float across = HorizontalFraction(text.Alignment());
    const std::string& plain = text.PlainText();
    const std::vector<TextRun>& runs = text.Runs();
    // Not reset per line: characters are visited in rising order, so the runs are walked through
    // just once.
    size_t run = 0;
    for (size_t l = 0; l < _lineScratch.size(); ++l) {
        const Text::Line& line = _lineScratch[l];
        const float lineTop = top - lineHeight * static_cast<float>(l);
        // The first line is always kept. A later one is dropped, with all after it, once its
        // bottom lies more than a quarter line below the rectangle: at line height 20, 4 below
        // stays and 6 below stops.
        if (text.GetVerticalOverflow() == Text::VerticalOverflow::Truncate && l > 0 &&
            lineTop - lineHeight < rect.yMin() - lineHeight * 0.25f)
            break;
        // The spare width is shared out in the same way: a line of 80 in 200 at 0.5 starts 60 from
        // the left.
        float pen = rect.xMin() + (rect.width - line.width) * across;
        const size_t end = line.start + line.length;
        for (size_t i = line.start; i < end;) {
            while (run + 1 < runs.size() && runs[run].start + runs[run].length <= i) ++run;
            const TextRun* style = run < runs.size() ? &runs[run] : nullptr;
            // Moves i past the whole character, which may be several bytes; the loop has no step
            // of its own.
            const char32_t codepoint = Utf8::Next(plain, i);
            const float size = style && style->size > 0 ? style->size : fontSize;
            const bool bold = styleBold || (style && style->bold);
            // The text's own font wins even for bold characters; otherwise bold uses the bold font
            // if there is one.
            const TrueTypeFont* font = own ? own : (bold && _boldFont ? _boldFont.get() : _font.get());
            const TrueTypeFont::Glyph* glyph = font->Find(codepoint);
            // A character the font lacks takes no space.
            if (!glyph) continue;
            // Changes only the atlas, keeping the clip and matrix already in use; while the font
            // stays the same, the batch simply goes on.
            BeginBatch(TextureFor(font->Atlas()), _batches.back().clipped ? &item : nullptr, _batches.back().matrix);
            // Glyph measures are stored at BakeSize, so text at half that size scales them by 0.5.
            const float scale = size / TrueTypeFont::BakeSize;
            // Uses the text's font size, not the run's, so runs of different sizes stand on one
            // baseline. Extra line height is split above and below: line top 100, ascent 16, line
            // height 24 against the font's 20 gives 82.
            const float baseline = lineTop - font->Ascent(fontSize) - (lineHeight - font->LineHeight(fontSize)) * 0.5f;
            // Coloured runs are ignored in a shadow, which keeps it in a single colour.
            const bool runColour = style && style->hasColor && !_shadowing;
            const Color color = runColour ? style->color : base;
            // A glyph without ink, such as a space, only moves the pen.
            if (glyph->x1 > glyph->x0) {
                const Rect quad(pen + glyph->x0 * scale, baseline + glyph->y0 * scale, (glyph->x1 - glyph->x0) * scale,
                                (glyph->y1 - glyph->y0) * scale);
                // A run's own colour still fades with the text's alpha and its canvas groups.
                const float fade = item.alpha * (runColour ? base.a : 1.0f);
                AddQuad(toWorld, quad, Rect(glyph->u0, glyph->v0, glyph->u1 - glyph->u0, glyph->v1 - glyph->v0),
                        Pack(color, fade));
            }
            pen += glyph->advance * scale;
        }
    }
}

} // namespace Engine
