#pragma once

// GLSL 3.30 core sources of the programs that draw widgets and developer panels. Each kind of
// widget quad has a program of its own: the software renderer runs both sides of any branch,
// so one program that chose between them per quad would pay for all of them on every pixel.
namespace desktop::shaders {

// Screen-space quads in window pixels (origin top-left), shared by every widget program.
extern const char* const kWidgetVertex;
// Untextured quads in their vertex colour: dimming layers, bars, flat panels.
extern const char* const kFlatFragment;
// A texture times the vertex colour: sprites, raw images, video, developer panels.
extern const char* const kImageFragment;
// Text from a signed-distance glyph atlas.
extern const char* const kTextFragment;
// Rounded rectangles with an outline, and the soft shadows under them, worked out per pixel.
extern const char* const kShapeFragment;

}  // namespace desktop::shaders
