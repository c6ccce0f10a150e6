#include "engine/render/gl/stream_buffer.h"

#include <optional>

#include <GLES3/gl3.h>

#include "engine/render/frame.h"
#include "engine/render/gl/fence.h"
#include "engine/render/gl/program.h"
#include "engine/render/painter.h"
#include "engine/render/view.h"
#include "tests/support/window_test.h"

namespace Engine::Gl {
namespace {

using testing::ElementsAreArray;

class StreamBufferTest : public Testing::WindowTest {
 protected:
  StreamBufferTest() : WindowTest({20, 20}) {}

  /// What the buffer holds at `offset`, as the device sees it.
  std::vector<int> Read(std::size_t offset, std::size_t count) {
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(int));
    const auto* mapped = static_cast<const int*>(
        glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), bytes, GL_MAP_READ_BIT));
    EXPECT_NE(mapped, nullptr);
    std::vector<int> values(mapped, mapped + count);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    return values;
  }

  std::size_t Write(const std::vector<int>& values) {
    return stream.Write(std::as_bytes(std::span(values)));
  }

  StreamBuffer stream{GL_ARRAY_BUFFER};
};

TEST_F(StreamBufferTest, WritesFollowEachOtherUntilARestartAndReuseTheStorage) {
  const std::vector first{1, 2, 3};
  const std::vector second{4, 5};
  const std::size_t at = Write(first);
  const std::size_t next = Write(second);
  EXPECT_EQ(next % 16, 0U);
  EXPECT_GE(next, at + sizeof(int) * first.size());
  EXPECT_THAT(Read(at, 3), ElementsAreArray(first));
  EXPECT_THAT(Read(next, 2), ElementsAreArray(second));

  const std::size_t capacity = stream.Capacity();
  for (int frame = 0; frame < 10; ++frame) {
    stream.Restart();
    EXPECT_EQ(Write(second), at);
    EXPECT_EQ(Write(first), next);
  }
  EXPECT_EQ(stream.Capacity(), capacity);
  EXPECT_THAT(Read(next, 3), ElementsAreArray(first));
}

TEST_F(StreamBufferTest, WhatDoesNotFitGoesToLargerStorage) {
  Write({7});
  const std::size_t capacity = stream.Capacity();
  std::vector<int> large(capacity / sizeof(int) + 1);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<int>(i);
  EXPECT_EQ(Write(large), 0U);
  EXPECT_GE(stream.Capacity(), 2 * capacity);
  EXPECT_THAT(Read(0, large.size()), ElementsAreArray(large));
  // The rest of the frame goes after it.
  EXPECT_GE(Write({8}), large.size() * sizeof(int));
}

/// Drawing that a software device is still at when the calls return, inside a query whose result
/// is there only once the device has done it. A wait that returned early would leave the result
/// missing; one that waits as it should makes the test pass on any device, however fast.
class FenceTest : public Testing::WindowTest {
 protected:
  FenceTest() : WindowTest({64, 64}) {
    program.Create();
    program.Link(R"(#version 300 es
      void main() {
        vec2 corner = vec2(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1);
        gl_Position = vec4(corner, 0, 1);
      })",
                 R"(#version 300 es
      precision highp float;
      uniform int steps;
      out vec4 color;
      void main() {
        float value = gl_FragCoord.x;
        for (int i = 0; i < steps; ++i) value = sin(value * 1.0001 + 0.5);
        color = vec4(value, 0, 0, 1);
      })");
    glGenQueries(1, &query);
  }
  ~FenceTest() override { glDeleteQueries(1, &query); }

  void DrawSlowly() {
    program.Use();
    GLint used = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &used);
    glUniform1i(glGetUniformLocation(static_cast<GLuint>(used), "steps"), 2000);
    glBeginQuery(GL_ANY_SAMPLES_PASSED, query);
    for (int i = 0; i < 20; ++i) glDrawArrays(GL_TRIANGLES, 0, 3);
    glEndQuery(GL_ANY_SAMPLES_PASSED);
  }

  /// Which buffer, and where in it.
  using Place = std::pair<GLint, std::size_t>;

  /// The same to both streams, which take it at the same place.
  static Place Write(FrameStreams& streams) {
    const std::vector values{1, 2, 3};
    const std::size_t at = streams.WriteVertices(std::as_bytes(std::span(values)));
    EXPECT_EQ(streams.WriteIndexes(std::as_bytes(std::span(values))), at);
    GLint buffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    return {buffer, at};
  }

  /// Asks without waiting.
  bool IsDrawn() {
    GLuint available = GL_FALSE;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT_AVAILABLE, &available);
    return available == GL_TRUE;
  }

  Program program;
  GLuint query = 0;
};

TEST_F(FenceTest, AWaitReturnsOnceTheDeviceHasPassedTheLatestPoint) {
  Fence fence;
  EXPECT_TRUE(fence.Wait()) << "None is placed";
  // A point before the drawing, which the next takes the place of.
  fence.Place();
  DrawSlowly();
  fence.Place();
  EXPECT_TRUE(fence.Wait());
  EXPECT_TRUE(IsDrawn());
  EXPECT_TRUE(fence.Wait()) << "Passed already";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FenceTest, AFramesStreamsAreWrittenOverOnlyOnceTheDeviceHasDrawnThem) {
  FrameStreams streams;
  const auto write = [&] { return Write(streams); };
  streams.BeginFrame();
  const Place first = write();
  EXPECT_EQ(first.second, 0U);
  DrawSlowly();
  EXPECT_TRUE(streams.EndFrame());
  const Place between = write();
  EXPECT_EQ(between.first, first.first);
  EXPECT_GT(between.second, first.second) << "Between frames, after the frame and not over it";

  // The next frame is worked out while the device may still draw the one before, and so not in
  // its buffer.
  streams.BeginFrame();
  const Place second = write();
  EXPECT_NE(second.first, first.first);
  EXPECT_TRUE(streams.HandOver());
  EXPECT_TRUE(IsDrawn()) << "The frame before, drawn before this one is handed over";
  EXPECT_TRUE(streams.EndFrame());

  // Drawn by then, the first frame's buffer is written again from its start.
  DrawSlowly();
  streams.BeginFrame();
  EXPECT_EQ(write(), first);
  EXPECT_TRUE(streams.EndFrame());
  EXPECT_TRUE(IsDrawn()) << "What was drawn between frames is waited for all the same";
  streams.BeginFrame();
  EXPECT_EQ(write(), second);
  EXPECT_TRUE(streams.EndFrame());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FenceTest, AFrameThatGaveUpWaitingGoesOnAfterWhatTheStreamsHold) {
  FrameStreams streams(std::chrono::nanoseconds(0));
  streams.BeginFrame();
  const Place first = Write(streams);
  glFinish();
  EXPECT_TRUE(streams.EndFrame());

  DrawSlowly();
  streams.BeginFrame();
  const Place second = Write(streams);
  EXPECT_NE(second.first, first.first);
  // A device that is done with the slow drawing at once leaves nothing to show.
  if (!streams.EndFrame()) {
    streams.BeginFrame();
    const Place third = Write(streams);
    EXPECT_EQ(third.first, second.first) << "Not in the first frame's buffer, which may be in use";
    EXPECT_GT(third.second, second.second);
    streams.EndFrame();
  }

  // Once a wait succeeds, both buffers are written from their start again.
  glFinish();
  std::vector<Place> places;
  for (int frame = 0; frame < 3; ++frame) {
    streams.BeginFrame();
    places.push_back(Write(streams));
    glFinish();
    EXPECT_TRUE(streams.EndFrame());
  }
  EXPECT_THAT(places, testing::Contains(Place(first.first, 0)));
  EXPECT_THAT(places, testing::Contains(Place(second.first, 0)));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FenceTest, AFrameGoesToTheDeviceOnlyOnceTheDeviceHasDrawnAllBeforeIt) {
  DrawSlowly();
  DrawFrame();
  EXPECT_TRUE(IsDrawn()) << "A frame with too little to hand over before its end";

  // A crowded frame hands its first part over while it is drawing.
  DrawSlowly();
  Painter::BeginFrame();
  {
    Painter painter(View::Overlay({64, 64}));
    const std::vector<Vertex> quads(4 * 6000, Vertex{.color = kWhite});
    painter.Quads(quads);
    painter.Flush();
    EXPECT_TRUE(IsDrawn());
  }
  Painter::EndFrame();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

class FenceContextTest : public Testing::EngineTest {
 protected:
  void Open() { window.emplace(WindowOptions{.size = Vector2Int(20, 20), .offscreen = true}); }

  std::optional<Window> window;
};

TEST_F(FenceContextTest, APointOfAContextThatIsGoneIsDropped) {
  Open();
  Fence fence;
  fence.Place();
  window.reset();
  Open();
  // Waiting on the old context's point would fail, as it is none of this context's.
  EXPECT_TRUE(fence.Wait());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  fence.Place();
  EXPECT_TRUE(fence.Wait());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace Engine::Gl
