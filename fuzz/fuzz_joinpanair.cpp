// Fuzzing join and panair together, as a user takes a model from join to the panel code:
// arbitrary bytes as a WGS file, joined, and the joined file (or, when join refuses, the bytes
// themselves) made into a deck. Besides no crash, sanitizer report or leak, and no exception but
// a malformed file, each keeps its word: join returns 0 with its output written or 1 with it
// untouched; panair returns 0 with a deck written or 1 with none, and its report ends with the
// line that says which; a deck holds only cards the panel code reads as meant (at most 80
// columns, no tab, no blank card, no control byte), from "$title" to "$end", with "$points"
// groups for as many networks as it says it wrote.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "io/outputsink.h"
#include "wgs/failures.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/join/join.h"
#include "wgstool/panair/panair.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_joinpanair: %s: %s\n", what, detail.c_str());
  std::abort();
}

// The input, the joined file and the deck, as files of this process (in memory where the system
// has a file system there), removed at exit.
class files {
 public:
  files() {
    std::string name = access("/dev/shm", W_OK) == 0 ? "/dev/shm/fuzz_joinpanair-XXXXXX"
                                                     : "/tmp/fuzz_joinpanair-XXXXXX";
    descriptor_ = mkstemp(name.data());
    if (descriptor_ < 0) fail("temporary file", "cannot be made");
    input = name;
    joined = name + ".joined.wgs";
    deck = name + ".inp";
  }
  ~files() {
    close(descriptor_);
    for (const std::string* f : {&input, &joined, &deck}) unlink(f->c_str());
  }
  files(const files&) = delete;
  files& operator=(const files&) = delete;

  void write(std::string_view bytes) {
    if (ftruncate(descriptor_, 0) != 0) fail("temporary file", "cannot be emptied");
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                               static_cast<off_t>(done));
      if (n <= 0) fail("temporary file", "cannot be written");
      done += static_cast<std::size_t>(n);
    }
    unlink(joined.c_str());
    unlink(deck.c_str());
  }

  std::string input, joined, deck;

 private:
  int descriptor_ = -1;
};

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The cards of a deck panair wrote, held to what the panel code reads.
void checkdeck(const std::string& deck, const std::string& report) {
  std::size_t start = 0, cards = 0, points = 0;
  std::string first, last;
  while (start < deck.size()) {
    const std::size_t end = deck.find('\n', start);
    if (end == std::string::npos) fail("deck", "its last card has no line end");
    const std::string_view card(deck.data() + start, end - start);
    if (card.size() > 80) fail("deck", "a card of more than 80 columns: " + std::string(card));
    if (card.find_first_not_of(' ') == std::string_view::npos) fail("deck", "a blank card");
    for (const char c : card) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) fail("deck", "a control byte");
    }
    if (cards == 0) first = card;
    last = card;
    if (card.starts_with("$points")) ++points;
    ++cards;
    start = end + 1;
  }
  if (first != "$title" || !last.starts_with("$end")) fail("deck", "not from $title to $end");
  // "wrote D: N networks and ..." (or "1 network").
  const std::size_t wrote = report.rfind("\nwrote ");
  if (wrote == std::string::npos) fail("panair's report", "no closing line");
  const std::size_t colon = report.find(": ", wrote);
  const long networks = std::strtol(report.c_str() + colon + 2, nullptr, 10);
  if (networks != static_cast<long>(points)) {
    fail("deck", std::to_string(points) + " $points groups for " + std::to_string(networks) +
                     " networks");
  }
}

void panair(const std::string& input, const std::string& deckpath) {
  wgstool::panairoptions options;
  options.mach = 0.3;
  options.deck.alpha = {0, 4};
  gridloftutilities::memorysink out("report");
  int status = 0;
  {
    wgstool::atomicoutput deck(deckpath);
    status = wgstool::runpanair(input, deck, options, out);
  }
  const std::string report = out.text();
  if (status != 0 && status != 1) fail("panair's status", std::to_string(status));
  if ((status == 0) != exists(deckpath)) fail("panair's deck", "written " + std::to_string(status));
  if (status == 1 && report.find("\nno deck written: ") == std::string::npos) {
    fail("panair's refusal", "no closing line");
  }
  if (status == 0) checkdeck(contents(deckpath), report);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static files f;
  f.write(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    gridloftutilities::memorysink out("report");
    int status = 0;
    {
      wgstool::atomicoutput joined(f.joined);
      status = wgstool::runjoin(f.input, joined, {}, out);
    }
    if (status != 0 && status != 1) fail("join's status", std::to_string(status));
    if ((status == 0) != exists(f.joined)) fail("join's output", "written " + std::to_string(status));
    panair(status == 0 ? f.joined : f.input, f.deck);
  } catch (const wgs::malformed&) {
    // A file that cannot be read is refused; that is all that may be thrown.
  }
  return 0;
}
