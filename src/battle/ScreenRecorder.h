#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/Screens.h"

namespace pelto {

// Screens without pictures: each request is recorded, and a view is "shown"
// by its name with the data it was asked with, until hidden or disposed. A
// card choice with a callback waits here until completed. The driver's views
// without a panel, the rule tests and a simulator use it.
class ScreenRecorder : public Screens {
 public:
  // The most requests kept; older ones are dropped first.
  static constexpr size_t kKeptRequests = 1000;

  // Keeps the last `keptRequests` requests (none: only the views' state).
  explicit ScreenRecorder(size_t keptRequests = kKeptRequests) : kept(keptRequests) {}
  // A waiting choice calls back into its recorder.
  ScreenRecorder(const ScreenRecorder&) = delete;
  ScreenRecorder& operator=(const ScreenRecorder&) = delete;

  void Show(const ScreenRequest& request) override;
  void HideView(const std::string& view) override;
  void DisposeView(const std::string& view) override;
  void DisposeViews(std::uint32_t requestBits) override;
  void HideRequest(std::size_t requestIndex) override { Hide(static_cast<int>(requestIndex)); }
  void DisposeRequest(std::size_t requestIndex) override { Dispose(static_cast<int>(requestIndex)); }

  bool HasView(std::string_view view) const;
  bool IsShown(std::string_view view) const;
  // The same for view R, one bit test: a simulator asks it on every press.
  template <class R>
  bool IsShown() const {
    return (shownBits >> RequestIndex<R>() & 1) != 0;
  }
  // Names of the shown views, bottom to top.
  const std::vector<std::string>& ShownViews() const;
  // The request view R was last shown with while it is built, or null.
  template <class R>
  const R* Last() const {
    const auto& v = views[RequestIndex<R>()];
    return v ? &std::get<R>(*v) : nullptr;
  }

  // The requests since the last TakeRequests, oldest first.
  const std::deque<ScreenRequest>& Requests() const { return requests; }
  std::deque<ScreenRequest> TakeRequests();
  // Of those, the ones of type R.
  template <class R>
  std::vector<R> Requested() const {
    std::vector<R> out;
    for (const auto& q : requests)
      if (const R* r = std::get_if<R>(&q)) out.push_back(*r);
    return out;
  }

  // The card choice that waits for a pick, or null.
  const CardChoice* PendingChoice() const { return pending ? &*pending : nullptr; }
  // Completes the waiting choice with the cards at these indices of its list
  // (a repeated index counts once); false when none waits, an index is bad or
  // too many are picked (nothing happens then). `pickedIds`, when given, gets
  // the ids of the cards passed on, each once, as they were when picked.
  bool CompleteChoice(const std::vector<int>& indices, std::vector<int>* pickedIds = nullptr);

 private:
  static_assert(std::variant_size_v<ScreenRequest> <= 32, "one bit per view");
  // Takes the view request type `index` opens off the shown ones; Dispose
  // also destroys it.
  void Hide(int index);
  void Dispose(int index);

  size_t kept;
  std::deque<ScreenRequest> requests;
  // The built views' requests, by their type's index.
  std::array<std::optional<ScreenRequest>, std::variant_size_v<ScreenRequest>> views;
  std::uint32_t builtBits = 0;      // the same as bits
  std::vector<std::uint8_t> shown;  // the shown views by their request's index, bottom to top
  std::uint32_t shownBits = 0;      // the same as bits
  // Their names, made when asked for and kept until the shown views change.
  mutable std::vector<std::string> shownNames;
  mutable bool namesStale = false;
  std::optional<CardChoice> pending;
};

}  // namespace pelto
