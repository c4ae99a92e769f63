/*
 * Turns calls for textures, programs and quads into OpenGL ES calls on the one context that the
 * device owns. GL's own state carries the work between methods: the quad buffers bound at
 * construction stay bound for DrawQuads, and the program and target stay in force until the next
 * change. A frame runs from BeginFrame through SetTarget and Use to uniforms, textures and
 * DrawQuads. Dropped textures and programs make no GL call; their ids go to the shared Litter,
 * which BeginFrame empties once the context is current.
 */
#include "platform/GraphicsDevice.h"

#include "platform/SdlContext.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Platform {

struct GpuTexture {
    // Both ids stay 0 until GL hands one out. A plain texture keeps framebuffer 0, which
    // glDeleteFramebuffers ignores, so one cleanup serves textures and targets.
    GLuint id = 0;
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
};

struct GpuProgram {
    struct Uniform {
        std::string name;
        GLint location = 0;
        GLenum type = 0;
        // Elements of a uniform array, or 1 for a plain uniform.
        GLint length = 0;
        int textureUnit = 0;
    };

    // The pointer leads into `uniforms`, so it holds only while that vector is left alone.
    const Uniform* Find(std::string_view name) const {
        const auto found = std::ranges::find(uniforms, name, &Uniform::name);
        return found == uniforms.end() ? nullptr : &*found;
    }

    GLuint id = 0;
    std::vector<Uniform> uniforms;
};

// A resource may be dropped while another context is current, so it waits here for the start of the next frame.
struct GraphicsDevice::Litter {
    std::vector<GpuTexture> textures;
    std::vector<GLuint> programs;
};

namespace {

constexpr GLenum kBgra = 0x80E1; // of GL_EXT_texture_format_BGRA8888

bool HasExtension(std::string_view name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::string_view(extensions).find(name) != std::string_view::npos;
}

// Fills the index buffer once for the largest draw and leaves both buffers bound. Quad 1 gets the
// indices 4, 5, 6, 6, 5, 7: two triangles that share the edge from its second to its third corner.
// The last index is 4 * 16383 + 3 = 65535, the most that a GLushort holds, so kMaxQuads cannot
// grow without wider indices.
void BindQuadBuffers() {
    std::vector<GLushort> indices;
    indices.reserve(GraphicsDevice::kMaxQuads * 6);
    for (std::size_t quad = 0; quad < GraphicsDevice::kMaxQuads; ++quad) {
        for (const std::size_t corner : {0U, 1U, 2U, 2U, 1U, 3U})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glEnableVertexAttribArray(0);
    // The attributes remember the buffer that is bound at this moment, so it has to be bound
    // first. DrawQuads later refills that same buffer and need not describe the layout again.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), nullptr);
    glEnableVertexAttribArray(1);
    const auto* colorOffset = reinterpret_cast<const void*>(offsetof(GpuVertex, rgba));
    // GL_TRUE maps the bytes 0 to 255 onto 0.0 to 1.0 for the shader.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), colorOffset);
}

template <class GetLog>
std::string InfoLog(GLuint object, GetLog getLog) {
    std::array<char, 2048> text{};
    getLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    std::string log = text.data();
    // For a log that is empty or all newlines the search gives npos, and npos + 1 wraps to 0, so
    // the whole text goes.
    log.erase(log.find_last_not_of('\n') + 1);
    return log;
}

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives on until the program goes. Its
    // status and log can therefore still be read below, and the throw leaves no shader behind.
    glDeleteShader(shader); // goes with the program
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0)
        throw GraphicsError(InfoLog(shader, glGetShaderInfoLog));
}

// Lists the uniforms, and gives each sampler a texture unit of its own.
void ListUniforms(GpuProgram& program) {
    // glUniform1i writes to the program in use, so this one must be in use before its samplers get
    // their units. It stays so, which CreateProgram records in _program.
    glUseProgram(program.id);
    GLint count = 0;
    glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        GpuProgram::Uniform uniform;
        std::array<char, 128> name{};
        glGetActiveUniform(program.id, static_cast<GLuint>(index), name.size(), nullptr, &uniform.length, &uniform.type,
                           name.data());
        uniform.location = glGetUniformLocation(program.id, name.data());
        uniform.name = name.data();
        // GL reports an array as "name[0]". Without the suffix, SetUniform finds it by the name
        // that the shader declares.
        if (uniform.name.ends_with("[0]"))
            uniform.name.resize(uniform.name.size() - 3);
        if (uniform.type == GL_SAMPLER_2D) {
            // Units are counted from 0 for each program, so up to 15 samplers take units 0 to 14
            // and leave the work unit of SetTexture free.
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        program.uniforms.push_back(std::move(uniform));
    }
}

} // namespace

// The context must be current before the first GL call, and _hasBgra must be known before a
// texture is made.
GraphicsDevice::GraphicsDevice(std::unique_ptr<GraphicsContext> context)
    : _context(std::move(context)), _litter(std::make_shared<Litter>()) {
    _context->MakeCurrent();
    _hasBgra = HasExtension("GL_EXT_texture_format_BGRA8888");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
    glDisable(GL_DITHER);
    BindQuadBuffers();
}

GraphicsDevice::~GraphicsDevice() = default;

std::unique_ptr<GraphicsDevice> GraphicsDevice::Offscreen() {
    return std::make_unique<GraphicsDevice>(SdlContext::Offscreen());
}

void GraphicsDevice::BeginFrame(int surfaceHeight) {
    _context->MakeCurrent();
    _surfaceHeight = surfaceHeight;
    // Makes the next Use call glUseProgram whatever ran before, even if a new program has the
    // address of a dropped one. SetUniform and SetTexture follow this pointer, so Use or
    // CreateProgram must come before them in each frame.
    _program = nullptr;
    for (const GpuTexture& texture : _litter->textures) {
        glDeleteFramebuffers(1, &texture.framebuffer);
        glDeleteTextures(1, &texture.id);
    }
    for (const GLuint program : _litter->programs)
        glDeleteProgram(program);
    _litter->textures.clear();
    _litter->programs.clear();
}

// Counts four bytes to a pixel: a dropped picture of 1920 x 1080 adds 8,294,400. Programs are not
// counted.
std::size_t GraphicsDevice::BytesAwaitingDeletion() const {
    std::size_t bytes = 0;
    for (const GpuTexture& texture : _litter->textures)
        bytes += sizeof(Pixel) * static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height);
    return bytes;
}

std::shared_ptr<GpuTexture> GraphicsDevice::NewTexture(int width, int height, const Pixel* pixels, Sampling sampling) {
    if (width > _maxTextureSize || height > _maxTextureSize)
        throw GraphicsError(fmt::format("the graphics driver takes no picture of {} x {} pixels", width, height));
    // The deleter holds the litter weakly, so a texture may outlive the device: then the lock
    // fails and only the struct is freed. Otherwise the ids are copied out before the struct goes.
    const auto discard = [litter = std::weak_ptr(_litter)](const GpuTexture* dropped) {
        if (const auto kept = litter.lock())
            kept->textures.push_back(*dropped);
        delete dropped;
    };
    // Owned before GL makes anything, so that a later throw, as in CreateTarget, still sends the
    // ids to the litter.
    std::shared_ptr<GpuTexture> texture(new GpuTexture{.width = width, .height = height}, discard);
    glGenTextures(1, &texture->id);
    glBindTexture(GL_TEXTURE_2D, texture->id);
    const GLenum format = _hasBgra ? kBgra : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    // There is one level and no mipmaps. GL's default shrinking filter expects them and would
    // leave the texture incomplete, so both filters are set.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, sampling.smooth ? GL_LINEAR : GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture;
}

std::shared_ptr<GpuTexture> GraphicsDevice::CreateTexture(int width, int height, std::span<const Pixel> pixels,
                                                          Sampling sampling) {
    auto texture = NewTexture(width, height, pixels.data(), sampling);
    // Without the extension the bytes b, g, r, a were stored as if they were r, g, b, a. The
    // swizzle swaps them back as the shader samples: its red comes from the stored blue. This acts
    // on the texture that NewTexture left bound.
    if (!_hasBgra) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
    return texture;
}

std::shared_ptr<GpuTexture> GraphicsDevice::CreateTarget(int width, int height, Sampling sampling) {
    auto target = NewTexture(width, height, nullptr, sampling);
    // The framebuffer in use is put back afterwards, so a target can be made in the middle of a
    // frame without diverting what is drawn next.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &target->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->id, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (!complete)
        throw GraphicsError(fmt::format("the graphics driver cannot draw into {} x {} pixels", width, height));
    return target;
}

// The number of rows follows from the pixels: 2560 of them for a texture 640 wide make 4 rows. A
// last row that is not full is left out.
void GraphicsDevice::WriteRows(const GpuTexture& texture, int firstRow, std::span<const Pixel> pixels) {
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.width, static_cast<int>(pixels.size()) / texture.width,
                    _hasBgra ? kBgra : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

// Leaves `target` as the current target, with its whole area as viewport and no scissor, so a
// caller that goes on drawing elsewhere must call SetTarget again.
std::vector<Pixel> GraphicsDevice::Read(const GpuTexture& target) {
    SetTarget(&target, {0, 0, target.width, target.height});
    std::vector<Pixel> pixels(static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height));
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL delivers r, g, b, a, but a Pixel begins with b, so red and blue arrive in each other's
    // place.
    for (Pixel& pixel : pixels)
        std::swap(pixel.r, pixel.b);
    return pixels;
}

std::shared_ptr<GpuProgram> GraphicsDevice::CreateProgram(const std::string& vertexSource,
                                                          const std::string& fragmentSource) {
    const auto discard = [litter = std::weak_ptr(_litter)](const GpuProgram* dropped) {
        if (const auto kept = litter.lock())
            kept->programs.push_back(dropped->id);
        delete dropped;
    };
    // Owned from the start, so a failed compile or link hands the program to the litter as the
    // exception passes.
    std::shared_ptr<GpuProgram> program(new GpuProgram{.id = glCreateProgram(), .uniforms = {}}, discard);
    AttachShader(program->id, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program->id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program->id);
    GLint linked = 0;
    glGetProgramiv(program->id, GL_LINK_STATUS, &linked);
    if (linked == 0)
        throw GraphicsError(InfoLog(program->id, glGetProgramInfoLog));
    ListUniforms(*program);
    _program = program.get();
    return program;
}

void GraphicsDevice::Use(GpuProgram& program) {
    if (std::exchange(_program, &program) != &program)
        glUseProgram(program.id);
}

void GraphicsDevice::SetUniform(std::string_view name, std::span<const float> values) {
    const GpuProgram::Uniform* uniform = _program->Find(name);
    if (uniform == nullptr || values.empty())
        return;
    // Whole elements only, and no more than the shader declares: 7 floats for a vec2 array of 8
    // set 3 elements, for one of 2 they set 2. GL would refuse a count above 1 for a uniform that
    // is no array, and set nothing.
    const auto countOf = [&](int floats) {
        return std::min(static_cast<int>(values.size()) / floats, uniform->length);
    };
    switch (uniform->type) {
    case GL_FLOAT:
        glUniform1fv(uniform->location, countOf(1), values.data());
        break;
    case GL_FLOAT_VEC2:
        glUniform2fv(uniform->location, countOf(2), values.data());
        break;
    case GL_FLOAT_VEC3:
        glUniform3fv(uniform->location, countOf(3), values.data());
        break;
    case GL_FLOAT_VEC4:
        glUniform4fv(uniform->location, countOf(4), values.data());
        break;
    case GL_FLOAT_MAT4:
        glUniformMatrix4fv(uniform->location, countOf(16), GL_FALSE, values.data());
        break;
    case GL_INT:
    case GL_BOOL:
        glUniform1i(uniform->location, static_cast<GLint>(values.front()));
        break;
    default:
        break;
    }
}

void GraphicsDevice::SetTexture(std::string_view name, const GpuTexture& texture) {
    const GpuProgram::Uniform* uniform = _program->Find(name);
    if (uniform == nullptr || uniform->type != GL_SAMPLER_2D)
        return;
    // Textures are made and written on the last unit, where they disturb nothing that is bound for drawing.
    constexpr GLenum kWorkUnit = GL_TEXTURE15;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform->textureUnit));
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glActiveTexture(kWorkUnit);
}

void GraphicsDevice::SetTarget(const GpuTexture* target, PixelRect viewport) {
    // Must be settled before ToDevice, which reads it to choose whether to flip.
    _drawsToWindow = target == nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, _drawsToWindow ? 0 : target->framebuffer);
    const PixelRect rect = ToDevice(viewport);
    glViewport(rect.x, rect.y, rect.width, rect.height);
    SetScissor(std::nullopt);
}

// The rectangle is converted for the current target, so this comes after SetTarget.
void GraphicsDevice::SetScissor(std::optional<PixelRect> scissor) {
    if (!scissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect rect = ToDevice(*scissor);
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size and would keep the previous scissor. Zero instead lets nothing be
    // drawn, as an empty clip should.
    glScissor(rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0));
}

void GraphicsDevice::SetBlend(Blend blend) {
    switch (blend) {
    case Blend::Opaque:
        glDisable(GL_BLEND);
        return;
    case Blend::Alpha:
        // The colour already contains its alpha, hence the factor GL_ONE.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case Blend::Multiply:
        // Gives source * there + there * (1 - alpha): an opaque colour multiplies, and a fully
        // transparent one, being all zero, changes nothing.
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Light:
        // Adds source * there twice: 0.75 over 0.4 gives 0.6, and 0.5 changes nothing. The alpha
        // that is there stays.
        glBlendFuncSeparate(GL_DST_COLOR, GL_SRC_COLOR, GL_ZERO, GL_ONE);
        break;
    }
    glEnable(GL_BLEND);
}

// Neither the viewport nor the blend mode has a say in this.
void GraphicsDevice::Clear(float red, float green, float blue, float alpha) {
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Takes at most kMaxQuads quads, since the index buffer ends there. Eight vertices draw 12
// indices. Fresh storage on each call spares the driver from waiting for earlier draws that still
// read the old vertices.
void GraphicsDevice::DrawQuads(std::span<const GpuVertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

// GL counts window rows from the bottom. In a window 1080 high, a rectangle at y 100 and 50 high
// starts at 1080 - 100 - 50 = 930.
PixelRect GraphicsDevice::ToDevice(PixelRect rect) const {
    if (_drawsToWindow)
        rect.y = _surfaceHeight - rect.y - rect.height;
    return rect;
}

} // namespace Platform
