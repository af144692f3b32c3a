#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/ui/Geom.h"

namespace pelto::ui {

class GObject;

// A gear makes one property of an object follow a controller of its parent:
// each page may have a value; pages without one use the default, which is the
// value the object had when the gear was set up.
class GearBase {
 public:
  explicit GearBase(std::string controllerName) : controller(std::move(controllerName)) {}
  virtual ~GearBase() = default;
  std::string controller;
  virtual void Apply(GObject& owner, int page) = 0;
  // Takes the owner's current value as the default.
  virtual void CaptureDefault(const GObject& owner) = 0;
};

// Shown exactly on the listed pages.
class GearDisplay : public GearBase {
 public:
  using GearBase::GearBase;
  std::set<int> pages;
  void Apply(GObject& owner, int page) override;
  void CaptureDefault(const GObject&) override {}
};

class GearXY : public GearBase {
 public:
  using GearBase::GearBase;
  std::map<int, Vec2> values;
  Vec2 defaultValue;
  void Apply(GObject& owner, int page) override;
  void CaptureDefault(const GObject& owner) override;
};

struct GearSizeValue {
  float width = 0, height = 0, scaleX = 1, scaleY = 1;
};

class GearSize : public GearBase {
 public:
  using GearBase::GearBase;
  std::map<int, GearSizeValue> values;
  GearSizeValue defaultValue;
  void Apply(GObject& owner, int page) override;
  void CaptureDefault(const GObject& owner) override;
};

struct GearLookValue {
  float alpha = 1, rotation = 0;
  bool grayed = false, touchable = true;
};

class GearLook : public GearBase {
 public:
  using GearBase::GearBase;
  std::map<int, GearLookValue> values;
  GearLookValue defaultValue;
  void Apply(GObject& owner, int page) override;
  void CaptureDefault(const GObject& owner) override;
};

class GearText : public GearBase {
 public:
  using GearBase::GearBase;
  std::map<int, std::string> values;
  std::string defaultValue;
  void Apply(GObject& owner, int page) override;
  void CaptureDefault(const GObject& owner) override;
};

class GearIcon : public GearBase {
 public:
  using GearBase::GearBase;
  std::map<int, std::string> values;
  std::string defaultValue;
  void Apply(GObject& owner, int page) override;
  void CaptureDefault(const GObject& owner) override;
};

// A text's colour or a picture's tint by page.
class GearColor : public GearBase {
 public:
  using GearBase::GearBase;
  std::map<int, Color> values;
  Color defaultValue;
  void Apply(GObject& owner, int page) override;
  void CaptureDefault(const GObject& owner) override;
};

}  // namespace pelto::ui
