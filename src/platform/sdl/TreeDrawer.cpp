/*
 * Bridges the toolkit's drawing calls to the painter. DrawFrame opens the painter's frame, lets
 * the walk call back into this canvas for each thing to draw, then closes it. On the way, colours,
 * points and alignments are converted to the painter's types, font lists are looked up and picture
 * assets are turned into decoded images.
 */
#include "platform/sdl/TreeDrawer.h"

#include "platform/PictureCache.h"
#include "platform/sdl/SdlImage.h"
#include "platform/ui/UIConfig.h"

namespace pelto::platform::sdl {

TreeDrawer::TreeDrawer(Painter& painter, FontLibrary& fonts) : painter_(painter), fonts_(fonts), walk_(*this) {
  // Headless, pictures are loaded without a decoder: decoded on first draw.
  if (!platform::PictureCache::Inst().HasDecoder()) SdlImage::InstallDecoder(0);
}

std::shared_ptr<SdlImage> TreeDrawer::PictureOf(const std::shared_ptr<platform::Asset>& a) {
  if (!a || a->kind != platform::Asset::Kind::Texture) return nullptr;
  // The cast is unchecked, so it relies on the installed decoder producing SdlImage objects.
  return std::static_pointer_cast<SdlImage>(platform::PictureCache::Inst().Pixels(a, deadline_));
}

FontList& TreeDrawer::FontsFor(const std::string& names) {
  // The default is read at each call, so a changed setting applies from the next text drawn.
  return fonts_.Get(names.empty() ? ui::UIConfig::Inst().defaultFont : names);
}

void TreeDrawer::DrawFrame(ui::GObject& root, const Letterbox& lb) {
  painter_.BeginFrame(lb, background, bars);
  Draw(root);
  painter_.EndFrame();
}

const std::vector<SDL_FPoint>& TreeDrawer::ToPoints(const std::vector<ui::Vec2>& pts) {
  // The buffer keeps its capacity between polygons; the returned reference holds the points only
  // until the next call overwrites them.
  points_.resize(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) points_[i] = {pts[i].x, pts[i].y};
  return points_;
}

void TreeDrawer::FillConvex(const std::vector<ui::Vec2>& pts, ui::Color color) {
  painter_.FillConvex(ToPoints(pts), ToSdl(color));
}

void TreeDrawer::StrokeClosed(const std::vector<ui::Vec2>& pts, float width, ui::Color color) {
  painter_.StrokeClosed(ToPoints(pts), width, ToSdl(color));
}

ui::Rect TreeDrawer::DrawText(const std::string& fonts, const std::vector<ui::TextSpan>& spans,
                              const ui::TextStyle& style, float x, float y, float w, float h, ui::TextVAlign valign,
                              bool shrink) {
  const Painter::VAlign v = valign == ui::TextVAlign::Middle   ? Painter::VAlign::Middle
                            : valign == ui::TextVAlign::Bottom ? Painter::VAlign::Bottom
                                                               : Painter::VAlign::Top;
  SDL_FRect r = painter_.DrawText(FontsFor(fonts), spans, style, x, y, w, h, v, shrink);
  return {r.x, r.y, r.w, r.h};
}

}  // namespace pelto::platform::sdl
