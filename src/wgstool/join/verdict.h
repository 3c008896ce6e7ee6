// What one of join's judgements came to: done, or refused with the words that say why (what the
// report prints after "not joined: " or "is not re-made: "). One type for every refusal join
// makes between its steps, in place of an empty string meaning success. A plain value: copies
// freely, safe to read from any thread; nothing here throws but std::bad_alloc.
#pragma once

#include <string>
#include <utility>

namespace wgstool {

class verdict {
 public:
  /// Done: nothing refused.
  verdict() = default;
  /// Refused for `why`, which says why in the report's words; an empty `why` is done.
  static verdict refused(std::string why) {
    verdict v;
    v.why_ = std::move(why);
    return v;
  }
  /// Whether nothing was refused.
  bool done() const { return why_.empty(); }
  /// Why it was refused; empty when done.
  const std::string& why() const { return why_; }

 private:
  std::string why_;
};

}  // namespace wgstool
