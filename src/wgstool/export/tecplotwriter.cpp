// Tecplot ASCII: one ordered zone for every network, its points one to a text line, the point
// along a line (I) running fastest.
#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/pointtext.h"

namespace wgstool {

namespace {

// A Tecplot string is in double quotes; a quote in it is written with a backslash.
std::string tecplotquoted(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return q + "\"";
}

class tecplotwriter final : public modelwriter {
 public:
  tecplotwriter(const std::string& path, const std::string& title) : file_(path) {
    file_.sink().write("TITLE = " + tecplotquoted(title) + "\nVARIABLES = \"X\", \"Y\", \"Z\"\n");
  }

  void write(const block& b, const wgs::network& grid) override {
    auto& out = file_.sink();
    out.write("ZONE T=" + tecplotquoted(b.name) + ", I=" + std::to_string(b.perline) +
              ", J=" + std::to_string(b.lines) + ", K=1, ZONETYPE=ORDERED, DATAPACKING=POINT\n");
    for (std::size_t l = 0; l < b.lines; ++l) {
      for (std::size_t p = 0; p < b.perline; ++p) writepoint(out, grid.at(l, p));
    }
  }

  void finish() override { file_.commit(); }
  void discard() override { file_.abandon(); }

 private:
  atomicoutput file_;
};

}  // namespace

// The title line, whatever the title, and the variables as wgstool names them.
bool owntecplot(std::string_view head) {
  return headline(head, 0).starts_with("TITLE = \"") &&
         headline(head, 1) == "VARIABLES = \"X\", \"Y\", \"Z\"";
}

std::unique_ptr<modelwriter> maketecplotwriter(const std::string& path, const std::string& title) {
  return std::make_unique<tecplotwriter>(path, title);
}

}  // namespace wgstool
