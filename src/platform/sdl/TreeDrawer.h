#pragma once
#include <SDL.h>

#include <memory>
#include <set>
#include <string>

#include "platform/Assets.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlImage.h"

namespace pelto::ui {
class GObject;
class GComponent;
class GGraph;
class GImage;
class GLoader;
class GProgressBar;
class GTextField;
class GTextInput;
}  // namespace pelto::ui

namespace pelto::platform::sdl {

// Draws a UI tree (normally GRoot) through a Painter: every shown object in
// draw order with its transform, alpha and grey state nested under its
// parents', clipped where a component clips its children.
class TreeDrawer {
 public:
  TreeDrawer(Painter& painter, FontLibrary& fonts) : painter_(painter), fonts_(fonts) {}

  // One whole frame of `root` on the painter's output.
  void DrawFrame(ui::GObject& root, const Letterbox& lb);
  // `obj` and what it holds, in the painter's current state.
  void Draw(ui::GObject& obj);

  SDL_Color background{24, 20, 32, 255};
  SDL_Color bars{0, 0, 0, 255};

 private:
  void DrawOwn(ui::GObject& obj);
  void DrawChildren(ui::GComponent& comp);
  void DrawGraph(ui::GGraph& g);
  void DrawImage(ui::GImage& img);
  void DrawLoader(ui::GLoader& loader);
  void DrawProgress(ui::GProgressBar& bar);
  void DrawText(ui::GTextField& text);
  void DrawCaret(ui::GTextInput& input, const SDL_FRect& drawn);
  FontList& FontsFor(const std::string& names);  // empty: the toolkit's default font
  std::shared_ptr<SdlImage> PictureOf(const std::shared_ptr<platform::Asset>& a);
  std::set<std::string> undecodable_;
  Painter& painter_;
  FontLibrary& fonts_;
};

}  // namespace pelto::platform::sdl
