/*
 * Turns a package's JSON component descriptions into live objects. Build() makes one component and
 * uses BuildChild() for its children; a child of type component goes through MakeNested(), which
 * calls Build() again one level deeper. CheckAll() runs the same code with validating_ set, so
 * mistakes in the data surface without bound classes being made or OnConstruct() being called.
 * building_ counts the components whose children are being built and breaks loops. Within a
 * component the order is controllers, children, transitions, because later parts look up earlier
 * ones by name.
 */
#include "platform/ui/PackageBuilder.h"

#include "platform/Errors.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GLabel.h"
#include "platform/ui/GList.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextInput.h"
#include "platform/ui/Gear.h"
#include "platform/ui/LogOnce.h"
#include "platform/ui/PackageReader.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIObjectFactory.h"
#include "platform/ui/UIPackage.h"

namespace pelto::ui {

using nlohmann::json;

namespace {
constexpr int kMaxDepth = 16;  // nested components deeper than this are a loop

const std::map<std::string, AlignType> kAlign = {{"left", AlignType::Left},
                                                 {"center", AlignType::Center},
                                                 {"right", AlignType::Right}};
const std::map<std::string, VertAlignType> kVAlign = {{"top", VertAlignType::Top},
                                                      {"middle", VertAlignType::Middle},
                                                      {"bottom", VertAlignType::Bottom}};

}  // namespace

// Builds every component once and throws the results away; only the errors matter. The flag is
// cleared on both ways out, because a builder left in validating mode would go on making
// incomplete objects.
void PackageBuilder::CheckAll() {
  validating_ = true;
  try {
    for (auto& [name, v] : components_.items()) Build(name, 0);
  } catch (...) {
    validating_ = false;
    throw;
  }
  validating_ = false;
}

// The name must be a key of components_, as nothing here reports a missing one. For nested
// components of this package, the validating build refuses unknown names in MakeNested().
std::shared_ptr<GObject> PackageBuilder::Build(const std::string& name, int depth) {
  const json& j = components_[name];
  PackageReader r(pkg_.File(), "component \"" + name + "\"", j);
  static const std::map<std::string, int> kKinds = {{"component", 0}, {"button", 1}, {"label", 2}};
  int kind = r.Enum("type", 0, kKinds);
  std::string url = UIPackage::GetItemURL(pkg_.Name(), name);

  std::shared_ptr<GComponent> comp;
  if (!validating_) {
    // A class bound to this url takes precedence over the built-in ones. If it does not fit the
    // declared type it is kept and a line is logged; the casts further down then skip the button
    // or label settings.
    if (auto* ext = UIObjectFactory::FindExtension(url)) comp = (*ext)();
    if (comp && kind == 1 && !dynamic_cast<GButton*>(comp.get()))
      LogErrorOnce("UI: the class bound to " + url + " is not a button; it is built without button behaviour");
    if (comp && kind == 2 && !dynamic_cast<GLabel*>(comp.get()))
      LogErrorOnce("UI: the class bound to " + url + " is not a label; it is built without title and icon");
  }
  // These fallbacks also serve a validating build, where comp is still null, and a bound factory
  // that returned null.
  if (!comp && kind == 1) comp = std::make_shared<GButton>();
  if (!comp && kind == 2) comp = std::make_shared<GLabel>();
  if (!comp) comp = std::make_shared<GComponent>();
  comp->packageName_ = pkg_.Name();
  comp->resourceName_ = name;
  comp->name = name;
  Vec2 size = r.Pair("size", {0, 0});
  comp->SetSize(size.x, size.y);
  Vec2 pivot = r.Pair("pivot", {0, 0});
  comp->SetPivot(pivot.x, pivot.y, r.Bool("anchor", false));
  comp->SetOpaque(r.Bool("opaque", true));
  comp->SetClipChildren(r.Bool("clip", false));

  if (r.Has("controllers")) {
    if (!j["controllers"].is_array()) r.Fail("controllers", "must be a list");
    for (auto& cj : j["controllers"]) {
      PackageReader cr = r.Sub(cj, r.Where() + " controller");
      std::string cname = cr.ReqStr("name");
      std::vector<std::string> pages;
      // A count makes pages named by their index: 3 gives "0", "1" and "2". A count of 0 or less
      // gives none and is refused by the empty check below.
      if (cj.contains("pages") && cj["pages"].is_number_integer()) {
        for (int i = 0; i < cj["pages"].get<int>(); ++i) pages.push_back(std::to_string(i));
      } else if (cj.contains("pages") && cj["pages"].is_array()) {
        for (auto& p : cj["pages"]) {
          if (!p.is_string()) cr.Fail("pages", "must be page names or a page count");
          pages.push_back(p.get<std::string>());
        }
      } else {
        cr.Fail("pages", "must be page names or a page count");
      }
      if (pages.empty()) cr.Fail("pages", "controller \"" + cname + "\" needs at least one page");
      auto c = std::make_unique<Controller>(cname, pages);
      int sel = cr.Int("selected", 0);
      // Checked before the controller is handed over, so it starts on a page that exists: with 3
      // pages only 0 to 2 pass.
      if (sel < 0 || sel >= static_cast<int>(pages.size())) cr.Fail("selected", "is not a page");
      c->SetSelectedIndex(sel);
      comp->AddController(std::move(c));
    }
  }

  // Marks the component as under construction while its children are made. If A holds B and B
  // holds A, the inner A finds a count of 1 in MakeNested() and becomes an empty component instead
  // of recursing.
  ++building_[name];
  struct Guard {
    std::map<std::string, int>& m;
    std::string n;
    // Done in a destructor so the count also drops when a child throws; otherwise later builds
    // would take this component for a loop.
    ~Guard() { --m[n]; }
  } guard{building_, name};
  if (r.Has("children")) {
    if (!j["children"].is_array()) r.Fail("children", "must be a list");
    int i = 0;
    for (auto& cj : j["children"]) {
      // Children have no reliable name yet, so errors give their position, counted from 0.
      PackageReader cr = r.Sub(cj, r.Where() + " child " + std::to_string(i++));
      // The child is finished, gears included, before it gets a parent. That is why the owner is
      // passed along: its controllers cannot be found through the child's parent here.
      auto child = BuildChild(*comp, cr, depth);
      comp->AddChild(child);
    }
  }
  if (r.Has("transitions")) {
    if (!j["transitions"].is_array()) r.Fail("transitions", "must be a list");
    // Comes after the children, since ReadTransition() refuses a target that is not yet in the
    // component.
    for (auto& tj : j["transitions"]) comp->AddTransition(ReadTransition(*comp, r.Sub(tj, r.Where() + " transition")));
  }
  if (kind == 1 && r.Has("button")) {
    PackageReader br = r.Sub(j["button"], r.Where() + " button");
    // Fails for a bound class that is not a button; its "button" block is then left unread.
    if (auto* b = dynamic_cast<GButton*>(comp.get())) {
      static const std::map<std::string, ButtonMode> kModes = {{"common", ButtonMode::Common},
                                                               {"check", ButtonMode::Check},
                                                               {"radio", ButtonMode::Radio}};
      b->SetMode(br.Enum("mode", ButtonMode::Common, kModes));
      // Loaders resolve urls only once the package is registered, not while checking it.
      std::string title = br.Text("title"), icon = br.Str("icon");
      if (!validating_) {
        b->SetTitle(title);
        b->SetIcon(icon);
      }
      b->SetSound(br.Str("sound"));
      b->SetSoundVolumeScale(br.Num("volume", 1));
    }
  }
  if (kind == 2 && r.Has("label")) {
    PackageReader lr = r.Sub(j["label"], r.Where() + " label");
    // Read before the validating test, so that the check covers these entries even though they are
    // not applied.
    std::string title = lr.Text("title"), icon = lr.Str("icon");
    auto* l = dynamic_cast<GLabel*>(comp.get());
    if (l && !validating_) {
      l->SetTitle(title);
      l->SetIcon(icon);
    }
  }
  // Runs in a validating build too, so an override has to cope with a component whose pictures and
  // nested content are absent.
  comp->SetupFromPackage();
  // A validating build only checks names: gears would load pictures (and log
  // them missing) before the package is even registered.
  if (validating_) return comp;
  // Gears take effect before OnConstruct(), so that hook sees the object as its selected pages
  // define it.
  comp->ApplyAllControllers();
  comp->OnConstruct();
  return comp;
}

// Makes the object for a "component" child. A validating build returns an empty one of the
// declared kind without recursing: CheckAll() visits each component of this package by itself, so
// going deeper would repeat work and could loop. A real build logs a loop or an unknown component
// of another package and carries on with an empty component.
std::shared_ptr<GObject> PackageBuilder::MakeNested(const PackageReader& r, int depth) {
  std::string src = r.ReqStr("src");
  std::string pkgName = r.Str("pkg", pkg_.Name());
  if (validating_) {
    // Other packages may load later; only this package's names are checked now.
    if (pkgName == pkg_.Name() && !components_.contains(src))
      r.Fail("src", "no component \"" + src + "\" in this package");
    // The kind matters even for an empty object, as BuildChild() reads "selected" only when it
    // gets a GButton. Indexing is possible here because the test above has refused unknown names.
    std::string kind = pkgName == pkg_.Name() ? components_[src].value("type", "") : "";
    if (kind == "button") return std::make_shared<GButton>();
    if (kind == "label") return std::make_shared<GLabel>();
    return std::make_shared<GComponent>();
  }
  std::shared_ptr<GObject> obj;
  // Two guards: the count catches a loop inside this package at once, and the depth catches one
  // that runs through other packages. The outermost component has depth 0, so depth 15 is the last
  // one built.
  if (depth + 1 >= kMaxDepth || (pkgName == pkg_.Name() && building_[src] > 0)) {
    LogErrorOnce("UI: component \"" + src + "\" of package \"" + pkgName + "\" contains itself");
  } else if (pkgName == pkg_.Name()) {
    obj = Build(src, depth + 1);
  } else if (UIPackage* other = UIPackage::GetByName(pkgName); other && other->HasComponent(src)) {
    // The depth is passed on to the other package, otherwise a loop across two packages would
    // start from 0 each time.
    obj = other->Build(src, depth + 1);
  } else {
    LogErrorOnce("UI: no component \"" + src + "\" in package \"" + pkgName + "\" (used by package \"" + pkg_.Name() +
                 "\")");
  }
  // Something stands in its place, so the rest of the screen still binds.
  return obj ? obj : std::make_shared<GComponent>();
}

// Works in stages: make the object and set what is special to its type, apply the common
// properties, then do what needs those (list items, loader url, nested overrides), and set the
// gears last. An unknown type is an error.
std::shared_ptr<GObject> PackageBuilder::BuildChild(GComponent& owner, const PackageReader& r, int depth) {
  std::string type = r.ReqStr("type");
  const json& j = r.Json();
  std::shared_ptr<GObject> obj;
  if (type == "text" || type == "input") {
    // Both branches end up as a GTextField pointer, so the shared settings below serve either; the
    // cast picks out the input.
    auto t = type == "input" ? std::make_shared<GTextInput>() : std::make_shared<GTextField>();
    if (auto* in = dynamic_cast<GTextInput*>(t.get())) {
      in->SetPromptText(r.Text("prompt"));
      in->SetMaxLength(r.Int("maxLength", 0));
    } else {
      // Read for plain texts only. An input keeps the mark-up switched off by its constructor.
      t->SetMarkup(r.Bool("markup", true));
    }
    t->SetFontSize(r.Int("fontSize", 24));
    t->SetFont(r.Str("font"));
    t->SetTextColor(r.Col("color", {0, 0, 0, 255}));
    t->SetAlign(r.Enum("align", AlignType::Left, kAlign));
    t->SetVertAlign(r.Enum("valign", VertAlignType::Top, kVAlign));
    // The default depends on the type: an input is one line, a text wraps.
    t->SetSingleLine(r.Bool("singleLine", type == "input"));
    t->SetShrink(r.Bool("shrink", false));
    t->SetBold(r.Bool("bold", false));
    if (r.Has("stroke")) {
      const json& s = j["stroke"];
      // Shape and size are tested first because the next line indexes both elements.
      if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer()) r.Fail("stroke", "must be [size, \"#rrggbb\"]");
      t->SetStroke(s[0].get<int>(), r.ColOf(s[1], "stroke"));
    }
    // Set after the mark-up choice, so the text is parsed once and in the right mode.
    t->SetText(r.Text("text"));
    obj = t;
  } else if (type == "image") {
    auto img = std::make_shared<GImage>();
    std::string src = r.ReqStr("src");
    // A bare name means an image of this package. Making it a url first lets the check below treat
    // both spellings alike.
    std::string url = UIPackage::IsURL(src) ? src : UIPackage::GetItemURL(pkg_.Name(), src);
    std::string ipkg, iname;
    UIPackage::ParseURL(url, ipkg, iname);
    // An image of another package is not checked here, so a wrong name there does not fail the
    // build.
    if (ipkg == pkg_.Name() && !pkg_.GetImage(iname)) r.Fail("src", "no image \"" + iname + "\" in this package");
    if (!validating_) img->SetUrl(url);
    img->SetTint(r.Col("tint", {}));
    obj = img;
    // Without a "size" the image takes its texture's size. This lasts because SetCommon() touches
    // the size only when one is given; without a texture the size stays as it was.
    if (!r.Has("size") && !validating_ && img->Texture())
      img->SetSize(static_cast<float>(img->Texture()->width), static_cast<float>(img->Texture()->height));
  } else if (type == "graph") {
    auto g = std::make_shared<GGraph>();
    static const std::map<std::string, GraphShape> kShapes = {{"empty", GraphShape::Empty},
                                                              {"rect", GraphShape::Rect},
                                                              {"roundRect", GraphShape::RoundRect},
                                                              {"ellipse", GraphShape::Ellipse}};
    g->SetShape(r.Enum("shape", GraphShape::Rect, kShapes));
    g->SetFillColor(r.Col("fill", {}));
    if (r.Has("line")) {
      const json& l = j["line"];
      // Unlike a text's stroke, the line size may be a fraction.
      if (!l.is_array() || l.size() != 2 || !l[0].is_number()) r.Fail("line", "must be [size, \"#rrggbb\"]");
      g->SetLine(l[0].get<float>(), r.ColOf(l[1], "line"));
    }
    g->SetCornerRadius(r.Num("radius", 0));
    obj = g;
  } else if (type == "loader") {
    // A validating build uses the plain loader, so no loader from the factory is created just to
    // check names.
    auto l = validating_ ? std::make_shared<GLoader>() : UIObjectFactory::NewLoader();
    static const std::map<std::string, LoaderFill> kFill = {{"none", LoaderFill::None},
                                                            {"scale", LoaderFill::Scale},
                                                            {"matchHeight", LoaderFill::ScaleMatchHeight},
                                                            {"matchWidth", LoaderFill::ScaleMatchWidth},
                                                            {"free", LoaderFill::ScaleFree}};
    l->SetFill(r.Enum("fill", LoaderFill::None, kFill));
    l->SetAlign(r.Enum("align", AlignType::Left, kAlign), r.Enum("valign", VertAlignType::Top, kVAlign));
    l->SetTint(r.Col("tint", {}));
    obj = l;
  } else if (type == "list") {
    auto list = std::make_shared<GList>();
    std::string item = r.Str("defaultItem");
    // A bare name is checked and turned into a url of this package; a full url is passed on
    // unchecked, and an empty one leaves the list without a default item.
    if (!item.empty() && !UIPackage::IsURL(item)) {
      if (!components_.contains(item)) r.Fail("defaultItem", "no component \"" + item + "\" in this package");
      item = UIPackage::GetItemURL(pkg_.Name(), item);
    }
    list->SetDefaultItem(item);
    static const std::map<std::string, ListLayout> kLayouts = {{"column", ListLayout::SingleColumn},
                                                               {"row", ListLayout::SingleRow},
                                                               {"flowH", ListLayout::FlowHorizontal},
                                                               {"flowV", ListLayout::FlowVertical}};
    static const std::map<std::string, ListSelectionMode> kModes = {{"single", ListSelectionMode::Single},
                                                                    {"multiple", ListSelectionMode::Multiple},
                                                                    {"none", ListSelectionMode::None}};
    list->SetLayout(r.Enum("layout", ListLayout::SingleColumn, kLayouts));
    list->SetGaps(r.Int("lineGap", 0), r.Int("columnGap", 0));
    list->SetLineItemCount(r.Int("lineItems", 0));
    list->SetSelectionMode(r.Enum("selection", ListSelectionMode::Single, kModes));
    list->SetClipChildren(r.Bool("clip", true));
    obj = list;
  } else if (type == "progress" || type == "slider") {
    auto bar = type == "slider" ? std::make_shared<GSlider>() : std::make_shared<GProgressBar>();
    // The range comes before the value, so SetValue() already works with the final limits.
    bar->SetMin(r.Num("min", 0));
    bar->SetMax(r.Num("max", 100));
    bar->SetValue(r.Num("value", 0));
    static const std::map<std::string, ProgressTitle> kTitles = {{"none", ProgressTitle::None},
                                                                 {"percent", ProgressTitle::Percent},
                                                                 {"valueAndMax", ProgressTitle::ValueAndMax},
                                                                 {"value", ProgressTitle::Value},
                                                                 {"max", ProgressTitle::Max}};
    bar->SetTitleType(r.Enum("title", ProgressTitle::None, kTitles));
    // The bar's own colours serve as defaults, so naming one colour leaves the other unchanged.
    bar->SetColors(r.Col("barColor", bar->BarColor()), r.Col("backColor", bar->BackColor()));
    if (auto* s = dynamic_cast<GSlider*>(bar.get())) {
      s->SetWholeNumbers(r.Bool("wholeNumbers", false));
      s->SetGripColor(r.Col("gripColor", s->GripColor()));
    }
    obj = bar;
  } else if (type == "component") {
    obj = MakeNested(r, depth);
  } else {
    r.Fail("type", "unknown object type \"" + type + "\"");
  }
  // Must follow the object's creation and, for nested components, overrides what their own
  // description set.
  SetCommon(*obj, r);
  if (type == "list" && !validating_) {
    auto* list = static_cast<GList*>(obj.get());
    // Done after the default item, layout and size are in place, so items are created with the
    // final settings. The type test makes the static cast valid.
    list->SetNumItems(r.Int("items", 0));
  } else if (type == "list") {
    // The result is dropped on purpose: the read alone lets the check cover this entry.
    r.Int("items", 0);
  }
  // The url comes last for a loader, when its fill, alignment and size are already known.
  if (type == "loader" && !validating_) obj->SetIcon(r.Str("url"));
  else if (type == "loader") r.Str("url");
  if (type == "component") {
    if (r.Has("title")) obj->SetText(r.Text("title"));
    if (r.Has("icon")) obj->SetIcon(r.Str("icon"));
    if (r.Has("selected"))
      if (auto* b = dynamic_cast<GButton*>(obj.get())) b->SetSelected(r.Bool("selected", false));
    // Chooses pages on the nested component's controllers, replacing the "selected" of its own
    // description. For example, {"state": 2} moves its controller "state" to index 2.
    if (r.Has("pages")) {
      if (!j["pages"].is_object()) r.Fail("pages", "must map controller names to pages");
      auto* c = dynamic_cast<GComponent*>(obj.get());
      for (auto& [cname, page] : j["pages"].items()) {
        if (!page.is_number_integer()) r.Fail("pages", "page of \"" + cname + "\" must be a whole number");
        // An empty object from a validating build has no controllers, so only the form of the
        // entry is checked and no missing name is logged.
        if (validating_ || !c) continue;
        if (Controller* ctl = c->FindController(cname)) ctl->SetSelectedIndex(page.get<int>());
        else
          LogErrorOnce("UI: " + pkg_.File() + ": " + r.Where() + ": nested component has no controller \"" + cname +
                       "\"");
      }
    }
  }
  // Comes last so that the gears meet the object with its final position, size, look and text,
  // which serve as values for pages that list none.
  SetGears(*obj, owner, r);
  return obj;
}

// Applies the properties any child can have. Name, position, scale, rotation and the flags are
// written even when absent, with fixed defaults; size and pivot are the exceptions and keep what
// the object already has.
void PackageBuilder::SetCommon(GObject& o, const PackageReader& r) {
  // Replaces the resource name that Build() gave a nested component, so lookups in the owner use
  // the child's own name.
  o.name = r.Str("name");
  Vec2 xy = r.Pair("xy", {0, 0});
  o.SetXY(xy.x, xy.y);
  if (r.Has("size")) {
    Vec2 s = r.Pair("size", {0, 0});
    o.SetSize(s.x, s.y);
  }
  // A nested component has already read a pivot from its own description; using it as the default
  // keeps it unless this child entry gives another. The anchor flag works the same way.
  Vec2 pivot = r.Pair("pivot", {o.PivotX(), o.PivotY()});
  o.SetPivot(pivot.x, pivot.y, r.Bool("anchor", o.PivotAsAnchor()));
  Vec2 scale = r.Pair("scale", {1, 1});
  o.SetScale(scale.x, scale.y);
  o.SetRotation(r.Num("rotation", 0));
  o.SetAlpha(r.Num("alpha", 1));
  o.SetVisible(r.Bool("visible", true));
  o.SetTouchable(r.Bool("touchable", true));
  o.SetGrayed(r.Bool("grayed", false));
  o.SetSortingOrder(r.Int("sortingOrder", 0));
  o.SetDraggable(r.Bool("draggable", false));
}

// Each key of "gears" names a kind, and its value gives a controller and the pages. The controller
// is looked up in the owner, not in the object itself, which works because Build() adds
// controllers before children.
void PackageBuilder::SetGears(GObject& o, GComponent& owner, const PackageReader& r) {
  if (!r.Has("gears")) return;
  const json& gj = r.Json()["gears"];
  if (!gj.is_object()) r.Fail("gears", "must be an object");
  for (auto& [kindName, gearJson] : gj.items()) {
    PackageReader g = r.Sub(gearJson, r.Where() + " gear \"" + kindName + "\"");
    std::string ctl = g.ReqStr("controller");
    if (!owner.FindController(ctl)) g.Fail("controller", "no controller \"" + ctl + "\" in the component");
    // A missing "pages" becomes a JSON null, which the shape tests below report like any other
    // wrong form. Binding to a const reference keeps the temporary alive for the lambdas.
    const json& pages = gearJson.contains("pages") ? gearJson["pages"] : json();
    // JSON keys are strings, so page numbers have to be parsed. The whole key must be used: "2"
    // gives 2, while "2x" stops after one character and fails. Exceptions from stoi, for no number
    // or one too large, end in the same message.
    auto pageNum = [&](const std::string& key) {
      try {
        size_t used = 0;
        int p = std::stoi(key, &used);
        if (used == key.size()) return p;
      } catch (const std::exception&) {
      }
      g.Fail("pages", "\"" + key + "\" is not a page number");
    };
    auto needObject = [&] {
      if (!pages.is_object()) g.Fail("pages", "must map page numbers to values");
    };
    if (kindName == "display") {
      auto gear = std::make_unique<GearDisplay>(ctl);
      // The one kind that takes a list instead of a map. An empty list is accepted and hides the
      // object on every page.
      if (!pages.is_array()) g.Fail("pages", "must be a list of page numbers");
      for (auto& p : pages) {
        if (!p.is_number_integer()) g.Fail("pages", "must be a list of page numbers");
        gear->pages.insert(p.get<int>());
      }
      o.SetGear(GearKind::Display, std::move(gear));
    } else if (kindName == "xy") {
      needObject();
      auto gear = std::make_unique<GearXY>(ctl);
      for (auto& [k, v] : pages.items()) gear->values[pageNum(k)] = g.PairOf(v, "pages");
      o.SetGear(GearKind::XY, std::move(gear));
    } else if (kindName == "size") {
      needObject();
      auto gear = std::make_unique<GearSize>(ctl);
      for (auto& [k, v] : pages.items()) {
        // The length is checked before the elements are read. Two numbers leave the scale at 1, so
        // [100, 50] means 100 by 50 unscaled, whatever scale the object has.
        if (!v.is_array() || (v.size() != 2 && v.size() != 4))
          g.Fail("pages", "sizes are [w, h] or [w, h, scaleX, scaleY]");
        for (auto& n : v)
          if (!n.is_number()) g.Fail("pages", "sizes are numbers");
        GearSizeValue sv{v[0].get<float>(), v[1].get<float>(), 1, 1};
        if (v.size() == 4) sv.scaleX = v[2].get<float>(), sv.scaleY = v[3].get<float>();
        gear->values[pageNum(k)] = sv;
      }
      o.SetGear(GearKind::Size, std::move(gear));
    } else if (kindName == "look") {
      needObject();
      auto gear = std::make_unique<GearLook>(ctl);
      gear->CaptureDefault(o);
      for (auto& [k, v] : pages.items()) {
        PackageReader lr = g.Sub(v, g.Where() + " page " + k);
        // A field left out of a page takes the object's present value: with alpha 0.5 on the
        // object, a page holding only "grayed" keeps alpha 0.5. This relies on SetCommon() having
        // run.
        gear->values[pageNum(k)] = {lr.Num("alpha", o.Alpha()), lr.Num("rotation", o.Rotation()),
                                    lr.Bool("grayed", o.Grayed()), lr.Bool("touchable", o.Touchable())};
      }
      o.SetGear(GearKind::Look, std::move(gear));
    } else if (kindName == "text" || kindName == "icon") {
      needObject();
      std::map<int, std::string> values;
      for (auto& [k, v] : pages.items()) {
        if (!v.is_string()) g.Fail("pages", "values must be strings");
        // Texts are translated now, once, so a later change of language does not reach the stored
        // values. Icons are kept as written.
        values[pageNum(k)] = kindName == "text" ? UIConfig::Translate(v.get<std::string>()) : v.get<std::string>();
      }
      if (kindName == "text") {
        auto gear = std::make_unique<GearText>(ctl);
        gear->values = std::move(values);
        o.SetGear(GearKind::Text, std::move(gear));
      } else {
        auto gear = std::make_unique<GearIcon>(ctl);
        gear->values = std::move(values);
        o.SetGear(GearKind::Icon, std::move(gear));
      }
    } else if (kindName == "color") {
      needObject();
      auto gear = std::make_unique<GearColor>(ctl);
      for (auto& [k, v] : pages.items()) gear->values[pageNum(k)] = g.ColOf(v, "pages");
      o.SetGear(GearKind::Color, std::move(gear));
    } else {
      r.Fail("gears", "unknown gear \"" + kindName + "\"");
    }
  }
}

// Reads one transition and checks its targets by name against the finished owner. Items keep the
// order of the file; nothing here sorts them by time.
std::unique_ptr<Transition> PackageBuilder::ReadTransition(GComponent& owner, const PackageReader& r) {
  std::string name = r.ReqStr("name");
  if (!r.Has("items") || !r.Json()["items"].is_array()) r.Fail("items", "must be a list");
  static const std::map<std::string, TransitionProp> kProps = {
      {"xy", TransitionProp::XY},       {"size", TransitionProp::Size},         {"scale", TransitionProp::Scale},
      {"alpha", TransitionProp::Alpha}, {"rotation", TransitionProp::Rotation}, {"visible", TransitionProp::Visible},
      {"page", TransitionProp::Page}};
  std::vector<TransitionItem> items;
  int i = 0;
  for (auto& ij : r.Json()["items"]) {
    PackageReader ir = r.Sub(ij, r.Where() + " \"" + name + "\" item " + std::to_string(i++));
    TransitionItem it;
    it.time = ir.Num("time", 0);
    if (it.time < 0) ir.Fail("time", "must not be negative");
    it.target = ir.Str("target");
    // Tested separately because Enum() has a default: without this, a missing "prop" would pass as
    // "xy".
    if (!ir.Has("prop")) ir.Fail("prop", "is missing");
    it.prop = ir.Enum("prop", TransitionProp::XY, kProps);
    // A page item targets a controller, other items target a child. An empty target is allowed
    // only for the latter, unless a controller has an empty name.
    if (it.prop == TransitionProp::Page) {
      if (!owner.FindController(it.target)) ir.Fail("target", "no controller \"" + it.target + "\" in the component");
    } else if (!it.target.empty() && !owner.FindChild(it.target)) {
      ir.Fail("target", "no child \"" + it.target + "\" in the component");
    }
    if (!ir.Has("value")) ir.Fail("value", "is missing");
    const json& v = ij["value"];
    if (v.is_number()) {
      // A single number fills the first slot; the other slots keep what TransitionItem starts
      // with.
      it.value[0] = v.get<float>();
    } else if (v.is_boolean()) {
      // Flags share the number slots: true is stored as 1 and false as 0.
      it.value[0] = v.get<bool>() ? 1.0f : 0.0f;
    } else if (v.is_array() && !v.empty() && v.size() <= 4) {
      // Fills the slots in order, so [10, 20] sets the first two. The limit of 4 in the condition
      // keeps the index within the slots.
      for (size_t k = 0; k < v.size(); ++k) {
        if (!v[k].is_number()) ir.Fail("value", "must be numbers");
        it.value[k] = v[k].get<float>();
      }
    } else {
      ir.Fail("value", "must be a number, true/false or a list of up to 4 numbers");
    }
    it.tween = ir.Bool("tween", false);
    // Without an "ease" the item keeps its initial one; a name ParseEase() does not know is an
    // error, not a silent default.
    if (ir.Has("ease") && !ParseEase(ir.Str("ease"), it.ease))
      ir.Fail("ease", "unknown ease \"" + ir.Str("ease") + "\"");
    it.label = ir.Str("label");
    items.push_back(it);
  }
  return std::make_unique<Transition>(name, std::move(items));
}

}  // namespace pelto::ui
