/*
 * Turns the CPU-built draw lists of one frame into OpenGL ES calls. The constructor uploads static
 * geometry once, leaving the instance data to be refilled whenever a world with instances is
 * drawn. Draw sets up the target, viewport and scissor, then paints back to front: sky, world
 * batches, labels, screen UI. The passes share GL state, so they rely on the depth mask being
 * restored to true and on the scissor that Draw sets. Sky, labels and UI reuse one unit quad, and
 * labels and UI both go through DrawQuad.
 */
#include "app/render/GlRenderer.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "app/render/MeshData.h"

namespace App {

namespace {

// The attribute locations are a contract with the constructor and DrawWorld: 0 is the position, 1
// to 4 are the model matrix's columns and 5 is the colour. The world position is passed on because
// the fragment shader derives the face normal from it.
constexpr const char* MeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aModel0;
layout(location = 2) in vec4 aModel1;
layout(location = 3) in vec4 aModel2;
layout(location = 4) in vec4 aModel3;
layout(location = 5) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// The face normal comes from the screen-space slopes of the world position: flat shading for every mesh,
// with no normals to store. It is turned to face the camera, so winding never matters.
constexpr const char* MeshFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uTowardsLight;
uniform vec3 uCameraPosition;
uniform float uAmbient;
out vec4 fragColor;
void main() {
  vec3 normal = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (dot(normal, uCameraPosition - vWorld) < 0.0) normal = -normal;
  float diffuse = max(dot(normal, uTowardsLight), 0.0);
  fragColor = vec4(vColor.rgb * (uAmbient + (1.0 - uAmbient) * diffuse), vColor.a);
}
)";

// The corner runs from 0 to 1 and doubles as the texture coordinate, so v = 0 lies wherever the
// transform puts the quad's y = 0 edge; DrawLabels and DrawUi both put it at the top. vPixel is
// the same corner in units of uSize, which the rounded corners are measured in.
constexpr const char* QuadVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uTransform;
uniform vec2 uSize;
out vec2 vUv;
out vec2 vPixel;
void main() {
  vUv = aCorner;
  vPixel = aCorner * uSize;
  gl_Position = uTransform * vec4(aCorner, 0.0, 1.0);
}
)";

// A tinted texture, or a rounded rectangle whose edge is smoothed over one pixel.
constexpr const char* QuadFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec2 vPixel;
uniform vec4 uColor;
uniform vec2 uSize;
uniform float uRadius;
uniform bool uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = uColor;
  if (uTextured) {
    color *= texture(uTexture, vUv);
  } else if (uRadius > 0.0) {
    vec2 halfSize = uSize * 0.5;
    vec2 outside = abs(vPixel - halfSize) - (halfSize - vec2(uRadius));
    float distance = length(max(outside, 0.0)) - uRadius;
    color.a *= clamp(0.5 - distance, 0.0, 1.0);
  }
  fragColor = color;
}
)";

// The sky fills the picture: each pixel's view direction from the camera's axes, and the gradient by its height.
constexpr const char* SkyVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
out vec2 vClip;
void main() {
  vClip = aCorner * 2.0 - 1.0;
  gl_Position = vec4(vClip, 0.0, 1.0);
}
)";

// A level view direction has y = 0 and gets an equal mix of both colours; straight up gives pure
// uTop. Normalising per pixel is needed because the unnormalised direction grows longer towards
// the picture's edges.
constexpr const char* SkyFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vClip;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uHalfView;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  vec3 direction = normalize(uForward + uRight * (vClip.x * uHalfView.x) + uUp * (vClip.y * uHalfView.y));
  fragColor = vec4(mix(uBottom, uTop, direction.y * 0.5 + 0.5), 1.0);
}
)";

// The share of its colour a face keeps when it gets no direct light. With a diffuse term of 0.5 a
// face shows 0.45 + 0.55 * 0.5 = 0.725 of its colour.
constexpr float Ambient = 0.45f;
// First of five consecutive vec4 attributes, 1 to 5: four matrix columns, then the colour. It must
// match the locations in MeshVertexShader.
constexpr GLuint InstanceAttribute = 1;
// 20 floats, 80 bytes. The attribute offsets in DrawWorld assume the matrix comes first and the
// colour directly after it.
constexpr GLsizei InstanceStride = sizeof(DrawInstance);

using Matrix = CameraView::Matrix;

/// The sun: light travelling down and away from the camera, a little from its left. It turns with the camera's
/// heading, so whatever the camera looks at is lit as the race is: the faces turned to it, never their unlit backs
/// (the end of a match frames the winner from the far side).
Engine::Vector3 TowardsLight(const CameraView& camera) {
  const Engine::Vector3 forward = camera.rotation * Engine::Vector3::Forward();
  // Looking almost straight up or down leaves no usable horizontal direction, and atan2 would turn
  // rounding noise into a jumping heading, so a heading of 0 is used instead.
  const bool level = std::abs(forward.x) + std::abs(forward.z) > 1e-4f;
  // Degrees from +z towards +x: a forward of (1, 0, 0) gives atan2(1, 0) = 90, so the light's yaw
  // below becomes 60.
  const float heading = level ? std::atan2(forward.x, forward.z) * 180.0f / std::numbers::pi_v<float> : 0.0f;
  // The rotation describes the way the light travels; applying it to Back gives the opposite
  // direction, towards the light, as the shader's dot product needs.
  return Engine::Quaternion::Euler(50.0f, heading - 30.0f, 0.0f) * Engine::Vector3::Back();
}

}  // namespace

// The shaders, font and sprites are built in the initialiser list, so a GL context must be current
// before construction starts.
GlRenderer::GlRenderer(const std::string& fontFile, const std::filesystem::path& spriteFolder)
    : _meshShader(MeshVertexShader, MeshFragmentShader),
      _quadShader(QuadVertexShader, QuadFragmentShader),
      _skyShader(SkyVertexShader, SkyFragmentShader),
      _text(fontFile),
      _sprites(spriteFolder) {
  glGenBuffers(1, &_instanceBuffer);
  // Meshes are stored at the index of their MeshShape value, which is how DrawWorld finds them
  // again.
  for (std::size_t kind = 0; kind < MeshShapeCount; ++kind) {
    const MeshData data = MeshData::Build(static_cast<Engine::MeshShape>(kind));
    GpuMesh& mesh = _meshes[kind];
    glGenVertexArrays(1, &mesh.vertexArray);
    // The vertex array must be bound first: it records the attribute setup and the index buffer
    // binding that follow, so drawing later needs just this one bind.
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.positions.size() * sizeof(float)), data.positions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glGenBuffers(1, &mesh.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Enabling and the divisor are set once, as the vertex array remembers them. A divisor of 1
    // advances the attribute per instance instead of per vertex. The pointers are left to
    // DrawWorld because they depend on where a batch starts in the shared buffer.
    for (GLuint attribute = InstanceAttribute; attribute < InstanceAttribute + 5; ++attribute) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribDivisor(attribute, 1);
    }
  }

  // Two triangles covering the unit square, six vertices without indices; the glDrawArrays calls
  // count on that 6.
  constexpr float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &_quadArray);
  glBindVertexArray(_quadArray);
  glGenBuffers(1, &_quadVertices);
  glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  // Unbinding keeps later buffer bindings from being recorded in the quad's vertex array.
  glBindVertexArray(0);
}

// The GL context must still be current here, since the names are deleted through it.
GlRenderer::~GlRenderer() {
  for (GpuMesh& mesh : _meshes) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteBuffers(1, &_instanceBuffer);
  glDeleteVertexArrays(1, &_quadArray);
  glDeleteBuffers(1, &_quadVertices);
}

void GlRenderer::Draw(const DrawList& world, const UiDrawList& ui, int framebufferWidth, int framebufferHeight,
                      PixelRect viewport) {
  _drawCalls = 0;
  _target.Begin(framebufferWidth, framebufferHeight);
  // The scissor also limits glClear, so it has to be off for the black clear to reach the borders
  // around the picture.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // GL counts rows from the bottom.
  const auto x = static_cast<GLint>(viewport.x);
  // With a framebuffer 1080 high and a picture at y = 100 that is 900 high, the bottom edge lies
  // at 1080 - 100 - 900 = 80.
  const auto y = static_cast<GLint>(static_cast<float>(framebufferHeight) - viewport.y - viewport.height);
  const auto width = static_cast<GLsizei>(viewport.width);
  const auto height = static_cast<GLsizei>(viewport.height);
  glViewport(x, y, width, height);
  // glClear ignores the viewport; without the scissor the background colour would paint over the
  // black borders.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, width, height);
  const Engine::Color background = world.Camera().background;
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // A picture of no height would divide by zero, so it counts as square.
  const float aspect = viewport.height > 0.0f ? viewport.width / viewport.height : 1.0f;
  if (world.Sky()) DrawSky(*world.Sky(), world.Camera(), aspect);
  DrawWorld(world, aspect);
  DrawLabels(world, ui, viewport);
  DrawUi(ui, viewport, framebufferHeight);
  // Comes after both labels and UI, the two passes that fetch text textures.
  _text.EndFrame();
  // Copies between framebuffers obey the scissor too, and DrawUi may have left it narrowed to an
  // item's clip, so it is switched off before the target is resolved.
  glDisable(GL_SCISSOR_TEST);
  _target.End();
  glBindVertexArray(0);
}

// Packs the instances of all batches into one buffer, back to back in batch order. DrawWorld walks
// the batches in the same order and adds up the same sizes to find each start, so the two loops
// must stay in step.
void GlRenderer::UploadInstances(const DrawList& world) {
  const auto bytes = static_cast<GLsizeiptr>(world.InstanceCount() * sizeof(DrawInstance));
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  if (bytes > _instanceCapacity) {
    // Doubling leaves room for growth: 100 instances need 8000 bytes and reserve 16000, so the
    // size stays put until more than 200 are drawn. It never shrinks.
    _instanceCapacity = bytes * 2;
  }
  // Orphaning the buffer lets the driver keep drawing the previous frame from the old storage.
  glBufferData(GL_ARRAY_BUFFER, _instanceCapacity, nullptr, GL_STREAM_DRAW);
  GLintptr offset = 0;
  for (const DrawBatch& batch : world.Batches()) {
    const auto size = static_cast<GLsizeiptr>(batch.instances.size() * sizeof(DrawInstance));
    if (size > 0) glBufferSubData(GL_ARRAY_BUFFER, offset, size, batch.instances.data());
    offset += size;
  }
}

void GlRenderer::DrawSky(const SkyGradient& sky, const CameraView& camera, float aspect) {
  // With the depth test off nothing is written to the depth buffer either, so the sky cannot hide
  // the world drawn after it.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  _skyShader.Use();
  const auto axis = [&](const char* name, Engine::Vector3 local) {
    const Engine::Vector3 world = camera.rotation * local;
    glUniform3f(_skyShader.Uniform(name), world.x, world.y, world.z);
  };
  axis("uRight", Engine::Vector3::Right());
  axis("uUp", Engine::Vector3::Up());
  axis("uForward", Engine::Vector3::Forward());
  // Half the picture's height at distance 1 from the camera: a 60 degree field of view gives
  // tan(30°), about 0.577. Multiplying by the aspect gives the half width.
  const float halfHeight = std::tan(camera.verticalFieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
  glUniform2f(_skyShader.Uniform("uHalfView"), halfHeight * aspect, halfHeight);
  glUniform3f(_skyShader.Uniform("uTop"), sky.top.r, sky.top.g, sky.top.b);
  glUniform3f(_skyShader.Uniform("uBottom"), sky.bottom.r, sky.bottom.g, sky.bottom.b);
  glBindVertexArray(_quadArray);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  ++_drawCalls;
}

void GlRenderer::DrawWorld(const DrawList& world, float aspect) {
  // Leaves the GL state untouched when there is nothing to draw, so later passes set the depth
  // state they need themselves.
  if (world.InstanceCount() == 0) return;
  UploadInstances(world);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides of a triangle are drawn, so a plane is visible from below too; the fragment shader
  // turns the normal to match.
  glDisable(GL_CULL_FACE);
  _meshShader.Use();
  const Matrix viewProjection = world.Camera().ViewProjection(aspect);
  glUniformMatrix4fv(_meshShader.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
  const Engine::Vector3 light = TowardsLight(world.Camera());
  glUniform3f(_meshShader.Uniform("uTowardsLight"), light.x, light.y, light.z);
  const Engine::Vector3 eye = world.Camera().position;
  glUniform3f(_meshShader.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
  glUniform1f(_meshShader.Uniform("uAmbient"), Ambient);

  GLintptr offset = 0;
  for (const DrawBatch& batch : world.Batches()) {
    const auto count = static_cast<GLsizei>(batch.instances.size());
    if (count == 0) continue;
    // Transparent instances are tested against the depth of opaque ones but write none, so they do
    // not cut each other out. This relies on the list giving opaque batches first. Within a batch
    // they blend in list order, as nothing is sorted here.
    if (batch.transparent) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    } else {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
    const GpuMesh& mesh = _meshes[static_cast<std::size_t>(batch.mesh)];
    glBindVertexArray(mesh.vertexArray);
    // glVertexAttribPointer captures the buffer bound at the time of the call, so the instance
    // buffer must be bound before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (GLuint column = 0; column < 5; ++column) {
      // Columns are 16 bytes apart. After 10 instances in earlier batches the offset is 800, and
      // the colour, column 4, starts at 800 + 64 = 864.
      const auto start = static_cast<std::uintptr_t>(offset) + std::uintptr_t{column} * 4 * sizeof(float);
      // GL takes an offset into the bound buffer in the place of a pointer.
      glVertexAttribPointer(InstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, InstanceStride,
                            reinterpret_cast<const void*>(start));  // NOLINT(performance-no-int-to-ptr)
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
    ++_drawCalls;
    offset += static_cast<GLintptr>(count) * InstanceStride;
  }
  // glClear skips the depth buffer while the mask is off, so leaving it off after a transparent
  // batch would keep old depths into the next frame.
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawLabels(const DrawList& world, const UiDrawList& ui, PixelRect viewport) {
  // Cleared before the early return, so a frame without labels does not report those of the frame
  // before.
  _shownLabels.clear();
  if (world.Labels().empty()) return;
  const float aspect = viewport.height > 0.0f ? viewport.width / viewport.height : 1.0f;
  const CameraView& camera = world.Camera();
  const Matrix viewProjection = camera.ViewProjection(aspect);
  const Engine::Vector3 right = camera.rotation * Engine::Vector3::Right();
  const Engine::Vector3 up = camera.rotation * Engine::Vector3::Up();
  glEnable(GL_DEPTH_TEST);
  // Labels can be hidden by opaque geometry but write no depth; otherwise the empty pixels around
  // the glyphs would hide labels drawn later behind them.
  glDepthMask(GL_FALSE);
  const std::vector<WorldLabel>& labels = world.Labels();
  for (std::size_t index = 0; index < labels.size(); ++index) {
    const WorldLabel& label = labels[index];
    // Glyphs are rendered at a fixed size; the quad's size in metres comes from the label's height.
    const TextTextures::Texture& texture = _text.Get(label.text, 64);
    // No texture means nothing to show; skipping also keeps its height out of the division below.
    if (texture.id == 0) continue;
    const float height = label.height;
    // Keeps the texture's proportions: 256 by 64 pixels at a height of 0.5 m gives 2 m.
    const float width = height * static_cast<float>(texture.width) / static_cast<float>(texture.height);
    const Engine::Vector3 across = right * width;
    const Engine::Vector3 down = up * -height;
    // The top left corner, chosen so that the label's position is the centre of the quad.
    const Engine::Vector3 corner = label.position - across * 0.5f - down * 0.5f;
    const Engine::Vector2 topLeft = camera.ToScreen(corner, viewport.width, viewport.height);
    const Engine::Vector2 bottomRight = camera.ToScreen(corner + across + down, viewport.width, viewport.height);
    // Taking the minimum and the absolute difference keeps the size positive even if the camera is
    // rolled and the corners swap sides.
    const PixelRect shown{std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                          std::abs(bottomRight.x - topLeft.x), std::abs(bottomRight.y - topLeft.y)};
    // A label that meets screen text is dropped whole, outline included, and is left out of the
    // shown labels.
    if (ui.MeetsText(shown)) continue;
    _shownLabels.push_back({index, shown});
    const auto drawAt = [&](Engine::Vector3 at, Engine::Color color) {
      // The columns are across, down, zero and the corner, so quad corner (1, 1) lands at the
      // corner plus across plus down. The third may be zero because the quad's z is 0.
      const Matrix model{across.x, across.y, across.z, 0.0f, down.x, down.y, down.z, 0.0f,
                         0.0f,     0.0f,     0.0f,     0.0f, at.x,   at.y,   at.z,   1.0f};
      DrawQuad(CameraView::Multiply(viewProjection, model), color, 1.0f, 1.0f, 0.0f, texture.id);
    };
    // An outline costs 16 extra draws per label. A width of 0.1 m puts eight copies at 0.05 m and
    // eight at 0.1 m.
    if (label.outlineColor.a > 0.0f && label.outlineWidth > 0.0f) {
      // The glyphs in the outline's colour around the text, in eight directions and at half and full width, so
      // the outline has no gaps at the strokes' corners.
      for (const float reach : {0.5f, 1.0f}) {
        for (int direction = 0; direction < 8; ++direction) {
          const float angle = static_cast<float>(direction) * std::numbers::pi_v<float> / 4.0f;
          const Engine::Vector3 shift = (right * std::cos(angle) + up * std::sin(angle)) * (label.outlineWidth * reach);
          drawAt(corner + shift, label.outlineColor);
        }
      }
    }
    // Drawn last so that the text covers the outline copies, which lie in the same plane.
    drawAt(corner, label.color);
  }
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawUi(const UiDrawList& ui, PixelRect viewport, int framebufferHeight) {
  // Without a depth test the items stack in list order, later ones on top, and all of them over
  // the world.
  glDisable(GL_DEPTH_TEST);
  // The scissor keeps the picture's band; a masked item narrows it to its clip, which lies in the picture.
  const auto scissor = [&](const PixelRect& area) {
    glScissor(
        static_cast<GLint>(std::lround(viewport.x + area.x)),
        static_cast<GLint>(std::lround(static_cast<float>(framebufferHeight) - viewport.y - area.y - area.height)),
        static_cast<GLsizei>(std::lround(area.width)), static_cast<GLsizei>(std::lround(area.height)));
  };
  const PixelRect picture{0.0f, 0.0f, viewport.width, viewport.height};
  bool clipped = false;
  for (const UiItem& item : ui.Items()) {
    // The scissor is touched just for a clipped item or the first one after it; until then the one
    // set by Draw still holds. Overlapping with the picture keeps a clip from reaching the
    // borders.
    if (item.clip || clipped) scissor(item.clip ? PixelRect::Overlap(*item.clip, picture) : picture);
    // Updated before the skip for missing text below, so a skipped item's clip is still undone for
    // the next one.
    clipped = item.clip.has_value();
    PixelRect rect = item.rect;
    GLuint texture = item.sprite.empty() ? 0 : _sprites.Get(item.sprite);
    if (item.kind == UiItem::Kind::Text) {
      const TextTextures::Texture& text = _text.Get(item.text, static_cast<int>(std::lround(item.fontPixels)));
      if (text.id == 0) continue;
      texture = text.id;
      float textScale = item.textScale;
      // Text is made smaller but never larger: 300 pixels in a 200 pixel rectangle get a scale of
      // 2/3, which applies to the height as well.
      if (item.shrinkToFit && static_cast<float>(text.width) * textScale > rect.width) {
        textScale = rect.width / static_cast<float>(text.width);
      }
      const float textWidth = static_cast<float>(text.width) * textScale;
      const float textHeight = static_cast<float>(text.height) * textScale;
      // The alignments run upper left, upper centre, upper right, middle left, ... lower right.
      // Alignments run left to right, then top to bottom: three columns of three rows.
      const auto alignment = static_cast<int>(item.alignment);
      // An alignment of 5 gives column 2 and row 1: right, middle.
      const int column = alignment % 3;
      const int row = alignment / 3;
      // The column takes 0, half or all of the spare width: 40 pixels of text in a rectangle of
      // 100 shift by 0, 30 or 60.
      const float left = rect.x + (rect.width - textWidth) * 0.5f * static_cast<float>(column);
      const float top = rect.y + (rect.height - textHeight) * 0.5f * static_cast<float>(row);
      // Whole-pixel positions keep unscaled glyphs lined up with the pixel grid instead of
      // blurring through the linear filter.
      rect = {std::round(left), std::round(top), textWidth, textHeight};
    }
    // Unit quad to clip space: pixels from the picture's top left to [-1, 1] with y up. The items are laid out
    // in the picture already and glViewport places the picture in the window, so the band's offset is not
    // applied again here.
    const float sx = 2.0f * rect.width / viewport.width;
    // Negative because pixel rows grow downwards while clip space y grows upwards.
    const float sy = -2.0f * rect.height / viewport.height;
    // In a picture 800 wide, a rectangle at x = 200 with width 400 gets scale 1 and offset -0.5,
    // so it spans -0.5 to 0.5.
    const float tx = 2.0f * rect.x / viewport.width - 1.0f;
    const float ty = 1.0f - 2.0f * rect.y / viewport.height;
    const Matrix transform{sx, 0.0f, 0.0f, 0.0f, 0.0f, sy, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, tx, ty, 0.0f, 1.0f};
    DrawQuad(transform, item.color, rect.width, rect.height, item.cornerRadius, texture);
  }
}

// Sets its own blending, shader and texture, so calls may come in any order; depth test and depth
// mask remain the caller's choice. Width, height and corner radius matter for untextured quads
// alone.
void GlRenderer::DrawQuad(const Matrix& transform, Engine::Color color, float width, float height, float cornerRadius,
                          GLuint texture) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  _quadShader.Use();
  glUniformMatrix4fv(_quadShader.Uniform("uTransform"), 1, GL_FALSE, transform.data());
  glUniform4f(_quadShader.Uniform("uColor"), color.r, color.g, color.b, color.a);
  glUniform2f(_quadShader.Uniform("uSize"), width, height);
  glUniform1f(_quadShader.Uniform("uRadius"), cornerRadius);
  // Texture 0 selects the plain or rounded rectangle in the shader.
  glUniform1i(_quadShader.Uniform("uTextured"), texture != 0 ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(_quadShader.Uniform("uTexture"), 0);
  glBindVertexArray(_quadArray);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  ++_drawCalls;
}

}  // namespace App
