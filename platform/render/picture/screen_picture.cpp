/*
 * Draws a simplified picture of the current scene with Cairo into memory and encodes it as PNG.
 * Draw paints three layers in a fixed order, each over the last: the backdrop, the scene's
 * renderers as flat-shaded faces, and the screen canvases. There is no depth buffer, so order
 * alone decides what covers what, within a layer as well. The layers work in screen pixels with y
 * up, and a shared Mapping turns these into picture pixels with y down. Cairo's current path, font
 * and clip are state shared by the helpers, so each must leave them fit for the next.
 */
#include "platform/render/picture/screen_picture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/ar/ar_engine.h"
#include "platform/device/screen.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/render/camera_projection.h"
#include "platform/render/renderer.h"
#include "platform/texture/raw_image.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/mesh_filter.h"

namespace engine::render {
namespace {

// Objects nearer to the camera than this are not drawn (they would cover the screen).
constexpr float kNearDepth = 0.01f;
// Where the light of the flat shading comes from (world space, towards the light).
const Vector3 kLightDirection = Vector3(0.3f, 0.8f, -0.5f).normalized();
// A renderer without a colour of its own is drawn in this grey.
constexpr Color kDefaultSurface{0.7f, 0.7f, 0.7f, 1.f};
// The sprite name on an image never grows beyond this many pixels.
constexpr double kMaxLabelSize = 28.0;

struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;

// The surface draws straight into the image's own pixels without copying them, so the image must
// outlive it and keep its buffer. RGB24 uses four bytes per pixel and stores no alpha.
SurfacePtr SurfaceOf(ScreenImage& image) {
  return SurfacePtr(cairo_image_surface_create_for_data(image.data(), CAIRO_FORMAT_RGB24, image.width(),
                                                        image.height(), image.stride()));
}

float Clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

void SetColor(cairo_t* cr, Color c, float alpha) {
  cairo_set_source_rgba(cr, Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(alpha));
}

// Screen pixels (y up, at the screen's size) to picture pixels (y down, at its size).
struct Mapping {
  double sx = 1, sy = 1, height = 0;
  void Point(Vector2 screen, double& x, double& y) const {
    x = screen.x * sx;
    y = height - screen.y * sy;
  }
};

// ---- 1. the camera picture ----

void DrawBackdrop(cairo_t* cr) {
  Color fill = Color::black();
  if (MeshRenderer* feed = ar::ArEngine::videoBackground();
      feed && feed->isActiveAndEnabled() && feed->sharedMaterial()) {
    const Material& m = *feed->sharedMaterial();
    // A missing tint must count as white: GetColor would give transparent black and turn the feed
    // black. A missing added colour needs no such care, as its alpha of 0 adds nothing.
    Color tint = m.HasProperty(ar::ArEngine::COLOR_PROPERTY) ? m.GetColor(ar::ArEngine::COLOR_PROPERTY) : Color::white();
    Color add = m.GetColor(ar::ArEngine::ADD_COLOR_PROPERTY);
    const Color base = ScreenPicture::CAMERA_FEED;
    // The sum can exceed 1 on a channel; SetColor clamps it when the colour is used.
    fill = {base.r * tint.r + add.r * add.a, base.g * tint.g + add.g * add.a, base.b * tint.b + add.b * add.a, 1.f};
  } else if (Camera* camera = Camera::main()) {
    fill = camera->backgroundColor();
  }
  SetColor(cr, fill, 1.f);
  cairo_paint(cr);
}

// ---- 2. the renderers ----

struct Face {
  std::vector<Vector2> points;  // screen pixels
  float depth = 0;
  Color color;
};

Color SurfaceColor(const Renderer& renderer) {
  const auto& material = renderer.sharedMaterial();
  if (!material) return kDefaultSurface;
  if (material->HasProperty("_BaseColor")) return material->GetColor("_BaseColor");
  if (material->HasProperty("_Color")) return material->GetColor("_Color");
  return kDefaultSurface;
}

Color Shaded(Color c, Vector3 normal) {
  // Brightness runs from 0.45 for a face turned away from the light to 1 for one facing it
  // squarely; a dot product of 0.5 gives 0.725. The normal must have unit length for this range to
  // hold.
  float light = 0.45f + 0.55f * std::max(0.f, Vector3::Dot(normal, kLightDirection));
  return {c.r * light, c.g * light, c.b * light, 1.f};
}

// A face of world points, when all of it lies in front of the camera.
bool Project(const Camera& camera, const std::vector<Vector3>& world, Face& face) {
  face.points.clear();
  float depth = 0;
  for (const Vector3& p : world) {
    Vector3 s = WorldToScreenPoint(camera, p);
    // One point too near or behind the camera drops the whole face, since faces are not clipped. A
    // floor reaching behind the camera is therefore missing unless its triangles are small enough
    // for some to lie wholly in front.
    if (s.z <= kNearDepth) return false;
    face.points.push_back({s.x, s.y});
    depth += s.z;
  }
  // The mean depth of the corners stands for the whole face in the later sort. The division needs
  // at least one point; the callers pass three or four.
  face.depth = depth / static_cast<float>(world.size());
  return true;
}

void AddMeshFaces(const Camera& camera, const Renderer& renderer, const engine::Mesh& mesh, std::vector<Face>& faces) {
  const Transform* t = renderer.transform();
  const auto& v = mesh.vertices();
  const auto& tri = mesh.triangles();
  Color color = SurfaceColor(renderer);
  // Each three indices make one triangle, and an incomplete group at the end is ignored: 7 indices
  // give two triangles.
  for (size_t i = 0; i + 2 < tri.size(); i += 3) {
    std::vector<Vector3> world = {t->TransformPoint(v[static_cast<size_t>(tri[i])]),
                                  t->TransformPoint(v[static_cast<size_t>(tri[i + 1])]),
                                  t->TransformPoint(v[static_cast<size_t>(tri[i + 2])])};
    Face face;
    if (!Project(camera, world, face)) continue;
    Vector3 normal = Vector3::Cross(world[1] - world[0], world[2] - world[0]).normalized();
    // Triangles are drawn from both sides, whatever their winding. The normal is turned towards
    // the camera so that the light falls on the side that is seen.
    face.color = Shaded(color, Vector3::Dot(normal, camera.transform()->position() - world[0]) >= 0 ? normal : -normal);
    faces.push_back(std::move(face));
  }
}

void AddBoxFaces(const Camera& camera, const Renderer& renderer, std::vector<Face>& faces) {
  const Transform* t = renderer.transform();
  const Bounds& b = renderer.localBounds();
  Vector3 lo = b.min(), hi = b.max();
  // The bits of a corner's number choose the high or low end of x, y and z: corner 5 is high x,
  // low y, high z. Neighbours in each side's list differ in one bit, 0-2-6-4 for low x, so the
  // outline follows the edges and does not cross itself.
  auto corner = [&](int i) {
    return t->TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
  };
  Vector3 c[8];
  for (int i = 0; i < 8; ++i) c[i] = corner(i);
  // The six sides, each as four corners going round.
  static constexpr int kSides[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  Vector3 centre = t->TransformPoint(b.center);
  Vector3 eye = camera.transform()->position();
  Color color = SurfaceColor(renderer);
  for (const auto& side : kSides) {
    std::vector<Vector3> world = {c[side[0]], c[side[1]], c[side[2]], c[side[3]]};
    Vector3 middle = (world[0] + world[1] + world[2] + world[3]) * 0.25f;
    // Pointing from the box's centre to the side's middle gives an outward direction without
    // relying on the corner order, so a mirroring scale does not turn it inwards. Sides facing
    // away from the camera are then skipped.
    Vector3 normal = (middle - centre).normalized();
    // A flat box (no depth on an axis) still shows its face to the camera.
    if (normal.sqrMagnitude() > 0 && Vector3::Dot(normal, eye - middle) < 0) continue;
    Face face;
    if (!Project(camera, world, face)) continue;
    face.color = Shaded(color, normal);
    faces.push_back(std::move(face));
  }
}

void DrawRenderers(cairo_t* cr, const Mapping& map) {
  Camera* camera = Camera::main();
  if (!camera) return;
  MeshRenderer* feed = ar::ArEngine::videoBackground();
  std::vector<Face> faces;
  for (Renderer* renderer : GameObject::FindObjectsOfType<Renderer>()) {
    // The camera feed's renderer is left out because DrawBackdrop has already painted it over the
    // whole picture.
    if (!renderer->isActiveAndEnabled() || renderer == feed) continue;
    auto* filter = renderer->GetComponent<MeshFilter>();
    if (filter && filter->mesh() && !filter->mesh()->triangles().empty())
      AddMeshFaces(*camera, *renderer, *filter->mesh(), faces);
    else
      AddBoxFaces(*camera, *renderer, faces);
  }
  // Far faces are painted first so that near ones cover them: depths 5, 2, 9 are drawn as 9, 5, 2.
  // Faces of equal depth keep the order in which they were added.
  std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
  for (const Face& face : faces) {
    double x, y;
    for (size_t i = 0; i < face.points.size(); ++i) {
      map.Point(face.points[i], x, y);
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SetColor(cr, face.color, 1.f);
    cairo_fill(cr);
  }
}

// ---- 3. the interface ----

struct Box {
  double x0, y0, x1, y1;  // picture pixels, y down
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
};

// The graphic's corners as a path; gives its box on the picture.
Box PathOf(cairo_t* cr, const ui::RectTransform& rect, const Mapping& map) {
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  // Starts inside out, so the first corner sets all four edges. For a rotated rect the result is
  // the upright box around it, while the path keeps the true corners.
  Box box{1e30, 1e30, -1e30, -1e30};
  for (int i = 0; i < 4; ++i) {
    double x, y;
    map.Point({corners[i].x, corners[i].y}, x, y);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
  }
  // The path is left in the context on purpose: the caller either fills it or discards it.
  cairo_close_path(cr);
  return box;
}

double Luminance(Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// Lines of `text` no wider than `width` at the current font (words longer than the width
// stand alone on their line).
std::vector<std::string> Wrap(cairo_t* cr, const std::string& text, double width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Start may equal the size, so a text ending in a line break yields a last empty line and an
  // empty text yields one empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string line;
    size_t pos = 0;
    while (pos < paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      std::string word = paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
      pos = space == std::string::npos ? paragraph.size() : space + 1;
      std::string candidate = line.empty() ? word : line + " " + word;
      cairo_text_extents_t ext;
      cairo_text_extents(cr, candidate.c_str(), &ext);
      // A word is moved down only when the line already holds something; an overlong word would
      // otherwise never be placed. If "one two" fits and "one two three" does not, the lines are
      // "one two" and "three".
      if (!line.empty() && ext.x_advance > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Lines of text in `color`, with a thin outline of the opposite brightness so that they
// read on any background (a white label on a white button, say).
void DrawLines(cairo_t* cr, const std::vector<std::string>& lines, const Box& box, double size, int column, int row,
               Color color, float alpha) {
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  double lineHeight = font.height > 0 ? font.height : size;
  double total = lineHeight * static_cast<double>(lines.size());
  // Rows are 0 top, 1 middle, 2 bottom, and columns likewise from left to right. Two lines of 20
  // in a box 100 high start 30 below its top when centred. Text taller than the box runs over its
  // edges.
  double top = row == 0 ? box.y0 : (row == 1 ? box.y0 + (box.height() - total) / 2 : box.y1 - total);
  for (size_t i = 0; i < lines.size(); ++i) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, lines[i].c_str(), &ext);
    double left = column == 0 ? box.x0 : (column == 1 ? box.x0 + (box.width() - ext.x_advance) / 2 : box.x1 - ext.x_advance);
    // Cairo places text by its baseline, so the ascent is added to the top of the line.
    cairo_move_to(cr, left, top + font.ascent + lineHeight * static_cast<double>(i));
    cairo_text_path(cr, lines[i].c_str());
    SetColor(cr, Luminance(color) > 0.5 ? Color::black() : Color::white(), alpha * 0.7f);
    cairo_set_line_width(cr, std::max(1.0, size / 14.0));
    // The outline is stroked first and the path kept, so the fill then covers the inner half of
    // the stroke and the letters keep their full weight.
    cairo_stroke_preserve(cr);
    SetColor(cr, color, alpha);
    cairo_fill(cr);
  }
}

// Screen pixels per canvas unit at the graphic (its canvas's scale, with any scaling below).
double PixelsPerUnit(const ui::RectTransform& rect, const Mapping& map) {
  Vector3 scale = rect.lossyScale();
  // A mirrored graphic has a negative scale, but a font size must stay positive. A font size of 40
  // at scale 1.5 in a picture of half the screen's height gives 40 * 1.5 * 0.5 = 30 pixels.
  return std::fabs(scale.y) * map.sy;
}

void DrawText(cairo_t* cr, const ui::Text& text, const ui::RectTransform& rect, const Box& box, float alpha,
              const Mapping& map) {
  if (text.text().empty()) return;
  double size = text.fontSize() * PixelsPerUnit(rect, map);
  if (size < 1) return;
  cairo_select_font_face(cr, ScreenPicture::FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  int a = static_cast<int>(text.alignment());
  // The alignment's number is read as row * 3 + column: 5 gives column 2 and row 1, the right edge
  // at middle height.
  DrawLines(cr, Wrap(cr, text.text(), std::max(1.0, box.width())), box, size, a % 3, a / 3, text.color(), alpha);
}

void DrawSpriteName(cairo_t* cr, const std::string& sprite, Color fill, const Box& box, float alpha) {
  // A box 50 high gets a label of 15 pixels, one 200 high is held at 28, and below about 13 pixels
  // of height there is no label.
  double size = std::min(kMaxLabelSize, box.height() * 0.3);
  if (size < 4 || box.width() < 8) return;
  // The clip cuts a long name at the image's edges. It must be undone by the restore, or whatever
  // is drawn next would be cut to this box too.
  cairo_save(cr);
  cairo_rectangle(cr, box.x0, box.y0, box.width(), box.height());
  cairo_clip(cr);
  cairo_select_font_face(cr, ScreenPicture::FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  DrawLines(cr, {sprite}, box, size, 1, 1, Luminance(fill) > 0.5 ? Color::black() : Color::white(), alpha * 0.8f);
  cairo_restore(cr);
}

void DrawGraphic(cairo_t* cr, const ui::Graphic& graphic, float groupAlpha, const Mapping& map) {
  auto* rect = dynamic_cast<const ui::RectTransform*>(graphic.transform());
  if (!rect) return;
  float alpha = graphic.color().a * groupAlpha;
  if (alpha <= 0.f) return;
  if (auto* text = dynamic_cast<const ui::Text*>(&graphic)) {
    cairo_new_path(cr);
    Box box = PathOf(cr, *rect, map);
    // Only the box is wanted for a text. If its outline stayed in the path, it would be stroked
    // and filled along with the first line's letters.
    cairo_new_path(cr);
    DrawText(cr, *text, *rect, box, alpha, map);
    return;
  }
  Box box = PathOf(cr, *rect, map);
  SetColor(cr, graphic.color(), alpha);
  cairo_fill(cr);
  if (auto* image = dynamic_cast<const ui::Image*>(&graphic); image && !image->sprite().empty())
    DrawSpriteName(cr, image->sprite(), graphic.color(), box, alpha);
}

void DrawTree(cairo_t* cr, const GameObject* o, const Mapping& map) {
  // An inactive object hides everything below it. Its own flag is enough, as the walk starts at an
  // active canvas and passes through active parents only.
  if (!o->activeSelf()) return;
  if (const auto* graphics = ui::Graphic::EnabledOn(o)) {
    float groupAlpha = ui::CanvasGroup::EffectiveAlpha(o);
    for (const ui::Graphic* g : *graphics) DrawGraphic(cr, *g, groupAlpha, map);
  }
  // Children come after the object's own graphics and in their order, so a child covers its parent
  // and a later sibling an earlier one.
  for (const auto& child : o->children()) DrawTree(cr, child.get(), map);
}

void DrawInterface(cairo_t* cr, const Mapping& map) {
  std::vector<ui::Canvas*> roots;
  for (ui::Canvas* canvas : GameObject::FindObjectsOfType<ui::Canvas>())
    if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->renderMode() != ui::RenderMode::WorldSpace)
      roots.push_back(canvas);
  // Canvases with a higher sorting order are drawn later and so lie on top; equal ones keep the
  // order in which they were found.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  for (ui::Canvas* canvas : roots) DrawTree(cr, canvas->gameObject(), map);
}

}  // namespace

ScreenImage::ScreenImage(int width, int height) {
  // Refused before anything is allocated, so the stride and buffer size are computed only from
  // sides between 1 and MAX_SIDE.
  if (width <= 0 || height <= 0 || width > ScreenPicture::MAX_SIDE || height > ScreenPicture::MAX_SIDE)
    throw std::invalid_argument("a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                                " pixels cannot be drawn");
  _width = width;
  _height = height;
  _stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  _data.assign(static_cast<size_t>(_stride) * static_cast<size_t>(height), 0);
}

Color32 ScreenImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 255};
  // Here y counts up from the bottom while rows are stored from the top: in a picture 10 high, y =
  // 0 reads row 9.
  const auto* row = _data.data() + static_cast<size_t>(_height - 1 - y) * static_cast<size_t>(_stride);
  std::uint32_t word;
  // Cairo keeps a pixel as a 32-bit word in the machine's byte order. Copying it whole and
  // shifting gives the right channels on any machine: 0x00336699 is red 0x33, green 0x66, blue
  // 0x99.
  std::copy_n(row + static_cast<size_t>(x) * 4, 4, reinterpret_cast<std::uint8_t*>(&word));
  return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word),
          255};
}

std::string ScreenImage::EncodeToPNG() const {
  if (empty()) return {};
  auto& self = const_cast<ScreenImage&>(*this);  // Cairo only reads the pixels here.
  SurfacePtr surface = SurfaceOf(self);
  std::string out;
  // Cairo hands over the PNG in pieces, which are appended to the string passed as closure.
  auto write = [](void* closure, const unsigned char* bytes, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface.get(), write, &out) != CAIRO_STATUS_SUCCESS) return {};
  return out;
}

ScreenImage ScreenPicture::Draw() {
  int w = device::Screen::width(), h = device::Screen::height();
  // A screen without a size gives an empty image here, where the other overload would throw from
  // the image's constructor.
  if (w <= 0 || h <= 0) return {};
  return Draw(w, h);
}

ScreenImage ScreenPicture::Draw(int width, int height) {
  ScreenImage image(width, height);
  SurfacePtr surface = SurfaceOf(image);
  CairoPtr cr(cairo_create(surface.get()));
  Mapping map;
  // At least 1, so the factors below never divide by zero. The two axes scale separately, so a
  // picture of another shape than the screen is stretched.
  float sw = static_cast<float>(std::max(1, device::Screen::width()));
  float sh = static_cast<float>(std::max(1, device::Screen::height()));
  map.sx = width / sw;
  map.sy = height / sh;
  map.height = height;
  DrawBackdrop(cr.get());
  DrawRenderers(cr.get(), map);
  DrawInterface(cr.get(), map);
  // Makes sure all pending drawing has reached the image's pixels before they are handed out.
  cairo_surface_flush(surface.get());
  return image;
}

bool ScreenPicture::WritePNG(const std::filesystem::path& path) {
  ScreenImage image = Draw();
  if (image.empty()) {
    Debug::LogError("The screen has no size: no picture of it is written to " + path.string());
    return false;
  }
  try {
    files::WriteAllBytesAtomic(path, image.EncodeToPNG());
  } catch (const std::exception& e) {
    Debug::LogError("The picture of the screen cannot be written to " + path.string() + ": " + e.what());
    return false;
  }
  return true;
}

}  // namespace engine::render
