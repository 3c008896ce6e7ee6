// Usage lines, options sections and overview entries made from a row's options.
#include "wgstool/common/commandhelp.h"

#include <algorithm>

namespace wgstool {

namespace {

// Both the usage line and the options section take this text, so the width measured in
// optionsection() is that of the text printed. An empty value word leaves the bare name, without a
// trailing blank.
std::string withvalue(const optionshape& o) {
  std::string text(o.name);
  if (!o.value.empty()) text.append(" ").append(o.value);
  return text;
}

}  // namespace

std::string usagewords(std::string_view name, std::string_view operands,
                       std::span<const optionshape> options) {
  std::string text = "wgstool ";
  text.append(name);
  if (!operands.empty()) text.append(" ").append(operands);
  for (std::size_t i = 0; i < options.size(); ++i) {
    const optionshape& o = options[i];
    // Goes in before the closing bracket that ends the text so far: "[--b V]" becomes "[--b V |
    // --c W]". The row before must therefore be neither `needed` nor `repeats`, whose text ends
    // otherwise.
    if (o.orprevious && i > 0) {
      text.insert(text.size() - 1, " | " + withvalue(o));
    } else if (o.needed) {
      text.append(" ").append(withvalue(o));
    } else {
      text.append(" [").append(withvalue(o)).append("]");
    }
    if (o.repeats) text.append("...");
  }
  return text;
}

std::string optionsection(std::span<const optionshape> options) {
  std::size_t widest = 0;
  for (const optionshape& o : options) widest = std::max(widest, withvalue(o).size());
  const std::size_t column = 2 + widest + 3;
  std::string text;
  for (const optionshape& o : options) {
    std::string line = "  " + withvalue(o);
    std::string_view rest = o.help;
    // `first` gives an option without help its line all the same; a newline at the end of the help
    // adds no empty one.
    for (bool first = true; first || !rest.empty(); first = false) {
      const std::size_t end = rest.find('\n');
      line.resize(column, ' ');
      line.append(rest.substr(0, end));
      text += line + "\n";
      line.clear();
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }
  return text;
}

void overviewentry(std::string& text, std::string_view synopsis, std::string_view summary) {
  std::string line = "  ";
  line.append(synopsis);
  // At least one blank must part the two: a synopsis of 39 characters makes a line of 41 and
  // stays, one of 40 breaks. Without the break, resize() would cut a longer synopsis short.
  if (line.size() + 1 > summarycolumn) {
    text += line + "\n";
    line.clear();
  }
  line.resize(summarycolumn, ' ');
  text += line.append(summary) + "\n";
}

}  // namespace wgstool
