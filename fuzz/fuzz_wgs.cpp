// Fuzzing the reading of WGS files: arbitrary bytes as a file, read by check's gathering, by
// measure and by weld, which plans its moves and then reads the file again beside the values'
// texts to write its output. The three read through one reader, so they must agree: each reads
// the file to its end or each throws malformed, and they find as many networks. What they report
// must hold together: check's point count is the sum of its networks', its text report is UTF-8
// without control bytes, its JSON report one line of well-formed JSON, measure's sums are never
// NaN nor negative, every move weld plans is a point of a network of the file, and weld's
// second reading takes the file as its first did and writes a file that check reads back with
// the same networks of the same points.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "reporttext.h"
#include "wgs/edgestatus.h"
#include "wgs/failures.h"
#include "wgs/weldplan.h"
#include "wgstool/check/check.h"
#include "wgstool/check/checkreport.h"
#include "wgstool/measure/measure.h"
#include "wgstool/weld/planemoves.h"
#include "wgstool/weld/weldmodel.h"
#include "wgstool/weld/weldpairs.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/weld/weldwrite.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_wgs: %s: %s\n", what, detail.c_str());
  std::abort();
}

// The commands read a file by its name, so each input is written to one temporary file of this
// process, made at the first input and removed at exit, in memory where the system has a file
// system there (weld's output is put on the disk each time it is written).
class inputfile {
 public:
  inputfile() {
    std::string name = access("/dev/shm", W_OK) == 0 ? "/dev/shm/fuzz_wgs-XXXXXX" : "/tmp/fuzz_wgs-XXXXXX";
    descriptor_ = mkstemp(name.data());
    if (descriptor_ < 0) fail("temporary file", "cannot be made");
    path_ = name;
    output_ = path_ + ".welded.wgs";
  }
  ~inputfile() {
    close(descriptor_);
    unlink(path_.c_str());
    unlink(output_.c_str());
  }
  // Where weld writes.
  const std::string& output() const { return output_; }
  inputfile(const inputfile&) = delete;
  inputfile& operator=(const inputfile&) = delete;

  const std::string& write(std::string_view bytes) {
    if (ftruncate(descriptor_, 0) != 0) fail("temporary file", "cannot be emptied");
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                               static_cast<off_t>(done));
      if (n <= 0) fail("temporary file", "cannot be written");
      done += static_cast<std::size_t>(n);
    }
    return path_;
  }

 private:
  int descriptor_ = -1;
  std::string path_;
  std::string output_;
};

// How each command's reading ended: the networks it found, or the message it threw.
struct outcome {
  std::optional<std::size_t> networks;
  std::string malformed;
};

template <typename run>
outcome attempt(const run& body) {
  try {
    return {body(), ""};
  } catch (const wgs::malformed& e) {
    return {std::nullopt, e.what()};
  } catch (const wgs::readfailure& e) {
    fail("read failure of a regular file", e.what());
  }
}

std::size_t gather(const std::string& path) {
  const wgstool::checkreport report = wgstool::gathercheck(path, {});
  std::size_t points = 0;
  for (const wgstool::checkednetwork& n : report.networks) points += n.points;
  if (points != report.counts.points) fail("check's point count", std::to_string(points));
  gridloftutilities::memorysink text("text");
  for (const wgstool::checkednetwork& n : report.networks) text.write(wgstool::networkline(n) + "\n");
  wgstool::writetextreport(report, text);
  if (const std::string fault = reporttext::printablefault(text.text()); !fault.empty()) {
    fail("check's text report", fault);
  }
  gridloftutilities::memorysink json("json");
  wgstool::writejsonreport(report, json);
  if (const std::string fault = reporttext::jsonfault(json.text()); !fault.empty()) {
    fail("check's JSON report", fault);
  }
  return report.networks.size();
}

void measurable(double value, const char* what) {
  if (std::isnan(value) || value < 0) fail(what, std::to_string(value));
}

std::size_t measure(const std::string& path) {
  const wgstool::modelmeasure m = wgstool::measuremodel(path, {});
  measurable(m.wettedarea, "measure's wetted area");
  measurable(m.volume, "measure's volume");
  for (const wgstool::componentmeasure& c : m.components) {
    measurable(c.wettedarea, "a component's wetted area");
  }
  return m.networks.size();
}

// weld's steps, as runweld takes them, and what check reads of the file written.
std::size_t weld(const std::string& path, const std::string& output) {
  using namespace wgstool;
  const weldmodel m = readweldmodel(path);
  const float tolerance = wgs::choosetolerance(m.surveys, wgs::tolerancerule{}).value;
  const wgs::modeljudgement judged = wgs::judgeedges(m.surveys, tolerance);
  const std::vector<planemove> planes = edgesoffplane(m, judged, tolerance, -1);
  std::vector<std::size_t> ontoplane;
  for (const planemove& p : planes) ontoplane.push_back(p.edge);
  const weldchoice choice = choosepairs(m, judged, tolerance, -1, ontoplane);
  const wgs::weldresult plan = wgs::planwelds(m.edges, m.headers, choice.pairs, tolerance);
  for (const std::size_t i : plan.refused) {
    if (i >= choice.pairs.size()) fail("weld refused a pair it was not given", std::to_string(i));
  }
  for (const wgs::pointmove& move : plan.moves) {
    if (move.network < 1 || move.network > m.headers.size()) {
      fail("weld moves a point of no network", std::to_string(move.network));
    }
    const wgs::header& h = m.headers[move.network - 1];
    if (move.line >= static_cast<std::size_t>(h.lines) ||
        move.point >= static_cast<std::size_t>(h.points)) {
      fail("weld moves a point outside its network", std::to_string(move.network));
    }
  }
  weldmoves moves = storedmoves(plan);
  addplanemoves(m, planes, moves);
  {
    atomicoutput file(output);
    writewelded(path, file, moves);
  }
  const checkreport back = gathercheck(output, {});
  if (back.networks.size() != m.headers.size()) {
    fail("weld wrote another number of networks", std::to_string(back.networks.size()));
  }
  for (std::size_t n = 0; n < back.networks.size(); ++n) {
    const wgs::header& h = m.headers[n];
    if (back.networks[n].points != static_cast<std::size_t>(h.lines) * static_cast<std::size_t>(h.points)) {
      fail("weld wrote a network of other points", std::to_string(n + 1));
    }
  }
  return m.headers.size();
}

void agree(const outcome& a, const outcome& b, const char* what) {
  if (a.networks != b.networks || a.malformed != b.malformed) {
    fail(what, (a.networks ? std::to_string(*a.networks) : a.malformed) + " against " +
                   (b.networks ? std::to_string(*b.networks) : b.malformed));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static inputfile file;
  const std::string& path =
      file.write(std::string_view(reinterpret_cast<const char*>(data), size));
  const outcome checked = attempt([&] { return gather(path); });
  agree(checked, attempt([&] { return measure(path); }), "check and measure read differently");
  agree(checked, attempt([&] { return weld(path, file.output()); }), "check and weld read differently");
  return 0;
}
